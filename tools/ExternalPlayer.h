// A match side played by another build of korvex-cli: each move is one run of its
// `think POSITION --level L [--time S] [--reverse]`, whose last line is the move, or one line
// to its `serve`, which answers as think would and then says "end".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Notation.h"

struct ExternalAnswer {
    std::optional<MovePath> move;  // as read; legality is the caller's to judge
    std::string failure;           // why there is no move: one line, for the game's record
};

// The arguments of one think: the program, then what it is told.
std::vector<std::string> ExternalThinkArguments(const std::string& exe, const Position& position,
                                                int level, std::optional<double> seconds,
                                                GameType type);

// Runs the command (no shell) and reads its answer: the last line of its output, which must be
// a move in the tool's notation. A program that cannot be started, runs longer than
// timeoutSeconds (it is then killed), ends with a failure status or prints anything else gives
// a failure, never an exception.
ExternalAnswer RunExternalThink(const std::vector<std::string>& command, double timeoutSeconds);

// The same thinks asked of one `exe serve` process, started at the first and kept for the next:
// a build that loads or solves something at start pays for it once. The answer is read as
// RunExternalThink reads it; a server that fails or overruns is killed, and the next think
// starts another.
class ServedThinks {
  public:
    explicit ServedThinks(std::string exe);
    ~ServedThinks();
    ServedThinks(const ServedThinks&) = delete;
    ServedThinks& operator=(const ServedThinks&) = delete;
    ExternalAnswer Think(const std::vector<std::string>& thinkArguments, double timeoutSeconds);

  private:
    int Stop(bool hard);  // the server's exit status
    std::string m_exe;
    int m_pid = -1;
    int m_in = -1, m_out = -1;
};
