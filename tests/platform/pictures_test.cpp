// Pictures rendered ahead at build time: found for the sizes they are shown
// at, the same pixels as rendering the SVG then and there, and sharp at any
// pixel ratio. Pictures kept from one window to the next: the same pixels as
// rendering them afresh.

#include "platform/pictures.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>
#include <functional>
#include <utility>

#include "platform/svg_picture.h"

using namespace zorbly;

namespace {

// Renders the SVG afresh as the reference the tests compare with, stretched over exactly the given
// number of pixels.
QImage renderSvg(const QString& name, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the pixels the drawing leaves
    // uncovered would be random.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QString(":/pictures/%1.svg").arg(name));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

// A parent widget that paints what it is given.
class Backdrop : public QWidget {
public:
    explicit Backdrop(std::function<void(QPainter&, const QRect&)> paint)
        : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
};

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test of the same name without _data and runs that once per row.
    // Rows with renderedAhead false cover sizes with no stored picture, which must still match the
    // reference.
    void picturesArePixelForPixelAtEveryRatio_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("renderedAhead");
        // The launcher's picture, at the size the launcher shows it.
        QTest::newRow("launcher at 1") << "launcher" << QSize(161, 194) << 1.0 << true;
        QTest::newRow("launcher at 2") << "launcher" << QSize(161, 194) << 2.0 << true;
        QTest::newRow("launcher at 1.5") << "launcher" << QSize(161, 194) << 1.5 << false;
        QTest::newRow("icon at 32") << "zorbly_icon" << QSize(32, 32) << 1.0 << true;
        QTest::newRow("icon at 24") << "zorbly_icon" << QSize(24, 24) << 1.0 << false;
    }
    void picturesArePixelForPixelAtEveryRatio() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(bool, renderedAhead);
        // The size is in logical units and the ratio turns it into pixels, rounded to the nearest:
        // 161 x 194 at 1.5 is 241.5 x 291, so 242 x 291.
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        // Checked both ways, so a row meant for the fallback fails if a stored picture turns up
        // for its size.
        QCOMPARE(QResource(renderedPicturePath(name, pixels)).isValid(), renderedAhead);

        const QImage picture = fixedSizePicture(name, size, ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QImage expected = renderSvg(name, pixels);
        // renderSvg leaves the ratio at 1, so it is set to the picture's own before the two are
        // compared.
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }

    // Drawn over a plain backdrop, a kept rendering must show exactly what
    // rendering the picture there would, at the ratios of ordinary, scaled and
    // high-density screens, at whole and part pixels, and the second time,
    // from what was kept, as the first.
    void aKeptRenderingIsTheSamePixelsAsRenderingThere_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QImage::Format>("format");
        const QRectF whole(3, 5, 37, 29);
        const QRectF part(2.4, 6.6, 40.2, 31.8);
        for (const char* name : {"awari_board", "checkers_computer_king", "drop_four_patched"}) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                const QString file = QString(":/pictures/%1.svg").arg(name);
                QTest::addRow("%s at %g, whole pixels", name, ratio)
                    << file << ratio << whole << QImage::Format_RGB32;
                QTest::addRow("%s at %g, part pixels", name, ratio)
                    << file << ratio << part << QImage::Format_RGB32;
            }
        }
        // A window's backing store may keep an alpha channel.
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("suit_heart at %g, on an image with alpha", ratio)
                << QString(":/pictures/suit_heart.svg") << ratio << part
                << QImage::Format_ARGB32_Premultiplied;
        }
    }
    void aKeptRenderingIsTheSamePixelsAsRenderingThere() {
        QFETCH(QString, file);
        QFETCH(qreal, ratio);
        QFETCH(QRectF, target);
        QFETCH(QImage::Format, format);
        const QRgb backdrop = qRgb(0, 0, 255);
        const auto canvas = [&] {
            QImage image(QSize(48, 40) * ratio, format);
            image.setDevicePixelRatio(ratio);
            image.fill(backdrop);
            return image;
        };
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(file).render(&painter, target);
        }
        for (int time = 1; time <= 2; ++time) {
            QImage shown = canvas();
            QPainter painter(&shown);
            paintSvgPictureOver(painter, sharedSvgPicture(file), target, backdrop);
            painter.end();
            QVERIFY2(shown == expected, qPrintable(QString("drawn the %1. time").arg(time)));
        }
    }

    // A picture widget over its parent, drawn as a window draws it: over a
    // plain parent from the kept rendering, over a patterned one afresh, and
    // either way the pixels of rendering the picture right there.
    void aPictureWidgetShowsWhatRenderingItThereWould_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("plain");
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("plain parent at %g", ratio) << ratio << true;
            QTest::addRow("striped parent at %g", ratio) << ratio << false;
        }
    }
    void aPictureWidgetShowsWhatRenderingItThereWould() {
        QFETCH(qreal, ratio);
        QFETCH(bool, plain);
        const QString file(":/pictures/drop_four_orange.svg");
        const QRect place(7, 5, 33, 33);
        const auto paintParent = [plain](QPainter& painter, const QRect& area) {
            painter.fillRect(area, QColor(0, 128, 128));
            if (!plain) painter.fillRect(QRect(0, 20, area.width(), 1), Qt::black);
        };
        QImage expected(QSize(48, 44) * ratio, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        {
            QPainter painter(&expected);
            paintParent(painter, QRect(0, 0, 48, 44));
            painter.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(file).render(&painter, QRectF(place));
        }

        Backdrop parent(paintParent);
        parent.resize(48, 44);
        SvgPictureWidget picture(&parent, sharedSvgPicture(file));
        picture.setGeometry(place);
        for (int time = 1; time <= 2; ++time) {
            QImage shown(expected.size(), expected.format());
            shown.setDevicePixelRatio(ratio);
            parent.render(&shown);
            QVERIFY2(shown == expected, qPrintable(QString("drawn the %1. time").arg(time)));
        }
    }

    void aPlainAreaHasOneColour() {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        QCOMPARE(uniformColour(image, QRect(1, 1, 5, 4)), std::optional<QRgb>(qRgb(10, 20, 30)));
        image.setPixel(5, 4, qRgb(10, 20, 31));
        QCOMPARE(uniformColour(image, QRect(1, 1, 5, 4)), std::nullopt);
        QCOMPARE(uniformColour(image, QRect(0, 0, 5, 4)), std::optional<QRgb>(qRgb(10, 20, 30)));
    }

    void theProgramIconComesInTheSizesDesktopsAskFor() {
        const QList<QSize> sizes = programIcon().availableSizes();
        // Further sizes are allowed; only a missing one of these four fails.
        for (const int side : {16, 32, 48, 64}) QVERIFY(sizes.contains(QSize(side, side)));
        QCOMPARE(programIcon()
                     .pixmap(QSize(32, 32))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 renderSvg("zorbly_icon", QSize(32, 32)));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
