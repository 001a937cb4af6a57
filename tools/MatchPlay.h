// Engine against engine: the players a match names, and one game between two of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/master/MasterHistory.h"
#include "rules/Notation.h"

// "level=8 time=0.1": a level (1..8) and, optionally, seconds a move (whole seconds for the seven
// levels, which look at the clock only between iterations; any fraction for the Master). The
// Master's seconds are its thread's processor time unless "clock=wall" is given: matches run
// side by side on shared machines, where the wall clock would hand it a share of a core.
// "book=0" keeps the Master from its opening book, "tables=0" from its endgame tables. "exe=PATH"
// has another build of korvex-cli play the side, one `think` run a move with the level and time
// given (its own clock, the wall's, and no knowledge of the game's history: it sees each position
// afresh); with "serve=1" the moves go to one `serve` process of it instead, for builds that have
// that command.
struct PlayerSpec {
    int level = 8;
    std::optional<double> seconds;
    bool wallClock = false;
    std::optional<int> threads;  // the Master's; unset: match --threads
    bool book = true;
    bool tables = true;  // the Master's endgame tables (the match loads them for both)
    std::string exe;
    bool serve = false;  // exe's moves through one `exe serve`
    std::string text;    // as given, for the report
};
std::optional<PlayerSpec> ParsePlayerSpec(const std::string& text, std::string& error);

class MatchPlayer {
  public:
    virtual ~MatchPlayer() = default;
    // The move for the side to move (there is at least one legal move), or nothing with the
    // reason in failure; a move that is not legal there loses the game as well.
    virtual std::optional<MovePath> Choose(const Position& position, const MasterHistory& game,
                                           GameType type, unsigned seed, std::string& failure) = 0;
};
std::unique_ptr<MatchPlayer> MakePlayer(const PlayerSpec& spec);

enum class GameEnd { WhiteWins, BlackWins, Draw };

struct PlayedGame {
    std::vector<MovePath> moves;  // the opening's moves first
    std::vector<Board> before;    // the board before each move
    GameEnd end = GameEnd::Draw;
    std::string reason;  // why it ended
};

constexpr int MatchPlyCap = 300;

// Plays from the start through the opening, then white (the side at the bottom, moving first)
// and black in turn until one has no move, a draw rule applies or the ply cap is reached. A
// player that gives no move or an illegal one loses, the reason saying which and why.
PlayedGame PlayGame(const std::vector<MovePath>& opening, MatchPlayer& white, MatchPlayer& black,
                    GameType type, unsigned seed);

// One opening per line, moves in the tool's notation separated by blanks; '#' starts a comment.
std::optional<std::vector<std::vector<MovePath>>> ReadOpenings(const std::string& file,
                                                               std::string& error);
