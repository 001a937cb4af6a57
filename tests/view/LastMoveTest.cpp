// The opponent's last move stays marked until the user takes up a piece.
#include <QImage>
#include <QPixmap>

#include "ViewTestSupport.h"

namespace {

class LastMove : public ViewTest {
  protected:
    // The opponent's man on c5 takes the user's on d4 and lands on e3; the user has a1 left.
    LastMove() {
        Start("m17 m28 o13 o0", Side::Opponent);
        Reply(PathOf({13, 22}));
    }
    QColor CornerOf(int s) {
        QPixmap shot(view->size());
        view->render(&shot);
        const QRect r = view->SquareRect(s);
        return shot.toImage().pixelColor(r.left() + 3, r.top() + 3);
    }
    void ExpectMarked() {
        EXPECT_EQ(view->LastMoveMarks().visited, (std::vector<int>{13, 22}));
        EXPECT_EQ(view->LastMoveMarks().taken, std::vector<int>{17});
    }
    void ExpectUnmarked() {
        EXPECT_TRUE(view->LastMoveMarks().visited.empty());
        EXPECT_TRUE(view->LastMoveMarks().taken.empty());
    }
};

TEST_F(LastMove, MarksStartLandingsAndTakenPiecesLighter) {
    ExpectMarked();
    const QColor plain = CornerOf(16), move = CornerOf(13), taken = CornerOf(17);
    EXPECT_EQ(CornerOf(22), move);
    EXPECT_NE(move, plain);
    EXPECT_NE(taken, plain);
    EXPECT_NE(taken, move);
}

TEST_F(LastMove, GoesWhenAPieceIsTakenUpAndComesBackWhenItIsPutBack) {
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(28));
    ASSERT_TRUE(view->IsDragging());
    ExpectUnmarked();
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(28));
    ExpectMarked();
    // The user's own move is not marked; taking it back shows the opponent's again.
    Enter(PathOf({28, 24}));
    ExpectUnmarked();
    view->OnCommand(ID_TAKE_BACK);
    ExpectMarked();
}

TEST_F(LastMove, TheOptionTurnsTheMarksOffAndOn) {
    EXPECT_TRUE(view->QueryCommand(ID_SHOW_LAST_MOVE).checked);
    view->OnCommand(ID_SHOW_LAST_MOVE);
    EXPECT_FALSE(view->QueryCommand(ID_SHOW_LAST_MOVE).checked);
    EXPECT_FALSE(view->CurrentOptions().showLastMove);
    ExpectUnmarked();
    EXPECT_EQ(CornerOf(13), CornerOf(16));
    view->OnCommand(ID_SHOW_LAST_MOVE);
    ExpectMarked();
}

TEST_F(ViewTest, ANewGameHasNoLastMove) {
    EXPECT_TRUE(view->LastMoveMarks().visited.empty());
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 14}));
    EXPECT_EQ(view->LastMoveMarks().visited, (std::vector<int>{9, 14}));
    EXPECT_TRUE(view->LastMoveMarks().taken.empty());
    view->OnCommand(ID_NEW_GAME);
    EXPECT_TRUE(view->LastMoveMarks().visited.empty());
}

}  // namespace
