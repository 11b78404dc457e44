#include "platform/fonts.h"

#include <QStringList>

namespace zorbly {

QFont designFont(FontFace face, double pointSize, bool bold) {
    QFont font;
    switch (face) {
        case FontFace::Arial:
            font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                         QStringLiteral("DejaVu Sans")});
            break;
        case FontFace::ArialNarrow:
            font.setFamilies(QStringList{QStringLiteral("Liberation Sans Narrow"),
                                         QStringLiteral("Arial Narrow"),
                                         QStringLiteral("Liberation Sans")});
            break;
        case FontFace::TimesNewRoman:
            font.setFamilies(QStringList{QStringLiteral("Liberation Serif"),
                                         QStringLiteral("Times New Roman"),
                                         QStringLiteral("DejaVu Serif")});
            break;
        case FontFace::MsSansSerif:
            font.setFamilies(
                QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
            break;
    }
    // The designs size fonts for 96 dots per inch, where one point is 4/3 of a
    // pixel. Pixel sizes keep captions inside their twips boxes whatever DPI
    // the desktop reports.
    font.setPixelSize(static_cast<int>(pointSize * 4.0 / 3.0 + 0.5));
    font.setBold(bold);
    return font;
}

}  // namespace zorbly
