/*
 * Checks the classic evaluation's material count, the leaf score's sign under each second
 * argument, and terminal scores by side.
 */
#include "EngineTestSupport.h"
#include "engine/classic/Evaluation.h"

namespace {

TEST(Evaluation, MaterialCountsKingsAsFourMen) {
    EXPECT_EQ(MaterialBalance(InitialBoard()), 0);
    // Balance is opponent minus user: one opponent king (4) against two user men (2) gives 2.
    EXPECT_EQ(MaterialBalance(BoardWith({{5, OpponentKing}, {20, UserMan}, {21, UserMan}})), 2);
    Board kings = EmptyBoard();
    for (int s = 0; s < 12; ++s) kings[s] = OpponentKing;
    EXPECT_EQ(MaterialBalance(kings), 48);
    // A user king (4) against an opponent man (1) gives 1 - 4 = -3.
    EXPECT_EQ(MaterialBalance(BoardWith({{0, UserKing}, {31, OpponentMan}})), -3);
}

TEST(Evaluation, LeafScoreTurnsRoundInTheReverseGame) {
    const Board b = BoardWith({{5, OpponentKing}, {20, UserMan}, {21, UserMan}});
    EXPECT_EQ(LeafScore(b, 1), 2);
    // With 0 the same balance of 2 comes back negated.
    EXPECT_EQ(LeafScore(b, 0), -2);
}

TEST(Evaluation, TerminalScoresByGameType) {
    EXPECT_EQ(TerminalScore(Side::Opponent, 1), -32767);
    EXPECT_EQ(TerminalScore(Side::User, 1), 32766);
    // With 0 the two sides' terminal values swap.
    EXPECT_EQ(TerminalScore(Side::Opponent, 0), 32766);
    EXPECT_EQ(TerminalScore(Side::User, 0), -32767);
}

}  // namespace
