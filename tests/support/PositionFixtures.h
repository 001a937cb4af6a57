// A position written the way tests write it ("W:Wa1,c3,Kd4:Bb8,h8"): a text that does not parse
// fails the test that wrote it and stands for an empty board.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rules/Notation.h"

inline Position PositionOf(const std::string& text) {
    std::string error;
    auto pos = ParsePosition(text, error);
    EXPECT_TRUE(pos) << text << ": " << error;
    return pos.value_or(Position{EmptyBoard(), Side::User});
}

// A random position with 1 to `most` pieces a side, kingShare of them kings; men never stand on
// their own side's promotion row.
inline Board RandomBoard(std::mt19937& rng, int most, double kingShare) {
    Board board = EmptyBoard();
    std::uniform_int_distribution<int> pieces(1, most);
    std::uniform_int_distribution<int> square(0, 31);
    std::bernoulli_distribution king(kingShare);
    for (const bool user : {true, false}) {
        const int count = pieces(rng);
        for (int placed = 0; placed < count;) {
            const int s = square(rng);
            if (board[s] != Empty) continue;
            const bool k = king(rng);
            if (!k && (user ? s < 4 : s >= 28)) continue;
            board[s] = user ? (k ? UserKing : UserMan) : (k ? OpponentKing : OpponentMan);
            ++placed;
        }
    }
    return board;
}
