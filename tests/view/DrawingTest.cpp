#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include "ViewTestSupport.h"

namespace {
QImage Shot(KorvexView& view, qreal ratio = 1) {
    QPixmap pixmap(view.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    view.render(&pixmap);
    return pixmap.toImage();
}
}  // namespace

TEST_F(ViewTest, PointsMapToSquares) {
    EXPECT_EQ(view->SquareAt(QPoint(66, 0)), 0);
    EXPECT_EQ(view->SquareAt(QPoint(65, 0)), 32);  // a light cell
    EXPECT_EQ(view->SquareAt(QPoint(0, 66)), 4);
    EXPECT_EQ(view->SquareAt(QPoint(131, 10)), 0);
    EXPECT_EQ(view->SquareAt(QPoint(132, 10)), 32);  // right edge of square 0 is not in it
    EXPECT_EQ(view->SquareAt(QPoint(100, 66)), 32);  // nor its bottom edge
    EXPECT_EQ(view->SquareAt(QPoint(527, 527)), 32);
    EXPECT_EQ(view->SquareAt(QPoint(400, 527)), 31);
    EXPECT_EQ(view->SquareAt(QPoint(-1, 70)), 32);
    EXPECT_EQ(view->SquareRect(31), QRect(396, 462, 66, 66));
    EXPECT_EQ(view->SquareCentre(0), QPoint(99, 33));
    EXPECT_EQ(view->SquareCentre(28), QPoint(33, 495));
    for (int s = 0; s < 32; ++s) EXPECT_EQ(view->SquareAt(view->SquareCentre(s)), s);
}

TEST_F(ViewTest, PaintsSquaresPiecesAndFrames) {
    Start("m21 o17 o10 o0");
    const QImage before = Shot(*view);
    const QColor dark = before.pixelColor(view->SquareRect(12).center());
    const QColor light = before.pixelColor(QPoint(10, 10));
    EXPECT_NE(dark, light);
    // A piece covers the middle of its square; the picture of square 0 sits at (74, 8).
    EXPECT_NE(before.pixelColor(QPoint(99, 33)), dark);
    EXPECT_EQ(before.pixelColor(QPoint(70, 4)), dark);
    EXPECT_NE(before.pixelColor(view->SquareCentre(21)), dark);
    // Red and green pieces look different.
    EXPECT_NE(before.pixelColor(view->SquareCentre(21)), before.pixelColor(view->SquareCentre(17)));

    Enter(PathOf({21, 14}));  // first landing of a double capture
    QImage during = Shot(*view);
    const QRect r = view->SquareRect(14);
    EXPECT_EQ(during.pixelColor(r.left() + 4, r.center().y()), QColor(0, 0, 255));
    EXPECT_EQ(during.pixelColor(view->SquareCentre(21)), dark);  // lifted off its square
    // The dragged piece is painted at the pointer, kept inside the window when it strays.
    QMouseEvent away(QEvent::MouseMove, QPointF(900, 900), QPointF(900, 900), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &away);
    during = Shot(*view);
    EXPECT_NE(during.pixelColor(QPoint(520, 520)), light);
    Click(7);
    const QImage after = Shot(*view);
    EXPECT_EQ(after.pixelColor(r.left() + 4, r.center().y()), dark);  // frame gone
    EXPECT_NE(after.pixelColor(view->SquareCentre(7)), dark);
    EXPECT_EQ(after.pixelColor(view->SquareCentre(17)), dark);
}

TEST_F(ViewTest, HighDensityScreensGetTheSharpPictures) {
    const QImage normal = Shot(*view);
    const QImage dense = Shot(*view, 2);
    ASSERT_EQ(dense.size(), QSize(1056, 1056));
    // The edge of a piece is drawn at full resolution: neighbouring device pixels inside one
    // logical pixel differ somewhere along the disc's rim.
    int differing = 0;
    const QPoint centre = view->SquareCentre(21) * 2;
    for (int dx = -50; dx < 50; dx += 2)
        if (dense.pixelColor(centre.x() + dx, centre.y()) !=
            dense.pixelColor(centre.x() + dx + 1, centre.y()))
            ++differing;
    EXPECT_GT(differing, 0);
    EXPECT_EQ(normal.size(), QSize(528, 528));
}
