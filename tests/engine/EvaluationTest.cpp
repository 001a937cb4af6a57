#include "EngineTestSupport.h"
#include "engine/classic/Evaluation.h"
#include "rules/BoardSets.h"

namespace {

TEST(Evaluation, MaterialCountsKingsAsFourMen) {
    EXPECT_EQ(MaterialBalance(InitialBoard()), 0);
    EXPECT_EQ(MaterialBalance(BoardWith({{5, OpponentKing}, {20, UserMan}, {21, UserMan}})), 2);
    Board kings = EmptyBoard();
    for (int s = 0; s < 12; ++s) kings[s] = OpponentKing;
    EXPECT_EQ(MaterialBalance(kings), 48);
    EXPECT_EQ(MaterialBalance(BoardWith({{0, UserKing}, {31, OpponentMan}})), -3);
}

TEST(Evaluation, LeafScoreTurnsRoundInTheReverseGame) {
    const Board b = BoardWith({{5, OpponentKing}, {20, UserMan}, {21, UserMan}});
    EXPECT_EQ(LeafScore(b, 1), 2);
    EXPECT_EQ(LeafScore(b, 0), -2);
}

TEST(Evaluation, TerminalScoresByGameType) {
    EXPECT_EQ(TerminalScore(Side::Opponent, 1), -32767);
    EXPECT_EQ(TerminalScore(Side::User, 1), 32766);
    EXPECT_EQ(TerminalScore(Side::Opponent, 0), 32766);
    EXPECT_EQ(TerminalScore(Side::User, 0), -32767);
}

struct CaptureCase {
    const char* what;
    Board board;
    bool user;
    bool opponent;
};

TEST(Evaluation, CaptureTests) {
    const CaptureCase cases[] = {
        {"start position", InitialBoard(), false, false},
        // The opponent's man stands behind the user's man (higher number), empty beyond.
        {"man captures backward", BoardWith({{13, UserMan}, {17, OpponentMan}}), true, true},
        {"edge: beyond is off the board",
         BoardWith({{12, OpponentMan}, {16, UserMan}, {21, UserMan}}), false, false},
        {"blocked by a piece beyond",
         BoardWith({{21, UserMan}, {24, UserMan}, {17, OpponentMan}, {14, OpponentMan}}), false,
         false},
        {"king captures from afar", BoardWith({{28, UserKing}, {10, OpponentMan}}), true, false},
        {"king blocked by two in a row",
         BoardWith({{28, UserKing}, {10, OpponentMan}, {7, OpponentMan}}), false, false},
        {"opponent king from afar", BoardWith({{3, OpponentKing}, {21, UserMan}}), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanCapture(PieceSetsOf(c.board), Side::User), c.user) << c.what;
        EXPECT_EQ(CanCapture(PieceSetsOf(c.board), Side::Opponent), c.opponent) << c.what;
    }
}

}  // namespace
