// The computer's search: MTD(f) over a depth-limited alpha-beta that keeps bounds and move lists
// in the position table. Scores are from the computer's point of view.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/SearchStop.h"
#include "engine/classic/Evaluation.h"
#include "engine/classic/PositionTable.h"
#include "rules/MovePath.h"
#include "rules/MovePool.h"

// The deepest iteration of the highest level.
constexpr int MaxSearchDepth = 14;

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

    // Stopping early: polled every few thousand nodes; none: the search always runs to its end.
    // Once stopped, the search unwinds at once, stores nothing more and its scores mean nothing.
    SearchStop* stop = nullptr;
    PollSchedule poll;
    bool stopped = false;

    // Memory: the bytes the table and the pool may hold together. Once a new block could pass
    // the cap the table is full: positions not yet in it are searched without being stored (their
    // lists are kept per ply in spareLists), so results stay sound and only speed suffers.
    std::size_t memoryCap = static_cast<std::size_t>(-1);
    bool tableFull = false;
    bool capReached = false;     // the table was full at some time during this think
    std::size_t peakMemory = 0;  // the most the table and the pool held at once
    std::array<std::array<std::uint8_t, MaxPoolListBytes>, MaxSearchDepth> spareLists{};

    MoveList list;  // carries a generator's output until it is stored in the pool

    // Starts the stop and memory bookkeeping of a think afresh (the counters are the caller's).
    void BeginThink(SearchStop* searchStop, std::size_t cap);
    // What the table and this thread's pool hold now, and the table's full flag updated for it.
    std::size_t MemoryInUse() const;
    void NoteMemory();
};

// board: the position after one of the computer's moves, the user to move.
Score MtdfSearch(SearchState& state, const Board& board, Score firstGuess);
// alpha < beta. A result <= alpha is an upper bound, >= beta a lower bound, in between exact.
// At odd plies the user is to move, at even plies the computer.
Score AlphaBetaWithMemory(SearchState& state, const Board& board, Score alpha, Score beta,
                          std::uint8_t ply);
