/*
 * Checks what the menus show through QueryCommand (enabled, checked, text) and what OnCommand does
 * to the game and to the fake player. The tests start from the fixture's start position with the
 * user to move and drive it by entering moves and delivering replies, so each check depends on
 * whose turn it is. Options are coupled: the level sets Conserve Memory, and the side chosen with
 * Play Black is kept by New Game until changed through ApplyOptions.
 */
#include "ViewTestSupport.h"

TEST_F(ViewTest, MenuStatesAtStart) {
    // The levels run as consecutive ids from ID_LEVEL_1 to ID_LEVEL_7, and only the fifth,
    // ID_LEVEL_1 + 4, is checked at start.
    for (int id = ID_LEVEL_1; id <= ID_LEVEL_7; ++id) {
        EXPECT_TRUE(view->QueryCommand(id).enabled);
        EXPECT_EQ(view->QueryCommand(id).checked, id == ID_LEVEL_1 + 4) << id;
    }
    EXPECT_TRUE(view->QueryCommand(ID_NORMAL_GAME).checked);
    EXPECT_FALSE(view->QueryCommand(ID_REVERSE_GAME).checked);
    EXPECT_FALSE(view->QueryCommand(ID_CONSERVE_MEMORY).checked);
    EXPECT_TRUE(view->QueryCommand(ID_PLAY_SOUNDS).checked);
    // These two are shown checked but greyed out, so the user cannot change them from here.
    for (int id : {ID_HUMAN_RED, ID_HUMAN_FIRST}) {
        EXPECT_TRUE(view->QueryCommand(id).checked);
        EXPECT_FALSE(view->QueryCommand(id).enabled);
    }
    EXPECT_STREQ(view->QueryCommand(ID_ARRANGE_PIECES).text, "&Arrange Pieces");
    EXPECT_FALSE(view->QueryCommand(ID_TAKE_BACK).enabled);
    EXPECT_FALSE(view->QueryCommand(ID_REPLAY).enabled);
    for (int id : {ID_NEW_GAME, ID_SWITCH_SIDES, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_TRUE(view->QueryCommand(id).enabled) << id;
    for (int id : {ID_CREATE_GAME, ID_CONNECT_GAME})
        EXPECT_TRUE(view->QueryCommand(id).enabled) << id;
    // With no network game under way, a tie cannot be offered and networking cannot be ended.
    for (int id : {ID_OFFER_TIE, ID_END_NETWORKING})
        EXPECT_FALSE(view->QueryCommand(id).enabled) << id;
}

TEST_F(ViewTest, LevelsSetConserveMemory) {
    // Level 7 checks Conserve Memory and level 3 unchecks it; toggling Conserve Memory afterwards
    // leaves level 3 checked, so the level sets the option without being tied to it.
    view->OnCommand(ID_LEVEL_7);
    EXPECT_TRUE(view->QueryCommand(ID_LEVEL_7).checked);
    EXPECT_TRUE(view->QueryCommand(ID_CONSERVE_MEMORY).checked);
    view->OnCommand(ID_LEVEL_1 + 2);
    EXPECT_FALSE(view->QueryCommand(ID_CONSERVE_MEMORY).checked);
    view->OnCommand(ID_CONSERVE_MEMORY);
    EXPECT_TRUE(view->QueryCommand(ID_CONSERVE_MEMORY).checked);
    EXPECT_TRUE(view->QueryCommand(ID_LEVEL_1 + 2).checked);
}

TEST_F(ViewTest, WhileTheComputerSearchesFilesAreOffButTheGameCommandsStayOn) {
    Enter(PathOf({21, 17}));
    ASSERT_TRUE(view->AwaitingReply());
    for (int id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_FALSE(view->QueryCommand(id).enabled) << id;
    for (int id : {ID_NEW_GAME, ID_SWITCH_SIDES}) EXPECT_TRUE(view->QueryCommand(id).enabled) << id;
    // New Game while the computer searches stops the wait at once and brings back the initial
    // board.
    view->OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(view->AwaitingReply());
    EXPECT_EQ(board, InitialBoard());
}

TEST_F(ViewTest, MoveNowAsksTheThinkForItsAnswerAndIsOffOtherwise) {
    view->OnCommand(ID_MOVE_NOW);  // the user's turn: nothing to hurry
    // At the user's turn Move Now reaches the player not at all: the count stays 0.
    EXPECT_EQ(player->moveNows, 0);
    Enter(PathOf({21, 17}));
    ASSERT_TRUE(view->QueryCommand(ID_MOVE_NOW).enabled);
    view->OnCommand(ID_MOVE_NOW);
    EXPECT_EQ(player->moveNows, 1);
    // Move Now only asks the player to hurry; the view still waits and takes the answer through
    // the usual reply path.
    EXPECT_TRUE(view->AwaitingReply());  // the answer comes as any other
    Reply(PathOf({9, 13}));
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_FALSE(view->QueryCommand(ID_MOVE_NOW).enabled);
    view->OnCommand(ID_MOVE_NOW);
    // Once the turn is back with the user, the command is ignored: the count stays 1.
    EXPECT_EQ(player->moveNows, 1);
}

TEST_F(ViewTest, SwitchSidesOnTheStartHandsTheRedPiecesToTheComputer) {
    view->OnCommand(ID_SWITCH_SIDES);
    EXPECT_EQ(board, InitialBoard());             // the same shape, the owners exchanged
    EXPECT_EQ(view->PieceImage(UserMan), 1);      // green at the bottom
    EXPECT_EQ(view->PieceImage(OpponentMan), 0);  // red at the top
    // One start means the computer was asked for its move right after the switch.
    EXPECT_EQ(player->starts, 1);
    EXPECT_EQ(Title(), "Korvex:    thinking...");
    view->OnCommand(ID_SWITCH_SIDES);  // while it searches: the user gets the turn back
    // Switching back does not start a new search: the count stays 1 and the turn is the user's.
    EXPECT_EQ(player->starts, 1);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(Title(), "Korvex:    your turn");
}

TEST_F(ViewTest, NoSavingWhileAPieceIsLifted) {
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(21));
    ASSERT_TRUE(view->IsDragging());
    for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_FALSE(view->QueryCommand(id).enabled) << id;
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(21));  // put back
    ASSERT_EQ(board, InitialBoard());
    for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_TRUE(view->QueryCommand(id).enabled) << id;
}

// New Game As Black: the green pieces at the bottom and the computer (red) to move first; New
// Game keeps the side chosen, and the choice is one of the options kept between runs.
TEST_F(ViewTest, NewGameAsBlackHandsTheFirstMoveToTheComputerAndIsRemembered) {
    EXPECT_TRUE(view->QueryCommand(ID_PLAY_WHITE).checked);  // as before: the user plays White
    Enter(PathOf({21, 17}));
    // Choosing Black mid-game discards that game: the board returns to the start, the history
    // keeps one entry and the computer is asked to move first.
    view->OnCommand(ID_PLAY_BLACK);
    EXPECT_EQ(board, InitialBoard());
    EXPECT_FALSE(game.UserRed());
    EXPECT_EQ(view->PieceImage(UserMan), 1);  // green at the bottom
    EXPECT_TRUE(view->AwaitingReply());
    ASSERT_EQ(game.History().size(), 1u);
    EXPECT_TRUE(view->QueryCommand(ID_PLAY_BLACK).checked);

    Reply(PathOf({10, 14}));
    // New Game after a reply keeps the Black side, so the computer moves first again.
    view->OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(game.UserRed());
    EXPECT_TRUE(view->AwaitingReply());
    EXPECT_FALSE(view->CurrentOptions().playWhite);

    // Changing the side through ApplyOptions takes effect at the next New Game, where the user has
    // red and moves first.
    GameOptions options = view->CurrentOptions();
    options.playWhite = true;
    view->ApplyOptions(options);
    view->OnCommand(ID_NEW_GAME);
    EXPECT_TRUE(game.UserRed());
    EXPECT_TRUE(view->HumanToMove());
}
