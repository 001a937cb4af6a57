#include "MasterTable.h"

#include <array>

namespace {

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct ZobristKeys {
    std::array<std::array<std::uint64_t, 32>, 4> piece{};  // user man, user king, opp man, opp king
    std::uint64_t opponentToMove = 0;
};

constexpr ZobristKeys MakeKeys() {
    ZobristKeys k;
    std::uint64_t state = 0x4B6F727665784D31ull;
    for (auto& row : k.piece)
        for (auto& key : row) key = SplitMix(state);
    k.opponentToMove = SplitMix(state);
    return k;
}

constexpr ZobristKeys Keys = MakeKeys();

std::uint64_t KeysOf(std::uint32_t set, const std::array<std::uint64_t, 32>& keys) {
    std::uint64_t h = 0;
    for (; set; set &= set - 1) h ^= keys[__builtin_ctz(set)];
    return h;
}

}  // namespace

std::uint64_t ZobristKey(const PieceSets& sets, Side toMove) {
    std::uint64_t h = toMove == Side::Opponent ? Keys.opponentToMove : 0;
    h ^= KeysOf(sets.userMen, Keys.piece[0]);
    h ^= KeysOf(sets.userKings, Keys.piece[1]);
    h ^= KeysOf(sets.oppMen, Keys.piece[2]);
    h ^= KeysOf(sets.oppKings, Keys.piece[3]);
    return h;
}

MasterTable::MasterTable(std::size_t bytes) {
    m_buckets = 1;
    while (m_buckets * 2 * sizeof(Bucket) <= bytes) m_buckets *= 2;
    m_table = std::make_unique<Bucket[]>(m_buckets);
}

void MasterTable::Clear() {
    for (std::size_t i = 0; i < m_buckets; ++i) m_table[i] = Bucket{};
    m_age = 0;
}

const TableEntry* MasterTable::Probe(std::uint64_t key) const {
    const Bucket& b = BucketOf(key);
    for (const TableEntry& e : b.e)
        if (e.key == key && e.bound() != Bound::None) return &e;
    return nullptr;
}

void MasterTable::Store(std::uint64_t key, int score, int depth, Bound bound, int moveIndex) {
    Bucket& b = BucketOf(key);
    TableEntry* victim = &b.e[0];
    int worst = 1 << 30;
    for (TableEntry& e : b.e) {
        if (e.key == key || e.bound() == Bound::None) {
            victim = &e;
            break;
        }
        // Entries of earlier searches go first, then the shallowest.
        const int age = (m_age - e.age()) & 63;
        const int worth = e.depth - 8 * age;
        if (worth < worst) {
            worst = worth;
            victim = &e;
        }
    }
    // A shallower result for the same position keeps the best move it knew.
    if (victim->key == key && moveIndex < 0) moveIndex = victim->move - 1;
    victim->key = key;
    victim->score = static_cast<std::int16_t>(score);
    victim->move = static_cast<std::uint16_t>(moveIndex + 1);
    victim->depth = static_cast<std::int8_t>(depth < -100 ? -100 : depth > 120 ? 120 : depth);
    victim->boundAge = static_cast<std::uint8_t>(static_cast<int>(bound) | (m_age << 2));
}
