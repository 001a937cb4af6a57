/*
 * Zobrist keys for positions and a lock-free bucketed transposition table shared by searching
 * threads. The constructor maps the table from the system, aligns it to a large page and touches
 * every page up front. Each way in a bucket holds one packed 64-bit data word plus a second word
 * of key XOR data. Probe accepts a way only when the two words agree on the key, and Store
 * replaces the same key or an empty way first, otherwise the least worthy way. The age that Store
 * writes and weighs comes from NextAge, called between searches.
 */
#include "engine/master/MasterTable.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstring>
#include <new>

namespace {

// XORs the key of each set bit's square: set &= set - 1 clears the lowest bit and __builtin_ctz
// gives its index, so set 0b1010 yields keys[1] ^ keys[3]; an empty set gives 0.
std::uint64_t KeysOf(std::uint32_t set, const std::array<std::uint64_t, 32>& keys) {
    std::uint64_t h = 0;
    for (; set; set &= set - 1) h ^= keys[__builtin_ctz(set)];
    return h;
}

}  // namespace

// Built with XOR, so a move can update a key piece by piece with ZobristPieceKey and
// ZobristSideKey and reach the same value as computing it afresh.
std::uint64_t ZobristKey(const PieceSets& sets, Side toMove) {
    std::uint64_t h = toMove == Side::Opponent ? detail::Keys.opponentToMove : 0;
    h ^= KeysOf(sets.userMen, detail::Keys.piece[0]);
    h ^= KeysOf(sets.userKings, detail::Keys.piece[1]);
    h ^= KeysOf(sets.oppMen, detail::Keys.piece[2]);
    h ^= KeysOf(sets.oppKings, detail::Keys.piece[3]);
    return h;
}

namespace {

// Score in bits 0–15, move in 16–31, depth in 32–39, boundAge in 40–47. Casting the signed fields
// to unsigned first keeps a negative score or depth from sign-extending into the fields above.
std::uint64_t Pack(const TableEntry& e) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(e.score)) |
           static_cast<std::uint64_t>(e.move) << 16 |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(e.depth)) << 32 |
           static_cast<std::uint64_t>(e.boundAge) << 40;
}

// Casting back to int16 and int8 restores the sign: a depth of -3 stored as 0xFD reads back as -3.
TableEntry Unpack(std::uint64_t key, std::uint64_t data) {
    TableEntry e;
    e.key = key;
    e.score = static_cast<std::int16_t>(data & 0xffff);
    e.move = static_cast<std::uint16_t>((data >> 16) & 0xffff);
    e.depth = static_cast<std::int8_t>((data >> 32) & 0xff);
    e.boundAge = static_cast<std::uint8_t>((data >> 40) & 0xff);
    return e;
}

// atomic_ref makes each whole-word access indivisible, so no word is ever seen half-written.
// Relaxed order gives no ordering between a way's two words, which is why the XOR check is needed.
std::uint64_t Load(std::uint64_t& word) {
    return std::atomic_ref<std::uint64_t>(word).load(std::memory_order_relaxed);
}

void Save(std::uint64_t& word, std::uint64_t value) {
    std::atomic_ref<std::uint64_t>(word).store(value, std::memory_order_relaxed);
}

}  // namespace

// m_buckets becomes the largest power of two whose buckets fit in bytes, with at least one. For 64
// MiB and 64-byte buckets the loop stops at 2^20 buckets.
MasterTable::MasterTable(std::size_t bytes) {
    constexpr std::size_t LargePage = std::size_t{2} << 20, Page = 4096;
    m_buckets = 1;
    while (m_buckets * 2 * sizeof(Bucket) <= bytes) m_buckets *= 2;
    const std::size_t used = m_buckets * sizeof(Bucket);
    // One large page more than needed, so that rounding the start up still leaves used bytes
    // behind it.
    m_mappedBytes = used + LargePage;
    m_mapped =
        mmap(nullptr, m_mappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m_mapped == MAP_FAILED) throw std::bad_alloc();
    const auto at = reinterpret_cast<std::uintptr_t>(m_mapped);
    // Rounds up to the next 2 MiB multiple, which is also a multiple of the 64-byte bucket
    // alignment.
    const std::uintptr_t aligned = (at + LargePage - 1) & ~std::uintptr_t{LargePage - 1};
    m_table = reinterpret_cast<Bucket*>(aligned);
    // A hint, refused on systems without large pages: a probe is a random access over the
    // whole table, which in small pages also misses the address cache.
    madvise(m_table, used, MADV_HUGEPAGE);
    // Every page is touched now, while no clock runs: a think never waits for the system to
    // find it a page (in a virtual machine that takes tens of microseconds a page).
    auto* bytesAt = reinterpret_cast<std::uint8_t*>(m_table);
    // Writing one byte in each 4096-byte page makes the system supply that page now.
    for (std::size_t offset = 0; offset < used; offset += Page)
        std::atomic_ref<std::uint8_t>(bytesAt[offset]).store(0, std::memory_order_relaxed);
}

// Unmaps from the mapping's own start and length, not from the aligned m_table.
MasterTable::~MasterTable() {
    munmap(m_mapped, m_mappedBytes);
}

// With both words zero, every way reads with bound None, so Probe misses everywhere until new
// stores arrive.
void MasterTable::Clear() {
    std::memset(static_cast<void*>(m_table), 0, m_buckets * sizeof(Bucket));
    m_age = 0;
}

// A way matches when its key word XOR its data word gives the key, so a way torn by two writers
// fails the check. Ways whose bound is None count as misses.
std::optional<TableEntry> MasterTable::Probe(std::uint64_t key) const {
    Bucket& b = BucketOf(key);
    for (int w = 0; w < Ways; ++w) {
        const std::uint64_t data = Load(b.word[2 * w + 1]);
        if ((Load(b.word[2 * w]) ^ data) != key) continue;
        const TableEntry e = Unpack(key, data);
        if (e.bound() != Bound::None) return e;
    }
    return std::nullopt;
}

// Examples: with m_age 5, an entry of age 3 and depth 10 is worth 10 - 8*2 = -6. It goes before a
// current entry of depth 2, worth 2, so a stale deep result is replaced before a fresh shallow
// one.
void MasterTable::Store(std::uint64_t key, int score, int depth, Bound bound, int moveIndex) {
    Bucket& b = BucketOf(key);
    int victim = 0;
    TableEntry old;
    int worst = 1 << 30;
    for (int w = 0; w < Ways; ++w) {
        const std::uint64_t data = Load(b.word[2 * w + 1]);
        const TableEntry e = Unpack(Load(b.word[2 * w]) ^ data, data);
        if (e.key == key || e.bound() == Bound::None) {
            victim = w;
            old = e;
            break;
        }
        // Entries of earlier searches go first, then the shallowest.
        const int age = (m_age - e.age()) & 63;
        const int worth = e.depth - 8 * age;
        if (worth < worst) {
            worst = worth;
            victim = w;
            old = e;
        }
    }
    // A shallower result for the same position keeps the best move it knew.
    if (old.key == key && old.bound() != Bound::None && moveIndex < 0) moveIndex = old.move - 1;
    TableEntry e;
    e.score = static_cast<std::int16_t>(score);
    e.move = static_cast<std::uint16_t>(moveIndex + 1);
    // Clamped to -100..120 so it fits the int8 field.
    e.depth = static_cast<std::int8_t>(depth < -100 ? -100 : depth > 120 ? 120 : depth);
    // The bound takes bits 0–1 and the age (0–63) bits 2–7.
    e.boundAge = static_cast<std::uint8_t>(static_cast<int>(bound) | (m_age << 2));
    const std::uint64_t data = Pack(e);
    // A reader that sees one new word and one old one fails Probe's XOR check and gets a miss.
    Save(b.word[2 * victim], key ^ data);
    Save(b.word[2 * victim + 1], data);
}
