#pragma once

// The line a grid game shows over a winning row. It lies above everything on
// the board, also above pieces that are widgets of their own, so it is a
// see-through widget over the whole window that lets every press pass to the
// window below. Its end points are twips, as the game reads them from its
// grid lines.

#include <QColor>
#include <QLineF>
#include <QWidget>

namespace zorbly {

class WinLine final : public QWidget {
public:
    WinLine(QWidget* parent, QColor colour, double widthPixels);

    // Moves the line to its place and shows it at once, above every sibling.
    void showLine(QLineF twips);
    QLineF line() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    double width_;
    QLineF line_;
};

}  // namespace zorbly
