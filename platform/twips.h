#pragma once

// Every layout constant of the window designs is in twips; the screen is
// addressed in pixels at 15 twips a pixel.

#include <QMargins>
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

// Places a window, with its title bar and border, in the middle of the
// primary screen, as every window of the program is placed when it loads.
// A window not yet on screen has no frame to measure: it is placed with the
// frame of the last window that was, and placed again the moment its own
// frame is known, if that differs.
// On Wayland the compositor places windows, and this does nothing.
void centreOnScreen(QWidget* window);

// The top left corner of the frame that centres a window of inner size
// within screen, when the frame adds the given margins around it.
QPoint centredFramePosition(const QRect& screen, const QSize& inner, const QMargins& frame);

}  // namespace zorbly
