#include "platform/focus_mark.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace zorbly {
namespace {

void drawMark(QPainter* painter, QRectF outer) {
    const qreal band = kFocusBand;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    outer.adjust(band / 2, band / 2, -band / 2, -band / 2);
    painter->setPen(QPen(Qt::white, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(outer);
    painter->setPen(QPen(Qt::black, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(outer.adjusted(band, band, -band, -band));
    painter->restore();
}

// Around the whole control, where the style would put a thin line around
// its caption only, or (on buttons) a tinted edge.
class FocusMarkStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Around the caption the style marks (an option button's, beside
        // its circle), widened to the two bands, inside the control.
        const int band = 2 * kFocusBand;
        QRect around = option->rect.adjusted(-band, -band, band, band);
        if (widget != nullptr) around &= widget->rect();
        drawMark(painter, around);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            drawMark(painter, option->rect);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton && (option->state & State_HasFocus))
            drawMark(painter, option->rect);
    }
};

}  // namespace

void useFocusMark() {
    if (dynamic_cast<FocusMarkStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new FocusMarkStyle);
}

}  // namespace zorbly
