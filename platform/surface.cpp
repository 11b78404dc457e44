#include "platform/surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/pictures.h"

namespace zorbly {
namespace {

// The memory of the images of surfaces that are gone, for the next ones:
// memory the program hands back to the system after a window comes back to
// it cleared, page by page, on first touch, which at scale 2 is most of what
// opening a board costs. About one window's boards are kept, at the
// ordinary density and as much per device pixel at a higher one; a buffer
// is taken for any image it holds, so the next game's boards fit in the
// last one's.
constexpr std::size_t kKeptBytesAtOne = 1536 * 1024;

struct KeptBuffers {
    std::mutex lock;
    std::multimap<std::size_t, void*> free;  // by size
    std::size_t bytes = 0;
    std::size_t bound = kKeptBytesAtOne;
};

KeptBuffers& keptBuffers() {
    // Never destroyed: the last images may go after any static object.
    static auto* kept = new KeptBuffers;
    return *kept;
}

struct Buffer {
    void* memory;
    std::size_t size;
};

void giveBack(void* info) {
    auto* buffer = static_cast<Buffer*>(info);
    KeptBuffers& kept = keptBuffers();
    {
        const std::lock_guard<std::mutex> hold(kept.lock);
        if (buffer->size <= kept.bound) {
            kept.free.emplace(buffer->size, buffer->memory);
            kept.bytes += buffer->size;
            // The largest go first: they are the fewest to fit anything else.
            while (kept.bytes > kept.bound) {
                const auto largest = std::prev(kept.free.end());
                kept.bytes -= largest->first;
                std::free(largest->second);
                kept.free.erase(largest);
            }
            buffer->memory = nullptr;
        }
    }
    std::free(buffer->memory);
    delete buffer;
}

// A surface's image of size, on kept memory where some is large enough.
QImage surfaceImage(QSize size, qreal dpr) {
    const auto stride = static_cast<qsizetype>(size.width()) * 4;
    const std::size_t needed = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height());
    auto* buffer = new Buffer{nullptr, needed};
    KeptBuffers& kept = keptBuffers();
    {
        const std::lock_guard<std::mutex> hold(kept.lock);
        kept.bound = std::max(kept.bound, static_cast<std::size_t>(kKeptBytesAtOne * dpr * dpr));
        if (const auto fit = kept.free.lower_bound(needed); fit != kept.free.end()) {
            buffer->memory = fit->second;
            buffer->size = fit->first;
            kept.bytes -= fit->first;
            kept.free.erase(fit);
        }
    }
    if (buffer->memory == nullptr) buffer->memory = std::malloc(needed);
    if (buffer->memory == nullptr) {
        delete buffer;
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        return image;
    }
    QImage image(static_cast<uchar*>(buffer->memory), size.width(), size.height(), stride,
                 QImage::Format_RGB32, giveBack, buffer);
    image.setDevicePixelRatio(dpr);
    return image;
}

}  // namespace

Surface::Surface(QWidget* parent, QColor background, Unit unit)
    : QWidget(parent), background_(background), unit_(unit) {
    // Qt then skips erasing the widget before a paint; paintEvent() must therefore cover the whole
    // exposed area, which the opaque RGB32 image does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The background is part of the image's own pixels, so a new colour can only be shown by wiping
// the drawing.
void Surface::setBackground(QColor colour) {
    background_ = colour;
    clear();
}

void Surface::ensureImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize wanted = size() * dpr;
    if (!image_.isNull() && image_.size() == wanted && image_.devicePixelRatio() == dpr) return;
    QImage next = surfaceImage(wanted.expandedTo(QSize(1, 1)), dpr);
    next.fill(background_);
    if (image_.isNull()) {
        plain_ = true;
    } else {
        QPainter painter(&next);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = std::move(next);
}

QImage& Surface::drawing() {
    ensureImage();
    plain_ = false;
    return image_;
}

void Surface::resizeEvent(QResizeEvent*) { ensureImage(); }

void Surface::clear() {
    ensureImage();
    image_.fill(background_);
    plain_ = true;
    update();
}

void Surface::drawPicture(const QRectF& rect, const QString& file, Keep keep) {
    ensureImage();
    // A surface with nothing drawn on it yet, as a board is when its window
    // opens, has its background everywhere, which needs no looking at.
    const std::optional<QRgb> plain =
        plain_ ? std::optional<QRgb>(image_.pixel(0, 0)) : std::nullopt;
    QPainter painter(&drawing());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target = toPx(rect);
    if (file.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgRenderer* picture = sharedSvgPicture(file);
        // Drawn on a plain background, as a window's pictures are when it
        // opens, the rendering can be kept for the next window.
        std::optional<QRgb> backdrop;
        if (keep == Keep::Rendering) backdrop = plain ? plain : uniformColourBeneath(painter, target);
        if (backdrop) {
            paintSvgPictureOver(painter, picture, target, *backdrop);
        } else if (picture != nullptr) {
            picture->render(&painter, target);
        }
    } else {
        painter.drawImage(target, QImage(file));
    }
    update();
}

void Surface::drawImage(const QRectF& rect, const QImage& picture) {
    QPainter painter(&drawing());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(toPx(rect), picture);
    update();
}

void Surface::fillBox(QPointF corner1, QPointF corner2, QColor fill) {
    QPainter painter(&drawing());
    const QRectF box = QRectF(toPx(corner1), toPx(corner2)).normalized();
    painter.fillRect(box, fill);
    updateAround(box, 0);
}

void Surface::line(QPointF from, QPointF to, QColor colour, double width) {
    QPainter painter(&drawing());
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(toPx(from), toPx(to));
    updateAround(QRectF(toPx(from), toPx(to)).normalized(), width);
}

void Surface::rectangle(QPointF corner1, QPointF corner2, QColor fill, QColor outline,
                        double outlineWidth) {
    QPainter painter(&drawing());
    // Upright edges on whole pixels stay crisp without antialiasing.
    const QRectF box = QRectF(toPx(corner1), toPx(corner2)).normalized();
    const QRectF pixels(QPointF(qRound(box.left()), qRound(box.top())),
                        QPointF(qRound(box.right()), qRound(box.bottom())));
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawRect(pixels);
    updateAround(pixels, outlineWidth);
}

void Surface::circle(QPointF centre, double radius, QColor fill, QColor outline,
                     double outlineWidth) {
    ellipse(centre, radius, radius, fill, outline, outlineWidth);
}

void Surface::ellipse(QPointF centre, double radiusX, double radiusY, QColor fill, QColor outline,
                      double outlineWidth) {
    QPainter painter(&drawing());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, outlineWidth));
    painter.setBrush(fill);
    const QPointF at = toPx(centre);
    const QPointF radius(toPx(radiusX), toPx(radiusY));
    painter.drawEllipse(at, radius.x(), radius.y());
    updateAround(QRectF(at - radius, at + radius), outlineWidth);
}

void Surface::polygon(const QPolygonF& points, QColor fill, QColor outline, double outlineWidth) {
    QImage& image = drawing();
    QPolygonF mapped;
    mapped.reserve(points.size());
    for (const QPointF& p : points) mapped << toPx(p);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, outlineWidth));
    painter.setBrush(fill);
    painter.drawPolygon(mapped);
    updateAround(mapped.boundingRect(), outlineWidth);
}

void Surface::text(QPointF topLeft, const QString& string, const QFont& font, QColor colour) {
    QPainter painter(&drawing());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    const QPointF at = toPx(topLeft);
    painter.drawText(QRectF(at, QSizeF(width() - at.x(), height() - at.y())),
                     Qt::AlignLeft | Qt::AlignTop, string);
    update();
}

void Surface::blockCopy(const QRect& source, QPoint destination) {
    drawing();
    const qreal dpr = image_.devicePixelRatio();
    const QRect from(QPointF(source.topLeft()).toPoint() * dpr, source.size() * dpr);
    const QImage block = image_.copy(from);
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(destination), block);
    // A copy never changes its source: only the destination needs painting.
    update(QRect(destination, source.size()));
}

void Surface::updateAround(const QRectF& area, double margin) {
    // Antialiased edges reach a pixel beyond the exact shape.
    update(area.adjusted(-margin - 1, -margin - 1, margin + 1, margin + 1).toAlignedRect());
}

void Surface::addOverlayLine(QLineF overlayLine, QColor colour, double width) {
    // Overlay positions are stored in the owner's unit and converted at each paint, while the
    // width is already in pixels.
    overlay_.push_back({false, overlayLine, colour, width, QColor()});
    update();
}

void Surface::addOverlayCircle(QPointF centre, double radius, QColor fill, QColor outline,
                               double outlineWidth) {
    overlay_.push_back(
        {true, QLineF(centre, centre + QPointF(radius, 0)), outline, outlineWidth, fill});
    update();
}

void Surface::paintOverlay(QPainter& painter) const {
    for (const OverlayShape& shape : overlay_) {
        // Converting both ends also converts a circle's radius, which is the length of the line:
        // 300 twips become 20 pixels.
        const QLineF at(toPx(shape.line.p1()), toPx(shape.line.p2()));
        if (!shape.circle) {
            painter.setPen(QPen(shape.colour, shape.width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(at);
            continue;
        }
        // Antialiasing and the brush are set for this circle alone; without save and restore they
        // would carry over to the lines painted after it.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(shape.colour, shape.width));
        painter.setBrush(shape.fill);
        // The pen straddles the ellipse, so half its width is taken off: radius 20 with a 4 pixel
        // outline draws at 18, and the stroke covers 16 to 20.
        const double radius = at.length() - shape.width / 2;
        painter.drawEllipse(at.p1(), radius, radius);
        painter.restore();
    }
}

void Surface::paintEvent(QPaintEvent* event) {
    // A move to a screen with another pixel ratio need not resize the widget, so the image is
    // checked here too.
    ensureImage();
    QPainter painter(this);
    // The target is in logical pixels and the source in image pixels: at ratio 2, a 20x20 area at
    // (10, 10) is read from 40x40 at (20, 20).
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    paintOverlay(painter);
}

QImage Surface::snapshot() const {
    QImage out(size(), QImage::Format_RGB32);
    // A surface not drawn on yet has no image: it shows its background.
    out.fill(background_);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The image is scaled to the logical size, without smoothing, so colours read back are not
    // blends of neighbouring pixels.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), image_);
    paintOverlay(painter);
    return out;
}

}  // namespace zorbly
