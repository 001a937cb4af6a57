// The marks drawn on the board's squares beneath the pieces: the coordinates along the board's
// edges, and where a lifted piece may go and which pieces must capture.
#include <QFont>
#include <QPainter>

#include "view/KorvexView.h"

namespace {
const QColor TargetColour(60, 200, 255);
const QColor CaptureColour(255, 120, 0);
}  // namespace

// The letters along the bottom row, the numbers along the left column, each in a corner of its
// cell that no piece covers, so the board and the window keep their size; they follow the board
// when it is turned round. Each takes the colour of the other kind of square.
void KorvexView::DrawCoordinates(QPainter& painter) const {
    if (!m_showCoordinates) return;
    const BoardGeometry geometry = Geometry();
    const int cell = geometry.Cell();
    QFont font = painter.font();
    font.setPixelSize(std::max(7, cell * 11 / 66));
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    const int pad = std::max(1, cell / 24);
    const QColor onLight(100, 100, 100), onDark = palette().color(QPalette::Base);
    const int bottomRow = m_flipped ? 0 : 7, leftColumn = m_flipped ? 7 : 0;
    for (int i = 0; i < 8; ++i) {
        const QRect file = geometry.CellRect(bottomRow, i).adjusted(pad, pad, -pad, -pad / 2);
        painter.setPen(SquareAtCell(bottomRow, i) == NoSquare ? onLight : onDark);
        painter.drawText(file, Qt::AlignRight | Qt::AlignBottom, QString(QChar('a' + i)));
        const QRect rank = geometry.CellRect(i, leftColumn).adjusted(pad, pad, -pad, -pad / 2);
        painter.setPen(SquareAtCell(i, leftColumn) == NoSquare ? onLight : onDark);
        painter.drawText(rank, Qt::AlignLeft | Qt::AlignBottom, QString(QChar('8' - i)));
    }
    painter.restore();
}

// A dot on each square the lifted piece may land on next; a ring round each piece that must
// capture.
void KorvexView::DrawTargets(QPainter& painter) {
    const BoardGeometry geometry = Geometry();
    const double k = geometry.Scale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5 * k));
    painter.setBrush(TargetColour);
    for (int s : TargetSquares())
        painter.drawEllipse(QPointF(geometry.SquareCentre(s)), 8 * k, 8 * k);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CaptureColour, 4 * k));
    for (int s : CapturingPieces()) {
        const QRectF piece = geometry.PieceRect(geometry.SquareRect(s));
        painter.drawEllipse(piece.adjusted(-3 * k, -3 * k, 3 * k, 3 * k));
    }
    painter.restore();
}
