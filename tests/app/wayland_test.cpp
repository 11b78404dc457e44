// Zorbly as a native client of a Wayland compositor: the launcher, a game
// that plays, its options dialog, the help viewer, the best-score dialog,
// and what the compositor shows of them. Run under a headless Weston (with_weston.sh).

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "app/launcher.h"
#include "games/grid/drop_four_options.h"
#include "games/grid/drop_four_window.h"
#include "games/memory/best_score_dialog.h"
#include "games/memory/simon_says_options.h"
#include "platform/base_path.h"
#include "platform/help.h"
#include "platform/twips.h"
#include "shell/game_window.h"
#include "shell/options_dialog.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

using Base = testing::FirstStart;

// The compositor's whole output, or a null image where it allows no
// screenshot.
QImage screenshot() {
    const QString folder = qEnvironmentVariable("ZORBLY_SCREENSHOTS");
    if (folder.isEmpty()) return {};
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start("weston-screenshooter", QStringList{});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
    const QStringList shots =
        QDir(folder).entryList({"wayland-screenshot-*.png"}, QDir::Files, QDir::Time);
    if (shots.isEmpty()) return {};
    QImage image(QDir(folder).filePath(shots.first()));
    for (const QString& shot : shots) QFile::remove(QDir(folder).filePath(shot));
    return image;
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) count += (line[x] & 0xffffff) == (colour & 0xffffff);
    }
    return count;
}

// What a modal dialog shows of itself once it is open, taken from the event
// loop the dialog runs; answer then closes it. Whatever is found, the dialog
// is answered, so a fault fails the test rather than leaving it waiting.
struct DialogSeen {
    bool modal = false, exposed = false, fixedSize = false;
};

template <class Dialog, class Answer>
void whenOpen(QObject* context, DialogSeen* seen, Answer answer) {
    QTimer::singleShot(0, context, [seen, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen->modal = dialog->isModal();
        seen->exposed = QTest::qWaitForWindowExposed(dialog);
        seen->fixedSize = dialog->minimumSize() == dialog->maximumSize();
        answer(dialog);
    });
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName().startsWith("wayland"),
                 qPrintable("running on " + QGuiApplication::platformName()));
    }

    void theLauncherAGameItsOptionsAndTheHelpRun() {
        Base base;
        options().of<DropFourOptions>().FourPlayers = 2;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));

        // The launcher's background, as the compositor shows it once it has
        // taken the first frame.
        const QSize inner = launcher.size() * launcher.devicePixelRatio();
        // Between the picture and the buttons, a good eighth of the window.
        const int enough = inner.width() * inner.height() / 8;
        QImage shown = screenshot();
        if (shown.isNull()) {
            qWarning("weston took no screenshot; the compositor's output goes unchecked");
        } else {
            QDeadlineTimer deadline(5000);
            while (pixelsOf(shown, qRgb(224, 224, 224)) < enough && !deadline.hasExpired()) {
                QTest::qWait(50);
                shown = screenshot();
            }
            QVERIFY2(pixelsOf(shown, qRgb(224, 224, 224)) >= enough,
                     "the launcher is not on the compositor's output");
        }

        QTest::mouseClick(launcher.cmdChoice[7], Qt::LeftButton);
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QVERIFY(QTest::qWaitForWindowExposed(game));
        auto* four = qobject_cast<DropFourWindow*>(game.data());
        QVERIFY(four);
        QTest::mouseClick(testing::cmdNew(*four), Qt::LeftButton);
        QCOMPARE(four->gameRunning(), true);
        QTest::mouseClick(four, Qt::LeftButton, {}, twipsPoint(120 + 720 * 2 + 360, 360));
        QCOMPARE(four->rules().Board(6, 3), 1);
        QCOMPARE(four->message(), QString("Player 2's Turn\rClick Column"));
        QTest::mouseClick(testing::cmdExit(*four), Qt::LeftButton);  // Stop
        QCOMPARE(four->gameRunning(), false);

        // The options dialog is modal, of fixed size, on screen, and OK
        // closes it.
        DialogSeen optionsSeen;
        whenOpen<OptionsDialogBase>(this, &optionsSeen, [](OptionsDialogBase* dialog) {
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(testing::cmdOptions(*four), Qt::LeftButton);
        QVERIFY(optionsSeen.modal);
        QVERIFY(optionsSeen.exposed);
        QVERIFY(optionsSeen.fixedSize);
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        QTest::mouseClick(testing::cmdHelp(*four), Qt::LeftButton);
        QTextBrowser* help = helpViewerBrowser();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help->window()));
        help->window()->close();

        QTest::mouseClick(testing::cmdExit(*four), Qt::LeftButton);
        QTRY_VERIFY(launcher.isVisible());
        QTRY_VERIFY(game.isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
    }

    // As a game asks for it at its end: modal over the game window, of fixed
    // size, on screen, and the name typed into it is taken.
    void theBestScoreDialogTakesAName() {
        Base base;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        QTest::mouseClick(launcher.cmdChoice[2], Qt::LeftButton);  // Simon Says
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QVERIFY(QTest::qWaitForWindowExposed(game));

        DialogSeen seen;
        whenOpen<BestScoreDialog>(this, &seen, [](BestScoreDialog* dialog) {
            QTest::keyClicks(dialog->txtName, "Ann");
            QTest::keyClick(dialog->txtName, Qt::Key_Return);
        });
        BestScoreDialog dialog(4, game);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(seen.modal);
        QVERIFY(seen.exposed);
        QVERIFY(seen.fixedSize);
        QCOMPARE(options().of<SimonSaysOptions>().BestName[4], std::string("Ann"));

        QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
        QTRY_VERIFY(launcher.isVisible());
    }
};

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
