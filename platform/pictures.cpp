#include "platform/pictures.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

#include "platform/svg_picture.h"

namespace zorbly {
namespace {

// The pixels the build rendered ahead for this size, or a null image.
QImage renderedAhead(const QString& name, QSize pixels) {
    const QResource resource(renderedPicturePath(name, pixels));
    if (!resource.isValid()) return {};
    const QByteArray bytes = resource.uncompressedData();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The raw pixels carry no header, so their byte count is the only check on them: 32 x 32 needs
    // exactly 4096. At four bytes a pixel the rows have no padding, so one copy fills the image.
    if (image.isNull() || bytes.size() != image.sizeInBytes()) return {};
    std::memcpy(image.bits(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return image;
}

// A shared picture rendered over a backdrop: the picture, its size in device
// pixels, where it starts within its first device pixel, the backdrop, and
// the pixel ratio it is shown at.
struct Rendering {
    const QSvgRenderer* picture;
    QSizeF size;
    QPointF start;
    QRgb backdrop;
    qreal ratio;

    bool operator==(const Rendering& other) const {
        return std::tie(picture, size, start, backdrop, ratio) ==
               std::tie(other.picture, other.size, other.start, other.backdrop, other.ratio);
    }
};

size_t qHash(const Rendering& key, size_t seed = 0) {
    return qHashMulti(seed, key.picture, key.size.width(), key.size.height(), key.start.x(),
                      key.start.y(), key.backdrop, key.ratio);
}

// About one window's pictures at the ordinary density, the largest of them
// (the Awari board) included, and as much per device pixel at a higher one;
// the least recently drawn goes first, so the memory stays what the first
// windows took, however many come after.
constexpr qsizetype kRenderingsKiBAtOne = 1024;

// The pictures, icons and renderings shared for the run. They go with the
// application, before the font and image caches they were drawn through.
struct Shared {
    QHash<QString, std::shared_ptr<QSvgRenderer>> pictures;
    // Only these live for the run, so only their addresses can name one.
    QSet<const QSvgRenderer*> sharedPictures;
    QHash<QString, QIcon> icons;
    QCache<Rendering, QImage> renderings{kRenderingsKiBAtOne};
};

Shared& shared() {
    static Shared* made = [] {
        auto* instance = new Shared;
        qAddPostRoutine([] {
            shared().renderings.clear();
            shared().sharedPictures.clear();
            shared().pictures.clear();
            shared().icons.clear();
        });
        return instance;
    }();
    return *made;
}

const QImage* renderingOver(QSvgRenderer* picture, const QRectF& device, QRgb backdrop,
                            qreal ratio) {
    const QPoint corner(static_cast<int>(std::floor(device.left())),
                        static_cast<int>(std::floor(device.top())));
    const Rendering key{picture, device.size(), device.topLeft() - QPointF(corner), backdrop,
                        ratio};
    if (const QImage* kept = shared().renderings.object(key)) return kept;
    const QSize pixels(static_cast<int>(std::ceil(device.right())) - corner.x(),
                       static_cast<int>(std::ceil(device.bottom())) - corner.y());
    auto image = std::make_unique<QImage>(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image->fill(backdrop);
    {
        QPainter painter(image.get());
        painter.setRenderHint(QPainter::Antialiasing);
        picture->render(&painter, QRectF(key.start, key.size));
    }
    image->setDevicePixelRatio(ratio);
    const qsizetype kib = image->sizeInBytes() / 1024 + 1;
    const auto bound = static_cast<qsizetype>(std::ceil(kRenderingsKiBAtOne * ratio * ratio));
    if (bound > shared().renderings.maxCost()) shared().renderings.setMaxCost(bound);
    // A picture too large to keep is drawn once more from the SVG next time.
    if (!shared().renderings.insert(key, image.release(), kib)) return nullptr;
    return shared().renderings.object(key);
}

QImage renderedNow(const QString& name, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the SVG paints nothing.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QString(":/pictures/%1.svg").arg(name));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

}  // namespace

QString renderedPicturePath(const QString& name, QSize pixels) {
    return QString(":/rendered/%1_%2x%3.argb32").arg(name).arg(pixels.width()).arg(pixels.height());
}

QImage fixedSizePicture(const QString& name, QSize size, qreal devicePixelRatio) {
    // The lookup goes by device pixels, so 32 at ratio 2 and 64 at ratio 1 find the same picture;
    // 25 at ratio 1.5 is 37.5 and becomes 38.
    const QSize pixels(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    QImage picture = renderedAhead(name, pixels);
    if (picture.isNull()) picture = renderedNow(name, pixels);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QSvgRenderer* sharedSvgPicture(const QString& file) {
    std::shared_ptr<QSvgRenderer>& picture = shared().pictures[file];
    if (!picture) {
        picture = std::make_shared<QSvgRenderer>(file);
        shared().sharedPictures.insert(picture.get());
    }
    return picture->isValid() ? picture.get() : nullptr;
}

void paintSvgPictureOver(QPainter& painter, QSvgRenderer* picture, const QRectF& target,
                         QRgb backdrop) {
    if (picture == nullptr) return;
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const bool upright =
        toDevice.type() <= QTransform::TxScale && scale > 0 && toDevice.m22() == scale;
    if (!upright || !shared().sharedPictures.contains(picture) || qAlpha(backdrop) != 255) {
        paintSvgPicture(painter, picture, target);
        return;
    }
    const QRectF device = toDevice.mapRect(target);
    const QImage* rendering = renderingOver(picture, device, backdrop, scale);
    if (rendering == nullptr) {
        paintSvgPicture(painter, picture, target);
        return;
    }
    // Placed on whole device pixels, at one pixel for one, it is a plain copy.
    const QPointF corner(std::floor(device.left()), std::floor(device.top()));
    painter.drawImage(toDevice.inverted().map(corner), *rendering);
}

std::optional<QRgb> uniformColour(const QImage& image, const QRect& rect) {
    const QRect area = rect & image.rect();
    const QImage::Format format = image.format();
    if (area.isEmpty() || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
                           format != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    const auto* first =
        reinterpret_cast<const QRgb*>(image.constScanLine(area.top())) + area.left();
    const QRgb colour = *first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            if (row[x] != colour) return std::nullopt;
        }
    }
    return colour;
}

std::optional<QRgb> uniformColourBeneath(QPainter& painter, const QRectF& target) {
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
    const QRect beneath = painter.deviceTransform().mapRect(target).toAlignedRect();
    return uniformColour(*static_cast<const QImage*>(device), beneath);
}

QIcon sharedIcon(const QString& file) {
    auto found = shared().icons.constFind(file);
    if (found == shared().icons.constEnd()) found = shared().icons.insert(file, QIcon(file));
    return *found;
}

QIcon programIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        const QImage image = renderedAhead("zorbly_icon", QSize(side, side));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon.isNull() ? QIcon(":/pictures/zorbly_icon.svg") : icon;
}

}  // namespace zorbly
