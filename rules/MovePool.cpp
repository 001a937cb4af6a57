#include "MovePool.h"

#include <cassert>
#include <cstddef>
#include <cstring>

#include "MovePath.h"

MovePool::~MovePool() {
    while (newest) {
        Block* older = newest->older;
        delete newest;
        newest = older;
    }
}

void GrowMovePool() {
    MovePool& pool = ThePool();
    auto* block = new MovePool::Block;
    block->older = pool.newest;
    pool.newest = block;
    pool.cursor = block->data;
    pool.limit = block->data + MovePoolLimitBytes;
    ++pool.blocks;
}

void ResetMovePool() {
    MovePool& pool = ThePool();
    if (!pool.newest) {
        GrowMovePool();
        return;
    }
    MovePool::Block* older = pool.newest->older;
    while (older) {
        MovePool::Block* next = older->older;
        delete older;
        older = next;
    }
    pool.newest->older = nullptr;
    pool.blocks = 1;
    pool.cursor = pool.newest->data;
}

void FreeMovePool() {
    MovePool& pool = ThePool();
    if (!pool.newest) return;
    ResetMovePool();
    delete pool.newest;
    pool.newest = nullptr;
    pool.cursor = nullptr;
    pool.limit = nullptr;
    pool.blocks = 0;
}

void EnsureMovePool() {
    if (!ThePool().newest) GrowMovePool();
}

const std::uint8_t* StorePoolList(const MoveList& list) {
    MovePool& pool = ThePool();
    if (list.QuietFlag) {
        if (list.quietStart == pool.cursor) return nullptr;
        *pool.cursor++ = 0;
        const std::uint8_t* start = list.quietStart;
        if (pool.cursor > pool.limit) GrowMovePool();
        return start;
    }
    if (list.count == 0) return nullptr;
    // A capture list may be longer than the reserve behind the limit: start a new block when the
    // whole list would not fit in this one.
    const std::uint8_t* end = pool.newest->data + MovePoolBlockBytes;
    const auto space = static_cast<std::size_t>(end - pool.cursor);
    // Room for a whole 16-byte record at every start lets each be copied in one piece; the bytes
    // it writes past its squares are overwritten by the next record or lie beyond the list.
    const bool roomy = std::size_t{list.count} * sizeof(MovePath) + 1 <= space;
    if (!roomy) {
        std::size_t bytes = 1;
        for (int i = 0; i < list.count; ++i) bytes += std::size_t{list.records[i].count} + 1;
        if (bytes > space) GrowMovePool();
    }
    std::uint8_t* start = pool.cursor;
    std::uint8_t* out = start;
    if (roomy) {
        static_assert(offsetof(MovePath, count) == 0 && offsetof(MovePath, squares) == 1);
        for (int i = 0; i < list.count; ++i) {
            std::memcpy(out, &list.records[i], sizeof(MovePath));
            out += list.records[i].count + 1;
        }
    } else {
        for (int i = 0; i < list.count; ++i) {
            const MovePath& path = list.records[i];
            *out++ = path.count;
            std::memcpy(out, path.squares, path.count);
            out += path.count;
        }
    }
    *out++ = 0;
    pool.cursor = out;
    if (pool.cursor > pool.limit) GrowMovePool();
    return start;
}

const std::uint8_t* CopyPoolList(const MoveList& list, std::uint8_t* out) {
    static_assert(MaxPoolListBytes == MaxListRecords * (MaxPathSquares + 1) + 1);
    MovePool& pool = ThePool();
    if (list.QuietFlag) {
        const auto bytes = static_cast<std::size_t>(pool.cursor - list.quietStart);
        pool.cursor = list.quietStart;
        if (bytes == 0) return nullptr;
        std::memcpy(out, list.quietStart, bytes);
        out[bytes] = 0;
        return out;
    }
    if (list.count == 0) return nullptr;
    std::uint8_t* p = out;
    for (int i = 0; i < list.count; ++i) {
        const MovePath& path = list.records[i];
        *p++ = path.count;
        std::memcpy(p, path.squares, path.count);
        p += path.count;
    }
    *p = 0;
    return out;
}

std::uint8_t* MovePoolMark() {
    EnsureMovePool();
    return ThePool().cursor;
}

void RewindMovePool(std::uint8_t* mark) {
    MovePool& pool = ThePool();
    assert(mark >= pool.newest->data && mark <= pool.newest->data + MovePoolBlockBytes);
    pool.cursor = mark;
}
