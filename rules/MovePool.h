// The byte store in which move lists are kept compactly while the computer thinks.
#pragma once

#include <cstddef>
#include <cstdint>

struct MoveList;

constexpr std::size_t MovePoolBlockBytes = 102400;
constexpr std::size_t MovePoolLimitBytes = 102200;

// A chain of blocks, newest first, with one write cursor. Each thread has its own pool, so the
// window may list the user's moves while the thinking thread searches.
struct MovePool {
    struct Block {
        Block* older;
        std::uint8_t data[MovePoolBlockBytes];
    };
    Block* newest = nullptr;
    std::uint8_t* cursor = nullptr;
    std::uint8_t* limit = nullptr;
    std::size_t blocks = 0;

    MovePool() = default;
    MovePool(const MovePool&) = delete;
    MovePool& operator=(const MovePool&) = delete;
    ~MovePool();
};

// This thread's pool. Inline so that the generators reach it without a call.
inline MovePool& ThePool() {
    thread_local MovePool pool;
    return pool;
}

void ResetMovePool();
void GrowMovePool();
void FreeMovePool();
// Makes sure the pool exists (creates its first block when it has none).
void EnsureMovePool();

// Stores a generator's output as a PoolList; null when the side has no move.
const std::uint8_t* StorePoolList(const MoveList& list);
// The same list written to out and not kept in the pool (a search that may store no more holds
// it for one node): quiet moves the generator wrote at the cursor are given back. out needs room
// for MaxPoolListBytes. Null when the side has no move.
constexpr std::size_t MaxPoolListBytes = 512 * 15 + 1;  // MaxListRecords paths of 14 squares
const std::uint8_t* CopyPoolList(const MoveList& list, std::uint8_t* out);

// Perft and the window list moves without keeping them: they take the cursor back afterwards.
// The mark must lie in the newest block.
std::uint8_t* MovePoolMark();
void RewindMovePool(std::uint8_t* mark);

// A record's first byte. Below PoolStep1 it is a capture path's square count, the squares
// follow. Otherwise the low bits name a square and one flag says what moves from it: a man's
// step along the side's first or second forward direction (one byte), or a king's slides (two
// more bytes: ray lengths UpRight<<4|UpLeft, DownRight<<4|DownLeft).
constexpr std::uint8_t PoolSquareMask = 0x1f;
constexpr std::uint8_t PoolStep1 = 0x20;
constexpr std::uint8_t PoolStep2 = 0x40;
constexpr std::uint8_t PoolSteps = PoolStep1 | PoolStep2;
constexpr std::uint8_t PoolKing = 0x80;

// Length in bytes of the record starting at p (its first byte must not be 0).
inline std::size_t PoolRecordLength(const std::uint8_t* p) {
    const std::uint8_t b = *p;
    if (b < PoolStep1) return std::size_t{b} + 1;
    if (b & PoolSteps) return 1;
    return 3;
}
