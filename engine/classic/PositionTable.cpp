#include "engine/classic/PositionTable.h"

#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

PositionKey MakePositionKey(const Board& board, bool userToMove) {
    PositionKey key;
#if defined(__SSE2__)
    // Every search node builds a key, so the square bits are gathered sixteen at a time: shifting
    // each 16-bit lane moves the wanted bit of both its bytes to their top bits for movemask.
    // Squares only ever hold the five codes, so the king bit alone marks a king.
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board.data()));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board.data() + 16));
    auto bits = [&](int shift) {
        const auto l = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(lo, shift)));
        const auto h = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(hi, shift)));
        return l | (h << 16);
    };
    key.user = bits(7);
    key.occupied = key.user | bits(6);
    key.kings = bits(5);
#else
    for (int s = 0; s < NumSquares; ++s) {
        const std::uint32_t bit = std::uint32_t{1} << s;
        const std::uint8_t code = board[s];
        if (code & (UserBit | OpponentBit)) key.occupied |= bit;
        if (code & UserBit) key.user |= bit;
        if ((code & KingBit) && (code & (UserBit | OpponentBit))) key.kings |= bit;
    }
#endif
    if (userToMove) key.kings |= ~key.occupied;
    return key;
}

void PositionTable::CreateFilter(int wordBits) {
    std::free(m_filter);
    // calloc: the arrays are large and mostly untouched, so zeroed pages come cheap.
    m_filter =
        static_cast<std::uint64_t*>(std::calloc(std::size_t{1} << wordBits, sizeof(std::uint64_t)));
    m_filterShift = 64 - wordBits;
    m_filterLimit = wordBits < PositionFilterLastWordBits
                        ? (std::size_t{64} << wordBits) / PositionFilterBitsPerEntry
                        : static_cast<std::size_t>(-1);
}

void PositionTable::GrowFilter() {
    CreateFilter(64 - m_filterShift + 1);
    // Entries lie in their blocks in insertion order, which is cheaper to read than the chains.
    std::size_t left = m_entries;
    for (PositionEntry* block : m_blocks) {
        const std::size_t n = left < PositionEntryBlock ? left : PositionEntryBlock;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t h = FilterHash(block[i].key);
            m_filter[h >> m_filterShift] |= FilterBits(h);
        }
        left -= n;
    }
}

void PositionTable::CreateBuckets() {
    std::free(m_buckets);
    CreateFilter(PositionFilterFirstWordBits);
    m_buckets =
        static_cast<PositionEntry**>(std::calloc(PositionTableBuckets, sizeof(PositionEntry*)));
}

void PositionTable::PrepareInsert() {
    if (!m_buckets) CreateBuckets();
    if (m_free == m_freeEnd) {
        auto* block =
            static_cast<PositionEntry*>(std::malloc(sizeof(PositionEntry) * PositionEntryBlock));
        m_blocks.push_back(block);
        m_free = block;
        m_freeEnd = block + PositionEntryBlock;
    }
}

void PositionTable::ClearPositionTable() {
    for (PositionEntry* block : m_blocks) std::free(block);
    m_blocks.clear();
    m_free = m_freeEnd = nullptr;
    m_entries = 0;
    std::free(m_buckets);
    m_buckets = nullptr;
    std::free(m_filter);
    m_filter = nullptr;
}
