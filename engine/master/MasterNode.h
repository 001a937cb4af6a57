// A position as the Master search carries it, and its move list with the ordering scores.
#pragma once

#include <array>
#include <cstdint>

#include "engine/master/MasterEval.h"
#include "rules/Board.h"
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
// canCapture: whether the side to move can capture (CanCapture), when the caller knows it.
void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists, bool canCapture);
inline void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists) {
    GenerateNodeMoves(n, lists, CanCapture(n.sets, n.side));
}
MoveEffect EffectOf(const MasterNode& n, const MovePath& move, bool capture);
// The child from the move's effect (EffectOf of the same move), or from the move alone.
void MakeChild(const MasterNode& n, const MovePath& move, const MoveEffect& e, bool capture,
               MasterNode& child);
inline void MakeChild(const MasterNode& n, const MovePath& move, bool capture, MasterNode& child) {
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
