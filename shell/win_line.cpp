/*
 * Keeps the end points in twips and divides them by kTwipsPerPixel only when painting, while the
 * pen's width is in pixels already.
 */
#include "shell/win_line.h"

#include <QPainter>

#include "platform/twips.h"

namespace zorbly {

WinLine::WinLine(QWidget* parent, QColor colour, double widthPixels)
    : QWidget(parent), colour_(colour), width_(widthPixels) {
    setObjectName("linWin");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Taken once: nothing in this class follows a later resize of the parent.
    setGeometry(parent->rect());
    hide();
}

void WinLine::showLine(QLineF twips) {
    line_ = twips;
    raise();
    show();
    repaint();
}

void WinLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(line_.p1() / kTwipsPerPixel, line_.p2() / kTwipsPerPixel));
}

}  // namespace zorbly
