#include "platform/captioned_frame.h"

#include <QPainter>
#include <cmath>

namespace zorbly {
namespace {

// The caption starts this far in from the frame's left edge.
constexpr int kCaptionLeft = 8;
// Room between the broken line and the caption's first and last letters.
constexpr int kCaptionGap = 2;

// Undoes the sRGB encoding of a 0 to 255 channel, because luminance weights apply only to linear
// light.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) +
           0.0722 * channel(color.blue());
}

// Moves each channel from one colour to the other: t = 0 gives from, t = 1 gives to. Alpha is not
// carried over.
QColor mix(const QColor& from, const QColor& to, double t) {
    auto part = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(part(from.red(), to.red()), part(from.green(), to.green()),
                  part(from.blue(), to.blue()));
}

QColor etchShadow(const QColor& background) { return mix(background, Qt::black, 0.5); }
QColor etchLight(const QColor& background) { return mix(background, Qt::white, 0.75); }

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    // The order of the arguments does not matter. The 0.05 keeps black from dividing by zero;
    // black on white gives 1.05 / 0.05 = 21.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor greyedText(const QColor& text, const QColor& background) {
    // From halfway towards the text colour, then, where even the text colour
    // is too faint on this background, on towards black or white.
    constexpr int kSteps = 32;
    // Black on white starts at grey 128 (ratio about 3.9), passes 120 (about 4.4) and stops at 112
    // (about 4.9), the first to reach 4.5.
    for (int step = kSteps / 2; step <= kSteps; ++step) {
        const QColor candidate = mix(background, text, static_cast<double>(step) / kSteps);
        if (contrastRatio(candidate, background) >= kReadableContrast) return candidate;
    }
    // The ratios of black and white against one background multiply to 21, so the better one is at
    // least 4.58 and the search below succeeds by its last step.
    const QColor far = contrastRatio(Qt::black, background) > contrastRatio(Qt::white, background)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    for (int step = 1; step <= kSteps; ++step) {
        const QColor candidate = mix(text, far, static_cast<double>(step) / kSteps);
        if (contrastRatio(candidate, background) >= kReadableContrast) return candidate;
    }
    return far;
}

CaptionedFrame::CaptionedFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    // Readers hear the caption without the blank that one design ends it with.
    QString name = caption.trimmed();
    name.remove(QChar('&'));
    if (name != caption) setAccessibleName(name);
}

void CaptionedFrame::setBackground(const QColor& background) {
    background_ = background;
    update();
}

QColor CaptionedFrame::background() const {
    // An invalid colour means none was set. The Active group keeps the result the same when the
    // frame is disabled or its window loses focus.
    return background_.isValid() ? background_
                                 : palette().color(QPalette::Active, backgroundRole());
}

int CaptionedFrame::lineY() const { return title().isEmpty() ? 0 : fontMetrics().height() / 2; }

QColor CaptionedFrame::captionColor() const {
    // Read from the Active group even when disabled, so that greyedText starts from the
    // full-strength colour.
    const QColor text = palette().color(QPalette::Active, foregroundRole());
    if (isEnabled()) return text;
    return greyedText(text, background());
}

void CaptionedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ground = background();
    const int top = lineY();
    const int right = width() - 1;
    const int bottom = height() - 1;

    const QString caption = title();
    const int captionWidth =
        caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption) + 2 * kCaptionGap;
    const int breakLeft = kCaptionLeft - kCaptionGap;
    const int breakRight = breakLeft + captionWidth;

    // The etched box: a shadow line with a light line one pixel down and to
    // the right, both broken where the caption sits.
    auto box = [&](int offset, const QColor& color) {
        const int l = offset;
        const int t = top + offset;
        // One pixel short of the edge, so that the light box at offset 1 still fits inside the
        // widget.
        const int r = right - 1 + offset;
        const int b = bottom - 1 + offset;
        if (captionWidth > 0) {
            painter.fillRect(QRect(QPoint(l, t), QPoint(breakLeft - 1, t)), color);
            painter.fillRect(QRect(QPoint(breakRight, t), QPoint(r, t)), color);
        } else {
            painter.fillRect(QRect(QPoint(l, t), QPoint(r, t)), color);
        }
        painter.fillRect(QRect(QPoint(l, t), QPoint(l, b)), color);
        painter.fillRect(QRect(QPoint(r, t), QPoint(r, b)), color);
        painter.fillRect(QRect(QPoint(l, b), QPoint(r, b)), color);
    };
    // Light first: where the two boxes cross, the shadow must end up on top.
    box(1, etchLight(ground));
    box(0, etchShadow(ground));

    if (caption.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(captionColor());
    painter.drawText(QRect(kCaptionLeft, 0, captionWidth, fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption);
}

}  // namespace zorbly
