// A position written the way tests write it ("W:Wa1,c3,Kd4:Bb8,h8"): a text that does not parse
// fails the test that wrote it and stands for an empty board.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rules/Notation.h"

inline Position PositionOf(const std::string& text) {
    std::string error;
    auto pos = ParsePosition(text, error);
    EXPECT_TRUE(pos) << text << ": " << error;
    return pos.value_or(Position{EmptyBoard(), Side::User});
}
