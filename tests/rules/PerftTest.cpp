/*
 * Checks Perft's move-path counts against the table of published counts. It covers the user's
 * start position at depths one to eight and the opponent's at depths one to six, plus depth zero
 * and a board with no pieces.
 */
#include <gtest/gtest.h>

#include "rules/Perft.h"

namespace {

// Published move-path counts for these rules from the start position.
constexpr std::uint64_t kInitialPerft[] = {7, 49, 302, 1469, 7482, 37986, 190146, 929905};

TEST(Perft, InitialPositionDepthsOneToEight) {
    for (int depth = 1; depth <= 8; ++depth)
        EXPECT_EQ(Perft(InitialBoard(), Side::User, depth), kInitialPerft[depth - 1]) << depth;
}

TEST(Perft, StartIsTheSameForEitherSide) {
    for (int depth = 1; depth <= 6; ++depth)
        EXPECT_EQ(Perft(InitialBoard(), Side::Opponent, depth), kInitialPerft[depth - 1]) << depth;
}

TEST(Perft, DepthZeroAndNoMoves) {
    EXPECT_EQ(Perft(InitialBoard(), Side::User, 0), 1u);
    EXPECT_EQ(Perft(EmptyBoard(), Side::User, 3), 0u);
}

}  // namespace
