// The one mapping between the board's squares and the window's pixels, used by the drawing and
// the mouse alike: the largest square board that fits the window, centred, in whole pixels per
// square (no seams between squares at any size); turned round when flipped.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class BoardGeometry {
  public:
    // The size the board was drawn for at first and its pictures were made for.
    static constexpr int NominalCell = 66;

    BoardGeometry(QSize widget, bool flipped);

    int Cell() const { return m_cell; }
    // How much larger than nominal everything drawn at a fixed size in pixels is.
    double Scale() const { return m_cell / double(NominalCell); }
    bool Flipped() const { return m_flipped; }
    QRect BoardRect() const { return QRect(m_origin, QSize(8 * m_cell, 8 * m_cell)); }
    // The cell of the board's row and column (row 0 the top row, as the squares count), where it
    // shows on the screen.
    QRect CellRect(int row, int column) const;
    QRect SquareRect(int s) const;
    QPoint SquareCentre(int s) const;
    // The square under point; NoSquare on a light cell, outside the board and on its right and
    // bottom edges (QRect::contains leaves them out, as the board expects).
    int SquareAt(QPoint point) const;
    // Where the picture of a piece on a cell of rect goes: centred, 50/66 of the cell.
    QRect PieceRect(const QRect& cell) const;
    int PieceSize() const;
    // The cell a screen position belongs to, as (row, column) of the board; false outside.
    bool CellAt(QPoint point, int& row, int& column) const;

  private:
    int ScreenIndex(int index) const { return m_flipped ? 7 - index : index; }

    int m_cell;
    QPoint m_origin;
    bool m_flipped;
};
