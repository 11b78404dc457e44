/*
 * Builds fonts for the window designs and shrinks a label's font when its text overflows. Both
 * halves work in pixels: designFont sets a pixel size, and shrinkToFit lowers it step by step,
 * asking fits about each candidate. The label itself is changed only once, at the end.
 */
#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>
#include <algorithm>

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

namespace {

// The design fonts are sized in pixels; two points are 8/3 of a pixel.
constexpr int kMostShrink = 2;  // pixels

bool fits(const QLabel* label, const QFont& font) {
    const QFontMetricsF metrics(font, label);
    QString text = label->text();
    text.replace(u'\r', u'\n');
    const QRectF room = label->contentsRect();
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRectF needed = metrics.boundingRect(room, flags, text);
    // Ink below the baseline, from 0 to the full descent; it replaces the descent in the height,
    // so 30 high with descent 4 and no descenders needs 26.
    const double below =
        std::clamp(metrics.tightBoundingRect(text).bottom(), 0.0, metrics.descent());
    const double height = needed.height() - metrics.descent() + below;
    return needed.width() <= room.width() && height <= room.height();
}

}  // namespace

void shrinkToFit(QLabel* label) {
    QFont font = label->font();
    const int design = font.pixelSize();
    // Also leaves out a font sized in points, whose pixelSize is -1, and keeps the smallest result
    // at 1 pixel.
    if (design <= kMostShrink) return;
    // An 11 pixel font goes to 10, then 9, and stays at 9 even if the text still overflows.
    while (!fits(label, font) && font.pixelSize() > design - kMostShrink)
        font.setPixelSize(font.pixelSize() - 1);
    if (font.pixelSize() != design) label->setFont(font);
}

}  // namespace zorbly
