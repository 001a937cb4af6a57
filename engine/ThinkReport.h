// What a think can tell an observer, and the seams it uses for the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/SearchStop.h"
#include "engine/classic/Evaluation.h"
#include "rules/MovePath.h"

// Sent after every finished iteration of a search, on the thinking thread.
struct IterationReport {
    std::uint64_t thinkId = 0;
    int depth = 0;                                     // plies looked ahead
    const std::vector<MovePath>* rootMoves = nullptr;  // in root order
    std::vector<Score> scores;                         // one per root move
    std::uint64_t nodes = 0;                           // search nodes of this think so far
    std::int64_t milliseconds = 0;                     // since the think began
};

// Sent when a think has ended, delivered or not, on the thinking thread.
struct ThinkSummary {
    std::uint64_t thinkId = 0;
    int depth = 0;                                        // plies of the last finished iteration
    SearchStop::Reason ended = SearchStop::Reason::None;  // what cut it short, if anything
    std::size_t peakMemory = 0;  // bytes the table and the pool held at most
    std::size_t memoryCap = 0;   // their cap at the end of the think
    bool capReached = false;     // the table was full at some time and stored no more
    std::int64_t milliseconds = 0;
};

struct ThinkHooks {
    // Called after each finished iteration; must not call back into the thread.
    std::function<void(const IterationReport&)> onIteration;
    // Called when a think ends, before it is delivered; must not call back into the thread.
    std::function<void(const ThinkSummary&)> onEnd;
    // The clock in whole seconds for the draw; time() when empty. (The time limit runs on the
    // steady clock of the think's SearchStop.)
    std::function<std::int64_t()> clockSeconds;
    // The clock of the thread's SearchStop, which the time limits of both searches run on; the
    // steady clock when empty. Called on the thinking thread, from inside the search.
    std::function<SearchStop::Clock::time_point()> stopClock;
};
