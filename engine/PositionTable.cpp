#include "PositionTable.h"

#include <cstdlib>
#include <new>

PositionKey MakePositionKey(const Board& board, bool userToMove) {
    PositionKey key;
    for (int s = 0; s < NumSquares; ++s) {
        const std::uint32_t bit = std::uint32_t{1} << s;
        const std::uint8_t code = board[s];
        if (code & (UserBit | OpponentBit)) key.occupied |= bit;
        if (code & UserBit) key.user |= bit;
        if ((code & KingBit) && (code & (UserBit | OpponentBit))) key.kings |= bit;
    }
    if (userToMove) key.kings |= ~key.occupied;
    return key;
}

void PositionTable::CreateBuckets() {
    std::free(m_buckets);
    // calloc: the array is large and mostly untouched, so zeroed pages come cheap.
    m_buckets =
        static_cast<PositionEntry**>(std::calloc(PositionTableBuckets, sizeof(PositionEntry*)));
}

PositionEntry* PositionTable::Insert(const PositionKey& key) {
    if (!m_buckets) CreateBuckets();
    if (m_free == m_freeEnd) {
        auto* block =
            static_cast<PositionEntry*>(std::malloc(sizeof(PositionEntry) * PositionEntryBlock));
        m_blocks.push_back(block);
        m_free = block;
        m_freeEnd = block + PositionEntryBlock;
    }
    PositionEntry** head = &m_buckets[Bucket(key)];
    PositionEntry* e = new (m_free++) PositionEntry{*head, key};
    *head = e;
    ++m_entries;
    return e;
}

void PositionTable::ClearPositionTable() {
    for (PositionEntry* block : m_blocks) std::free(block);
    m_blocks.clear();
    m_free = m_freeEnd = nullptr;
    m_entries = 0;
    std::free(m_buckets);
    m_buckets = nullptr;
}
