// Moves and moves taken back on the four square sets of a table position, the user to move.
// Quiet moves and the moves taken back are made here (they are simple and hot); captures, rare
// and intricate, come from the rules' own generator.
#pragma once

#include <cstdint>
#include <type_traits>

#include "EndgameIndex.h"
#include "rules/Board.h"
#include "rules/BoardMasks.h"

namespace endgame {

Board BoardOf(const Pieces4& p);
Pieces4 PiecesOf(const Board& board);

// Whether the user's side has a capture (and so must capture).
bool UserCanCapture(const Pieces4& p);

// Calls f(child) for every capture of the user; the child is turned, its mover the user again.
void ForEachUserCapture(const Pieces4& p, void (*f)(const Pieces4& child, void* ctx), void* ctx);
template <class F>
void ForEachUserCapture(const Pieces4& p, F&& f) {
    using Fn = std::remove_reference_t<F>;
    ForEachUserCapture(
        p, [](const Pieces4& child, void* ctx) { (*static_cast<Fn*>(ctx))(child); },
        const_cast<void*>(static_cast<const void*>(&f)));
}

// Calls f(child, promotes) for every quiet move of the user, the child turned as above. Only
// meaningful when the user has no capture.
template <class F>
void ForEachUserQuietMove(const Pieces4& p, F&& f) {
    const std::uint32_t empty = ~p.Occupied();
    for (std::uint32_t men = p.userMen; men; men &= men - 1) {
        const int s = __builtin_ctz(men);
        for (const Direction d : {UpRight, UpLeft}) {
            const int t = NeighborTable[d][s];
            if (t == NoSquare || !(empty >> t & 1)) continue;
            const std::uint32_t moved = (std::uint32_t{1} << s) | (std::uint32_t{1} << t);
            Pieces4 c = p;
            const bool promotes = t < 4;
            if (promotes) {
                c.userMen &= ~(std::uint32_t{1} << s);
                c.userKings |= std::uint32_t{1} << t;
            } else {
                c.userMen ^= moved;
            }
            f(Turned(c), promotes);
        }
    }
    for (std::uint32_t kings = p.userKings; kings; kings &= kings - 1) {
        const int s = __builtin_ctz(kings);
        for (int d = UpRight; d <= DownLeft; ++d) {
            for (int t = NeighborTable[d][s]; t != NoSquare && (empty >> t & 1);
                 t = NeighborTable[d][t]) {
                Pieces4 c = p;
                c.userKings ^= (std::uint32_t{1} << s) | (std::uint32_t{1} << t);
                f(Turned(c), false);
            }
        }
    }
}

// The number of the user's quiet moves that keep the material; f(child) for each promotion,
// the child turned. Cheaper than ForEachUserQuietMove when the other children are not needed.
template <class F>
int CountQuietMoves(const Pieces4& p, F&& promotion) {
    const std::uint32_t empty = ~p.Occupied();
    int count = 0;
    for (std::uint32_t men = p.userMen; men; men &= men - 1) {
        const int s = __builtin_ctz(men);
        for (const Direction d : {UpRight, UpLeft}) {
            const int t = NeighborTable[d][s];
            if (t == NoSquare || !(empty >> t & 1)) continue;
            if (t >= 4) {
                ++count;
                continue;
            }
            Pieces4 c = p;
            c.userMen &= ~(std::uint32_t{1} << s);
            c.userKings |= std::uint32_t{1} << t;
            promotion(Turned(c));
        }
    }
    for (std::uint32_t kings = p.userKings; kings; kings &= kings - 1) {
        const int s = __builtin_ctz(kings);
        for (int d = UpRight; d <= DownLeft; ++d) {
            const std::uint32_t ray = RayMasks[d][s];
            const std::uint32_t blockers = ray & ~empty;
            if (!blockers) {
                count += PopCount(ray);
                continue;
            }
            // The squares before the first piece along the ray.
            const int b = (d == DownRight || d == DownLeft) ? __builtin_ctz(blockers)
                                                            : 31 - __builtin_clz(blockers);
            count += PopCount(BetweenMasks[s][b]);
        }
    }
    return count;
}

// Calls f(before) for every position from which a quiet move of the opponent, neither a capture
// nor a promotion, leads to p; `before` is turned so that its mover is the user. Whether that
// move was legal there (no capture was due) is the caller's question.
template <class F>
void ForEachUnmove(const Pieces4& p, F&& f) {
    const std::uint32_t empty = ~p.Occupied();
    // The opponent's men move down the board, so they came from the squares above.
    for (std::uint32_t men = p.oppMen; men; men &= men - 1) {
        const int s = __builtin_ctz(men);
        for (const Direction d : {UpRight, UpLeft}) {
            const int t = NeighborTable[d][s];
            if (t == NoSquare || !(empty >> t & 1)) continue;
            Pieces4 b = p;
            b.oppMen ^= (std::uint32_t{1} << s) | (std::uint32_t{1} << t);
            f(Turned(b));
        }
    }
    for (std::uint32_t kings = p.oppKings; kings; kings &= kings - 1) {
        const int s = __builtin_ctz(kings);
        for (int d = UpRight; d <= DownLeft; ++d) {
            for (int t = NeighborTable[d][s]; t != NoSquare && (empty >> t & 1);
                 t = NeighborTable[d][t]) {
                Pieces4 b = p;
                b.oppKings ^= (std::uint32_t{1} << s) | (std::uint32_t{1} << t);
                f(Turned(b));
            }
        }
    }
}

}  // namespace endgame
