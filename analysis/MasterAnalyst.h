// The Master asked for its view of a position: score, best line, depth and speed, and the
// endgame tables' verdict. Everything the analysis and the game review ask of the engine goes
// through this file, and from here through the engine's facade (engine/Engine.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/SearchStop.h"
#include "engine/master/MasterHistory.h"
#include "rules/MovePath.h"
#include "rules/Notation.h"
#include "rules/Side.h"

class Engine;

// A forced result counts as this many hundredths of a man (a win for White positive).
constexpr int AnalysisDecided = 10000;

struct Analysis {
    int score = 0;         // hundredths of a man, from White's side (the board's bottom side)
    bool decided = false;  // a forced win found: score is +-AnalysisDecided
    int pliesToEnd = 0;    // when decided: plies until the game is over
    int depth = 0;         // plies of the last finished iteration
    std::uint64_t nodes = 0;
    std::int64_t milliseconds = 0;
    std::vector<MovePath> line;  // from the position, the best move first; empty: no move
};

// The endgame tables' verdict, when they hold the position.
struct TableVerdict {
    int winner = 0;  // +1 White, -1 Black, 0 a draw
    int moves = 0;   // the winner's moves until the capture or promotion that keeps the win
};

// How long a position is thought on: seconds (0: no clock) and plies (0: as deep as it goes).
struct AnalysisBudget {
    double seconds = 0;
    int maxDepth = 0;
};

class MasterAnalyst {
  public:
    explicit MasterAnalyst(int threads = 1);
    ~MasterAnalyst();
    MasterAnalyst(const MasterAnalyst&) = delete;
    MasterAnalyst& operator=(const MasterAnalyst&) = delete;

    // Thinks on the position within the budget (none: until `stop` cancels it or the depth runs
    // out);
    // onIteration hears every finished iteration (on this thread). Forced moves are played
    // through, so a position with one move gets the score of the first real choice. Nothing
    // when cancelled before the first iteration ended. `history`, when given, ends with the
    // position.
    std::optional<Analysis> Analyse(const Position& position, GameType type, AnalysisBudget budget,
                                    SearchStop& stop,
                                    const std::function<void(const Analysis&)>& onIteration = {},
                                    const MasterHistory* history = nullptr);
    // Forgets earlier thinks.
    void Clear();

  private:
    std::unique_ptr<Engine> m_engine;
    int m_threads;
};

// Nothing until the tables of the type are loaded; asking wants them (endgame::Want).
std::optional<TableVerdict> TableVerdictOf(const Position& position, GameType type);

// Whose side a position is won for: the score with forced results cut to a few men, so that a
// loss between two won positions counts as none.
int JudgedScore(const Analysis& analysis);
