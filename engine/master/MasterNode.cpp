/*
 * Builds the search's root node and lists a node's moves. It derives each child from its parent
 * without rescanning the board: EffectOf works out what a move changes (the piece moved, its
 * landing code, the pieces taken and the key delta), and MakeChild applies that to the board,
 * sets, key and king plies. FollowCounts then carries the draw rules' material and counts forward.
 * Nodes without a capture are listed straight from the square sets; others go through the board
 * generator and the pool.
 */
#include "engine/master/MasterNode.h"

#include "engine/master/MasterTable.h"
#include "rules/BoardSets.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"

MasterNode RootNode(const Board& board, Side toMove, int kingPlies, const DrawCounts& counts) {
    MasterNode n;
    n.board = board;
    n.board[NoSquare] = OffBoard;
    n.sets = PieceSetsOf(n.board);
    n.side = toMove;
    // The key covers the side to move, so the same sets with the other side to move give a
    // different key.
    n.key = ZobristKey(n.sets, toMove);
    n.kingPlies = kingPlies;
    n.material = MaterialOf(n.sets.userMen, n.sets.userKings, n.sets.oppMen, n.sets.oppKings);
    n.counts = counts;
    return n;
}

// The caller must pass true whenever a capture exists: the false path lists quiet moves only, so a
// forced capture would be missed.
void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists, bool canCapture) {
    MoveList& list = lists.list;
    list.Prepare();
    // Most nodes have no capture: their moves are read off the square sets, in the order the
    // generator would list them, without a board to walk or a pool to decode.
    if (!canCapture) {
        lists.capture = false;
        int count = 0;
        ForEachQuietMove(n.sets, n.side, [&](int from, int to) {
            // Moves past MaxListRecords are dropped, not written past the records.
            if (count == MaxListRecords) return;
            MovePath p;
            p.count = 2;
            p.squares[0] = static_cast<std::uint8_t>(from);
            p.squares[1] = static_cast<std::uint8_t>(to);
            list.records[count++] = p;
        });
        list.count = static_cast<std::uint16_t>(count);
        return;
    }
    MovePool& pool = ThePool();
    // The generator writes into this thread's pool from mark; the quiet branch winds the cursor
    // back to it once the moves are decoded.
    std::uint8_t* const mark = pool.cursor;
    Board work = n.board;  // the generator changes its board during the call
    GenerateMoves(n.side, list, work);
    // QuietFlag set means no capture was found and the quiet moves sit in the pool in encoded
    // form.
    lists.capture = !list.QuietFlag;
    if (list.QuietFlag) {
        *pool.cursor = 0;  // the terminator; the list is decoded at once and not kept
        int count = 0;
        ForEachPoolMove(list.quietStart, n.side, [&](const MovePath& p) {
            if (count < MaxListRecords) list.records[count++] = p;
        });
        list.count = static_cast<std::uint16_t>(count);
        pool.cursor = mark;
    }
}

MoveEffect EffectOf(const MasterNode& n, const MovePath& move, bool capture) {
    const bool user = n.side == Side::User;
    const int from = move.first(), to = move.last();
    MoveEffect e;
    e.piece = n.board[from];
    bool crowned = false;
    // A man is crowned if any square after its first touches the promotion row, even in the middle
    // of a capture; a king never changes code.
    if (!(e.piece & KingBit))
        for (int k = 1; k < move.count; ++k)
            crowned = crowned || IsPromotionSquare(n.side, move.squares[k]);
    const std::uint8_t crownedCode = user ? UserKing : OpponentKing;
    e.landed = crowned ? crownedCode : e.piece;
    // For a man stepping from 9 to 13 uncrowned, the delta is side ^ man@9 ^ man@13; XOR-ing it
    // twice gives back the parent key.
    e.key = ZobristSideKey() ^ ZobristPieceKey(e.piece, from) ^ ZobristPieceKey(e.landed, to);
    if (capture) {
        std::uint32_t passed = 0;
        for (int k = 0; k + 1 < move.count; ++k)
            passed |= BetweenMasks[move.squares[k]][move.squares[k + 1]];
        // The squares between consecutive path squares include empty ones; masking with the
        // enemy's sets keeps only the pieces taken.
        e.men = passed & (user ? n.sets.oppMen : n.sets.userMen);
        e.kings = passed & (user ? n.sets.oppKings : n.sets.userKings);
        const std::uint8_t manCode = user ? OpponentMan : UserMan;
        const std::uint8_t kingCode = user ? OpponentKing : UserKing;
        for (std::uint32_t x = e.men; x; x &= x - 1)
            e.key ^= ZobristPieceKey(manCode, __builtin_ctz(x));
        for (std::uint32_t x = e.kings; x; x &= x - 1)
            e.key ^= ZobristPieceKey(kingCode, __builtin_ctz(x));
    }
    return e;
}

namespace {

// The draw rules' material and counts after the move, from the parent's.
void FollowCounts(const MasterNode& n, const MoveEffect& e, MasterNode& child) {
    const bool user = n.side == Side::User;
    const int us = user ? 0 : 1, them = 1 - us;
    Material& m = child.material;
    m = n.material;
    // The codes differ only on crowning: one man of the mover becomes a king.
    if (e.landed != e.piece) {
        --m.men[us];
        ++m.kings[us];
    }
    if (e.men | e.kings) {
        m.men[them] = static_cast<std::uint8_t>(m.men[them] - PopCount(e.men));
        m.kings[them] = static_cast<std::uint8_t>(m.kings[them] - PopCount(e.kings));
    }
    // The last argument looks at the parent's sets for the side about to move, before any of its
    // pieces are taken.
    child.counts = n.counts.After(n.side, n.material, m, (e.piece & KingBit) != 0,
                                  KingOnLongDiagonal(n.sets, Other(n.side)));
}

}  // namespace

// The child's board, square sets and key follow from the parent's by what the move changes.
void MakeChild(const MasterNode& n, const MovePath& move, const MoveEffect& e, bool capture,
               MasterNode& child) {
    const bool user = n.side == Side::User;
    const int from = move.first(), to = move.last();
    // Squares run 0 to 31; a shift of 32 or more is undefined, so both ends of the path must be
    // real squares.
    const std::uint32_t fromBit = std::uint32_t{1} << from, toBit = std::uint32_t{1} << to;
    child.board = n.board;
    child.sets = n.sets;
    PieceSets& p = child.sets;
    std::uint32_t& ownMen = user ? p.userMen : p.oppMen;
    std::uint32_t& ownKings = user ? p.userKings : p.oppKings;
    (e.piece & KingBit ? ownKings : ownMen) &= ~fromBit;
    (e.landed & KingBit ? ownKings : ownMen) |= toBit;
    // When a capture ends on its start square (from == to), setting from empty and then clearing
    // to leaves it occupied; the board writes below keep the same order for the same reason.
    p.empty = (p.empty | fromBit) & ~toBit;
    child.board[from] = Empty;
    child.board[to] = e.landed;
    if (e.men | e.kings) {
        (user ? p.oppMen : p.userMen) &= ~e.men;
        (user ? p.oppKings : p.userKings) &= ~e.kings;
        p.empty |= e.men | e.kings;
        for (std::uint32_t x = e.men | e.kings; x; x &= x - 1)
            child.board[__builtin_ctz(x)] = Empty;
    }
    // The parent's key XOR the move's delta, the same value ChildKey gives without building the
    // child.
    child.key = n.key ^ e.key;
    child.side = Other(n.side);
    // Only a king move without a capture extends the run; any man move or capture resets it to 0,
    // as MasterHistory does.
    child.kingPlies = ((e.piece & KingBit) && !capture) ? n.kingPlies + 1 : 0;
    FollowCounts(n, e, child);
}
