// The program's random numbers: seeded from the clock in whole seconds, or fixed for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class RandomSource {
  public:
    explicit RandomSource(std::optional<unsigned> seed = std::nullopt);
    // A number from 0 to n - 1 (n > 0).
    int Below(int n);
    bool Coin() { return Below(2) == 1; }

  private:
    std::mt19937 m_engine;
};
