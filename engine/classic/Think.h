// One think of the computer player: list the moves, deepen, choose. The thread around it
// handles the signals; this part is plain and can be driven directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ThinkReport.h"
#include "engine/ThinkingThread.h"
#include "engine/classic/Search.h"

// Every legal move of the computer, quiet groups expanded, in generator order. Empties the
// position table and resets this thread's move pool first.
std::vector<MovePath> BuildRootList(SearchState& state, const Board& board);

// What the table and the move pool of one think may hold together.
constexpr std::size_t ConserveMemoryCap = std::size_t{64} << 20;
constexpr std::size_t FullMemoryCap = std::size_t{512} << 20;

struct ThinkContext {
    std::uint64_t thinkId = 0;
    // Cancel and move-now requests; the think also puts its time limit on it. None: a stop of
    // the think's own, which only the time limit ends.
    SearchStop* stop = nullptr;
    ThinkClock clock = ThinkClock::Wall;         // what the time limit counts
    std::function<std::int64_t()> clockSeconds;  // for the draw
    std::optional<unsigned> seed;
    std::function<void(const IterationReport&)> onIteration;
    std::function<void(const ThinkSummary&)> onEnd;
};

// The move as a path string (empty: no move), or nothing when the think was cancelled. A think
// cut short by the time limit or a move-now request chooses from its finished iterations (the
// first always finishes). The position table is left for the caller to clear.
std::optional<std::string> ThinkMove(SearchState& state, const Board& board,
                                     const ThinkOptions& options, const ThinkContext& context);
