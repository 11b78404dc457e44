#pragma once

// The lines of a board grid as the window designs place them, in twips:
// Line1(0..columns) the vertical lines, Line2(0..rows) the horizontal ones,
// evenly spaced. Cell (row r, column c) is the box between Line1(c - 1) and
// Line1(c) and between Line2(r - 1) and Line2(r). Every board position a
// window uses (the hit test of a press, where a piece goes, the ends of a win
// line) is read from these lines.

#include <QColor>
#include <QPointF>
#include <QString>
#include <functional>

#include "shell/board_cursor.h"

namespace zorbly {

class Surface;

class GridLines {
public:
    GridLines(int left, int top, int cellWidth, int cellHeight, int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    // Line1(index).X1 and Line2(index).Y1; the lines are straight, so X2 and
    // Y2 are the same.
    int x(int index) const;
    int y(int index) const;

    // Whether a point lies on the grid, its outer lines included.
    bool containsX(double x) const { return x >= this->x(0) && x <= this->x(columns_); }
    bool containsY(double y) const { return y >= this->y(0) && y <= this->y(rows_); }
    bool contains(double x, double y) const { return containsX(x) && containsY(y); }
    // The column (row) of a point on the grid: the largest c with x beyond
    // Line1(c - 1). A point exactly on an inner line belongs to the cell left
    // of (above) it, one on the left (top) outer line to the first column
    // (row).
    int columnAt(double x) const;
    int rowAt(double y) const;
    // The middle of a cell, twips.
    QPointF cellCentre(int column, int row) const;

    // Draws the lines above the window's drawing: they are controls in the
    // designs, so a clear of the drawing leaves them standing.
    void addTo(Surface& surface, QColor colour, double widthPixels) const;

    // The cells as a board's keyboard cursor takes them, in reading order
    // (index 0 is row 1, column 1, at the top left): each the box between
    // its lines, called what name(column, row) says. A key on a cell is a
    // press in its middle, handed to press in twips, so that it takes the
    // press's own path. The caller adds when the keys act (active).
    BoardCells cursorCells(std::function<QString(int column, int row)> name,
                           std::function<void(QPointF)> press) const;

private:
    int left_, top_, cellWidth_, cellHeight_, columns_, rows_;
};

}  // namespace zorbly
