#pragma once

// Fonts by the names the window designs use. The designs name faces that a
// Linux desktop does not have; each resolves to a metric-compatible face
// (Liberation) so that captions fit the sizes the designs give them.

#include <QFont>
#include <QString>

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

}  // namespace zorbly
