// Captures of several pieces entered landing by landing: a wrong landing costs only itself, and
// a king that takes on along one diagonal may stop anywhere between the pieces it takes.
#include <QSignalSpy>
#include <algorithm>

#include "ViewTestSupport.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"

namespace {

class CaptureInput : public ViewTest {
  protected:
    static Board BoardOf(const char* text) {
        std::string error;
        const auto position = ParsePosition(text, error);
        EXPECT_TRUE(position) << error;
        return position ? position->board : Board{};
    }
    // A new game on a position written as korvex-cli writes it.
    void StartOn(const char* text) {
        board = BoardOf(text);
        game.NewGame(false);
    }
    void RightClick() { QTest::mouseClick(view.get(), Qt::RightButton, {}, At(0)); }
};

TEST_F(CaptureInput, AWrongLandingMidCaptureKeepsTheCaptureSoFar) {
    Start("m21 o17 o10 o0");
    const Board before = board;
    QSignalSpy refused(view.get(), &KorvexView::MoveRefused);
    Enter(PathOf({21, 14}));
    for (int wrong : {30, 15, 21}) {  // anywhere, a quiet square, the start square
        Click(wrong);
        EXPECT_TRUE(view->IsHeldAtLanding()) << wrong;
        EXPECT_EQ(view->Path(), PathOf({21, 14})) << wrong;
        EXPECT_EQ(view->FramedSquares(), std::set<int>{14}) << wrong;
        EXPECT_EQ(board, before) << wrong;
    }
    ASSERT_EQ(refused.count(), 3);
    EXPECT_EQ(refused[0][0].toString(), "This piece must go on capturing.");
    EXPECT_EQ(player->starts, 0);
    // The next landing is a click away, and completes the move.
    Click(7);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(board, MakeBoard("m7 o0"));
    EXPECT_EQ(player->starts, 1);
}

TEST_F(CaptureInput, TheHeldPieceIsDrawnOnItsLandingAndCanBeDraggedOn) {
    Start("m21 o17 o10 o0");
    Enter(PathOf({21, 14}));
    Click(30);
    ASSERT_TRUE(view->IsHeldAtLanding());
    QPixmap shot(view->size());
    view->render(&shot);
    const QImage image = shot.toImage();
    EXPECT_NE(image.pixelColor(At(14)), image.pixelColor(At(15)));  // the piece sits on 14
    // A drop back where it stands explains nothing.
    QSignalSpy refused(view.get(), &KorvexView::MoveRefused);
    Click(14);
    EXPECT_TRUE(view->IsHeldAtLanding());
    EXPECT_EQ(refused.count(), 0);
    // Taken up from its landing, it follows the pointer to the next one.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(14));
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FALSE(view->IsHeldAtLanding());
    QTest::mouseMove(view.get(), At(7));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(7));
    EXPECT_EQ(board, MakeBoard("m7 o0"));
}

TEST_F(CaptureInput, RightButtonAndEscPutTheWholeMoveBack) {
    for (const bool escape : {false, true}) {
        Start("m21 o17 o10 o0");
        const Board before = board;
        Enter(PathOf({21, 14}));
        Click(30);
        if (escape)
            QTest::keyClick(view.get(), Qt::Key_Escape);
        else
            RightClick();
        EXPECT_FALSE(view->IsDragging()) << escape;
        EXPECT_TRUE(view->Path().empty()) << escape;
        EXPECT_TRUE(view->FramedSquares().empty()) << escape;
        EXPECT_EQ(board, before) << escape;
        Enter(PathOf({21, 14, 7}));  // made afresh
        EXPECT_EQ(board, MakeBoard("m7 o0")) << escape;
    }
}

// A wrong first drop still puts the piece back where it was lifted: nothing has been taken yet.
TEST_F(CaptureInput, AWrongFirstDropEndsTheMove) {
    Start("m21 o17 o10 o0");
    Enter(PathOf({21, 16}));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(view->ErasedSquares(), std::set<int>{});
}

// The promoted man keeps its crown through a wrong landing.
TEST_F(CaptureInput, APromotionSurvivesAWrongLanding) {
    Start("m10 o6 o8 o27");
    Enter(PathOf({10, 1}));
    Click(30);
    ASSERT_TRUE(view->IsHeldAtLanding());
    EXPECT_EQ(view->DragPicture(), 2);  // red king
    Click(12);
    EXPECT_EQ(board, MakeBoard("M12 o27"));
}

// The king on a1 takes c3 and may stop on d4 or e5 before it takes f6 on the same diagonal; from
// d4 it could instead turn to take c5. The generator lists one of the stops; the window accepts
// both, and plays the listed move.
TEST_F(CaptureInput, AKingMayStopAnywhereBetweenThePiecesItTakesStraightOn) {
    const char* fixture = "W:WKa1:Bc3,f6,c5";
    const int a1 = 28, d4 = 17, e5 = 14, g7 = 7, h8 = 3;
    // One stop is listed for each end, so the other is the window's own doing.
    const auto listed = LegalMoves(BoardOf(fixture), Side::User);
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [h8](const MovePath& m) { return m.last() == h8; }),
              1);
    for (const int stop : {d4, e5}) {
        for (const int end : {g7, h8}) {
            StartOn(fixture);
            Enter(PathOf({a1, stop, end}));
            EXPECT_FALSE(view->IsDragging()) << stop << " " << end;
            ASSERT_EQ(game.History().size(), 2u) << stop << " " << end;
            // What was played is a listed move, with the same end and the same pieces taken.
            MovePath played;
            ASSERT_TRUE(PathFromString(game.History().back().move, played));
            EXPECT_NE(std::find(listed.begin(), listed.end(), played), listed.end());
            EXPECT_EQ(played.last(), end);
            EXPECT_EQ(board, BoardOf(end == g7 ? "W:WKg7:Bc5" : "W:WKh8:Bc5"));
        }
    }
    // A stop short of the first piece taken is no landing.
    StartOn(fixture);
    Enter(PathOf({a1, 24}));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(game.History().size(), 1u);
}

}  // namespace
