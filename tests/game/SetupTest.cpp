// Arranging a position and starting a game from it.
#include "GameTestSupport.h"

namespace {

class SetupTest : public GameTest {
  protected:
    SetupTest() { game.NewGame(true); }
    // "r2 g29 R5 G9": each reached by clicking its square as the user does.
    void Arrange(const std::string& pieces) {
        game.EnterSetup();
        std::istringstream in(pieces);
        std::string token;
        while (in >> token) {
            const int clicks = token[0] == 'r' ? 1 : token[0] == 'g' ? 2 : token[0] == 'R' ? 3 : 4;
            for (int i = 0; i < clicks; ++i) game.SetupClick(std::stoi(token.substr(1)));
        }
    }
};

TEST_F(SetupTest, EnteringCancelsTheTurnAndEmptiesEverything) {
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    const std::uint64_t asked = computer.turn;
    game.EnterSetup();
    EXPECT_EQ(computer.cancels, 1);
    EXPECT_FALSE(game.PlayOpponentMove(asked, PathOf({9, 13})));
    EXPECT_EQ(board, EmptyBoard());
    EXPECT_TRUE(game.History().empty());
    EXPECT_FALSE(game.CanTakeBack());
    EXPECT_FALSE(game.CanReplay());
    EXPECT_FALSE(game.CanSwitchSides());
    EXPECT_FALSE(game.UserToMove());
    EXPECT_EQ(game.Title(), "Korvex:    setup");
}

TEST_F(SetupTest, GreenUserFirstPlaysTheGreenPiecesUpwards) {
    game.EnterSetup();
    game.SetUserRed(false);
    Arrange("g21 r9");
    EXPECT_EQ(game.LeaveSetup(), SetupStart::Started);
    EXPECT_EQ(board, MakeBoard("m21 o9"));
    EXPECT_FALSE(game.UserRed());
    EXPECT_TRUE(game.UserToMove());
    ASSERT_EQ(game.History().size(), 1u);
    EXPECT_FALSE(game.History()[0].userRed);
}

TEST_F(SetupTest, MenOnTheirCrowningRowAreRefused) {
    Arrange("r2 g20");
    EXPECT_EQ(game.LeaveSetup(), SetupStart::UserManOnTopRow);
    EXPECT_TRUE(game.InSetup());
    Arrange("R2 g29");
    EXPECT_EQ(game.LeaveSetup(), SetupStart::OpponentManOnBottomRow);
    EXPECT_TRUE(game.InSetup());
    EXPECT_EQ(board, MakeBoard("M2 o29"));
}

TEST_F(SetupTest, ComputerFirstWithNothingToMoveIsAWinWithoutAsking) {
    Arrange("r21");
    game.SetHumanFirst(false);
    EXPECT_EQ(game.LeaveSetup(), SetupStart::Started);
    EXPECT_EQ(game.Result(), Won);
    EXPECT_EQ(computer.starts, 0);
}

// Regression: Start Playing on an empty board, then Switch Sides, left "your turn" forever.
TEST_F(SetupTest, EmptyBoardThenSwitchSidesKeepsTheGameOver) {
    Arrange("");
    EXPECT_EQ(game.LeaveSetup(), SetupStart::Started);
    EXPECT_EQ(game.Result(), Lost);
    game.SwitchSides();
    EXPECT_TRUE(game.Result().Over());
    EXPECT_FALSE(game.UserToMove());
    EXPECT_EQ(computer.starts, 0);
}

TEST_F(SetupTest, ColourChoiceOnlyWhileArranging) {
    game.SetUserRed(false);
    EXPECT_TRUE(game.UserRed());
    game.EnterSetup();
    game.SetUserRed(false);
    EXPECT_FALSE(game.UserRed());
}

}  // namespace
