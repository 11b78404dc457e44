// Renders an SVG picture at an exact pixel size, at build time: into a PNG
// (the icon theme's bitmaps of an install), or into raw premultiplied 32-bit
// ARGB pixels, row after row in the machine's byte order (.argb32, the
// pictures the program shows at start-up: the resource compiler packs them
// tightly and the program only copies them out, where it would otherwise
// parse and draw SVG or decode a PNG).
//
//     zorbly_render_picture in.svg out.png|out.argb32 width height

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

bool writeRaw(const QImage& image, const QString& file) {
    QFile out(file);
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s in.svg out.png|out.argb32 width height\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: cannot render %s at %s x %s\n", argv[0], argv[1], argv[3],
                     argv[4]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();

    const bool png = file.endsWith(".png", Qt::CaseInsensitive);
    const bool written = QDir().mkpath(QFileInfo(file).absolutePath()) &&
                         (png ? image.save(file, "PNG") : writeRaw(image, file));
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
