/*
 * Tests the position key and the hashed table of entries found by it. A key is three 32-bit square
 * masks: occupied, user-owned and kings. When the user is to move, every empty square is also set
 * in the kings mask, which is how the side to move enters the key. Keys that differ only in side
 * to move share a bucket. Entries chain in their bucket with the newest at the head, a filter in
 * front of the chains grows with the entry count, and entries come out of blocks. A clear leaves
 * the table with no buckets until the next insert.
 */
#include <random>

#include "EngineTestSupport.h"
#include "engine/classic/PositionTable.h"

namespace {

// The four keys differ in one thing each: side to move, a man made a king, and the owner of square
// 9. Every pair must compare unequal.
TEST(PositionKey, TellsApartSideToMoveKingsAndOwners) {
    const Board men = BoardWith({{9, OpponentMan}, {22, UserMan}});
    const Board king = BoardWith({{9, OpponentKing}, {22, UserMan}});
    const Board owner = BoardWith({{9, UserMan}, {22, UserMan}});
    const PositionKey keys[] = {MakePositionKey(men, false), MakePositionKey(men, true),
                                MakePositionKey(king, false), MakePositionKey(owner, false)};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        for (std::size_t j = i + 1; j < std::size(keys); ++j)
            EXPECT_FALSE(keys[i] == keys[j]) << i << j;
    // Same placement, same bucket.
    EXPECT_EQ(PositionTable::Bucket(keys[0]), PositionTable::Bucket(keys[1]));
}

TEST(PositionKey, Masks) {
    const Board b = BoardWith({{0, UserKing}, {9, OpponentMan}, {31, OpponentKing}});
    const PositionKey computer = MakePositionKey(b, false);
    EXPECT_EQ(computer.occupied, (1u << 0) | (1u << 9) | (1u << 31));
    EXPECT_EQ(computer.user, 1u);
    EXPECT_EQ(computer.kings, (1u << 0) | (1u << 31));
    EXPECT_EQ(MakePositionKey(b, true).kings, computer.kings | ~computer.occupied);
}

TEST(PositionKey, MatchesASquareBySquareReading) {
    std::mt19937 rng(11);
    // Empty appears three times, so about three squares in seven stay empty and the rest split
    // evenly among the four piece codes.
    const std::uint8_t codes[] = {Empty,    Empty,       Empty,       UserMan,
                                  UserKing, OpponentMan, OpponentKing};
    for (int n = 0; n < 500; ++n) {
        Board b = EmptyBoard();
        for (int s = 0; s < NumSquares; ++s) b[s] = codes[rng() % std::size(codes)];
        PositionKey want;
        for (int s = 0; s < NumSquares; ++s) {
            const std::uint32_t bit = 1u << s;
            if (b[s] != Empty) want.occupied |= bit;
            if (b[s] == UserMan || b[s] == UserKing) want.user |= bit;
            if (b[s] == UserKing || b[s] == OpponentKing) want.kings |= bit;
        }
        EXPECT_TRUE(MakePositionKey(b, false) == want);
        // With the user to move the masks stay the same, except that every empty square also sets
        // its kings bit.
        want.kings |= ~want.occupied;
        EXPECT_TRUE(MakePositionKey(b, true) == want);
    }
}

TEST(PositionTable, FindsEveryKeyOfASharedBucket) {
    PositionTable table;
    table.CreateBuckets();
    const Board b = BoardWith({{9, OpponentMan}, {22, UserMan}});
    const PositionKey a = MakePositionKey(b, false), c = MakePositionKey(b, true);
    EXPECT_EQ(table.Lookup(a), nullptr);
    PositionEntry* ea = table.Insert(a);
    PositionEntry* ec = table.Insert(c);
    EXPECT_EQ(ea->depth, -1);
    EXPECT_EQ(ea->moves, nullptr);
    EXPECT_EQ(table.Lookup(a), ea);
    EXPECT_EQ(table.Lookup(c), ec);
    EXPECT_EQ(ec->next, ea);  // new entries go to the head of the chain
}

TEST(PositionTable, FindsEveryKeyAfterTheFilterGrows) {
    PositionTable table;
    table.CreateBuckets();
    // Enough entries to make the filter in front of the chains grow twice.
    constexpr std::uint32_t count = 1100000;
    std::vector<PositionEntry*> entries;
    for (std::uint32_t i = 0; i < count; ++i)
        entries.push_back(table.Insert({i * 7u, i & 0xffu, 0}));
    // Every 97th key is checked. Flipping the low user bit gives a key never inserted; for i = 2
    // that is {14, 3, 0}, while {14, 2, 0} is the one stored.
    for (std::uint32_t i = 0; i < count; i += 97) {
        ASSERT_EQ(table.Lookup({i * 7u, i & 0xffu, 0}), entries[i]) << i;
        EXPECT_EQ(table.Lookup({i * 7u, (i & 0xffu) ^ 1u, 0}), nullptr) << i;
    }
    EXPECT_EQ(table.Lookup({(count - 1) * 7u, (count - 1) & 0xffu, 0}), entries.back());
}

TEST(PositionTable, ClearEmptiesAndTheNextInsertMakesFreshBuckets) {
    PositionTable table;
    table.CreateBuckets();
    std::vector<PositionKey> keys;
    // 25,000 keys fill two blocks and half of a third.
    for (std::uint32_t i = 1; i <= 25000; ++i) keys.push_back({i, 0, 0});
    for (const auto& k : keys) table.Insert(k);
    EXPECT_EQ(table.BlockCount(), 3u);  // entries come in blocks of 10,000
    table.ClearPositionTable();
    EXPECT_FALSE(table.HasBuckets());
    for (const auto& k : keys) EXPECT_EQ(table.Lookup(k), nullptr);
    EXPECT_EQ(table.EntryCount(), 0u);
    PositionEntry* e = table.Insert(keys[0]);
    EXPECT_TRUE(table.HasBuckets());
    // The first insert after a clear lands in a freshly made bucket, so its chain holds nothing
    // older.
    EXPECT_EQ(e->next, nullptr);
    EXPECT_EQ(table.Lookup(keys[1]), nullptr);
}

}  // namespace
