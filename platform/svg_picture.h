#pragma once

// SVG pictures drawn to fill a rectangle: the function for widgets that paint
// more around a picture, and a widget that is nothing but its picture (a ball,
// a suit). The pictures themselves are shared (sharedSvgPicture); a widget
// only points at one, and where it lies over a plain background its
// rendering is kept as paintSvgPictureOver keeps one.

#include <QRectF>
#include <QWidget>

class QPainter;
class QSvgRenderer;

namespace zorbly {

// Renders the picture, smoothed, into target; nothing for a null picture.
void paintSvgPicture(QPainter& painter, QSvgRenderer* picture, const QRectF& target);

class SvgPictureWidget : public QWidget {
public:
    explicit SvgPictureWidget(QWidget* parent, QSvgRenderer* picture = nullptr);

    QSvgRenderer* picture() const { return picture_; }
    // Shows at the next paint.
    void setPicture(QSvgRenderer* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* picture_;
};

}  // namespace zorbly
