#pragma once

// The standard 16-colour palette that the designs refer to by number.

#include <QColor>

namespace zorbly {

inline QColor paletteColor(int index) {
    static constexpr unsigned kRgb[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return QColor::fromRgb(kRgb[static_cast<unsigned>(index) & 15u]);
}

}  // namespace zorbly
