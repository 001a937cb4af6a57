#include <gtest/gtest.h>

#include <random>

#include "RulesTestSupport.h"
#include "rules/BoardMasks.h"

namespace {

template <Direction D>
void ExpectNeighborSetMatchesTable(std::uint32_t set) {
    const std::uint32_t got = NeighborSet<D>(set);
    for (int s = 0; s < 32; ++s) {
        const int n = NeighborTable[D][s];
        const bool want = n != 32 && ((set >> n) & 1u);
        EXPECT_EQ(((got >> s) & 1u) != 0, want) << "direction " << int{D} << " square " << s;
    }
}

TEST(BoardMasks, NeighborSetsFollowTheStepTables) {
    std::mt19937 rng(9);
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t set =
            i < 32 ? (std::uint32_t{1} << i) : static_cast<std::uint32_t>(rng());
        ExpectNeighborSetMatchesTable<UpRight>(set);
        ExpectNeighborSetMatchesTable<UpLeft>(set);
        ExpectNeighborSetMatchesTable<DownRight>(set);
        ExpectNeighborSetMatchesTable<DownLeft>(set);
    }
}

TEST(BoardMasks, SetsOfABoardAndMenThatCapture) {
    const Board board =
        BoardWith({{OpponentMan, {9, 0}}, {OpponentKing, {3}}, {UserMan, {13, 14, 4}}});
    const BoardMasks m = MasksOf(board, OpponentMan, OpponentKing, UserBit);
    EXPECT_EQ(m.men, (1u << 9) | 1u);
    EXPECT_EQ(m.kings, 1u << 3);
    EXPECT_EQ(m.enemy, (1u << 13) | (1u << 14) | (1u << 4));
    EXPECT_EQ(m.empty, ~((1u << 9) | 1u | (1u << 3) | m.enemy));
    // 9 jumps 13 or 14; 0 has 4 beside it but the edge behind.
    EXPECT_EQ(MenThatCapture(m), 1u << 9);
}

}  // namespace
