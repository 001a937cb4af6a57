/*
 * Tests the per-thread move pool. It hands out bytes from a chain of blocks through a cursor and a
 * limit, and stores each generated move list there as a compact record ended by a zero byte. The
 * fixture frees and resets the pool around every test, so each test starts with one fresh block.
 * Generate runs the generator into a fixture-owned list that StorePoolList then copies into the
 * pool. ForEachPoolMove and PoolRecordLength read the stored records back, and the last tests
 * check growth, overflow into a new block, and the order in which king groups expand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RulesTestSupport.h"
#include "rules/MoveListing.h"

namespace {

// The pool belongs to the thread; every test starts from a fresh one.
class MovePoolTest : public ::testing::Test {
  protected:
    // Freeing first drops blocks left by an earlier test on the same thread, and the reset then
    // leaves exactly one block with the cursor at its start.
    void SetUp() override {
        FreeMovePool();
        ResetMovePool();
    }
    void TearDown() override { FreeMovePool(); }

    // Runs a generator on a fresh list; the list stays for StorePoolList.
    MoveList& Generate(const Board& position, Side side) {
        // A new list replaces the previous one, so a list from an earlier Generate call must not
        // be used after the next call.
        list_ = std::make_unique<MoveList>();
        list_->Prepare();
        board_ = position;
        GenerateMoves(side, *list_, board_);
        return *list_;
    }

    std::unique_ptr<MoveList> list_;
    Board board_{};
};

// SetUp leaves one block and two grows make three. Moving the cursor shows that a reset rewinds to
// the start of the newest block, not just to where the cursor was.
TEST_F(MovePoolTest, ResetKeepsOnlyTheNewestBlock) {
    GrowMovePool();
    GrowMovePool();
    MovePool& pool = ThePool();
    ASSERT_EQ(pool.blocks, 3u);
    MovePool::Block* newest = pool.newest;
    pool.cursor += 100;
    ResetMovePool();
    EXPECT_EQ(pool.blocks, 1u);
    EXPECT_EQ(pool.newest, newest);
    EXPECT_EQ(pool.newest->older, nullptr);
    EXPECT_EQ(pool.cursor, newest->data);
    EXPECT_EQ(pool.limit, newest->data + MovePoolLimitBytes);
}

// After a free, all three pointers are null, and a reset must allocate one new block.
TEST_F(MovePoolTest, FreeLeavesNoBlock) {
    GrowMovePool();
    FreeMovePool();
    MovePool& pool = ThePool();
    EXPECT_EQ(pool.newest, nullptr);
    EXPECT_EQ(pool.cursor, nullptr);
    EXPECT_EQ(pool.limit, nullptr);
    FreeMovePool();  // a second free is harmless
    ResetMovePool();
    EXPECT_EQ(pool.blocks, 1u);
}

// The seven group bytes are followed by a zero terminator. Reading them back gives one man step
// per target, in stored order.
TEST_F(MovePoolTest, QuietListIsTerminatedAndReadBack) {
    MoveList& list = Generate(InitialBoard(), Side::User);
    const std::uint8_t* stored = StorePoolList(list);
    ASSERT_NE(stored, nullptr);
    const std::vector<std::uint8_t> bytes(stored, stored + 8);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x34, 0x35, 0x55, 0x36, 0x56, 0x37, 0x57, 0x00}));
    std::vector<Squares> moves;
    ForEachPoolMove(stored, Side::User, [&](const MovePath& p) { moves.push_back(SquaresOf(p)); });
    EXPECT_EQ(moves, (std::vector<Squares>{
                         {20, 16}, {21, 17}, {21, 16}, {22, 18}, {22, 17}, {23, 19}, {23, 18}}));
}

// Each capture is stored as its square count, here 3, followed by its squares. The list ends with
// 0, for 9 bytes in all.
TEST_F(MovePoolTest, CaptureListStoredAsCountAndSquares) {
    MoveList& list =
        Generate(BoardWith({{OpponentKing, {1}}, {UserMan, {10, 22}}}), Side::Opponent);
    const std::uint8_t* stored = StorePoolList(list);
    ASSERT_NE(stored, nullptr);
    const std::uint8_t* end = ThePool().cursor;
    const std::vector<std::uint8_t> bytes(stored, end);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{3, 1, 15, 25, 3, 1, 15, 29, 0}));
}

// With no move, nothing is stored and the cursor stays put, whether the list came from the
// generator or was only prepared.
TEST_F(MovePoolTest, NoMoveGivesNullAndWritesNothing) {
    std::uint8_t* before = ThePool().cursor;
    MoveList& list = Generate(BoardWith({{UserMan, {28}}, {OpponentMan, {24, 21}}}), Side::User);
    EXPECT_EQ(StorePoolList(list), nullptr);
    EXPECT_EQ(ThePool().cursor, before);
    auto empty = std::make_unique<MoveList>();
    empty->Prepare();
    EXPECT_EQ(StorePoolList(*empty), nullptr);
    EXPECT_EQ(ThePool().cursor, before);
}

// The list starts 3 bytes before the limit and runs past it, which must still fit inside the
// block. The store then chains a new block and puts the cursor at its start, so the following list
// begins there.
TEST_F(MovePoolTest, ListEndingBeyondTheLimitStaysAndTheNextStartsANewBlock) {
    MovePool& pool = ThePool();
    MovePool::Block* first = pool.newest;
    pool.cursor = pool.limit - 3;
    MoveList& list = Generate(InitialBoard(), Side::Opponent);
    const std::uint8_t* stored = StorePoolList(list);
    EXPECT_EQ(stored, first->data + MovePoolLimitBytes - 3);
    EXPECT_EQ(pool.blocks, 2u);
    EXPECT_EQ(pool.newest->older, first);
    EXPECT_EQ(pool.cursor, pool.newest->data);
    const std::vector<std::uint8_t> bytes(stored, stored + 8);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x28, 0x48, 0x29, 0x49, 0x2A, 0x4A, 0x4B, 0x00}));
    MoveList& next = Generate(InitialBoard(), Side::User);
    EXPECT_EQ(StorePoolList(next), pool.newest->data);
}

// The space is measured against the block's full size, not its limit. The 9-byte list goes to the
// start of a new block, and the cursor moves 9 bytes past it.
TEST_F(MovePoolTest, CaptureListTooLongForTheBlockStartsANewOne) {
    MovePool& pool = ThePool();
    MovePool::Block* first = pool.newest;
    // 8 bytes left in the block; the list needs 9.
    pool.cursor = first->data + MovePoolBlockBytes - 8;
    MoveList& list =
        Generate(BoardWith({{OpponentKing, {1}}, {UserMan, {10, 22}}}), Side::Opponent);
    const std::uint8_t* stored = StorePoolList(list);
    ASSERT_NE(pool.newest, first);
    EXPECT_EQ(stored, pool.newest->data);
    EXPECT_EQ(pool.cursor, pool.newest->data + 9);
}

TEST_F(MovePoolTest, KingGroupWithZeroSecondByteIsThreeBytes) {
    // King on 3 with nothing up and seven squares down-left, then a man step from 20.
    const std::uint8_t list[] = {0x83, 0x00, 0x07, 0x34, 0x00};
    // The record length lets the reader step past the king's three bytes to the man's byte that
    // follows.
    EXPECT_EQ(PoolRecordLength(list), 3u);
    std::vector<Squares> moves;
    ForEachPoolMove(list, Side::User, [&](const MovePath& p) { moves.push_back(SquaresOf(p)); });
    EXPECT_EQ(moves, (std::vector<Squares>{
                         {3, 7}, {3, 10}, {3, 14}, {3, 17}, {3, 21}, {3, 24}, {3, 28}, {20, 16}}));
}

// The king's moves come grouped by direction, each walked outward from 14, and come before the two
// steps of the man on 23.
TEST_F(MovePoolTest, KingGroupsExpandInDirectionOrder) {
    const Board board = BoardWith({{OpponentKing, {14}}, {OpponentMan, {23}}, {UserMan, {0}}});
    const std::vector<MovePath> moves = LegalMoves(board, Side::Opponent);
    std::vector<Squares> got;
    for (const MovePath& m : moves) got.push_back(SquaresOf(m));
    EXPECT_EQ(got, (std::vector<Squares>{{14, 10},
                                         {14, 7},
                                         {14, 3},
                                         {14, 9},
                                         {14, 5},
                                         {14, 18},
                                         {14, 17},
                                         {14, 21},
                                         {14, 24},
                                         {14, 28},
                                         {23, 27},
                                         {23, 26}}));
}

}  // namespace
