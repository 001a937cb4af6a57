// What a think can tell an observer, and the seams it uses for the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Evaluation.h"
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

struct ThinkHooks {
    // Called after each finished iteration; must not call back into the thread.
    std::function<void(const IterationReport&)> onIteration;
    // The clock in whole seconds for the time limit and the draw; time() when empty.
    std::function<std::int64_t()> clockSeconds;
};
