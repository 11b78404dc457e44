// The drawing surface keeps what was drawn, copies blocks exactly and keeps
// its overlay lines above the drawing.

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "platform/surface.h"

using namespace zorbly;

// Draws on a Surface and reads the result back, either as single pixels through pixelAt or as a
// whole image from grab or render. The tests size a surface before they draw on it, and then look
// at points on and off the drawn shape. A box is given by two corners, the second of which lies
// outside the fill, so {10, 10} to {20, 20} covers pixels 10 to 19. The picture test has no fixed
// colours to look for and compares with an image painted separately by QPainter and QSvgRenderer.
class SurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void drawingSurvivesBeingHiddenAndShown() {
        Surface surface(nullptr, Qt::white);
        surface.resize(100, 80);
        surface.show();
        surface.fillBox({10, 10}, {30, 30}, Qt::red);
        surface.circle({60, 40}, 10, Qt::blue, Qt::black);
        surface.hide();
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        // What is on screen, at the screen's pixel density.
        const QImage shown = surface.grab().toImage();
        const qreal dpr = shown.devicePixelRatio();
        // The grabbed image is in device pixels, so logical points are scaled first: at a ratio of
        // 2, (20, 20) is read at (40, 40).
        auto at = [&](int x, int y) { return shown.pixelColor(QPointF(x * dpr, y * dpr).toPoint()); };
        QCOMPARE(at(20, 20), QColor(Qt::red));
        QCOMPARE(at(60, 40), QColor(Qt::blue));
        QCOMPARE(at(90, 70), QColor(Qt::white));
    }

    // A picture shows whatever lies beneath it, whether the surface is fresh,
    // drawn on, or cleared again.
    void aPictureShowsWhatIsBeneathIt_data() {
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("fresh") << false << false;
        QTest::newRow("on a box") << true << false;
        QTest::newRow("on a box cleared away") << true << true;
    }
    void aPictureShowsWhatIsBeneathIt() {
        QFETCH(bool, box);
        QFETCH(bool, cleared);
        const QString file(":/pictures/drop_four_orange.svg");
        // The fractional origin puts the picture's edges between pixels, so rounding its place
        // would show up in the comparison. It reaches from 6.4 to 39.4 across and so lies partly
        // on the 30 pixel box and partly on bare background.
        const QRectF place(6.4, 5.6, 33, 33);
        Surface surface(nullptr, Qt::white);
        surface.resize(50, 45);
        const qreal dpr = surface.devicePixelRatioF();
        QImage expected(QSize(50, 45) * dpr, QImage::Format_RGB32);
        expected.setDevicePixelRatio(dpr);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        if (box) {
            surface.fillBox({0, 0}, {30, 30}, Qt::blue);
            // After a clear the box must have left no trace, so the expected image never gets it.
            if (!cleared) painter.fillRect(QRectF(0, 0, 30, 30), Qt::blue);
        }
        if (cleared) surface.clear();
        surface.drawPicture(place, file);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(file).render(&painter, place);
        painter.end();
        // QImage equality covers size and format as well as pixels, so this image is made just
        // like the expected one.
        QImage shown(QSize(50, 45) * dpr, QImage::Format_RGB32);
        shown.setDevicePixelRatio(dpr);
        surface.render(&shown);
        QCOMPARE(shown, expected);
    }

    // Surfaces drawn on the memory of surfaces gone before them show only
    // what is drawn on them, each its own.
    void aSurfaceShowsNothingOfTheSurfacesBeforeIt() {
        {
            // The inner scope destroys this red surface before the next two are made, so that they
            // may be given its memory.
            Surface gone(nullptr, Qt::white);
            gone.resize(100, 80);
            gone.fillBox({0, 0}, {100, 80}, Qt::red);
        }
        Surface first(nullptr, Qt::white);
        Surface second(nullptr, Qt::yellow);
        // Both surfaces exist before either is drawn on, so a buffer shared between them would
        // show one's box on the other.
        for (Surface* surface : {&first, &second}) surface->resize(60, 50);
        first.fillBox({10, 10}, {20, 20}, Qt::blue);
        second.fillBox({30, 30}, {40, 40}, Qt::green);
        QCOMPARE(first.pixelAt(15, 15), QColor(Qt::blue));
        QCOMPARE(first.pixelAt(35, 35), QColor(Qt::white));
        QCOMPARE(first.pixelAt(59, 49), QColor(Qt::white));
        QCOMPARE(second.pixelAt(15, 15), QColor(Qt::yellow));
        QCOMPARE(second.pixelAt(35, 35), QColor(Qt::green));
    }

    void blockCopyMovesExactlyTheBlock() {
        Surface surface(nullptr, Qt::white);
        surface.resize(100, 80);
        surface.fillBox({10, 10}, {20, 20}, Qt::green);
        surface.blockCopy(QRect(10, 10, 10, 10), QPoint(50, 40));
        QCOMPARE(surface.pixelAt(50, 40), QColor(Qt::green));
        // The copied block covers 50 to 59 across and 40 to 49 down. This is its last pixel, and
        // (60, 50) is the first one past its corner.
        QCOMPARE(surface.pixelAt(59, 49), QColor(Qt::green));
        QCOMPARE(surface.pixelAt(60, 50), QColor(Qt::white));
        QCOMPARE(surface.pixelAt(10, 10), QColor(Qt::green));  // a copy, not a move
        // Erasing with the background block from the top left corner.
        surface.blockCopy(QRect(0, 0, 10, 10), QPoint(10, 10));
        QCOMPARE(surface.pixelAt(15, 15), QColor(Qt::white));
    }

    void twipsAreFifteenToThePixel() {
        Surface surface(nullptr, Qt::white, Surface::Unit::Twips);
        surface.resize(100, 80);
        surface.fillBox({150, 150}, {300, 300}, Qt::red);
        // 150 and 300 twips are pixels 10 and 20, so the fill covers 10 to 19 and leaves 9 and 20
        // white.
        QCOMPARE(surface.pixelAt(15, 15), QColor(Qt::red));
        QCOMPARE(surface.pixelAt(9, 9), QColor(Qt::white));
        QCOMPARE(surface.pixelAt(20, 20), QColor(Qt::white));
    }

    void clearKeepsOverlayLines() {
        Surface surface(nullptr, Qt::white);
        surface.resize(100, 80);
        surface.addOverlayLine(QLineF(50, 0, 50, 80), Qt::yellow, 3);
        // The box is drawn after the line and right across it, yet the line must still be on top.
        surface.fillBox({0, 0}, {100, 80}, Qt::blue);
        QCOMPARE(surface.pixelAt(50, 40), QColor(Qt::yellow));
        surface.clear();
        QCOMPARE(surface.pixelAt(50, 40), QColor(Qt::yellow));
        QCOMPARE(surface.pixelAt(20, 40), QColor(Qt::white));
    }

    void overlayCirclesKeepTheirOutlineInsideTheRadiusAndSurviveAClear() {
        Surface surface(nullptr, Qt::white);
        surface.resize(100, 80);
        surface.addOverlayCircle({30, 40}, 10, Qt::red, Qt::yellow, 2);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(surface.pixelAt(30, 40), QColor(Qt::red));
            // With its outline inside the radius the circle has yellow from y = 30 up to 32, which
            // takes in pixel 31. An outline centred on the radius would end at 31 and leave this
            // pixel red.
            QCOMPARE(surface.pixelAt(30, 31), QColor(Qt::yellow));
            QCOMPARE(surface.pixelAt(21, 40), QColor(Qt::yellow));
            QCOMPARE(surface.pixelAt(30, 27), QColor(Qt::white));
            surface.clear();
        }
    }
};

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
