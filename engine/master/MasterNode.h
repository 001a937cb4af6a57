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
};

// Quiet moves are decoded from the pool into the list's records, so every move of a node is a
// MovePath, and its index in generator order names it in the table.
struct MasterNodeLists {
    MoveList list;
    bool capture = false;
    std::array<int, MaxListRecords> score;
    std::array<std::uint16_t, MaxListRecords> order;
};

MasterNode RootNode(const Board& board, Side toMove, int kingPlies,
                    const DrawCounts& counts = DrawCounts{});
void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists);
void MakeChild(const MasterNode& n, const MovePath& move, bool capture, MasterNode& child);
// The key MakeChild would give the child, without making it.
std::uint64_t ChildKey(const MasterNode& n, const MovePath& move, bool capture);

inline std::uint16_t QuietCode(const MovePath& m) {
    return static_cast<std::uint16_t>(m.first() | (m.last() << 8));
}
inline bool Promotes(const MasterNode& n, const MovePath& m) {
    if (n.board[m.first()] & KingBit) return false;
    return IsPromotionSquare(n.side, m.last());
}
