// The Master level's transposition table: Zobrist keys and a fixed-size table of buckets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "MasterEval.h"
#include "rules/Board.h"
#include "rules/Generate.h"

constexpr std::size_t MasterTableDefaultBytes = std::size_t{64} << 20;

// A key per (piece code, square) and one for the opponent to move.
std::uint64_t ZobristKey(const PieceSets& sets, Side toMove);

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
static_assert(sizeof(TableEntry) == 16);

class MasterTable {
  public:
    explicit MasterTable(std::size_t bytes = MasterTableDefaultBytes);
    MasterTable(const MasterTable&) = delete;
    MasterTable& operator=(const MasterTable&) = delete;

    // The entry stored for the key, or null.
    const TableEntry* Probe(std::uint64_t key) const;
    // Starts fetching the key's bucket, so that it is at hand when the node is entered.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&BucketOf(key)); }
    // Keeps the deeper or the newer of what it would replace.
    void Store(std::uint64_t key, int score, int depth, Bound bound, int moveIndex);
    // A new search: older entries become the first to go.
    void NextAge() { m_age = static_cast<std::uint8_t>((m_age + 1) & 63); }
    void Clear();
    std::size_t Bytes() const { return m_buckets * sizeof(Bucket); }

  private:
    static constexpr int Ways = 4;
    struct alignas(64) Bucket {
        TableEntry e[Ways];
    };
    Bucket& BucketOf(std::uint64_t key) const { return m_table[key & (m_buckets - 1)]; }

    std::unique_ptr<Bucket[]> m_table;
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
