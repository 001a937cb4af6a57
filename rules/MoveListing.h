// Whole move lists for callers outside the search: the window, the tool, the thread's root.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Board.h"
#include "Generate.h"
#include "MovePath.h"
#include "MovePool.h"

// The square a man's stored step lands on, by side (Side::User first) and record byte (square and
// step flag): one look-up wherever a pool list is read, the searches' hot loops among them.
inline constexpr auto PoolStepTargets = [] {
    std::array<std::array<std::uint8_t, 128>, 2> t{};
    for (int side = 0; side < 2; ++side)
        for (int b = 0; b < 128; ++b) {
            const Direction forward1 = side == 0 ? UpRight : DownRight;
            const Direction forward2 = side == 0 ? UpLeft : DownLeft;
            t[side][b] = NeighborTable[(b & PoolStep1) ? forward1 : forward2][b & PoolSquareMask];
        }
    return t;
}();
static_assert(static_cast<int>(Side::User) == 0);
inline int PoolStepTarget(Side side, std::uint8_t b) {
    return PoolStepTargets[static_cast<std::size_t>(side)][b & (PoolSteps | PoolSquareMask)];
}

// Calls f(path) for every move of a stored PoolList, quiet groups expanded in the order
// man steps, then king slides UpRight (nearest first), UpLeft, DownRight, DownLeft.
template <class F>
void ForEachPoolMove(const std::uint8_t* list, Side side, F&& f) {
    for (const std::uint8_t* p = list; *p;) {
        const std::uint8_t b = *p;
        MovePath path;
        if (b < PoolStep1) {
            path.count = b;
            for (int k = 0; k < b; ++k) path.squares[k] = p[1 + k];
            f(path);
            p += b + 1;
            continue;
        }
        const int s = b & PoolSquareMask;
        path.count = 2;
        path.squares[0] = static_cast<std::uint8_t>(s);
        if (b & PoolSteps) {
            path.squares[1] = static_cast<std::uint8_t>(PoolStepTarget(side, b));
            f(path);
            p += 1;
            continue;
        }
        const int counts[5] = {0, p[1] >> 4, p[1] & 15, p[2] >> 4, p[2] & 15};
        for (int d = UpRight; d <= DownLeft; ++d) {
            int t = s;
            for (int k = 0; k < counts[d]; ++k) {
                t = NeighborTable[d][t];
                path.squares[1] = static_cast<std::uint8_t>(t);
                f(path);
            }
        }
        p += 3;
    }
}

// Every legal move of the side, in generator order (quiet groups expanded). Uses this thread's
// pool only for the moment of the call.
std::vector<MovePath> LegalMoves(const Board& board, Side side);
