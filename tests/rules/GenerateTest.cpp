#include <gtest/gtest.h>

#include "RulesTestSupport.h"

namespace {

struct CaptureCase {
    const char* name;
    Board board;
    Side side;
    std::vector<Squares> expected;  // in generator order
};

class CaptureLists : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureLists, ExactOrderedList) {
    const CaptureCase& c = GetParam();
    const Generated g = RunGenerator(c.board, c.side);
    EXPECT_FALSE(g.quietFlag);
    EXPECT_TRUE(g.quiet.empty()) << "no quiet group may be written when captures exist";
    EXPECT_TRUE(g.boardRestored);
    EXPECT_EQ(g.paths, c.expected);
}

const CaptureCase kCaptureCases[] = {
    {"ManTwoWays",
     BoardWith({{OpponentMan, {9}}, {UserMan, {13, 14}}}),
     Side::Opponent,
     {{9, 18}, {9, 16}}},
    {"ManPromotesAndGoesOnAsKing",
     BoardWith({{OpponentMan, {21}}, {UserMan, {25, 26}}}),
     Side::Opponent,
     {{21, 30, 23}, {21, 30, 19}}},
    {"KingEveryLandingWhenNoneContinues",
     BoardWith({{OpponentKing, {1}}, {UserMan, {10}}}),
     Side::Opponent,
     {{1, 15}, {1, 19}}},
    {"KingOnlyLandingThatContinues",
     BoardWith({{OpponentKing, {1}}, {UserMan, {10, 22}}}),
     Side::Opponent,
     {{1, 15, 25}, {1, 15, 29}}},
    {"KingLandingChoicePerDirection",
     BoardWith({{OpponentKing, {6}}, {UserMan, {9, 10, 18}}}),
     Side::Opponent,
     {{6, 15, 22}, {6, 13}, {6, 16}, {6, 20}, {6, 15, 25}, {6, 15, 29}}},
    // Both men's only continuation promotes; the second moves into the first one's place.
    {"PromotingContinuationsLeaveTheMensList",
     BoardWith({{OpponentMan, {12, 13}}, {UserMan, {16, 24}}}),
     Side::Opponent,
     {{12, 21, 28}, {13, 20, 29}}},
    // The same positions seen from the other side give the turned lists for the user.
    {"UserManTwoWays",
     TurnedBoard(BoardWith({{OpponentMan, {9}}, {UserMan, {13, 14}}})),
     Side::User,
     {{22, 13}, {22, 15}}},
    {"UserManPromotes",
     TurnedBoard(BoardWith({{OpponentMan, {21}}, {UserMan, {25, 26}}})),
     Side::User,
     {{10, 1, 8}, {10, 1, 12}}},
    // Men try DownRight, DownLeft, UpLeft, UpRight: for the user's men backward comes first.
    {"UserManBackwardFirst",
     BoardWith({{UserMan, {17}}, {OpponentMan, {13, 14, 21, 22}}}),
     Side::User,
     {{17, 26}, {17, 24}, {17, 8}, {17, 10}}},
    // Further continuations are copies appended at the end of the list.
    {"ManBranchesAfterFirstJump",
     BoardWith({{UserMan, {29, 31}}, {OpponentMan, {17, 18, 25, 26}}}),
     Side::User,
     {{29, 22, 13}, {31, 22, 13}, {29, 22, 15}, {31, 22, 15}}},
    // The third capture's landings 21, 25, 30 are judged by a fourth capture, for which the
    // start square 19 already counts as empty: only 30 continues (over 23 back onto 19).
    {"StartSquareFreeWhenJudgingThirdLanding",
     BoardWith({{OpponentKing, {19}}, {UserMan, {8, 10, 16, 23}}}),
     Side::Opponent,
     {{19, 6, 20}, {19, 1, 12, 30, 19}, {19, 26, 4}, {19, 30, 12, 1, 15}, {19, 30, 12, 1, 19}}},
    // 17 was taken with a long king step; from landing 22 it must not count as a piece to take
    // again, so neither 22 nor 18 continues crossways and both stay.
    {"LongStepCaptureRecognisedByLandingProbes",
     BoardWith({{OpponentKing, {31}}, {UserMan, {15, 16, 17, 24, 25}}}),
     Side::Opponent,
     {{31, 13, 20, 29, 22, 11}, {31, 13, 20, 29, 18, 11}}},
};

INSTANTIATE_TEST_SUITE_P(Generator, CaptureLists, ::testing::ValuesIn(kCaptureCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct QuietCase {
    const char* name;
    Board board;
    Side side;
    std::vector<std::uint8_t> groups;  // without the caller's terminator
};

class QuietGroups : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietGroups, ExactBytes) {
    const QuietCase& c = GetParam();
    const Generated g = RunGenerator(c.board, c.side);
    EXPECT_TRUE(g.quietFlag);
    EXPECT_TRUE(g.paths.empty());
    EXPECT_EQ(g.quiet, c.groups);
}

const QuietCase kQuietCases[] = {
    {"OpponentStart", InitialBoard(), Side::Opponent, {0x28, 0x48, 0x29, 0x49, 0x2A, 0x4A, 0x4B}},
    {"UserStart", InitialBoard(), Side::User, {0x34, 0x35, 0x55, 0x36, 0x56, 0x37, 0x57}},
    // Up-right count 7 in the high nibble; the other bytes are 0 and still part of the group.
    {"LoneKingInCorner", BoardWith({{UserKing, {28}}}), Side::User, {0x9C, 0x70, 0x00}},
    {"KingCountsAllFour",
     BoardWith({{OpponentKing, {14}}, {OpponentMan, {23}}, {UserMan, {0}}}),
     Side::Opponent,
     {0x8E, 0x32, 0x14, 0x37, 0x57}},
    {"NoMoveAtAll", BoardWith({{UserMan, {28}}, {OpponentMan, {24, 21}}}), Side::User, {}},
    {"KingWithNoRoomWritesNothing",
     BoardWith({{UserKing, {28}}, {UserMan, {24}}, {OpponentMan, {20}}}),
     Side::User,
     {0x38}},
};

INSTANTIATE_TEST_SUITE_P(Generator, QuietGroups, ::testing::ValuesIn(kQuietCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(PathPassesOver, MenAndKingReadings) {
    const Board board = BoardWith({{UserMan, {29}}, {UserKing, {1}}});
    const MovePath manPath = PathOf({29, 22, 13});  // jumps 25 and 17
    EXPECT_TRUE(PathPassesOver(manPath, 25, board, false));
    EXPECT_TRUE(PathPassesOver(manPath, 17, board, false));
    EXPECT_FALSE(PathPassesOver(manPath, 22, board, false));
    // A long king step is no jump in the men's reading, but the king reading walks it.
    const MovePath kingPath = PathOf({31, 13});  // passes 26, 22, 17
    EXPECT_FALSE(PathPassesOver(kingPath, 22, board, false));
    EXPECT_TRUE(PathPassesOver(kingPath, 22, board, true));
    EXPECT_FALSE(PathPassesOver(kingPath, 13, board, true));
    // The piece on the first square decides when kingSteps is clear.
    EXPECT_TRUE(PathPassesOver(PathOf({1, 19}), 10, board, false));
    EXPECT_FALSE(PathPassesOver(MovePath{}, 10, board, true));
}

TEST(CaptureProbe, PlainAndPathVariants) {
    const Board board = BoardWith({{UserMan, {10, 22}}, {OpponentKing, {1}}});
    EXPECT_EQ((CaptureProbe<Side::Opponent, DownRight>(1, board)), 8);
    EXPECT_EQ((CaptureProbe<Side::Opponent, DownLeft>(1, board)), 0);
    EXPECT_EQ(CaptureProbe(Side::Opponent, DownLeft, 15, board), 8);  // over 22 to 25
    EXPECT_EQ(CaptureProbe(Side::Opponent, UpRight, 15, board), 0);   // edge
    EXPECT_EQ(CaptureProbe(Side::User, UpLeft, 22, board), 0);        // nothing to take
    EXPECT_TRUE(CaptureProbe(Side::Opponent, DownLeft, 15, board, PathOf({1, 15})));
    EXPECT_FALSE(CaptureProbe(Side::Opponent, UpLeft, 15, board, PathOf({1, 15})));
    // A piece the path already took cannot be taken again.
    EXPECT_FALSE(CaptureProbe(Side::Opponent, DownLeft, 15, board, PathOf({1, 15, 29, 15})));
}

}  // namespace
