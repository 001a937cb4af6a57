// Every change that can leave the side to move without a move ends the game there, with the
// result announced once and the title saying how it ended.
#include "GameTestSupport.h"

namespace {

struct NoMoveCase {
    const char* name;
    bool normalGame;
    const char* position;
    GameResult result;
};

class OpenedWithoutAMove : public GameTest, public ::testing::WithParamInterface<NoMoveCase> {};

// Regression: a game opened (or started) where the user cannot move said "your turn" forever.
TEST_P(OpenedWithoutAMove, EndsAtOnce) {
    const NoMoveCase& c = GetParam();
    game.SetType(GameTypeOf(c.normalGame));
    Start(c.position);
    EXPECT_EQ(game.Result(), c.result);
    EXPECT_EQ(listener.results, std::vector<GameResult>{c.result});
    EXPECT_EQ(computer.ended, std::vector<GameResult>{c.result});
    EXPECT_FALSE(game.UserToMove());
    EXPECT_EQ(computer.starts, 0);
}

// W:Wa3:Bb4,c5 is a user man on 20 blocked by men on 16 and 13.
INSTANTIATE_TEST_SUITE_P(Positions, OpenedWithoutAMove,
                         ::testing::Values(NoMoveCase{"BlockedNormal", true, "m20 o16 o13", Lost},
                                           NoMoveCase{"BlockedReverse", false, "m20 o16 o13", Won},
                                           NoMoveCase{"ManOnTheFarRow", true, "m2 o20", Lost},
                                           NoMoveCase{"NoPieces", true, "o20", Lost},
                                           NoMoveCase{"EmptyBoard", true, "", Lost}),
                         [](const ::testing::TestParamInfo<NoMoveCase>& param) {
                             return std::string(param.param.name);
                         });

// Regression: Switch Sides on a position where the side to move had no move went on with
// "your turn".
TEST_F(GameTest, SwitchSidesOnAFinishedGameHandsTheResultOver) {
    Start("m20 o16 o13");
    ASSERT_EQ(game.Result(), Lost);
    game.SwitchSides();
    EXPECT_EQ(game.Result(), Won);  // the computer now has the blocked man
    EXPECT_EQ(computer.starts, 0);
    EXPECT_EQ(listener.results, (std::vector<GameResult>{Lost, Won}));
    EXPECT_EQ(game.Title(), "Korvex:    you won");
}

TEST_F(GameTest, UsersMoveLeavingTheComputerWithoutAMoveWinsWithoutAsking) {
    Start("m22 o11 o31");  // the man on 31 stands on its far row
    ASSERT_TRUE(game.PlayUserMove(PathOf({22, 18})));
    Answer(PathOf({11, 15}));
    ASSERT_TRUE(game.PlayUserMove(PathOf({18, 11})));
    EXPECT_EQ(game.Result(), Won);
    EXPECT_EQ(computer.starts, 1);
    game.SetType(GameType::Reverse);
    Start("m18 o14");
    ASSERT_TRUE(game.PlayUserMove(PathOf({18, 9})));
    EXPECT_EQ(game.Result(), Lost);
}

TEST_F(GameTest, ComputersMoveLeavingTheUserBlockedEndsTheGame) {
    Start("m28 o20 o21", Side::Opponent);
    Answer(PathOf({20, 24}));  // the man on 28 can neither step nor jump
    EXPECT_EQ(game.Result(), Lost);
    EXPECT_EQ(listener.titleAtResult, std::vector<std::string>{"Korvex:    you lost"});
}

TEST_F(GameTest, AComputerSayingItHasNoMoveIsBelievedOnlyWhenTrue) {
    Start("m21 o0", Side::Opponent);
    EXPECT_FALSE(game.PlayOpponentMove(computer.turn, ""));
    EXPECT_TRUE(game.OpponentToMove());
}

}  // namespace
