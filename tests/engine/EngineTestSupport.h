// Small fixtures for the engine tests: boards written square by square or as position strings.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "rules/Board.h"
#include "rules/Notation.h"

// Squares 0..31 as the board numbers them, everything else empty.
inline Board BoardWith(std::initializer_list<std::pair<int, std::uint8_t>> pieces) {
    Board b = EmptyBoard();
    for (const auto& [s, code] : pieces) b[s] = code;
    return b;
}

inline Board BoardOf(const std::string& text) {
    std::string error;
    auto pos = ParsePosition(text, error);
    EXPECT_TRUE(pos) << error;
    return pos ? pos->board : EmptyBoard();
}
