// The board as 32-bit square sets (bit s = square s), for quick whole-board questions such as
// "can any man of this side capture?". The generators use them to skip work, never to decide
// the order of what they list.
#pragma once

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
template <Direction D>
constexpr std::uint32_t JumpSet(const BoardMasks& m) {
    return NeighborSet<D>(m.enemy) & NeighborSet<D>(NeighborSet<D>(m.empty));
}

// The men that can make a man's capture in some direction.
inline std::uint32_t MenThatCapture(const BoardMasks& m) {
    return m.men & (JumpSet<UpRight>(m) | JumpSet<UpLeft>(m) | JumpSet<DownRight>(m) |
                    JumpSet<DownLeft>(m));
}
