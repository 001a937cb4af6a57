// Take Back and Replay: entries carry the position, the side to move and the colours, so walking
// the history restores all three.
#include "GameTestSupport.h"

namespace {

// Two rounds from the start: P0, P1, P2 with the user to move, the user's moves in between.
class TwoRounds : public GameTest {
  protected:
    void SetUp() override {
        game.NewGame(true);
        p0 = board;
        Round(PathOf({21, 17}), PathOf({9, 13}));
        p1 = board;
        Round(PathOf({23, 19}), PathOf({10, 15}));
        p2 = board;
    }
    Board p0, p1, p2;
};

TEST_F(TwoRounds, TakeBackAndReplayWalkThePositionsWithTheUserToMove) {
    ASSERT_EQ(game.History().size(), 5u);
    const std::vector<Board> back = {p1, p0};
    for (const Board& expected : back) {
        ASSERT_TRUE(game.CanTakeBack());
        game.TakeBack();
        EXPECT_EQ(board, expected);
        EXPECT_TRUE(game.UserToMove());
        EXPECT_EQ(game.Title(), "Korvex:    your turn");
    }
    EXPECT_FALSE(game.CanTakeBack());
    for (const Board& expected : {p1, p2}) {
        ASSERT_TRUE(game.CanReplay());
        game.Replay();
        EXPECT_EQ(board, expected);
        EXPECT_TRUE(game.UserToMove());
    }
    EXPECT_FALSE(game.CanReplay());
    EXPECT_EQ(game.History().size(), 5u);
    EXPECT_EQ(computer.starts, 2);  // walking the history asks nobody
}

// The position right after the user's move, the computer to move, is only looked at: nobody is
// asked to move, and Replay or Take Back go on from there.
TEST_F(TwoRounds, ShowingAnEntryWithTheComputerToMoveAsksNobody) {
    const int starts = computer.starts;
    ASSERT_TRUE(game.CanShowEntry(3));
    game.ShowEntry(3);
    EXPECT_EQ(board, game.History()[3].position);
    EXPECT_TRUE(game.LookingBack());
    EXPECT_FALSE(game.UserToMove());
    EXPECT_FALSE(game.OpponentToMove());
    EXPECT_EQ(game.Title(), "Korvex:    looking back");
    EXPECT_EQ(computer.starts, starts);
    game.TakeBack();
    EXPECT_EQ(board, p1);
    EXPECT_FALSE(game.LookingBack());
    game.ShowEntry(3);
    game.Replay();
    EXPECT_EQ(board, p2);
    EXPECT_TRUE(game.UserToMove());
    EXPECT_EQ(computer.starts, starts);
    EXPECT_EQ(game.History().size(), 5u);
}

// Another game changes the game's number; playing on, walking and Switch Sides do not.
TEST_F(TwoRounds, TheGameNumberChangesOnlyWithAnotherGame) {
    const std::uint64_t number = game.GameNumber();
    game.TakeBack();
    game.SwitchSides();
    EXPECT_EQ(game.GameNumber(), number);
    game.NewGame(true);
    EXPECT_NE(game.GameNumber(), number);
    const std::uint64_t second = game.GameNumber();
    game.EnterSetup();
    EXPECT_NE(game.GameNumber(), second);
}

TEST_F(TwoRounds, AMoveAfterTakeBackReplacesWhatFollowed) {
    game.TakeBack();
    ASSERT_EQ(board, p1);
    ASSERT_TRUE(game.PlayUserMove(PathOf({22, 18})));
    EXPECT_EQ(game.History().size(), 4u);
    EXPECT_FALSE(game.CanReplay());
    Answer(PathOf({13, 22, 15}));
    ASSERT_EQ(game.History().size(), 5u);
    EXPECT_EQ(game.History().back().position, board);
    EXPECT_EQ(game.History().back().move, PathOf({13, 22, 15}));
}

// Regression: Take Back while the computer thinks went back two moves.
TEST_F(TwoRounds, TakeBackDuringASearchReturnsToThePositionBeforeTheUsersMove) {
    ASSERT_TRUE(game.PlayUserMove(PathOf({19, 10})));
    const std::uint64_t asked = computer.turn;
    ASSERT_TRUE(game.CanTakeBack());
    game.TakeBack();
    EXPECT_EQ(computer.cancels, 1);
    EXPECT_EQ(board, p2);
    EXPECT_TRUE(game.UserToMove());
    EXPECT_FALSE(game.PlayOpponentMove(asked, PathOf({10, 15})));
    EXPECT_EQ(board, p2);
    // The search given up stays in the history: Replay brings it back and asks again.
    ASSERT_TRUE(game.CanReplay());
    game.Replay();
    EXPECT_TRUE(game.OpponentToMove());
    EXPECT_EQ(computer.starts, 4);
}

// Regression: Take Back after Switch Sides drew the old position in swapped colours.
TEST_F(TwoRounds, TakeBackAfterSwitchSidesKeepsEveryPieceItsColour) {
    game.SwitchSides();  // the computer now plays red, from the top
    ASSERT_TRUE(game.OpponentToMove());
    ASSERT_TRUE(game.CanTakeBack());
    game.TakeBack();
    // The user (green) to move, before green's last move 10-15; seen from the green side.
    const Board beforeGreensMove = game.History()[3].position;
    EXPECT_EQ(board, beforeGreensMove);
    EXPECT_EQ(TurnedBoard(board)[10], OpponentMan);
    EXPECT_FALSE(game.UserRed());
    EXPECT_TRUE(game.UserToMove());
    // Every piece keeps its colour in every entry: red ones are the user's exactly when the user
    // plays red.
    for (const HistoryEntry& entry : game.History()) {
        const Board red = entry.userRed ? entry.position : TurnedBoard(entry.position);
        int redMen = 0;
        for (int s = 0; s < NumSquares; ++s) redMen += red[s] == UserMan;
        EXPECT_EQ(redMen, 12);
    }
}

// After Take Back and Switch Sides the computer plays on from the position shown.
TEST_F(TwoRounds, AnAnswerAfterTakeBackAndSwitchSidesReplacesWhatFollowed) {
    game.TakeBack();
    game.SwitchSides();
    ASSERT_TRUE(game.OpponentToMove());
    Answer(PathOf({9, 13}));
    EXPECT_EQ(game.History().size(), 4u);
    EXPECT_FALSE(game.CanReplay());
    EXPECT_TRUE(game.UserToMove());
}

// Regression: after a win, Take Back skipped the winning move and Replay stopped short of the
// final position. Red e3, green h6, the user first: e3-f4, h6-g5, f4:h6.
TEST_F(GameTest, TakeBackAfterAWinReturnsToBeforeTheWinningMove) {
    Start("m22 o11");
    Round(PathOf({22, 18}), PathOf({11, 15}));
    const Board beforeWin = board;
    ASSERT_TRUE(game.PlayUserMove(PathOf({18, 11})));
    const Board final = board;
    ASSERT_EQ(listener.results, std::vector<GameResult>{Won});
    ASSERT_TRUE(game.CanTakeBack());
    game.TakeBack();
    EXPECT_EQ(board, beforeWin);  // f4, g5
    EXPECT_TRUE(game.UserToMove());
    EXPECT_FALSE(game.Result().Over());
    ASSERT_TRUE(game.CanReplay());
    game.Replay();
    EXPECT_EQ(board, final);
    EXPECT_EQ(game.Result(), Won);
    EXPECT_EQ(game.Title(), "Korvex:    you won");
    EXPECT_EQ(listener.results.size(), 1u);  // walking the history announces nothing
    EXPECT_EQ(computer.starts, 1);
}

TEST_F(GameTest, TakeBackAfterALossReturnsToBeforeTheUsersLastMove) {
    Start("m22 o14 o0");
    const Board start = board;
    Round(PathOf({22, 18}), PathOf({14, 23}));  // the user's last man is taken
    ASSERT_EQ(game.Result(), Lost);
    game.TakeBack();
    EXPECT_EQ(board, start);
    EXPECT_TRUE(game.UserToMove());
    game.Replay();
    EXPECT_EQ(game.Result(), Lost);
    EXPECT_FALSE(game.UserToMove());
}

// Regression: in an arranged game where the computer moved first, Take Back gave the user the
// computer's turn. The user has no move of its own to take back until it has moved.
struct ArrangedCase {
    const char* name;
    Side first;
};
class ArrangedStart : public GameTest, public ::testing::WithParamInterface<ArrangedCase> {};

TEST_P(ArrangedStart, TakeBackNeverHandsTheUserTheComputersTurn) {
    Start("m21 m22 o9 o10", GetParam().first);
    const Board arranged = board;
    if (GetParam().first == Side::Opponent) {
        ASSERT_TRUE(game.OpponentToMove());
        Answer(PathOf({9, 13}));
        EXPECT_FALSE(game.CanTakeBack());
        game.TakeBack();
        EXPECT_NE(board, arranged);
    }
    const Board before = board;
    Round(PathOf({22, 18}), PathOf({10, 14}));
    ASSERT_TRUE(game.CanTakeBack());
    game.TakeBack();
    EXPECT_EQ(board, before);
    EXPECT_TRUE(game.UserToMove());
    EXPECT_FALSE(game.CanTakeBack());
}

INSTANTIATE_TEST_SUITE_P(FirstMover, ArrangedStart,
                         ::testing::Values(ArrangedCase{"UserFirst", Side::User},
                                           ArrangedCase{"ComputerFirst", Side::Opponent}),
                         [](const ::testing::TestParamInfo<ArrangedCase>& param) {
                             return std::string(param.param.name);
                         });

// Kings shuffling to and fro make a game longer than any byte can count. Played, such a game is
// drawn by repetition at once; recorded (as a game file holds it) it stands whole.
TEST_F(GameTest, TakeBackReachesTheStartOfALongGame) {
    Start("M28 O0");
    const Board start = board;
    constexpr int Rounds = 300;
    std::vector<std::string> moves;
    for (int i = 0; i < Rounds; ++i) {
        moves.push_back(i % 2 == 0 ? PathOf({28, 24}) : PathOf({24, 28}));
        moves.push_back(i % 2 == 0 ? PathOf({0, 4}) : PathOf({4, 0}));
    }
    ASSERT_TRUE(game.LoadGame(start, Side::User, moves, Outcome::None));
    for (int i = 0; i < Rounds; ++i) game.TakeBack();
    EXPECT_EQ(board, start);
    EXPECT_FALSE(game.CanTakeBack());
    EXPECT_EQ(game.UndoCount(), std::size_t{2 * Rounds});
}

}  // namespace
