/*
 * Two generators seeded alike must give the same Below(3) draws, each in 0..2, with every value
 * hit over 50 times in 300.
 */
#include <gtest/gtest.h>

#include "platform/RandomSource.h"

TEST(RandomSource, FixedSeedRepeatsAndStaysInRange) {
    RandomSource a(5), b(5);
    std::vector<int> seen(3);
    for (int i = 0; i < 300; ++i) {
        const int x = a.Below(3);
        ASSERT_EQ(x, b.Below(3));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 3);
        ++seen[x];
    }
    for (int count : seen) EXPECT_GT(count, 50);
}
