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

    CMoveListPanel panel;
    Board p1, p2;
};

TEST_F(MoveList, ListsTheMovesInNumberedPairs) {
    EXPECT_EQ(panel.rowCount(), 0);
    PlayTwoRounds();
    ASSERT_EQ(panel.rowCount(), 2);
    EXPECT_EQ(Header(1), "You");
    EXPECT_EQ(Header(2), "Computer");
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

TEST_F(MoveList, NumbersFromTheSideThatMovedFirst) {
    Start("m21 o9 o0", Mover::Opponent);
    Reply(PathOf({9, 13}));
    EXPECT_EQ(Header(1), "Computer");
    EXPECT_EQ(Header(2), "You");
    EXPECT_EQ(Cell(0, 0), "1.");
    EXPECT_EQ(Cell(0, 1), "d6-c5");
}

TEST_F(MoveList, AClickShowsThePositionAfterTheMove) {
    PlayTwoRounds();
    ClickMove(2);
    EXPECT_EQ(board, p1);
    EXPECT_EQ(panel.HighlightedEntry(), 2u);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(panel.rowCount(), 2);  // the moves after it stay listed until a new one is made
    // The user's own move in mid-game is shown with its answer, the user to move.
    ClickMove(3);
    EXPECT_EQ(board, p2);
    EXPECT_EQ(panel.HighlightedEntry(), 4u);
    EXPECT_EQ(player->starts, 2);  // the computer was not set thinking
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
    EXPECT_EQ(Header(2), "Opponent");
}

}  // namespace
