// Turns, answers and titles of the game model.
#include "GameTestSupport.h"

namespace {

TEST_F(GameTest, ARoundPassesTheTurnAndBack) {
    game.NewGame(true);
    EXPECT_TRUE(game.UserToMove());
    EXPECT_EQ(game.Title(), "Korvex:    your turn");
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    EXPECT_TRUE(game.OpponentToMove());
    EXPECT_EQ(computer.starts, 1);
    EXPECT_EQ(computer.othersMoves, std::vector<std::string>{PathOf({21, 17})});
    EXPECT_EQ(game.Title(), "Korvex:    thinking...");
    Answer(PathOf({9, 13}));
    EXPECT_TRUE(game.UserToMove());
    EXPECT_EQ(board[13], OpponentMan);
    EXPECT_EQ(board[17], UserMan);
    EXPECT_EQ(game.Title(), "Korvex:    your turn");
    ASSERT_EQ(game.History().size(), 3u);
    EXPECT_EQ(game.History()[1].move, PathOf({21, 17}));
    EXPECT_EQ(game.History()[2].move, PathOf({9, 13}));
    EXPECT_EQ(game.History()[2].position, board);
}

TEST_F(GameTest, IllegalOrOutOfTurnMovesAreRefused) {
    game.NewGame(true);
    const Board start = board;
    EXPECT_FALSE(game.PlayUserMove(PathOf({21, 13})));
    EXPECT_FALSE(game.PlayUserMove(PathOf({9, 13})));  // the opponent's piece
    EXPECT_FALSE(game.PlayUserMove(""));
    EXPECT_FALSE(game.PlayOpponentMove(computer.turn, PathOf({9, 13})));  // not its turn
    EXPECT_EQ(board, start);
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    EXPECT_FALSE(game.PlayUserMove(PathOf({22, 18})));
    EXPECT_FALSE(game.PlayOpponentMove(computer.turn, PathOf({9, 17})));
    EXPECT_FALSE(game.PlayOpponentMove(computer.turn, ""));  // it has moves, we can see them
    EXPECT_TRUE(game.OpponentToMove());
}

// An answer asked for a position that has since been replaced never lands on the new one.
TEST_F(GameTest, AnswersForAnEarlierTurnAreRefused) {
    game.NewGame(true);
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    const std::uint64_t asked = computer.turn;
    game.NewGame(true);
    EXPECT_EQ(computer.cancels, 1);
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    EXPECT_FALSE(game.PlayOpponentMove(asked, PathOf({9, 13})));
    EXPECT_TRUE(game.PlayOpponentMove(computer.turn, PathOf({9, 13})));
}

TEST_F(GameTest, ARemoteOpponentIsWaitedFor) {
    RecordingPlayer remote(true);
    game.SetOpponent(&remote);
    game.NewGame(true, Side::Opponent);
    EXPECT_EQ(game.Title(), "Korvex:    waiting for opponent's move");
    EXPECT_FALSE(game.CanTakeBack());
    EXPECT_FALSE(game.CanSwitchSides());
    ASSERT_TRUE(game.PlayOpponentMove(remote.turn, PathOf({9, 13})));
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    EXPECT_EQ(remote.othersMoves, std::vector<std::string>{PathOf({21, 17})});
    EXPECT_FALSE(game.CanTakeBack());
    EXPECT_FALSE(game.CanReplay());
}

// The remote player says itself when it cannot move; until it does, its turn stands.
TEST_F(GameTest, ARemoteOpponentWithoutAMoveSaysSo) {
    RecordingPlayer remote(true);
    game.SetOpponent(&remote);
    Start("m18 o14");  // 18 takes 14: nothing of the opponent's is left
    ASSERT_TRUE(game.PlayUserMove(PathOf({18, 9})));
    EXPECT_TRUE(game.OpponentToMove());
    EXPECT_TRUE(listener.results.empty());
    ASSERT_TRUE(game.PlayOpponentMove(remote.turn, ""));
    EXPECT_EQ(game.Result(), Won);
    EXPECT_EQ(remote.ended, std::vector<GameResult>{Won});
}

TEST_F(GameTest, AnAgreedTieIsADrawWithItsReason) {
    game.NewGame(true);
    game.AgreeTie();
    const GameResult tie{Outcome::Drawn, EndReason::TieAgreed};
    EXPECT_EQ(game.Result(), tie);
    EXPECT_EQ(listener.results, std::vector<GameResult>{tie});
    EXPECT_EQ(game.Title(), "Korvex:    drawn game");
    EXPECT_FALSE(game.UserToMove());
}

// The title says the game is over, and how, before the result is announced and until New Game.
TEST_F(GameTest, TitleFollowsTheResultFromBeforeTheAnnouncementUntilNewGame) {
    Start("m18 o14");
    ASSERT_TRUE(game.PlayUserMove(PathOf({18, 9})));
    EXPECT_EQ(listener.titleAtResult, std::vector<std::string>{"Korvex:    you won"});
    EXPECT_EQ(game.Title(), "Korvex:    you won");
    EXPECT_EQ(computer.starts, 0);  // nobody asks a side that has no move
    game.NewGame(true);
    EXPECT_EQ(game.Title(), "Korvex:    your turn");
    Start("m28 o24 o21");
    EXPECT_EQ(listener.titleAtResult.back(), "Korvex:    you lost");
}

TEST_F(GameTest, NewGamePutsTheUserBackOnRed) {
    game.NewGame(true);
    ASSERT_TRUE(game.PlayUserMove(PathOf({21, 17})));
    game.SwitchSides();
    ASSERT_FALSE(game.UserRed());
    game.NewGame(true);
    EXPECT_TRUE(game.UserRed());
}

TEST_F(GameTest, SwitchSidesKeepsTheTurnWithThePieces) {
    game.NewGame(true);
    game.SwitchSides();
    EXPECT_EQ(board, TurnedBoard(InitialBoard()));
    EXPECT_FALSE(game.UserRed());
    EXPECT_TRUE(game.OpponentToMove());
    EXPECT_EQ(computer.starts, 1);
    game.SwitchSides();  // while it thinks: the turn comes back with the pieces
    EXPECT_EQ(computer.cancels, 1);
    EXPECT_TRUE(game.UserToMove());
    EXPECT_TRUE(game.UserRed());
    EXPECT_EQ(board, InitialBoard());
}

}  // namespace
