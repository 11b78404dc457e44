#pragma once

// Fonts by the names the window designs use. The designs name faces that a
// Linux desktop does not have; each resolves to a metric-compatible face
// (Liberation) so that captions fit the sizes the designs give them.

#include <QFont>
#include <QString>

namespace zorbly {

enum class FontFace { Arial, ArialNarrow, TimesNewRoman, MsSansSerif };

// pointSize as the design gives it (8.25, 9.75, 12, 14.25 ...).
QFont designFont(FontFace face, double pointSize, bool bold = false);

}  // namespace zorbly
