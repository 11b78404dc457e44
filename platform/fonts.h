#pragma once

// Fonts by the names the window designs use. The designs name faces that a
// Linux desktop does not have; each resolves to a metric-compatible face
// (Liberation) so that captions fit the sizes the designs give them.

#include <QFont>
#include <QString>
#include <future>
#include <thread>

class QLabel;

namespace zorbly {

enum class FontFace { Arial, ArialNarrow, TimesNewRoman, MsSansSerif };

// pointSize as the design gives it (8.25, 9.75, 12, 14.25 ...).
QFont designFont(FontFace face, double pointSize, bool bold = false);

// For the few labels whose translated text no good shorter word fits: the
// label's font shrinks a pixel at a time, by two points at most, until
// its text fits the label (its letters' height: a line without descenders
// needs no room below the baseline). A text that fits keeps the design's
// font, so English never changes; the label's place and size never do.
void shrinkToFit(QLabel* label);

// Reading the desktop's fonts is the longest single step of a start, and the
// first text painted waits for it. These two read them on threads of their
// own while the main thread connects to the display and makes the first
// window, which is mostly waiting on the display server:
//   - configureFontsAhead, before the application exists, reads fontconfig's
//     configuration and caches (the larger part);
//   - listFontsAhead, once it exists, fills Qt's list from them.
// The painting thread then finds the list filled, or waits on the font
// database's own lock until it is. The list's thread must be ended before the
// application is destroyed: keep it in a variable declared after it.
std::shared_future<void> configureFontsAhead();
std::jthread listFontsAhead(std::shared_future<void> configured);

}  // namespace zorbly
