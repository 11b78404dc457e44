#include "platform/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/pictures.h"

namespace zorbly {

void paintSvgPicture(QPainter& painter, QSvgRenderer* picture, const QRectF& target) {
    if (picture == nullptr) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    picture->render(&painter, target);
    painter.restore();
}

SvgPictureWidget::SvgPictureWidget(QWidget* parent, QSvgRenderer* picture)
    : QWidget(parent), picture_(picture) {}

// The old renderer is not deleted: the widget does not own it. Null leaves the widget blank.
void SvgPictureWidget::setPicture(QSvgRenderer* picture) {
    picture_ = picture;
    update();
}

void SvgPictureWidget::paintEvent(QPaintEvent*) {
    if (picture_ == nullptr) return;
    QPainter painter(this);
    const QRectF target(rect());
    // Over a plain background, as a ball or a suit mostly is, the rendering
    // is kept for the next paint and the next window.
    if (const std::optional<QRgb> backdrop = uniformColourBeneath(painter, target)) {
        paintSvgPictureOver(painter, picture_, target, *backdrop);
    } else {
        paintSvgPicture(painter, picture_, target);
    }
}

}  // namespace zorbly
