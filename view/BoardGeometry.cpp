/*
 * Maps board squares to widget pixels and back: the cell is an eighth of the widget's smaller
 * side, at least one pixel, and the 8×8 board is centred in the widget. Rows and columns both pass
 * through ScreenIndex on the way in and out. Pieces scale from NominalPiece within NominalCell.
 */
#include "view/BoardGeometry.h"

#include <algorithm>

#include "rules/Board.h"

namespace {
constexpr int NominalPiece = 50;
}

// An 830×650 widget gives a cell of 81, a board of 648 and an origin of (91, 1).
BoardGeometry::BoardGeometry(QSize widget, bool flipped)
    : m_cell(std::max(1, std::min(widget.width(), widget.height()) / 8)), m_flipped(flipped) {
    m_origin = QPoint((widget.width() - 8 * m_cell) / 2, (widget.height() - 8 * m_cell) / 2);
}

QRect BoardGeometry::CellRect(int row, int column) const {
    return QRect(m_origin.x() + ScreenIndex(column) * m_cell,
                 m_origin.y() + ScreenIndex(row) * m_cell, m_cell, m_cell);
}

QRect BoardGeometry::SquareRect(int s) const {
    return CellRect(RowOf(s), ColumnOf(s));
}

QPoint BoardGeometry::SquareCentre(int s) const {
    const QRect r = SquareRect(s);
    return r.topLeft() + QPoint(m_cell / 2, m_cell / 2);
}

bool BoardGeometry::CellAt(QPoint point, int& row, int& column) const {
    const QPoint p = point - m_origin;
    // Points in the margin around the board give false, which SquareAt turns into NoSquare.
    if (p.x() < 0 || p.y() < 0 || p.x() >= 8 * m_cell || p.y() >= 8 * m_cell) return false;
    row = ScreenIndex(p.y() / m_cell);
    column = ScreenIndex(p.x() / m_cell);
    return true;
}

int BoardGeometry::SquareAt(QPoint point) const {
    int row = 0, column = 0;
    if (!CellAt(point, row, column)) return NoSquare;
    return SquareAtCell(row, column);
}

int BoardGeometry::PieceSize() const {
    return (m_cell * NominalPiece + NominalCell / 2) / NominalCell;
}

QRect BoardGeometry::PieceRect(const QRect& cell) const {
    const int size = PieceSize();
    // The margin centres the piece; an odd leftover pixel falls to the right and bottom.
    const int margin = (m_cell - size) / 2;
    return QRect(cell.topLeft() + QPoint(margin, margin), QSize(size, size));
}
