// Every window is centred on the screen with its frame, title bar included,
// not only its inner area.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "platform/twips.h"

using namespace zorbly;

namespace {

// An upper limit only: the waits end as soon as their condition holds.
constexpr int kBusyWindowManagerMs = 30000;

// How far the frame's middle is from the screen's, in pixels on each axis.
QPoint offCentre(const QRect& frame, const QRect& screen) {
    // The gap on the left less the gap on the right, which is twice the shift of the middle; a
    // positive value means too far right. A frame 476 wide at 274 on a screen of 1024 has 274 on
    // both sides and gives 0, and at 275 it gives 2.
    const int horizontal = (frame.left() - screen.left()) - (screen.right() - frame.right());
    const int vertical = (frame.top() - screen.top()) - (screen.bottom() - frame.bottom());
    return {horizontal, vertical};
}

bool centred(const QRect& frame, const QRect& screen) {
    const QPoint off = offCentre(frame, screen);
    // When the space left over is odd, the two gaps must differ by one pixel, so 1 counts as
    // centred.
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// The window has no parent, so the caller owns it and must delete it.
QWidget* gameLikeWindow(QSize size) {
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(size);
    return window;
}

}  // namespace

class CentringTest : public QObject {
    Q_OBJECT
private slots:
    void frameIsCentredWhateverItsMargins_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<QMargins>("frame");
        // The top margin is 26 pixels larger than the bottom one, so centring the inner area alone
        // would be off by 26.
        const QMargins titleBar(4, 30, 4, 4);
        QTest::newRow("no frame") << QRect(0, 0, 1024, 768) << QSize(468, 317) << QMargins();
        QTest::newRow("title bar") << QRect(0, 0, 1024, 768) << QSize(468, 317) << titleBar;
        // The frame is 302 wide on a screen of 1023, which leaves 721 pixels and so gaps of 360
        // and 361.
        QTest::newRow("odd sizes")
            << QRect(0, 0, 1023, 767) << QSize(299, 181) << QMargins(1, 23, 2, 1);
        // This screen begins at 1920, so the position has to include the screen's own corner.
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(463, 251) << titleBar;
        // The frame measures 908 by 674, so it must stick out equally: by 54 pixels left and right
        // and by 37 above and below.
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 800, 600) << QSize(900, 640) << titleBar;
    }
    void frameIsCentredWhateverItsMargins() {
        QFETCH(QRect, screen);
        QFETCH(QSize, inner);
        QFETCH(QMargins, frame);
        const QPoint corner = centredFramePosition(screen, inner, frame);
        // The corner is that of the frame, so the inner size is grown by the margins before
        // comparing.
        const QRect outer(corner, inner.grownBy(frame));
        QVERIFY2(centred(outer, screen), qPrintable(QString("off by %1, %2")
                                                        .arg(offCentre(outer, screen).x())
                                                        .arg(offCentre(outer, screen).y())));
    }

    void shownWindowsAreCentredWithTheirFrame() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The first window has no frame to go by until it is shown; the
        // second borrows the first one's.
        for (QSize size : {QSize(463, 251), QSize(299, 180)}) {
            std::unique_ptr<QWidget> window(gameLikeWindow(size));
            centreOnScreen(window.get());
            window->show();
            // A window manager on a machine busy with other tests may take
            // its time to map the window and to frame it after it shows.
            QVERIFY(QTest::qWaitForWindowExposed(window.get(), kBusyWindowManagerMs));
            // The two rectangles differ only once the window manager has added its frame; before
            // that, centring could not be judged.
            QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry() != window->geometry(),
                                     kBusyWindowManagerMs);
            // Polled as well, since a move made after framing may arrive later.
            QTRY_VERIFY2_WITH_TIMEOUT(centred(window->frameGeometry(), screen),
                                      qPrintable(QString("frame %1,%2 %3x%4")
                                                     .arg(window->frameGeometry().x())
                                                     .arg(window->frameGeometry().y())
                                                     .arg(window->frameGeometry().width())
                                                     .arg(window->frameGeometry().height())),
                                      kBusyWindowManagerMs);
        }
    }

    void windowShownAgainStaysWhereItWasLeft() {
        std::unique_ptr<QWidget> window(gameLikeWindow(QSize(463, 251)));
        centreOnScreen(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Moves the window away from the centre, as a user might; showing it again must not centre
        // it a second time.
        window->move(37, 41);
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->pos(), QPoint(37, 41));
    }
};

QTEST_MAIN(CentringTest)
#include "centring_test.moc"
