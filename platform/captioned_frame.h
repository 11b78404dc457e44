#pragma once

// The frames of the window designs: an etched box whose caption sits on its
// top edge, breaking the line. The controls inside are placed from the
// frame's outer corner, as the designs measure them, so the first row of a
// frame sits clear below the line and its caption.
//
// Disabled (during the computer's turn, in two-player mode) the caption is
// greyed but keeps enough contrast to be read on whatever background the
// window has.

#include <QColor>
#include <QGroupBox>

namespace zorbly {

class CaptionedFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionedFrame(const QString& caption, QWidget* parent = nullptr);

    // The colour the frame stands on, for a window that paints its own
    // background instead of setting it in its palette; until it is set, the
    // palette's.
    void setBackground(const QColor& background);

    // Where the box's top edge runs, in pixels from the frame's top: through
    // the middle of the caption.
    int lineY() const;
    // The caption's colour as drawn now, enabled or disabled.
    QColor captionColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background() const;

    QColor background_;
};

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a disabled caption keeps against its background: what
// ordinary text needs to be read comfortably.
inline constexpr double kReadableContrast = 4.5;

// The greyed form of text on background: halfway between the two where that
// is readable, otherwise as near halfway as still reaches kReadableContrast.
QColor greyedText(const QColor& text, const QColor& background);

}  // namespace zorbly
