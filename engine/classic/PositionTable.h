// The table of positions the search has expanded during one think: bounds, depth and move list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "rules/Board.h"

// Bit i stands for square i. With the user to move every empty square also sets its bit in
// kings, which tells the two sides to move apart.
struct PositionKey {
    std::uint32_t occupied = 0;
    std::uint32_t user = 0;
    std::uint32_t kings = 0;

    bool operator==(const PositionKey&) const = default;
};

PositionKey MakePositionKey(const Board& board, bool userToMove);

struct PositionEntry {
    PositionEntry* next = nullptr;
    PositionKey key;
    std::int16_t lower = -32768;
    std::int16_t upper = 32767;
    std::int8_t depth = -1;               // remaining depth the bounds hold for; -1: none yet
    const std::uint8_t* moves = nullptr;  // the PoolList; null when the side has no move
};

constexpr std::size_t PositionTableBuckets = 199991;
constexpr std::size_t PositionEntryBlock = 10000;
constexpr std::size_t PositionEntryBlockBytes = PositionEntryBlock * sizeof(PositionEntry);
// A bit filter in front of the chains: deep searches put millions of entries on the 199,991
// chains, and most lookups (every horizon position) find nothing, so a key whose two bits are
// not both set is answered without walking a long chain. The filter starts at one MiB, which
// stays in the second-level cache, and doubles whenever it holds more than one entry per
// PositionFilterBitsPerEntry bits, so that false hits (each a walk of a whole chain) stay rare.
constexpr int PositionFilterFirstWordBits = 17;  // 2^17 words of 64 bits: one MiB
constexpr int PositionFilterLastWordBits = 20;   // eight MiB
constexpr std::size_t PositionFilterBitsPerEntry = 16;

class PositionTable {
  public:
    PositionTable() = default;
    PositionTable(const PositionTable&) = delete;
    PositionTable& operator=(const PositionTable&) = delete;
    ~PositionTable() { ClearPositionTable(); }

    // Drops any earlier buckets and creates the empty bucket array.
    void CreateBuckets();
    PositionEntry* Lookup(const PositionKey& key) const {
        if (!m_buckets) return nullptr;
        // The chain's head is fetched while the filter is read: when the filter lets the key
        // through, the walk need not wait for it.
        PositionEntry* const* head = &m_buckets[Bucket(key)];
        __builtin_prefetch(head);
        const std::uint64_t h = FilterHash(key);
        const std::uint64_t bits = FilterBits(h);
        if ((m_filter[h >> m_filterShift] & bits) != bits) return nullptr;
        for (PositionEntry* e = *head; e; e = e->next)
            if (e->key == key) return e;
        return nullptr;
    }
    // A new entry (depth -1, no list) at the head of its chain. Inline, with the rare work (the
    // first buckets, a new block, a larger filter) out of line: every expanded node inserts.
    PositionEntry* Insert(const PositionKey& key) {
        if (!m_buckets || m_free == m_freeEnd) PrepareInsert();
        PositionEntry** head = &m_buckets[Bucket(key)];
        PositionEntry* e = new (m_free++) PositionEntry{*head, key};
        *head = e;
        if (++m_entries > m_filterLimit) GrowFilter();  // the new entry is among those re-entered
        const std::uint64_t h = FilterHash(key);
        m_filter[h >> m_filterShift] |= FilterBits(h);
        return e;
    }
    // Releases every entry and the bucket array; the next insertion makes fresh buckets.
    void ClearPositionTable();

    // Every entry, bucket by bucket (tests and diagnostics).
    template <class F>
    void ForEachEntry(F&& f) const {
        if (!m_buckets) return;
        for (std::size_t b = 0; b < PositionTableBuckets; ++b)
            for (const PositionEntry* e = m_buckets[b]; e; e = e->next) f(*e);
    }

    std::size_t EntryCount() const { return m_entries; }
    // The bytes the table holds: entry blocks, buckets and filter.
    std::size_t MemoryBytes() const {
        return m_blocks.size() * PositionEntryBlockBytes +
               (m_buckets ? PositionTableBuckets * sizeof(PositionEntry*) : 0) + FilterBytes();
    }
    std::size_t FilterBytes() const {
        return m_filter ? sizeof(std::uint64_t) << (64 - m_filterShift) : 0;
    }
    std::size_t BlockCount() const { return m_blocks.size(); }
    bool HasBuckets() const { return m_buckets != nullptr; }
    static std::size_t Bucket(const PositionKey& key) {
        return key.occupied % PositionTableBuckets;
    }

  private:
    // The word comes from the top bits of the hash, the two bits in it from bits 32 to 43.
    static std::uint64_t FilterHash(const PositionKey& key) {
        const std::uint64_t h =
            ((std::uint64_t{key.user} << 32) | key.occupied) ^ (key.kings * 0x9E3779B97F4A7C15ull);
        return h * 0xD6E8FEB86659FD93ull;
    }
    static std::uint64_t FilterBits(std::uint64_t h) {
        return (std::uint64_t{1} << ((h >> 32) & 63)) | (std::uint64_t{1} << ((h >> 38) & 63));
    }
    void CreateFilter(int wordBits);
    [[gnu::noinline, gnu::cold]] void GrowFilter();
    // Buckets if there are none yet, a fresh block if the newest is full.
    [[gnu::noinline, gnu::cold]] void PrepareInsert();

    PositionEntry** m_buckets = nullptr;
    std::uint64_t* m_filter = nullptr;  // exists together with the buckets
    int m_filterShift = 64;             // 64 - log2 of the filter's word count
    std::size_t m_filterLimit = 0;      // entries beyond which the filter grows
    std::vector<PositionEntry*> m_blocks;
    PositionEntry* m_free = nullptr;  // next unused entry of the newest block
    PositionEntry* m_freeEnd = nullptr;
    std::size_t m_entries = 0;
};
