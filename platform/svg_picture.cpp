/*
 * Renders SVG pictures into a rectangle, through a function for other painters and a widget that
 * calls it with its whole area.
 */
#include "platform/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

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
    paintSvgPicture(painter, picture_, QRectF(rect()));
}

}  // namespace zorbly
