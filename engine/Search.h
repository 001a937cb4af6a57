// The computer's search: MTD(f) over a depth-limited alpha-beta that keeps bounds and move lists
// in the position table. Scores are from the computer's point of view.
#pragma once

#include <cstdint>

#include "Evaluation.h"
#include "PositionTable.h"
#include "rules/MovePath.h"

// Everything the search keeps during a think. It belongs to one thread, and the move lists it
// stores go to that thread's move pool.
struct SearchState {
    PositionTable table;
    std::uint8_t IterationDepth = 2;  // plies looked ahead in this iteration (even)
    std::uint8_t TargetDepth = 10;
    std::uint8_t SearchNormalGame = 1;

    // Counters for the tool, the benchmarks and the tests.
    std::uint64_t nodes = 0;      // calls of AlphaBetaWithMemory
    std::uint64_t generated = 0;  // generator calls
    std::uint64_t passes = 0;     // calls made by MtdfSearch itself
    std::uint64_t overflows = 0;  // generator lists that ran out of room

    MoveList list;  // carries a generator's output until it is stored in the pool
};

// board: the position after one of the computer's moves, the user to move.
Score MtdfSearch(SearchState& state, const Board& board, Score firstGuess);
// alpha < beta. A result <= alpha is an upper bound, >= beta a lower bound, in between exact.
// At odd plies the user is to move, at even plies the computer.
Score AlphaBetaWithMemory(SearchState& state, const Board& board, Score alpha, Score beta,
                          std::uint8_t ply);
