/*
 * Computes where a board's lines and cells lie, in twips, from a corner, a cell size and cell
 * counts fixed at construction. Lines are numbered from 0 and cells from 1, so column c lies
 * between lines c - 1 and c. Hit tests, drawing, cell centres and the keyboard cursor's cells all
 * start from x() and y(), so they agree with one another.
 */
#include "shell/grid_lines.h"

#include <QLineF>
#include <cstdlib>
#include <utility>

#include "platform/surface.h"
#include "platform/twips.h"

namespace zorbly {

GridLines::GridLines(int left, int top, int cellWidth, int cellHeight, int columns, int rows)
    : left_(left),
      top_(top),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      columns_(columns),
      rows_(rows) {}

// A line beyond the grid is a fault in the caller's arithmetic, not a place.
int GridLines::x(int index) const {
    // An index equal to columns_ is valid, since n columns have n + 1 lines.
    if (index < 0 || index > columns_) std::abort();
    return left_ + index * cellWidth_;
}

int GridLines::y(int index) const {
    if (index < 0 || index > rows_) std::abort();
    return top_ + index * cellHeight_;
}

int GridLines::columnAt(double x) const {
    for (int c = columns_; c >= 1; --c)
        if (x > this->x(c - 1)) return c;
    return 1;
}

int GridLines::rowAt(double y) const {
    for (int r = rows_; r >= 1; --r)
        if (y > this->y(r - 1)) return r;
    return 1;
}

QPointF GridLines::cellCentre(int column, int row) const {
    return {x(0) + (column - 0.5) * cellWidth_, y(0) + (row - 0.5) * cellHeight_};
}

void GridLines::addTo(Surface& surface, QColor colour, double widthPixels) const {
    const bool twips = surface.unit() == Surface::Unit::Twips;
    auto point = [twips](double xTwips, double yTwips) {
        return twips ? QPointF(xTwips, yTwips) : QPointF(pxF(xTwips), pxF(yTwips));
    };
    for (int c = 0; c <= columns_; ++c)
        surface.addOverlayLine(QLineF(point(x(c), y(0)), point(x(c), y(rows_))), colour,
                               widthPixels);
    for (int r = 0; r <= rows_; ++r)
        surface.addOverlayLine(QLineF(point(x(0), y(r)), point(x(columns_), y(r))), colour,
                               widthPixels);
}

BoardCells GridLines::cursorCells(std::function<QString(int column, int row)> name,
                                  std::function<void(QPointF)> press) const {
    // The closures hold this copy, so they do not depend on the lifetime of the object that made
    // them.
    const GridLines grid = *this;
    BoardCells cells;
    cells.count = [grid] { return grid.columns_ * grid.rows_; };
    cells.rect = [grid](int i) {
        // With 3 columns, index 7 gives column 2 (7 % 3 + 1) and row 3 (7 / 3 + 1).
        const int column = i % grid.columns_ + 1;
        const int row = i / grid.columns_ + 1;
        return twipsRect(grid.x(column - 1), grid.y(row - 1), grid.cellWidth_, grid.cellHeight_);
    };
    cells.name = [grid, name = std::move(name)](int i) {
        return name(i % grid.columns_ + 1, i / grid.columns_ + 1);
    };
    cells.activate = [grid, press = std::move(press)](int i) {
        press(grid.cellCentre(i % grid.columns_ + 1, i / grid.columns_ + 1));
    };
    cells.columns = columns_;
    return cells;
}

}  // namespace zorbly
