// Whole move lists for callers outside the search: the window, the tool, the thread's root.
#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"
#include "Generate.h"
#include "MovePath.h"
#include "MovePool.h"

// Calls f(path) for every move of a stored PoolList, quiet groups expanded in the order
// man steps, then king slides UpRight (nearest first), UpLeft, DownRight, DownLeft.
template <class F>
void ForEachPoolMove(const std::uint8_t* list, Side side, F&& f) {
    const Direction forward1 = side == Side::User ? UpRight : DownRight;
    const Direction forward2 = side == Side::User ? UpLeft : DownLeft;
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
            path.squares[1] = NeighborTable[(b & PoolStep1) ? forward1 : forward2][s];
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
