#include <gtest/gtest.h>

#include <random>

#include "RulesTestSupport.h"
#include "rules/BoardSets.h"

namespace {

TEST(BoardSets, PopCountCountsEveryBit) {
    EXPECT_EQ(PopCount(0), 0);
    EXPECT_EQ(PopCount(0xFFFFFFFFu), 32);
    EXPECT_EQ(PopCount(0x80000001u), 2);
    std::mt19937 random(7);
    for (int i = 0; i < 1000; ++i) {
        const auto x = static_cast<std::uint32_t>(random());
        EXPECT_EQ(PopCount(x), __builtin_popcount(x)) << x;
    }
}

// Men capture backwards too; a king's capture is the first piece along the diagonal, an enemy
// with an empty square behind it.
TEST(BoardSets, CanCaptureForEitherSide) {
    struct Case {
        const char* what;
        Board board;
        bool user, opponent;
    };
    const Case cases[] = {
        {"start position", InitialBoard(), false, false},
        // The opponent's man stands behind the user's man (higher number), empty beyond.
        {"man captures backward", BoardWith({{UserMan, {13}}, {OpponentMan, {17}}}), true, true},
        {"edge: beyond is off the board", BoardWith({{OpponentMan, {12}}, {UserMan, {16, 21}}}),
         false, false},
        {"blocked by a piece beyond", BoardWith({{UserMan, {21, 24}}, {OpponentMan, {17, 14}}}),
         false, false},
        {"king captures from afar", BoardWith({{UserKing, {28}}, {OpponentMan, {10}}}), true,
         false},
        {"king blocked by two in a row", BoardWith({{UserKing, {28}}, {OpponentMan, {10, 7}}}),
         false, false},
        {"opponent king from afar", BoardWith({{OpponentKing, {3}}, {UserMan, {21}}}), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanCapture(PieceSetsOf(c.board), Side::User), c.user) << c.what;
        EXPECT_EQ(CanCapture(PieceSetsOf(c.board), Side::Opponent), c.opponent) << c.what;
    }
}

}  // namespace
