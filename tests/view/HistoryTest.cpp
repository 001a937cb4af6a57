#include "ViewTestSupport.h"

namespace {

std::string Codes(const Board& b) {
    return std::string(b.begin(), b.begin() + 32);
}

// Two rounds from the start: history P0, P1, P2 with the user to move at P2.
class History : public ViewTest {
  protected:
    void SetUp() override {
        p0 = board;
        Enter(PathOf({21, 17}));
        Reply(PathOf({9, 13}));
        p1 = board;
        Enter(PathOf({22, 18}));
        Reply(PathOf({10, 15}));
        p2 = board;
        ASSERT_EQ(view->History(), (std::vector<std::string>{Codes(p0), Codes(p1), Codes(p2)}));
    }
    bool Enabled(int id) const { return view->QueryCommand(id).enabled; }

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
    EXPECT_EQ(view->UndoCount(), 2u);
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, p1);
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, p2);
    EXPECT_FALSE(Enabled(ID_REPLAY));
    EXPECT_EQ(Title(), "Korvex:    your turn");
    EXPECT_EQ(view->History().size(), 3u);
}

TEST_F(History, MoveAfterTakeBackDiscardsTheFuture) {
    view->OnCommand(ID_TAKE_BACK);
    ASSERT_EQ(board, p1);
    Enter(PathOf({22, 18}));
    EXPECT_EQ(view->History(), (std::vector<std::string>{Codes(p0), Codes(p1)}));
    EXPECT_EQ(view->UndoCount(), 0u);
    EXPECT_FALSE(Enabled(ID_REPLAY));
    Reply(PathOf({8, 12}));
    ASSERT_EQ(view->History().size(), 3u);
    EXPECT_EQ(view->History()[2], Codes(board));
}

TEST_F(History, TakeBackDuringASearchCancelsItAndStepsBackPastTheUsersMove) {
    Enter(PathOf({17, 14}));
    ASSERT_TRUE(view->AwaitingReply());
    EXPECT_TRUE(Enabled(ID_TAKE_BACK));
    const int stops = player->stops;
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_GT(player->stops, stops);
    EXPECT_EQ(board, p1);  // the user's latest move was never stored
    EXPECT_FALSE(view->AwaitingReply());
    Reply(PathOf({10, 15}));  // the cancelled search's answer, had it got through
    EXPECT_EQ(board, p1);
    EXPECT_TRUE(view->HumanToMove());
}

TEST_F(History, ReplayDuringASearchStopsItFirst) {
    view->OnCommand(ID_TAKE_BACK);
    view->OnCommand(ID_SWITCH_SIDES);  // the computer now searches on the taken-back position
    ASSERT_TRUE(view->AwaitingReply());
    ASSERT_TRUE(Enabled(ID_REPLAY));
    const int stops = player->stops;
    view->OnCommand(ID_REPLAY);
    EXPECT_GT(player->stops, stops);
    EXPECT_FALSE(view->AwaitingReply());
    EXPECT_EQ(board, p2);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(Title(), "Korvex:    your turn");
    Reply(PathOf({8, 12}));
    EXPECT_EQ(board, p2);
}

// After Take Back and Switch Sides the computer plays on from the position shown: its answer
// replaces the positions taken back, and the one shown is the newest again.
TEST_F(History, ComputersAnswerAfterTakeBackAndSwitchSidesDiscardsTheFuture) {
    view->OnCommand(ID_TAKE_BACK);
    ASSERT_EQ(board, p1);
    view->OnCommand(ID_SWITCH_SIDES);
    ASSERT_TRUE(view->AwaitingReply());
    Reply(PathOf({9, 13}));  // the computer now plays the pieces at the top
    ASSERT_TRUE(view->HumanToMove());
    EXPECT_EQ(view->History(), (std::vector<std::string>{Codes(p0), Codes(p1), Codes(board)}));
    EXPECT_EQ(view->UndoCount(), 0u);
    EXPECT_FALSE(Enabled(ID_REPLAY));
    const Board shown = board;
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board, p1);
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, shown);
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
    ASSERT_EQ(view->History().size(), std::size_t{Rounds + 1});
    for (int i = 0; i < Rounds; ++i) view->OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(view->UndoCount(), std::size_t{Rounds});
    EXPECT_EQ(board, start);
    EXPECT_FALSE(view->CanTakeBack());
}
