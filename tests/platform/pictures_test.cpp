// Pictures rendered ahead at build time: found for the sizes they are shown
// at, the same pixels as rendering the SVG then and there, and sharp at any
// pixel ratio.

#include "platform/pictures.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>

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
