// The one way in to the computer player, for the window's thread, the command-line tool and the
// matches: a request by value (position, game so far, game type, level, time, threads), an answer
// with the move and what the search saw. Levels 1 to 7 (engine/classic/) and the Master
// (engine/master/) stand behind it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Level.h"
#include "engine/SearchStop.h"
#include "engine/ThinkReport.h"
#include "engine/master/MasterHistory.h"
#include "rules/Board.h"
#include "rules/MovePath.h"
#include "rules/Side.h"

struct ThinkOptions;
class MasterSearch;

// The Master's searching threads: at most this many; by default the machine's cores less one (the
// window's, or the other player's), at least one.
constexpr int EngineMaxThreads = 64;
int EngineDefaultThreads();
struct SearchState;

struct TimeBudget {
    // Unset: the level's own (levels 1 to 7 search their depth whatever it takes, the Master
    // thinks MasterDefaultSeconds, or without a clock when a depth budget is given). Levels 1 to
    // 7 count whole seconds, as the user sets them. Both engines count it on the same SearchStop.
    std::optional<double> seconds;
    ThinkClock clock = ThinkClock::Wall;
    // When the move was asked for, if the time counts from then (the Master); unset: from the
    // start of the think. Levels 1 to 7 count from the start of their think.
    std::optional<SearchStop::Clock::time_point> since;
};

// The Master's contempt for a draw when it plays (MasterRequest::contempt), in hundredths of a man.
constexpr int MasterPlayContempt = 15;

struct EngineRequest {
    Board board{};
    Side toMove = Side::Opponent;
    GameType gameType = GameType::Normal;
    Level level = Level::Master;
    TimeBudget time;
    int threads = 1;        // the Master's searching threads, the caller's among them
    MasterHistory history;  // the game so far (the Master's repetitions and draw counts)
    // Levels 1 to 7: Conserve Memory; unset: as the menu sets it with the level (6 and 7).
    std::optional<bool> conserveMemory;
    std::optional<int> maxDepth;        // the Master's depth budget (plies)
    bool useBook = true;                // the Master answers the positions its book holds at once
    bool useTables = true;              // the Master probes the endgame tables in memory
    int contempt = MasterPlayContempt;  // the Master's (MasterRequest::contempt)
    // The draw among equal moves of levels 1 to 7 (unset: the clock in whole seconds) and among
    // the book's moves (unset: a fresh random number).
    std::optional<unsigned> seed;
    std::optional<std::uint64_t> bookDraw;
    // The window's option values, which levels 1 to 7 read again as they think (a new time
    // limit or memory setting counts from the next root move on); null: the values above.
    const ThinkOptions* liveOptions = nullptr;
};

struct EngineAnswer {
    bool cancelled = false;        // nothing to play: the think was cancelled
    std::optional<MovePath> move;  // unset: the side to move has no move (or cancelled)
    bool fromBook = false;         // the Master's opening book answered, without a search
    int score = 0;                 // the Master's, hundredths of a man for the side to move
    int depth = 0;                 // plies of the last finished iteration
    std::uint64_t nodes = 0;
    std::vector<MovePath> pv;  // the line expected, the move first
    SearchStop::Reason ended = SearchStop::Reason::None;
    std::int64_t milliseconds = 0;
};

class Engine {
  public:
    // The Master's table is made at its first think, of this size.
    explicit Engine(std::size_t masterTableBytes = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // stop: cancel, move-now and the deadline from another thread; null: the think's own.
    // hooks: the iterations and the end of the think, on this thread (stopClock is the stop's).
    EngineAnswer Think(const EngineRequest& request, SearchStop* stop = nullptr,
                       const ThinkHooks& hooks = {}, std::uint64_t thinkId = 0);
    // Makes the Master and its table now, so that its first think does not wait for them.
    void PrepareMaster();
    bool HasMaster() const { return m_master != nullptr; }
    // The Master forgets what earlier thinks stored (a new game to analyse).
    void ForgetMaster();
    std::size_t MasterTableBytes() const;
    // Empties what levels 1 to 7 stored (their table and this thread's move pool): after an
    // answer has been handed on, so that nobody waits for it.
    void Tidy();

  private:
    EngineAnswer ThinkClassic(const EngineRequest& request, SearchStop* stop,
                              const ThinkHooks& hooks, std::uint64_t thinkId);
    EngineAnswer ThinkMaster(const EngineRequest& request, SearchStop* stop,
                             const ThinkHooks& hooks, std::uint64_t thinkId);

    std::size_t m_masterTableBytes;
    std::unique_ptr<SearchState> m_classic;
    std::unique_ptr<MasterSearch> m_master;
};
