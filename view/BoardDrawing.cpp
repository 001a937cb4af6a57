// Painting the board and its pieces. Where each square shows is BoardGeometry's alone.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "view/KorvexView.h"

namespace {
const QColor DarkColour(100, 100, 100);
const QColor FrameColour(0, 0, 255);
}  // namespace

BoardGeometry KorvexView::Geometry() const {
    return BoardGeometry(size(), m_flipped);
}

QRect KorvexView::SquareRect(int s) const {
    return Geometry().SquareRect(s);
}

int KorvexView::SquareAt(QPoint point) const {
    return Geometry().SquareAt(point);
}

QPoint KorvexView::SquareCentre(int s) const {
    return Geometry().SquareCentre(s);
}

QSize KorvexView::sizeHint() const {
    return QSize(8 * BoardGeometry::NominalCell, 8 * BoardGeometry::NominalCell);
}

QSize KorvexView::minimumSizeHint() const {
    // Below this the pieces and the coordinates stop being readable.
    return QSize(8 * MinimumCell, 8 * MinimumCell);
}

// Pictures 0 to 3: red man, green man, red king, green king. While arranging, the codes stand for
// the colours themselves.
int KorvexView::PieceImage(int code) const {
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

void KorvexView::DrawBoard(QPainter& painter) const {
    const BoardGeometry geometry = Geometry();
    // Round the board, the window's own colour; the light squares show the desktop's window
    // colour, as every other window does.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(geometry.BoardRect(), palette().color(QPalette::Base));
    for (int s = 0; s < NumSquares; ++s) painter.fillRect(geometry.SquareRect(s), DarkColour);
}

void KorvexView::DrawPieces(QPainter& painter) const {
    const BoardGeometry geometry = Geometry();
    for (int s = 0; s < NumSquares; ++s) {
        const int picture = PieceImage(Position()[s]);
        if (picture < 0 || m_erased.count(s)) continue;
        DrawPicture(painter, picture, geometry.PieceRect(geometry.SquareRect(s)));
    }
}

void KorvexView::DrawPicture(QPainter& painter, int picture, QRectF target) const {
    // The device's own ratio, or the scale of the surface the window is rendered into (a grab or
    // render into a dense pixmap paints through the window, whose ratio may be 1).
    const qreal ratio =
        std::max(painter.device()->devicePixelRatioF(), painter.deviceTransform().m11());
    const QPixmap pixmap = m_pictures.Picture(picture, target.size().toSize(), ratio);
    if (pixmap.isNull()) {
        DrawDisc(painter, picture, target);
        return;
    }
    painter.drawPixmap(target.topLeft(), pixmap);
}

// Stands in for a missing picture: a shaded disc, kings with a gold ring.
void KorvexView::DrawDisc(QPainter& painter, int picture, QRectF rect) const {
    const bool red = picture % 2 == 0;
    const QColor base = red ? QColor(200, 40, 40) : QColor(40, 150, 60);
    const double scale = rect.width() / 50.0;
    QRadialGradient shade(rect.center() - QPointF(8, 8) * scale, rect.width() * 0.7);
    shade.setColorAt(0, base.lighter(150));
    shade.setColorAt(1, base.darker(150));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(base.darker(200), 1.5 * scale));
    painter.setBrush(shade);
    painter.drawEllipse(rect.adjusted(scale, scale, -scale, -scale));
    if (picture >= 2) {
        const double inset = 12 * scale;
        painter.setPen(QPen(QColor(240, 200, 60), 3 * scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

void KorvexView::DrawFrames(QPainter& painter) const {
    const BoardGeometry geometry = Geometry();
    const int pen = std::max(2, static_cast<int>(5 * geometry.Scale() + 0.5));
    const int inset = pen / 2;
    painter.save();
    painter.setPen(QPen(FrameColour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (int s : m_framed) {
        const QRect r = geometry.SquareRect(s).adjusted(inset, inset, -inset, -inset);
        painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
    }
    painter.restore();
}

// The opponent's piece on its way, and the user's piece on the pointer.
void KorvexView::DrawFloatingPieces(QPainter& painter) const {
    const BoardGeometry geometry = Geometry();
    const int size = geometry.PieceSize();
    const auto around = [size](QPointF centre) {
        return QRectF(centre - QPointF(size / 2, size / 2), QSizeF(size, size));
    };
    if (IsAnimating()) {
        const int code = m_moveAnimation.Code();
        const int picture = PieceImage((code & KingBit) ? OpponentKing : OpponentMan);
        const QPointF centre =
            m_moveAnimation.Centre([this](int s) { return QPointF(SquareCentre(s)); });
        DrawPicture(painter, picture, around(centre));
    }
    if (!m_entry.Active()) return;
    const QPointF at =
        m_entry.Resting() ? QPointF(SquareCentre(m_entry.LastLanding())) : QPointF(m_dragPoint);
    DrawPicture(painter, DragPicture(), around(at));
}

void KorvexView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBoard(painter);
    DrawLastMove(painter);
    DrawCoordinates(painter);
    DrawTargets(painter);
    DrawPieces(painter);
    DrawFrames(painter);
    DrawHint(painter);
    DrawFloatingPieces(painter);
}

void KorvexView::RepaintBoard() {
    m_erased.clear();
    m_framed.clear();
    update();
}

void KorvexView::EraseSquare(int s) {
    m_erased.insert(s);
    update(SquareRect(s));
}

void KorvexView::DrawSquare(int s) {
    m_erased.erase(s);
    update(SquareRect(s));
}

void KorvexView::FrameSquare(int s) {
    m_framed.insert(s);
    update(SquareRect(s));
}
