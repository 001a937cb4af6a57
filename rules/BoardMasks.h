// The board as 32-bit square sets (bit s = square s), for quick whole-board questions such as
// "can any man of this side capture?". The generators use them to skip work, never to decide
// the order of what they list.
#pragma once

#include <array>
#include <cstdint>

#include "Board.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct BoardMasks {
    std::uint32_t men = 0;    // the side's own men
    std::uint32_t kings = 0;  // the side's own kings
    std::uint32_t enemy = 0;  // any piece of the other side
    std::uint32_t empty = 0;
};

// Squares whose code equals `man` or `king`, holds `enemyBit`, or is empty.
inline BoardMasks MasksOf(const Board& board, std::uint8_t man, std::uint8_t king,
                          std::uint8_t enemyBit) {
    BoardMasks m;
#if defined(__SSE2__)
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board.data()));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board.data() + 16));
    const auto bits = [&](auto test) {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(test(lo))) |
               static_cast<std::uint32_t>(_mm_movemask_epi8(test(hi))) << 16;
    };
    const __m128i manV = _mm_set1_epi8(static_cast<char>(man));
    const __m128i kingV = _mm_set1_epi8(static_cast<char>(king));
    const __m128i enemyV = _mm_set1_epi8(static_cast<char>(enemyBit));
    const __m128i emptyV = _mm_set1_epi8(static_cast<char>(EmptyBit));
    m.men = bits([&](__m128i v) { return _mm_cmpeq_epi8(v, manV); });
    m.kings = bits([&](__m128i v) { return _mm_cmpeq_epi8(v, kingV); });
    m.enemy = bits([&](__m128i v) { return _mm_cmpeq_epi8(_mm_and_si128(v, enemyV), enemyV); });
    m.empty = bits([&](__m128i v) { return _mm_cmpeq_epi8(_mm_and_si128(v, emptyV), emptyV); });
#else
    for (int s = 0; s < NumSquares; ++s) {
        const std::uint32_t bit = std::uint32_t{1} << s;
        const std::uint8_t code = board[s];
        if (code == man) m.men |= bit;
        if (code == king) m.kings |= bit;
        if (code & enemyBit) m.enemy |= bit;
        if (code & EmptyBit) m.empty |= bit;
    }
#endif
    return m;
}

// Bit s of the result is the bit of the square one step from s along d (0 off the board):
// "the neighbour along d belongs to the set". Rows alternate between two shifts.
template <Direction D>
constexpr std::uint32_t NeighborSet(std::uint32_t set) {
    constexpr std::uint32_t evenRows = 0x0F0F0F0Fu, oddRows = 0xF0F0F0F0u;
    constexpr std::uint32_t notRight = ~0x88888888u, notLeft = ~0x11111111u;
    if constexpr (D == UpRight) return ((set << 3) & evenRows & notRight) | ((set << 4) & oddRows);
    if constexpr (D == UpLeft) return ((set << 4) & evenRows) | ((set << 5) & oddRows & notLeft);
    if constexpr (D == DownRight)
        return ((set >> 5) & evenRows & notRight) | ((set >> 4) & oddRows);
    return ((set >> 4) & evenRows) | ((set >> 3) & oddRows & notLeft);
}

// Squares from which a man's jump along D finds an enemy next to it and an empty square behind.
// Each bit of a neighbour set copies one bit of its argument, so the two tests share one step.
template <Direction D>
constexpr std::uint32_t JumpSet(const BoardMasks& m) {
    return NeighborSet<D>(m.enemy & NeighborSet<D>(m.empty));
}

// The men that can make a man's capture in some direction.
inline std::uint32_t MenThatCapture(const BoardMasks& m) {
    return m.men & (JumpSet<UpRight>(m) | JumpSet<UpLeft>(m) | JumpSet<DownRight>(m) |
                    JumpSet<DownLeft>(m));
}

namespace detail {
// Squares one walks over from a toward b along their diagonal, stopping at b or the edge; the
// same walk the path readers make (a == b walks down-right to the edge, as they would).
constexpr std::array<std::array<std::uint32_t, 32>, 32> MakeBetweenMasks() {
    std::array<std::array<std::uint32_t, 32>, 32> t{};
    for (int a = 0; a < NumSquares; ++a) {
        for (int b = 0; b < NumSquares; ++b) {
            const int d = DirectionTable[a][b];
            if (d == NoDirection) continue;
            for (int s = NeighborTable[d][a]; s != b && s != NoSquare; s = NeighborTable[d][s])
                t[a][b] |= std::uint32_t{1} << s;
        }
    }
    return t;
}
// Every square from s along d to the edge, s excluded; entry 32 is empty.
constexpr std::array<std::array<std::uint32_t, 33>, 5> MakeRayMasks() {
    std::array<std::array<std::uint32_t, 33>, 5> t{};
    for (int d = UpRight; d <= DownLeft; ++d)
        for (int s = 0; s < NumSquares; ++s)
            for (int n = NeighborTable[d][s]; n != NoSquare; n = NeighborTable[d][n])
                t[d][s] |= std::uint32_t{1} << n;
    return t;
}
// The square a man's jump from a to b passes over, looked for among the two directions toward
// b's row (up-right before up-left, down-right before down-left); 0 when they are no jump apart.
constexpr std::array<std::array<std::uint32_t, 32>, 32> MakeJumpMiddleMasks() {
    std::array<std::array<std::uint32_t, 32>, 32> t{};
    for (int a = 0; a < NumSquares; ++a) {
        for (int b = 0; b < NumSquares; ++b) {
            const int first = a > b ? UpRight : DownRight;
            const int second = a > b ? UpLeft : DownLeft;
            for (const int d : {first, second}) {
                const int n = NeighborTable[d][a];
                if (NeighborTable[d][n] == b && n != NoSquare) {
                    t[a][b] = std::uint32_t{1} << n;
                    break;
                }
            }
        }
    }
    return t;
}
}  // namespace detail

// JumpMiddleMasks[a][b]: the square a man's jump from a to b passes over (0 if none).
inline constexpr auto JumpMiddleMasks = detail::MakeJumpMiddleMasks();
// BetweenMasks[a][b]: the squares a king's step from a to b passes over (0 off a diagonal).
inline constexpr auto BetweenMasks = detail::MakeBetweenMasks();
// RayMasks[d][s]: the squares from s along d, nearest first in walking order.
inline constexpr auto RayMasks = detail::MakeRayMasks();

// The first square of `set` met walking along D from wherever `set` was cut from a ray, or
// NoSquare: the down directions walk toward higher square numbers, the up ones toward lower.
template <Direction D>
inline int NearestOf(std::uint32_t set) {
    if (!set) return NoSquare;
    if constexpr (D == DownRight || D == DownLeft) return __builtin_ctz(set);
    return 31 - __builtin_clz(set);
}
