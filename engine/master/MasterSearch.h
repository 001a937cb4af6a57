// The Master level: iterative deepening with principal-variation search over a fixed-size
// transposition table, captures followed to quiet positions, killer and history move ordering,
// late-move reductions, and the draw rules; on several threads, the helpers search the same root
// and fill the shared table (lazy SMP). Independent of the specified search: it shares only
// the rules layer, so the seven levels play exactly as before.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/SearchStop.h"
#include "engine/master/MasterHistory.h"
#include "engine/master/MasterTable.h"
#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"

constexpr double MasterDefaultSeconds = 2.0;
constexpr int MasterMaxThreads = 64;

// The machine's cores less one (the window's, or the other player's), at least one.
int MasterDefaultThreads();

struct MasterLimits {
    double seconds = MasterDefaultSeconds;  // 0 or less: no clock
    std::uint64_t maxNodes = 0;             // 0: no node budget
    int maxDepth = 60;
    // The clock the seconds run on (the stop's, whoever brings it).
    ThinkClock clock = ThinkClock::Wall;
};

struct MasterIteration {
    int depth = 0;
    int score = 0;  // hundredths of a man, for the side to move
    MovePath best;
    std::uint64_t nodes = 0;
    std::int64_t milliseconds = 0;
    std::vector<MovePath> line;  // best, then the replies the table expects
};

struct MasterResult {
    std::optional<MovePath> move;  // none: the side to move has no move
    int score = 0;
    int depth = 0;  // of the last iteration finished
    std::uint64_t nodes = 0;
    std::vector<MovePath> line;  // move, then the replies the table expects; empty without a search
};

struct MasterRequest {
    Board board{};
    Side toMove = Side::Opponent;
    GameType gameType = GameType::Normal;
    MasterLimits limits;
    const MasterHistory* history = nullptr;  // the game so far, for repetitions; may be null
    // The thinking thread's cancel, move-now and deadline; null: the search keeps its own. The
    // search sets the deadline from limits.seconds and allows an early answer after depth 1.
    SearchStop* stop = nullptr;
    std::function<void(const MasterIteration&)> onIteration;
    // Searching threads, the caller's own among them (1 to MasterMaxThreads): the others search
    // the same root sharing the table, and the caller's thread decides.
    int threads = 1;
    bool useTables = true;  // the endgame tables in memory are probed
    // What a draw (by repetition, by the game's counts, or as the endgame tables know it) is
    // worth less than nothing to the side thinking, in hundredths of a man: it plays on rather
    // than settle for a draw in a position it is not worse in. Analysis asks for none, so that
    // a draw reads 0.
    int contempt = 0;
};

class MasterSearch {
  public:
    explicit MasterSearch(std::size_t tableBytes = MasterTableDefaultBytes);
    ~MasterSearch();
    MasterSearch(const MasterSearch&) = delete;
    MasterSearch& operator=(const MasterSearch&) = delete;

    MasterResult Think(const MasterRequest& request);
    // Forgets what earlier thinks stored (a new game, or a test that wants a fresh start).
    void Clear();
    std::size_t TableBytes() const;

    struct Impl;  // one thread's search, defined in MasterSearchImpl.h for the search's files

  private:
    std::unique_ptr<MasterTable> m_table;
    std::vector<std::unique_ptr<Impl>> m_threads;  // the caller's first, kept between thinks
    std::unique_ptr<SearchStop> m_ownStop;         // when the caller brings none
};
