// The Master level's transposition table: Zobrist keys and a fixed-size table of buckets, shared
// by the threads of one search.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/master/MasterEval.h"
#include "rules/Board.h"
#include "rules/Generate.h"

constexpr std::size_t MasterTableDefaultBytes = std::size_t{64} << 20;

namespace detail {
constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct ZobristKeys {
    std::array<std::array<std::uint64_t, 32>, 4> piece{};  // user man, user king, opp man, opp king
    std::uint64_t opponentToMove = 0;
    // The same keys by piece code (the code's low three bits), so a move finds them unsorted.
    std::array<std::array<std::uint64_t, 32>, 8> byCode{};
};

constexpr ZobristKeys MakeKeys() {
    ZobristKeys k;
    std::uint64_t state = 0x4B6F727665784D31ull;
    for (auto& row : k.piece)
        for (auto& key : row) key = SplitMix(state);
    k.opponentToMove = SplitMix(state);
    k.byCode[UserMan & 7] = k.piece[0];
    k.byCode[UserKing & 7] = k.piece[1];
    k.byCode[OpponentMan & 7] = k.piece[2];
    k.byCode[OpponentKing & 7] = k.piece[3];
    return k;
}

inline constexpr ZobristKeys Keys = MakeKeys();

}  // namespace detail

// A key per (piece code, square) and one for the opponent to move.
std::uint64_t ZobristKey(const PieceSets& sets, Side toMove);
// The key of one piece code (UserMan, UserKing, OpponentMan, OpponentKing) on one square, and
// the key of the side to move changing: what a move does to a position's key. Inline: every
// move of the search asks for a few.
inline std::uint64_t ZobristPieceKey(std::uint8_t code, int square) {
    return detail::Keys.byCode[code & 7u][static_cast<std::size_t>(square)];
}
inline std::uint64_t ZobristSideKey() {
    return detail::Keys.opponentToMove;
}

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

struct TableEntry {
    std::uint64_t key = 0;
    std::int16_t score = 0;
    std::uint16_t move = 0;  // index of the best move in the generator's order, plus one
    std::int8_t depth = 0;
    std::uint8_t boundAge = 0;  // bound in the low two bits, the search's age above

    Bound bound() const { return static_cast<Bound>(boundAge & 3); }
    std::uint8_t age() const { return static_cast<std::uint8_t>(boundAge >> 2); }
};

// Threads read and write entries without a lock. An entry is two 64-bit words, each read and
// written whole (relaxed atomics): the data, and the key XOR the data. An entry torn by two
// writers then fails its key check and reads as a miss, never as another position's result.
class MasterTable {
  public:
    explicit MasterTable(std::size_t bytes = MasterTableDefaultBytes);
    ~MasterTable();
    MasterTable(const MasterTable&) = delete;
    MasterTable& operator=(const MasterTable&) = delete;

    // The entry stored for the key, or nothing.
    std::optional<TableEntry> Probe(std::uint64_t key) const;
    // Starts fetching the key's bucket, so that it is at hand when the node is entered.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&BucketOf(key)); }
    // Keeps the deeper or the newer of what it would replace.
    void Store(std::uint64_t key, int score, int depth, Bound bound, int moveIndex);
    // A new search: older entries become the first to go. Only while no thread searches.
    void NextAge() { m_age = static_cast<std::uint8_t>((m_age + 1) & 63); }
    // Only while no thread searches.
    void Clear();
    std::size_t Bytes() const { return m_buckets * sizeof(Bucket); }

  private:
    static constexpr int Ways = 4;
    struct alignas(64) Bucket {
        std::uint64_t word[2 * Ways];  // per way: key ^ data, data
    };
    Bucket& BucketOf(std::uint64_t key) const { return m_table[key & (m_buckets - 1)]; }

    // Mapped from the system (zeroed by it), in large pages where it gives them.
    void* m_mapped = nullptr;
    std::size_t m_mappedBytes = 0;
    Bucket* m_table = nullptr;  // m_mapped aligned to a bucket
    std::size_t m_buckets = 0;  // a power of two
    std::uint8_t m_age = 0;
};

// Win and loss scores count plies from the root; the table keeps them counted from the node.
inline int ScoreToTable(int score, int ply) {
    if (score > MasterWinBound) return score + ply;
    if (score < -MasterWinBound) return score - ply;
    return score;
}
inline int ScoreFromTable(int score, int ply) {
    if (score > MasterWinBound) return score - ply;
    if (score < -MasterWinBound) return score + ply;
    return score;
}
