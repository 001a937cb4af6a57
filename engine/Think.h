// One think of the computer player: list the moves, deepen, choose. The thread around it
// handles the signals; this part is plain and can be driven directly.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Search.h"
#include "ThinkReport.h"
#include "ThinkingThread.h"

// Every legal move of the computer, quiet groups expanded, in generator order. Empties the
// position table and resets this thread's move pool first.
std::vector<MovePath> BuildRootList(SearchState& state, const Board& board);

struct ThinkContext {
    std::uint64_t thinkId = 0;
    std::function<bool()> stillWanted;  // the think signal is still set
    std::function<std::int64_t()> clockSeconds;
    std::optional<unsigned> seed;
    std::function<void(const IterationReport&)> onIteration;
};

// The move as a path string (empty: no move), or nothing when the think was cancelled. The
// position table is left for the caller to clear.
std::optional<std::string> ThinkMove(SearchState& state, const Board& board,
                                     const ThinkOptions& options, const ThinkContext& context);
