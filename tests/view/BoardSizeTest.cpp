// The board at any size and turned round: one mapping of squares to pixels for the drawing and
// the mouse, the marks where their squares are, the coordinates and the possible moves.
#include <QImage>
#include <QPixmap>

#include "ViewTestSupport.h"
#include "rules/Notation.h"

namespace {

QImage Shot(QWidget& widget, qreal ratio = 1) {
    QPixmap pixmap(widget.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    widget.render(&pixmap);
    return pixmap.toImage();
}

int Named(const char* name) {
    return *ParseSquare(name);
}

struct BoardCase {
    QSize size;
    bool flipped;
    QRect board;  // where the squares go: the largest square, centred, whole pixels a square
};

// The window's nominal size, a wide and a tall one of odd sizes, each way round.
const BoardCase kCases[] = {
    {QSize(528, 528), false, QRect(0, 0, 528, 528)},
    {QSize(700, 450), false, QRect(126, 1, 448, 448)},
    {QSize(301, 1003), false, QRect(2, 353, 296, 296)},
    {QSize(528, 528), true, QRect(0, 0, 528, 528)},
    {QSize(700, 450), true, QRect(126, 1, 448, 448)},
    {QSize(301, 1003), true, QRect(2, 353, 296, 296)},
};

TEST(BoardGeometry, FitsTheLargestSquareBoardCentredAndMapsBothWays) {
    for (const BoardCase& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " flipped " << c.flipped);
        const BoardGeometry g(c.size, c.flipped);
        EXPECT_EQ(g.BoardRect(), c.board);
        for (int s = 0; s < NumSquares; ++s) {
            const QRect r = g.SquareRect(s);
            EXPECT_TRUE(c.board.contains(r));
            EXPECT_EQ(g.SquareAt(g.SquareCentre(s)), s);
            EXPECT_EQ(g.SquareAt(r.topLeft()), s);
            EXPECT_EQ(g.SquareAt(r.bottomRight()), s);
            // The right and bottom edges belong to the next cells (light ones or off the board).
            EXPECT_NE(g.SquareAt(r.topRight() + QPoint(1, 0)), s);
            EXPECT_NE(g.SquareAt(r.bottomLeft() + QPoint(0, 1)), s);
        }
        // The letterbox and the light cells hold no square.
        EXPECT_EQ(g.SquareAt(c.board.topLeft() - QPoint(1, 1)), NoSquare);
        EXPECT_EQ(g.SquareAt(c.board.bottomRight() + QPoint(1, 1)), NoSquare);
        const int corner = c.flipped ? Named("a1") : Named("h8");  // a dark corner: top right
        EXPECT_EQ(g.SquareAt(c.board.topRight()), corner);
        EXPECT_EQ(g.SquareAt(c.board.topLeft()), NoSquare);  // a8 or h1, light either way
    }
}

TEST(BoardGeometry, TurnedRoundTheUsersSideIsAtTheTop) {
    const BoardGeometry plain(QSize(528, 528), false), turned(QSize(528, 528), true);
    EXPECT_EQ(plain.SquareRect(Named("a1")), QRect(0, 462, 66, 66));
    EXPECT_EQ(turned.SquareRect(Named("a1")), QRect(462, 0, 66, 66));
    EXPECT_EQ(turned.SquareRect(Named("c3")), plain.SquareRect(Named("f6")));
}

class SizedBoard : public ViewTest, public testing::WithParamInterface<BoardCase> {
  protected:
    void SetUp() override {
        view->resize(GetParam().size);
        if (GetParam().flipped) view->OnCommand(ID_FLIP_BOARD);
        ASSERT_EQ(view->IsFlipped(), GetParam().flipped);
        ASSERT_EQ(view->Geometry().BoardRect(), GetParam().board);
    }
    QColor Pixel(const QImage& shot, QPoint at) const { return shot.pixelColor(at); }
};

// A drag from square to square plays the move at every size and way round; the piece follows the
// pointer and stays on the board when the pointer leaves it.
TEST_P(SizedBoard, ADragPlaysTheMoveUnderThePointer) {
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(Named("c3")));
    ASSERT_TRUE(view->IsDragging());
    QTest::mouseMove(view.get(), QPoint(GetParam().size.width() * 2, 0));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(Named("d4")));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(board[Named("d4")], UserMan);
    EXPECT_EQ(board[Named("c3")], Empty);
}

// The last move's marks, the hint's and the frames of a capture under way fill their own squares
// at every size.
TEST_P(SizedBoard, MarksAreDrawnOnTheirSquares) {
    Start("m17 m28 o13 o0", Side::Opponent);  // c5 takes d4, landing on e3
    Reply(PathOf({13, 22}));
    const QImage marked = Shot(*view);
    const auto corner = [](const QRect& r) { return r.topLeft() + QPoint(3, 3); };
    const QColor move = Pixel(marked, corner(view->SquareRect(13)));
    EXPECT_EQ(Pixel(marked, corner(view->SquareRect(22))), move);
    EXPECT_NE(Pixel(marked, corner(view->SquareRect(17))), move);
    EXPECT_NE(Pixel(marked, corner(view->SquareRect(9))), move);

    view->OnCommand(ID_HINT);
    Reply(PathOf({28, 24}));
    ASSERT_EQ(view->HintPath(), PathOf({28, 24}));
    const QImage hinted = Shot(*view);
    const QRect landing = view->SquareRect(24);
    // The ring runs along the square's edge, inside it; the dot sits in its middle.
    const QPoint ring(landing.center().x(), landing.top() + landing.height() * 5 / 66 + 1);
    EXPECT_NE(Pixel(hinted, ring), Pixel(marked, ring));
    EXPECT_NE(Pixel(hinted, landing.center()), Pixel(marked, landing.center()));
}

TEST_P(SizedBoard, ACaptureIsFramedLandingByLanding) {
    Start("m21 o17 o10 o0");
    Enter(PathOf({21, 14}));
    ASSERT_TRUE(view->IsDragging());
    const QRect r = view->SquareRect(14);
    const QImage during = Shot(*view);
    EXPECT_EQ(during.pixelColor(r.left() + r.width() / 30 + 1, r.center().y()), QColor(0, 0, 255));
    Click(7);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(board[7], UserMan);
}

// Arranging: a click on a square puts a piece on that square.
TEST_P(SizedBoard, ArrangingClicksTheSquareUnderThePointer) {
    view->OnCommand(ID_ARRANGE_PIECES);
    ASSERT_TRUE(view->IsSetupMode());
    const Board before = board;
    Click(Named("e5"));
    EXPECT_NE(board[Named("e5")], before[Named("e5")]);
    for (int s = 0; s < NumSquares; ++s) {
        if (s == Named("e5")) continue;
        EXPECT_EQ(board[s], before[s]) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizedBoard, testing::ValuesIn(kCases));

// On a screen of twice the density the pieces are drawn at full resolution at any board size:
// the rim of a disc changes between neighbouring device pixels.
TEST_F(ViewTest, PiecesAreSharpAtDoubleDensityAtAnySize) {
    for (QSize size : {QSize(528, 528), QSize(900, 700)}) {
        view->resize(size);
        const QImage dense = Shot(*view, 2);
        ASSERT_EQ(dense.size(), size * 2);
        const QPoint centre = view->SquareCentre(21) * 2;
        const int reach = view->Geometry().PieceSize();
        int differing = 0;
        for (int dx = -reach - 4; dx < reach + 4; dx += 2)
            if (dense.pixelColor(centre.x() + dx, centre.y()) !=
                dense.pixelColor(centre.x() + dx + 1, centre.y()))
                ++differing;
        EXPECT_GT(differing, 0) << size.width();
        // The piece fills its square as at the nominal size: 50 of 66 pixels.
        EXPECT_NE(dense.pixelColor(centre + QPoint(reach - 4, 0)),
                  dense.pixelColor(view->SquareRect(21).topLeft() * 2 + QPoint(2, 2)));
    }
}

TEST_F(ViewTest, CoordinatesFollowTheBoardAndTheOption) {
    EXPECT_TRUE(view->QueryCommand(ID_COORDINATES).checked);
    EXPECT_TRUE(view->QueryCommand(ID_COORDINATES).enabled);
    const QImage with = Shot(*view);
    view->OnCommand(ID_COORDINATES);
    EXPECT_FALSE(view->CurrentViewOptions().showCoordinates);
    const QImage without = Shot(*view);
    // Only the bottom row and the left column carry them.
    const auto differs = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) return true;
        return false;
    };
    const BoardGeometry g = view->Geometry();
    EXPECT_TRUE(differs(g.CellRect(7, 4)));  // e1
    EXPECT_TRUE(differs(g.CellRect(3, 0)));  // a5
    EXPECT_FALSE(differs(g.CellRect(3, 4)));
    EXPECT_FALSE(differs(g.CellRect(0, 7)));
    // Turned round, the letters run along the top row of the board as seen (the first rank),
    // so the screen's bottom row carries them still.
    view->OnCommand(ID_COORDINATES);
    view->OnCommand(ID_FLIP_BOARD);
    const QImage turned = Shot(*view);
    view->OnCommand(ID_COORDINATES);
    const QImage turnedWithout = Shot(*view);
    EXPECT_NE(turned.copy(view->Geometry().CellRect(0, 3)),
              turnedWithout.copy(view->Geometry().CellRect(0, 3)));
    EXPECT_EQ(turned.copy(view->Geometry().CellRect(7, 3)),
              turnedWithout.copy(view->Geometry().CellRect(7, 3)));
}

TEST_F(ViewTest, ALiftedPieceShowsWhereItMayGo) {
    Start("m21 m23 o17 o10 o0");
    // Captures are compulsory: the man on c3 must take, and only it is ringed.
    EXPECT_EQ(view->CapturingPieces(), std::vector<int>{21});
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(21));
    ASSERT_TRUE(view->IsDragging());
    EXPECT_EQ(view->TargetSquares(), std::vector<int>{14});
    EXPECT_TRUE(view->CapturingPieces().empty());
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(14));
    EXPECT_EQ(view->TargetSquares(), std::vector<int>{7});
    view->OnCommand(ID_SHOW_TARGETS);
    EXPECT_TRUE(view->TargetSquares().empty());
    EXPECT_FALSE(view->CurrentViewOptions().showTargets);
}

TEST_F(ViewTest, QuietMovesMarkNoPieceAndShowBothLandings) {
    EXPECT_TRUE(view->CapturingPieces().empty());
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(Named("c3")));
    EXPECT_EQ(view->TargetSquares(), (std::vector<int>{Named("b4"), Named("d4")}));
}

}  // namespace
