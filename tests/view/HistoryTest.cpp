// Take Back and Replay in the window: what is drawn, the title and the menu follow the entry.
#include "ViewTestSupport.h"

namespace {

// Two rounds from the start: P0, P1, P2 with the user to move.
class History : public ViewTest {
  protected:
    void SetUp() override {
        p0 = board;
        std::tie(p1, p2) = PlayTwoRounds();
    }
    bool Enabled(int id) const { return view->QueryCommand(id).enabled; }
    // Red pieces as drawn on the board.
    int RedPieces() const {
        int red = 0;
        for (int s = 0; s < 32; ++s)
            red += board[s] != Empty && view->PieceImage(board[s]) % 2 == 0;
        return red;
    }

    Board p0, p1, p2;
};

}  // namespace

TEST_F(History, TakeBackAndReplayWalkThePositions) {
    EXPECT_TRUE(Enabled(ID_TAKE_BACK));
    EXPECT_FALSE(Enabled(ID_REPLAY));
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board, p1);
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board, p0);
    EXPECT_FALSE(Enabled(ID_TAKE_BACK));
    view->OnCommand(ID_TAKE_BACK);  // disabled: nothing happens
    EXPECT_EQ(board, p0);
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, p1);
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, p2);
    EXPECT_FALSE(Enabled(ID_REPLAY));
    EXPECT_EQ(Title(), "Korvex:    your turn");
    EXPECT_EQ(player->starts, 2);
}

// Regression: Take Back while the computer thinks went back two moves.
TEST_F(History, TakeBackDuringASearchCancelsItAndShowsThePositionBeforeTheUsersMove) {
    Enter(PathOf({19, 10}));
    ASSERT_TRUE(view->AwaitingReply());
    const int stops = player->stops;
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_GT(player->stops, stops);
    EXPECT_EQ(board, p2);
    EXPECT_FALSE(view->AwaitingReply());
    Reply(PathOf({6, 15}));  // the cancelled search's answer, had it got through
    EXPECT_EQ(board, p2);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(Title(), "Korvex:    your turn");
}

// Regression: Take Back after Switch Sides drew the old position in swapped colours.
TEST_F(History, TakeBackAfterSwitchSidesDrawsEveryPieceInItsColour) {
    ASSERT_EQ(RedPieces(), 12);
    view->OnCommand(ID_SWITCH_SIDES);
    EXPECT_EQ(RedPieces(), 12);
    ASSERT_TRUE(view->AwaitingReply());
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(RedPieces(), 12);
    EXPECT_EQ(view->PieceImage(UserMan), 1);  // the user plays green now
    EXPECT_TRUE(view->HumanToMove());
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(RedPieces(), 12);
}

// After Take Back and Switch Sides the computer plays on from the position shown.
TEST_F(History, ComputersAnswerAfterTakeBackAndSwitchSidesDiscardsTheFuture) {
    view->OnCommand(ID_TAKE_BACK);
    ASSERT_EQ(board, p1);
    view->OnCommand(ID_SWITCH_SIDES);
    ASSERT_TRUE(view->AwaitingReply());
    Reply(PathOf({9, 13}));  // the computer now plays the pieces at the top
    ASSERT_TRUE(view->HumanToMove());
    EXPECT_FALSE(Enabled(ID_REPLAY));
    const Board shown = board;
    // Back to before green's last move, the user's now: 9-13 of the first round.
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(TurnedBoard(board)[9], OpponentMan);
    EXPECT_EQ(TurnedBoard(board)[17], UserMan);
    EXPECT_TRUE(view->HumanToMove());
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, shown);
}

// Regression: after a win, Take Back skipped the winning move and Replay stopped short of the
// final position. Red e3, green h6, the user first: e3-f4, h6-g5, f4:h6.
TEST_F(ViewTest, TakeBackAfterAWinShowsThePositionBeforeTheWinningMove) {
    Start("m22 o11");
    Enter(PathOf({22, 18}));
    Reply(PathOf({11, 15}));
    const Board beforeWin = board;
    Enter(PathOf({18, 11}));
    const Board final = board;
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "You Won!");
    ASSERT_TRUE(view->QueryCommand(ID_TAKE_BACK).enabled);
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board, beforeWin);
    EXPECT_EQ(Title(), "Korvex:    your turn");
    EXPECT_TRUE(view->CanPickUp(18));
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, final);
    EXPECT_EQ(Title(), "Korvex:    you won");
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

// Regression: in an arranged game where the computer moved first, Take Back gave the user the
// computer's turn on the arranged position.
TEST_F(ViewTest, TakeBackWaitsForAMoveOfTheUsersOwnInAGameTheComputerBegan) {
    Start("m21 m22 o9 o10", Side::Opponent);
    Reply(PathOf({9, 13}));
    EXPECT_FALSE(view->QueryCommand(ID_TAKE_BACK).enabled);
    const Board before = board;
    Enter(PathOf({22, 18}));
    Reply(PathOf({10, 14}));
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board, before);
    EXPECT_TRUE(view->HumanToMove());
}

// Regression: the Human Color check stayed on Green after New Game put the user back on red.
TEST_F(ViewTest, HumanColourCheckFollowsTheColourInForce) {
    view->OnCommand(ID_ARRANGE_PIECES);
    view->OnCommand(ID_HUMAN_GREEN);
    Click(21);
    Click(9);
    Click(9);
    view->OnCommand(ID_ARRANGE_PIECES);  // start playing green
    ASSERT_FALSE(view->IsSetupMode());
    EXPECT_TRUE(view->QueryCommand(ID_HUMAN_GREEN).checked);
    view->OnCommand(ID_NEW_GAME);
    EXPECT_EQ(view->PieceImage(UserMan), 0);
    EXPECT_TRUE(view->QueryCommand(ID_HUMAN_RED).checked);
    EXPECT_FALSE(view->QueryCommand(ID_HUMAN_GREEN).checked);
}

// Kings shuffling to and fro make a game longer than any byte can count.
TEST_F(ViewTest, TakeBackReachesTheStartOfALongGame) {
    Start("M28 O0");
    const Board start = board;
    constexpr int Rounds = 300;
    for (int i = 0; i < Rounds; ++i) {
        Enter(i % 2 == 0 ? PathOf({28, 24}) : PathOf({24, 28}));
        Reply(i % 2 == 0 ? PathOf({0, 4}) : PathOf({4, 0}));
    }
    for (int i = 0; i < Rounds; ++i) view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board, start);
    EXPECT_FALSE(game.CanTakeBack());
}
