// A position as the Master search carries it, and its move list with the ordering scores.
#pragma once

#include <array>
#include <cstdint>

#include "engine/master/MasterCaptures.h"
#include "engine/master/MasterEval.h"
#include "engine/master/MasterTable.h"
#include "rules/Board.h"
#include "rules/BoardMasks.h"
#include "rules/DrawRules.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"

constexpr int MaxMasterPly = 120;

struct MasterNode {
    Board board{};
    PieceSets sets;
    std::uint64_t key = 0;
    Side side = Side::Opponent;
    int kingPlies = 0;  // king moves without a capture in a row up to here
    Material material;  // what the draw rules count, kept up to date from move to move
    DrawCounts counts;
    MasterSums sums;  // the evaluation's sums over the pieces, kept up to date likewise
};

// Quiet moves are decoded from the pool into the list's records, so every move of a node is a
// MovePath, and its index in generator order names it in the table.
// The ordering arrays come first, next to the list's first records: a node uses a few entries
// of each, and so touches fewer pages of the thread's stack of lists.
struct MasterNodeLists {
    std::array<std::uint16_t, MaxListRecords> order;
    std::array<int, MaxListRecords> score;
    bool capture = false;
    MoveList list;
};

// What a move changes: the piece leaves its square and lands, crowned if it touched the far row
// on the way, and the enemy pieces on the squares it passed over are taken.
struct MoveEffect {
    std::uint8_t piece = 0, landed = 0;
    std::uint32_t men = 0, kings = 0;  // the enemy's pieces taken
    std::uint64_t key = 0;             // what the move does to the key
};

MasterNode RootNode(const Board& board, Side toMove, int kingPlies,
                    const DrawCounts& counts = DrawCounts{});
// The moves as the rules' generator lists them on the node's board (the reference the square
// set readings below must agree with).
void GenerateBoardMoves(const MasterNode& n, MasterNodeLists& lists);
// canCapture: whether the side to move can capture (CanCapture), when the caller knows it.
// Inline: most nodes have no capture, and their moves are read off the square sets, in the
// order the generator would list them, without a board to walk or a pool to decode; captures
// are read off the sets too (MasterCaptures), in the generator's order as well.
inline void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists, bool canCapture) {
    MoveList& list = lists.list;
    list.Prepare();
    if (canCapture) {
        if (GenerateSetCaptures(n.sets, n.side, list)) {
            lists.capture = true;
            return;
        }
        GenerateBoardMoves(n, lists);
        return;
    }
    lists.capture = false;
    int count = 0;
    ForEachQuietMove(n.sets, n.side, [&](int from, int to) {
        if (count == MaxListRecords) return;
        MovePath p;
        p.count = 2;
        p.squares[0] = static_cast<std::uint8_t>(from);
        p.squares[1] = static_cast<std::uint8_t>(to);
        list.records[count++] = p;
    });
    list.count = static_cast<std::uint16_t>(count);
}
inline void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists) {
    GenerateNodeMoves(n, lists, CanCapture(n.sets, n.side));
}
// What the move does (defined below, inline: every move of the search is made so).
inline MoveEffect EffectOf(const MasterNode& n, const MovePath& move, bool capture);
// The child from the move's effect (EffectOf of the same move), or from the move alone.
inline void MakeChild(const MasterNode& n, const MovePath& move, const MoveEffect& e, bool capture,
                      MasterNode& child);
[[gnu::always_inline]] inline void MakeChild(const MasterNode& n, const MovePath& move,
                                             bool capture, MasterNode& child) {
    MakeChild(n, move, EffectOf(n, move, capture), capture, child);
}
// The key MakeChild would give the child, without making it.
inline std::uint64_t ChildKey(const MasterNode& n, const MovePath& move, bool capture) {
    return n.key ^ EffectOf(n, move, capture).key;
}

inline std::uint16_t QuietCode(const MovePath& m) {
    return static_cast<std::uint16_t>(m.first() | (m.last() << 8));
}
inline bool Promotes(const MasterNode& n, const MovePath& m) {
    if (n.board[m.first()] & KingBit) return false;
    return IsPromotionSquare(n.side, m.last());
}

inline MoveEffect EffectOf(const MasterNode& n, const MovePath& move, bool capture) {
    const bool user = n.side == Side::User;
    const int from = move.first(), to = move.last();
    MoveEffect e;
    e.piece = n.board[from];
    bool crowned = false;
    if (!(e.piece & KingBit))
        for (int k = 1; k < move.count; ++k)
            crowned = crowned || IsPromotionSquare(n.side, move.squares[k]);
    const std::uint8_t crownedCode = user ? UserKing : OpponentKing;
    e.landed = crowned ? crownedCode : e.piece;
    e.key = ZobristSideKey() ^ ZobristPieceKey(e.piece, from) ^ ZobristPieceKey(e.landed, to);
    if (capture) {
        std::uint32_t passed = 0;
        for (int k = 0; k + 1 < move.count; ++k)
            passed |= BetweenMasks[move.squares[k]][move.squares[k + 1]];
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

namespace detail {

// The draw rules' material and counts after the move, from the parent's.
inline void FollowCounts(const MasterNode& n, const MoveEffect& e, MasterNode& child) {
    const bool user = n.side == Side::User;
    const int us = user ? 0 : 1, them = 1 - us;
    Material& m = child.material;
    m = n.material;
    if (e.landed != e.piece) {
        --m.men[us];
        ++m.kings[us];
    }
    if (e.men | e.kings) {
        m.men[them] = static_cast<std::uint8_t>(m.men[them] - PopCount(e.men));
        m.kings[them] = static_cast<std::uint8_t>(m.kings[them] - PopCount(e.kings));
    }
    child.counts = n.counts.After(n.side, n.material, m, (e.piece & KingBit) != 0,
                                  KingOnLongDiagonal(n.sets, Other(n.side)));
}

}  // namespace detail

// The child's board, square sets and key follow from the parent's by what the move changes.
[[gnu::always_inline]] inline void MakeChild(const MasterNode& n, const MovePath& move,
                                             const MoveEffect& e, bool capture, MasterNode& child) {
    const bool user = n.side == Side::User;
    const int from = move.first(), to = move.last();
    const std::uint32_t fromBit = std::uint32_t{1} << from, toBit = std::uint32_t{1} << to;
    child.board = n.board;
    child.sets = n.sets;
    PieceSets& p = child.sets;
    std::uint32_t& ownMen = user ? p.userMen : p.oppMen;
    std::uint32_t& ownKings = user ? p.userKings : p.oppKings;
    (e.piece & KingBit ? ownKings : ownMen) &= ~fromBit;
    (e.landed & KingBit ? ownKings : ownMen) |= toBit;
    p.empty = (p.empty | fromBit) & ~toBit;
    child.board[from] = Empty;
    child.board[to] = e.landed;
    child.sums = n.sums;
    AddSums(child.sums, MasterPieceSums(e.piece, from), -1);
    AddSums(child.sums, MasterPieceSums(e.landed, to), 1);
    if (e.men | e.kings) {
        (user ? p.oppMen : p.userMen) &= ~e.men;
        (user ? p.oppKings : p.userKings) &= ~e.kings;
        p.empty |= e.men | e.kings;
        const std::uint8_t manCode = user ? OpponentMan : UserMan;
        const std::uint8_t kingCode = user ? OpponentKing : UserKing;
        for (std::uint32_t x = e.men; x; x &= x - 1) {
            child.board[__builtin_ctz(x)] = Empty;
            AddSums(child.sums, MasterPieceSums(manCode, __builtin_ctz(x)), -1);
        }
        for (std::uint32_t x = e.kings; x; x &= x - 1) {
            child.board[__builtin_ctz(x)] = Empty;
            AddSums(child.sums, MasterPieceSums(kingCode, __builtin_ctz(x)), -1);
        }
    }
    child.key = n.key ^ e.key;
    child.side = Other(n.side);
    child.kingPlies = ((e.piece & KingBit) && !capture) ? n.kingPlies + 1 : 0;
    detail::FollowCounts(n, e, child);
}
