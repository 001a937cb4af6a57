#include "Perft.h"

#include <memory>

#include "MakeMove.h"
#include "MoveListing.h"
#include "MovePool.h"

namespace {

constexpr int MaxPerftDepth = 64;

struct PerftState {
    MoveList lists[MaxPerftDepth];
    MovePool* pool = nullptr;  // this thread's, fetched once rather than at every node
};

std::uint64_t Walk(PerftState& st, Board& board, Side side, int depth, int ply) {
    MoveList& list = st.lists[ply];
    list.Prepare();
    MovePool& pool = *st.pool;
    std::uint8_t* const mark = pool.cursor;
    GenerateMoves(side, list, board);
    std::uint64_t nodes = 0;
    if (!list.QuietFlag) {
        for (int i = 0; i < list.count; ++i) {
            Board child = board;
            ApplyMove(child, list.records[i], side);
            nodes += depth == 1 ? 1 : Walk(st, child, Other(side), depth - 1, ply + 1);
        }
    } else {
        *pool.cursor++ = 0;
        // Quiet moves are made and unmade in place.
        ForEachPoolMove(list.quietStart, side, [&](const MovePath& p) {
            const std::uint8_t from = p.squares[0], to = p.squares[1];
            const std::uint8_t code = board[from];
            board[from] = Empty;
            const bool promotes = !(code & KingBit) && IsPromotionSquare(side, to);
            board[to] = promotes ? static_cast<std::uint8_t>(code | KingBit) : code;
            nodes += depth == 1 ? 1 : Walk(st, board, Other(side), depth - 1, ply + 1);
            board[to] = Empty;
            board[from] = code;
        });
    }
    // Nothing grows the pool during perft (lists are never kept), so the mark is in its block.
    pool.cursor = mark;
    return nodes;
}

}  // namespace

std::uint64_t Perft(const Board& board, Side side, int depth) {
    if (depth <= 0) return 1;
    if (depth >= MaxPerftDepth) return 0;
    auto state = std::make_unique<PerftState>();
    EnsureMovePool();
    MovePool& pool = ThePool();
    // Every ply may hold one quiet list (three bytes a piece and a zero) at once.
    const std::size_t room = static_cast<std::size_t>(depth) * (3 * NumSquares + 1);
    if (static_cast<std::size_t>(pool.newest->data + MovePoolBlockBytes - pool.cursor) < room)
        GrowMovePool();
    state->pool = &pool;
    Board work = board;
    return Walk(*state, work, side, depth, 0);
}
