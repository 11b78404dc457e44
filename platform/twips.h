#pragma once

// Every layout constant of the window designs is in twips; the screen is
// addressed in pixels at 15 twips a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zorbly {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }
constexpr double pxF(double twips) { return twips / kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }
inline QPoint twipsPoint(int x, int y) { return QPoint(px(x), px(y)); }

// Places a window in the middle of the primary screen, as every window of
// the program is placed when it loads.
void centreOnScreen(QWidget* window);

}  // namespace zorbly
