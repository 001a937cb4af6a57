/*
 * Draws uniform integers in a range from a Mersenne Twister seeded with the given number or with
 * the clock.
 */
#include "platform/RandomSource.h"

#include <cassert>
#include <ctime>

RandomSource::RandomSource(std::optional<unsigned> seed)
    : m_engine(seed ? *seed : static_cast<unsigned>(std::time(nullptr))) {}

int RandomSource::Below(int n) {
    assert(n > 0);
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
