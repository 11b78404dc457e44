/*
 * Supplies the windows with pictures, SVG renderers and icons. A fixed-size picture is copied from
 * raw pixels in the resources when they match the size asked for, and drawn from its SVG
 * otherwise. Renderers and icons are made on first request and kept in one store keyed by file
 * path, which is emptied as the application object goes. The store takes no lock, so its callers
 * must share one thread.
 */
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>
#include <memory>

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

// The pictures and icons shared for the run. They go with the application,
// before the font and image caches they were drawn through.
struct Shared {
    QHash<QString, std::shared_ptr<QSvgRenderer>> pictures;
    QHash<QString, QIcon> icons;
};

Shared& shared() {
    static Shared* made = [] {
        auto* instance = new Shared;
        qAddPostRoutine([] {
            shared().pictures.clear();
            shared().icons.clear();
        });
        return instance;
    }();
    return *made;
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
    // The store owns the renderer, so callers must not delete it. A file that fails to parse keeps
    // its entry too, and later calls return null without parsing it again.
    std::shared_ptr<QSvgRenderer>& picture = shared().pictures[file];
    if (!picture) picture = std::make_shared<QSvgRenderer>(file);
    return picture->isValid() ? picture.get() : nullptr;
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
