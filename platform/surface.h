#pragma once

// A drawing surface that keeps what was drawn on it: it repaints itself from
// its own image when uncovered, the way the game boards expect. The image is
// kept at the screen's device pixel ratio, so lines and discs stay sharp on a
// high-density screen. Coordinates are pixels or twips, as the design of the
// surface's owner gives them.
//
// Lines and shapes that the designs place as controls (the jar, the grid
// lines) are overlays: they are painted above the drawing and are not erased
// by clear().

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "platform/twips.h"

namespace zorbly {

class Surface : public QWidget {
    Q_OBJECT
public:
    enum class Unit { Pixels, Twips };

    explicit Surface(QWidget* parent, QColor background = Qt::white, Unit unit = Unit::Pixels);

    void setBackground(QColor colour);
    QColor background() const { return background_; }
    Unit unit() const { return unit_; }
    // For an owner that draws in the design's twips: set before anything is
    // drawn or overlaid, as what is there was given in the old unit.
    void setUnit(Unit unit) { unit_ = unit; }

    // Erases the drawing to the background colour (overlays stay).
    void clear();
    // A picture (an image or SVG file, a resource path such as ":/pictures/x.svg")
    // drawn into the rectangle; it becomes part of the drawing. An SVG picture
    // drawn on a plain background is kept rendered for the next window that
    // draws it (paintSvgPictureOver), unless it is one of many shown in turn,
    // which would only push the others out.
    enum class Keep { Rendering, Nothing };
    void drawPicture(const QRectF& rect, const QString& file, Keep keep = Keep::Rendering);
    void drawImage(const QRectF& rect, const QImage& image);

    // A filled box between two corners, as the box drawing of the designs.
    void fillBox(QPointF corner1, QPointF corner2, QColor fill);
    void line(QPointF from, QPointF to, QColor colour, double width = 1);
    // Shapes filled and outlined; the outline width is in pixels, centred on
    // the shape's edge.
    void rectangle(QPointF corner1, QPointF corner2, QColor fill, QColor outline,
                   double outlineWidth = 1);
    void circle(QPointF centre, double radius, QColor fill, QColor outline,
                double outlineWidth = 1);
    void ellipse(QPointF centre, double radiusX, double radiusY, QColor fill, QColor outline,
                 double outlineWidth = 1);
    void polygon(const QPolygonF& points, QColor fill, QColor outline, double outlineWidth = 1);
    void text(QPointF topLeft, const QString& text, const QFont& font, QColor colour);

    // Plain copy of a block of the drawing to another place (both in pixels).
    void blockCopy(const QRect& source, QPoint destination);

    // Overlay lines and circles, drawn above the drawing in the owner's unit.
    // A circle's outline (its width in pixels) lies inside its radius, as the
    // border of a shape control does.
    void addOverlayLine(QLineF line, QColor colour, double width);
    void addOverlayCircle(QPointF centre, double radius, QColor fill, QColor outline,
                          double outlineWidth);
    void clearOverlay() {
        overlay_.clear();
        update();
    }

    // The drawing as it would show, overlays included, at one image pixel per
    // logical pixel: what tests read back.
    QImage snapshot() const;
    QColor pixelAt(int x, int y) const { return snapshot().pixelColor(x, y); }

    // Converts the owner's unit into pixels.
    double toPx(double v) const { return unit_ == Unit::Twips ? v / kTwipsPerPixel : v; }
    QPointF toPx(QPointF p) const { return {toPx(p.x()), toPx(p.y())}; }
    QRectF toPx(const QRectF& r) const { return {toPx(r.topLeft()), toPx(r.bottomRight())}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct OverlayShape {
        bool circle;
        QLineF line;  // a circle keeps its centre in p1 and a point on it in p2
        QColor colour;
        double width;
        QColor fill;
    };
    void ensureImage();
    // The image, to draw on.
    QImage& drawing();
    void updateAround(const QRectF& area, double margin);
    void paintOverlay(QPainter& painter) const;

    QColor background_;
    Unit unit_;
    QImage image_;
    // The image holds its background alone: made or cleared, and nothing
    // drawn on it since.
    bool plain_ = true;
    std::vector<OverlayShape> overlay_;
};

}  // namespace zorbly
