// The board as one square set per piece code (bit s = square s): the form both searches keep
// their positions in, and the whole-board questions asked of it (how many, can it capture, can
// it step) without walking the squares.
#pragma once

#include <cstdint>

#include "Board.h"
#include "BoardMasks.h"
#include "Side.h"

// a1, b2, ... h8: the long diagonal ("main road").
constexpr std::uint32_t LongDiagonalMask = [] {
    std::uint32_t m = 0;
    for (int i = 0; i < 8; ++i) m |= std::uint32_t{1} << SquareAtCell(7 - i, i);
    return m;
}();

// Set bits. By hand: the release build targets plain x86-64, without the population-count
// instruction, where the builtin becomes a library call. Code that counts a lot may dispatch to
// the builtin itself on processors that have the instruction (see MasterEval.cpp).
constexpr int PopCount(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

struct PieceSets {
    std::uint32_t userMen = 0, userKings = 0, oppMen = 0, oppKings = 0, empty = 0;

    std::uint32_t Men(Side s) const { return s == Side::User ? userMen : oppMen; }
    std::uint32_t Kings(Side s) const { return s == Side::User ? userKings : oppKings; }
    std::uint32_t Pieces(Side s) const { return Men(s) | Kings(s); }
    bool operator==(const PieceSets&) const = default;
};

inline PieceSets PieceSetsOf(const Board& board) {
    const BoardMasks u = MasksOf(board, UserMan, UserKing, OpponentBit);
    const BoardMasks o = MasksOf(board, OpponentMan, OpponentKing, UserBit);
    return {u.men, u.kings, o.men, o.kings, u.empty};
}

// Whether a king of the side stands on the long diagonal (the draw counts ask it of a lone king).
inline bool KingOnLongDiagonal(const PieceSets& p, Side side) {
    return (p.Kings(side) & LongDiagonalMask) != 0;
}

// The side's view of the sets, as the generators ask their questions.
inline BoardMasks SideMasks(const PieceSets& p, Side side) {
    BoardMasks m;
    m.men = p.Men(side);
    m.kings = p.Kings(side);
    m.enemy = p.Pieces(Other(side));
    m.empty = p.empty;
    return m;
}

namespace detail {
// A king's capture along D from s: the first piece met is an enemy with an empty square behind.
template <Direction D>
bool KingTakes(int s, std::uint32_t occupied, std::uint32_t enemy, std::uint32_t empty) {
    const int x = NearestOf<D>(RayMasks[D][s] & occupied);
    if (x == NoSquare || !((enemy >> x) & 1u)) return false;
    const int behind = NeighborTable[D][x];
    return behind != NoSquare && ((empty >> behind) & 1u);
}
}  // namespace detail

// Whether the side could capture if it were its turn.
inline bool CanCapture(const PieceSets& p, Side side) {
    const BoardMasks m = SideMasks(p, side);
    if (MenThatCapture(m)) return true;
    const std::uint32_t occupied = ~p.empty;
    for (std::uint32_t k = m.kings; k; k &= k - 1) {
        const int s = __builtin_ctz(k);
        if (detail::KingTakes<UpRight>(s, occupied, m.enemy, m.empty) ||
            detail::KingTakes<UpLeft>(s, occupied, m.enemy, m.empty) ||
            detail::KingTakes<DownRight>(s, occupied, m.enemy, m.empty) ||
            detail::KingTakes<DownLeft>(s, occupied, m.enemy, m.empty))
            return true;
    }
    return false;
}

// The men that can step forward along the side's first and second forward directions.
inline std::uint32_t MenStepping(const PieceSets& p, Side side, bool first) {
    const std::uint32_t e = p.empty;
    if (side == Side::User)
        return p.userMen & (first ? NeighborSet<UpRight>(e) : NeighborSet<UpLeft>(e));
    return p.oppMen & (first ? NeighborSet<DownRight>(e) : NeighborSet<DownLeft>(e));
}

// Whether the side has a move that is no capture (only meaningful when it has no capture).
inline bool HasQuietMove(const PieceSets& p, Side side) {
    const std::uint32_t e = p.empty;
    const std::uint32_t anyWay = NeighborSet<UpRight>(e) | NeighborSet<UpLeft>(e) |
                                 NeighborSet<DownRight>(e) | NeighborSet<DownLeft>(e);
    return MenStepping(p, side, true) || MenStepping(p, side, false) || (p.Kings(side) & anyWay);
}

// Calls f(from, to) for every quiet move of a side that has no capture, in the generator's order
// (rules/Generate.cpp, rules/MoveListing.h): square by square upward; a man's step along the
// first forward direction before the second; a king's slides up-right (nearest first), up-left,
// down-right, down-left. The search names moves by their index in this order.
template <class F>
void ForEachQuietMove(const PieceSets& p, Side side, F&& f) {
    const std::uint32_t step1 = MenStepping(p, side, true), step2 = MenStepping(p, side, false);
    const std::uint32_t kings = p.Kings(side);
    const Direction forward1 = side == Side::User ? UpRight : DownRight;
    const Direction forward2 = side == Side::User ? UpLeft : DownLeft;
    for (std::uint32_t own = step1 | step2 | kings; own; own &= own - 1) {
        const int s = __builtin_ctz(own);
        const std::uint32_t bit = std::uint32_t{1} << s;
        if (kings & bit) {
            for (int d = UpRight; d <= DownLeft; ++d)
                for (int t = NeighborTable[d][s]; t != NoSquare && ((p.empty >> t) & 1u);
                     t = NeighborTable[d][t])
                    f(s, t);
            continue;
        }
        if (step1 & bit) f(s, static_cast<int>(NeighborTable[forward1][s]));
        if (step2 & bit) f(s, static_cast<int>(NeighborTable[forward2][s]));
    }
}
