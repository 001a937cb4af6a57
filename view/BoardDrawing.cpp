// Painting the board and its pieces, and the geometry that maps squares to pixels.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "view/KorvexView.h"

namespace {
constexpr int Cell = 66;       // pixels per square on the fixed 528 x 528 board
constexpr int PieceSize = 50;  // the pictures' nominal size
constexpr int Margin = (Cell - PieceSize) / 2;
const QColor DarkColour(100, 100, 100);
const QColor FrameColour(0, 0, 255);
}  // namespace

QRect CKorvexView::SquareRect(int s) const {
    const int cell = width() / 8;
    return QRect(ColumnOf(s) * cell, RowOf(s) * cell, cell, cell);
}

int CKorvexView::SquareAt(QPoint point) const {
    // QRect::contains leaves out the right and bottom edges as the board expects.
    for (int s = 0; s < NumSquares; ++s)
        if (SquareRect(s).contains(point)) return s;
    return NoSquare;
}

QPoint CKorvexView::SquareCentre(int s) const {
    return QPoint(ColumnOf(s) * Cell + Cell / 2, RowOf(s) * Cell + Cell / 2);
}

QPoint CKorvexView::PieceTopLeft(int s) const {
    return QPoint(ColumnOf(s) * Cell + Margin, RowOf(s) * Cell + Margin);
}

// Pictures 0 to 3: red man, green man, red king, green king. While arranging, the codes stand for
// the colours themselves.
int CKorvexView::PieceImage(int code) const {
    int picture = -1;
    switch (code) {
        case UserMan:
            picture = 0;
            break;
        case OpponentMan:
            picture = 1;
            break;
        case UserKing:
            picture = 2;
            break;
        case OpponentKing:
            picture = 3;
            break;
        default:
            return -1;
    }
    const bool userGreen = !m_game.InSetup() && !m_game.UserRed();
    return userGreen ? picture ^ 1 : picture;
}

void CKorvexView::DrawBoard(QPainter& painter) const {
    const int w = width() / 8, h = height() / 8;
    // The light squares show the desktop's window colour, as every other window does.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    for (int row = 0; row < 8; ++row)
        for (int column = (row % 2 == 0) ? 1 : 0; column < 8; column += 2)
            painter.fillRect(column * w, row * h, w, h, DarkColour);
}

void CKorvexView::DrawPieces(QPainter& painter) const {
    for (int s = 0; s < NumSquares; ++s) {
        const int picture = PieceImage(Position()[s]);
        if (picture < 0 || m_erased.count(s)) continue;
        DrawPicture(painter, picture, PieceTopLeft(s));
    }
}

void CKorvexView::DrawPicture(QPainter& painter, int picture, QPointF topLeft) const {
    const QRectF target(topLeft, QSizeF(PieceSize, PieceSize));
    const QIcon& icon = m_images[picture];
    const QPixmap pixmap = icon.isNull() ? QPixmap()
                                         : icon.pixmap(QSize(PieceSize, PieceSize),
                                                       painter.device()->devicePixelRatioF());
    if (pixmap.isNull()) {
        DrawDisc(painter, picture, target);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

// Stands in for a missing picture: a shaded disc, kings with a gold ring.
void CKorvexView::DrawDisc(QPainter& painter, int picture, QRectF rect) const {
    const bool red = picture % 2 == 0;
    const QColor base = red ? QColor(200, 40, 40) : QColor(40, 150, 60);
    QRadialGradient shade(rect.center() - QPointF(8, 8), rect.width() * 0.7);
    shade.setColorAt(0, base.lighter(150));
    shade.setColorAt(1, base.darker(150));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(base.darker(200), 1.5));
    painter.setBrush(shade);
    painter.drawEllipse(rect.adjusted(1, 1, -1, -1));
    if (picture >= 2) {
        painter.setPen(QPen(QColor(240, 200, 60), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect.adjusted(12, 12, -12, -12));
    }
    painter.restore();
}

void CKorvexView::DrawFrames(QPainter& painter) const {
    painter.save();
    painter.setPen(QPen(FrameColour, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (int s : m_framed) {
        const QRect r = SquareRect(s).adjusted(2, 2, -2, -2);
        painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
    }
    painter.restore();
}

// The opponent's piece on its way, and the user's piece on the pointer.
void CKorvexView::DrawFloatingPieces(QPainter& painter) const {
    const QPointF hotSpot(PieceSize / 2, PieceSize / 2);
    if (m_animating) {
        const int picture = PieceImage((m_animCode & KingBit) ? OpponentKing : OpponentMan);
        DrawPicture(painter, picture, m_animCentre - hotSpot);
    }
    if (!m_dragging) return;
    const QPointF at = m_resting ? QPointF(SquareCentre(LastLanding())) : QPointF(m_dragPoint);
    DrawPicture(painter, DragPicture(), at - hotSpot);
}

void CKorvexView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBoard(painter);
    DrawLastMove(painter);
    DrawPieces(painter);
    DrawFrames(painter);
    DrawHint(painter);
    DrawFloatingPieces(painter);
}

void CKorvexView::RepaintBoard() {
    m_erased.clear();
    m_framed.clear();
    update();
}

void CKorvexView::EraseSquare(int s) {
    m_erased.insert(s);
    update(SquareRect(s));
}

void CKorvexView::DrawSquare(int s) {
    m_erased.erase(s);
    update(SquareRect(s));
}

void CKorvexView::FrameSquare(int s) {
    m_framed.insert(s);
    update(SquareRect(s));
}
