#include <gtest/gtest.h>

#include <cstdlib>

#include "RulesTestSupport.h"

namespace {

int Row(int s) {
    return s / 4;
}
int Column(int s) {
    return Row(s) % 2 == 0 ? 2 * (s % 4) + 1 : 2 * (s % 4);
}

TEST(StepTables, EveryEntryFollowsTheGeometry) {
    const int rowStep[5] = {0, -1, -1, 1, 1};
    const int colStep[5] = {0, 1, -1, 1, -1};
    for (int d = UpRight; d <= DownLeft; ++d) {
        EXPECT_EQ(NeighborTable[d][32], 32) << "direction " << d;
        for (int s = 0; s < 32; ++s) {
            int expected = 32;
            for (int t = 0; t < 32; ++t)
                if (Row(t) == Row(s) + rowStep[d] && Column(t) == Column(s) + colStep[d])
                    expected = t;
            EXPECT_EQ(NeighborTable[d][s], expected) << "square " << s << " direction " << d;
        }
    }
}

TEST(StepTables, CornersAndEdges) {
    struct Case {
        int square, upRight, upLeft, downRight, downLeft;
    };
    const Case cases[] = {
        {3, 32, 32, 32, 7},   {28, 24, 32, 32, 32}, {4, 0, 32, 8, 32},   {0, 32, 32, 5, 4},
        {31, 27, 26, 32, 32}, {11, 32, 7, 32, 15},  {14, 10, 9, 18, 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NeighborTable[UpRight][c.square], c.upRight) << c.square;
        EXPECT_EQ(NeighborTable[UpLeft][c.square], c.upLeft) << c.square;
        EXPECT_EQ(NeighborTable[DownRight][c.square], c.downRight) << c.square;
        EXPECT_EQ(NeighborTable[DownLeft][c.square], c.downLeft) << c.square;
    }
}

TEST(DirectionBetween, NamedCases) {
    struct Case {
        int from, to, direction;
    };
    const Case cases[] = {
        {9, 27, DownRight}, {27, 9, UpLeft},   {9, 10, NoDirection}, {28, 3, UpRight},
        {3, 28, DownLeft},  {5, 5, DownRight}, {0, 31, NoDirection}, {24, 4, NoDirection},
        {13, 8, UpLeft},    {8, 12, DownLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            DirectionBetween(static_cast<std::uint16_t>(c.from), static_cast<std::uint16_t>(c.to)),
            c.direction)
            << c.from << " -> " << c.to;
}

TEST(DirectionBetween, AgreesWithWalkingTheTables) {
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            if (a == b) continue;
            int found = NoDirection;
            for (int d = UpRight; d <= DownLeft; ++d)
                for (int s = NeighborTable[d][a]; s != 32; s = NeighborTable[d][s])
                    if (s == b) found = d;
            EXPECT_EQ(
                DirectionBetween(static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)),
                found)
                << a << " -> " << b;
        }
    }
}

TEST(DirectionBetween, TableAgreesWithTheFunction) {
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            EXPECT_EQ(DirectionTable[a][b], DirectionBetween(static_cast<std::uint16_t>(a),
                                                             static_cast<std::uint16_t>(b)))
                << a << " -> " << b;
}

TEST(Board, InitialPositionAndSentinel) {
    const Board b = InitialBoard();
    for (int s = 0; s < 12; ++s) EXPECT_EQ(b[s], OpponentMan);
    for (int s = 12; s < 20; ++s) EXPECT_EQ(b[s], Empty);
    for (int s = 20; s < 32; ++s) EXPECT_EQ(b[s], UserMan);
    EXPECT_EQ(b[32], 32);
    // Off the board reads as neither empty nor a piece of either side.
    EXPECT_EQ(b[32] & (EmptyBit | UserBit | OpponentBit | KingBit), 0);
}

TEST(Board, TurnedSquaresAndBoards) {
    EXPECT_EQ(TurnedSquare(0), 31);
    EXPECT_EQ(TurnedSquare(4), 27);
    EXPECT_EQ(TurnedSquare(13), 18);
    EXPECT_EQ(TurnedBoard(InitialBoard()), InitialBoard());
    const Board b = BoardWith({{UserKing, {28}}, {OpponentMan, {5}}});
    const Board t = TurnedBoard(b);
    EXPECT_EQ(t[3], OpponentKing);
    EXPECT_EQ(t[26], UserMan);
    EXPECT_EQ(t[32], OffBoard);
}

TEST(PathString, LengthNotTerminatorDecides) {
    MovePath path;
    ASSERT_TRUE(PathFromString(std::string("\x09\x00\x12", 3), path));
    EXPECT_EQ(path.count, 3);
    EXPECT_EQ(SquaresOf(path), (Squares{9, 0, 18}));
    EXPECT_EQ(PathToString(path), std::string("\x09\x00\x12", 3));
    EXPECT_FALSE(PathFromString(std::string(15, '\x01'), path));
    EXPECT_FALSE(PathFromString(std::string("\x01\x20", 2), path));
}

}  // namespace
