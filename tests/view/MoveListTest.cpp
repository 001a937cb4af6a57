// The move list beside the board: the game's moves in pairs, the current one highlighted, and a
// click on a move shows the position after it.
#include <QHeaderView>

#include "ViewTestAccess.h"
#include "ViewTestSupport.h"
#include "view/MoveListPanel.h"

namespace {

class MoveList : public ViewTest {
  protected:
    MoveList() : panel(*view) { panel.show(); }
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = panel.item(row, column);
        return item ? item->text() : QString("<none>");
    }
    QString Header(int column) const { return panel.horizontalHeaderItem(column)->text(); }
    void ClickMove(std::size_t entry) {
        QTableWidgetItem* item = panel.item(panel.RowOfEntry(entry), panel.ColumnOfEntry(entry));
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(panel.viewport(), Qt::LeftButton, {},
                          panel.visualItemRect(item).center());
    }
    void PlayTwoRounds() { std::tie(p1, p2) = ViewTest::PlayTwoRounds(); }

    MoveListPanel panel;
    Board p1, p2;
};

TEST_F(MoveList, ListsTheMovesInNumberedPairs) {
    EXPECT_EQ(panel.rowCount(), 0);
    PlayTwoRounds();
    ASSERT_EQ(panel.rowCount(), 2);
    EXPECT_EQ(Header(1), "White\n" + KorvexView::SystemUserName());
    EXPECT_EQ(Header(2), "Black\nKorvex Master");
    const QStringList rows[] = {{"1.", "c3-d4", "d6-c5"}, {"2.", "g3-h4", "f6-g5"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Cell(row, column), rows[row][column]) << row << " " << column;
    EXPECT_EQ(panel.HighlightedEntry(), 4u);
    Enter(PathOf({19, 10}));  // a capture, while the computer thinks
    EXPECT_EQ(Cell(2, 1), "h4:f6");
    EXPECT_EQ(Cell(2, 2), "<none>");
    EXPECT_EQ(panel.HighlightedEntry(), 5u);
}

TEST_F(MoveList, CapturesShowEveryLanding) {
    Start("m21 o17 o10 o0");
    Enter(PathOf({21, 14, 7}));
    EXPECT_EQ(Cell(0, 1), "c3:e5:g7");
}

// White's column stays White's: Black's first move leaves White's first cell empty.
TEST_F(MoveList, BlackMovingFirstLeavesWhitesFirstCellEmpty) {
    Start("m21 o9 o0", Side::Opponent);
    Reply(PathOf({9, 13}));
    EXPECT_EQ(Header(1), "White\n" + KorvexView::SystemUserName());
    EXPECT_EQ(Cell(0, 0), "1.");
    EXPECT_EQ(Cell(0, 1), "...");
    EXPECT_EQ(Cell(0, 2), "d6-c5");
    EXPECT_EQ(panel.HighlightedEntry(), 1u);
    EXPECT_EQ(panel.EntryAt(0, 1), 0u);
    EXPECT_EQ(panel.EntryAt(0, 2), 1u);
}

// A click on the user's move shows the position right after it (the computer to move), and the
// computer is not set thinking by the look; Replay goes on to the newest position.
TEST_F(MoveList, AClickShowsThePositionAfterThatVeryMove) {
    PlayTwoRounds();
    ClickMove(2);
    EXPECT_EQ(board, p1);
    EXPECT_EQ(panel.HighlightedEntry(), 2u);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(panel.rowCount(), 2);  // the moves after it stay listed until a new one is made
    ClickMove(3);
    EXPECT_EQ(board, game.History()[3].position);
    EXPECT_NE(board, p2);
    EXPECT_EQ(panel.HighlightedEntry(), 3u);
    EXPECT_TRUE(game.LookingBack());
    EXPECT_FALSE(view->HumanToMove());
    EXPECT_FALSE(view->AwaitingReply());
    EXPECT_EQ(player->starts, 2);  // the computer was not set thinking
    EXPECT_EQ(game.History().size(), 5u);
    view->OnCommand(ID_REPLAY);
    EXPECT_EQ(board, p2);
    EXPECT_FALSE(game.LookingBack());
    EXPECT_TRUE(view->HumanToMove());
}

// Switch Sides at the start: the computer takes red (White) and opens; its move is White's.
TEST_F(MoveList, SwitchSidesAtTheStartKeepsTheBoardsColours) {
    view->OnCommand(ID_SWITCH_SIDES);
    EXPECT_EQ(Header(1), "White\nKorvex Master");
    EXPECT_EQ(Header(2), "Black\n" + KorvexView::SystemUserName());
    // The computer's g3-h4, in the model's numbering with the user (green) at the bottom.
    Reply(PathOf({TurnedSquare(23), TurnedSquare(19)}));
    EXPECT_EQ(Cell(0, 1), "g3-h4");
    EXPECT_EQ(Cell(0, 2), "<none>");
}

// Switch Sides in mid-game renames no move already written.
TEST_F(MoveList, SwitchSidesMidGameChangesNoMoveWritten) {
    PlayTwoRounds();
    view->OnCommand(ID_SWITCH_SIDES);
    const QStringList rows[] = {{"1.", "c3-d4", "d6-c5"}, {"2.", "g3-h4", "f6-g5"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Cell(row, column), rows[row][column]) << row << " " << column;
    EXPECT_EQ(Header(1), "White\nKorvex Master");
}

TEST_F(MoveList, AClickDuringASearchStopsIt) {
    PlayTwoRounds();
    Enter(PathOf({19, 10}));
    ASSERT_TRUE(view->AwaitingReply());
    const int stops = player->stops;
    ClickMove(2);
    EXPECT_GT(player->stops, stops);
    EXPECT_EQ(board, p1);
    EXPECT_FALSE(view->AwaitingReply());
    // The latest move, with the computer to move, is reachable as Replay reaches it.
    ClickMove(5);
    EXPECT_TRUE(view->AwaitingReply());
    EXPECT_EQ(panel.HighlightedEntry(), 5u);
}

TEST_F(MoveList, ANetworkGameListIsOnlyRead) {
    PlayTwoRounds();
    KorvexViewTestAccess::SetNetGame(*view, true);
    panel.Refresh();  // a network game starts with a new game, which refreshes it
    ClickMove(2);
    EXPECT_EQ(board, p2);
    EXPECT_EQ(panel.HighlightedEntry(), 4u);
    EXPECT_TRUE(Header(2).startsWith("Black\n")) << Header(2).toStdString();
}

}  // namespace
