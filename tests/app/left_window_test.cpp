// A game window that the child has left takes no more input: presses made
// while the last sound of a game played, after the Exit that leaves, must not
// reach the hidden window or open its options dialog over the launcher.

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "app/launcher.h"
#include "games/takeaway/build_a_wall_options.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_options.h"
#include "games/takeaway/jelly_beans_window.h"
#include "platform/base_path.h"
#include "platform/clock_random.h"
#include "platform/pacing.h"
#include "shell/settings.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

// How the presses made during the pause reach the window: held by the window
// system until the pause is over, as a mouse's are, or arriving at the buttons
// at once and held by the running handler.
enum class Way { WindowSystem, Buttons };

void pressAfterThePause(QPushButton* button, Way way) {
    if (way == Way::Buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    QWindow* window = button->window()->windowHandle();
    const QPointF local = button->mapTo(button->window(), button->rect().center());
    const QPointF global = button->mapToGlobal(button->rect().center());
    using Wsi = QWindowSystemInterface;
    Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

// Esc pressed and let go as the keyboard delivers it: queued at the window
// system, so that a pause holds it back.
void queueEscape(QWidget* window) {
    using Wsi = QWindowSystemInterface;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        Wsi::handleKeyEvent<Wsi::AsynchronousDelivery>(window->windowHandle(), type, Qt::Key_Escape,
                                                       Qt::NoModifier);
}

// The draws of Build a Wall's New Game for a wall of 15 blocks to add, five at
// most a turn: block colour, scene, target, most a turn, the shuffle's 39.
std::vector<double> fifteenByFives() {
    std::vector<double> draws{0.0, 0.0, 0.5 / 26.0, 2.5 / 5.0};
    for (int i = 0; i < 39; ++i) draws.push_back(0.0);
    return draws;
}

}  // namespace

class LeftWindowTest : public QObject {
    Q_OBJECT
private slots:
    void pressesAfterExitInTheFinalPauseAreDropped_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("then");
        QTest::newRow("window system, Options") << Way::WindowSystem << "cmdOptions";
        QTest::newRow("window system, New Game") << Way::WindowSystem << "cmdNew";
        QTest::newRow("buttons, Options") << Way::Buttons << "cmdOptions";
        QTest::newRow("buttons, New Game") << Way::Buttons << "cmdNew";
    }
    void pressesAfterExitInTheFinalPauseAreDropped() {
        QFETCH(Way, way);
        QFETCH(QString, then);
        testing::FirstStart start;
        options().of<BuildAWallOptions>().WallPlayers = 2;

        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        QTest::mouseClick(launcher.cmdChoice[4], Qt::LeftButton);
        QPointer<GameWindow> game = launcher.gameWindow();
        auto* wall = qobject_cast<BuildAWallWindow*>(game.data());
        QVERIFY(wall != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(wall));
        wall->setRandom(std::make_unique<ScriptedRandom>(fifteenByFives()));

        // A dialog that opens now would wait for the child; note it and close
        // it, so that the test fails instead of hanging.
        QStringList dialogs;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &launcher, [&dialogs] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                dialogs << dialog->objectName();
                dialog->done(QDialog::Accepted);
            }
        });
        watch.start(10);

        QTest::mouseClick(testing::cmdNew(*wall), Qt::LeftButton);
        QTest::mouseClick(wall->cmdPick[4], Qt::LeftButton);
        QTest::mouseClick(wall->cmdPick[4], Qt::LeftButton);
        // The next game, should one start in the left window, is heard at once:
        // the computer moves first and lays its blocks with a chime each.
        QString shownAtTheEnd;
        start.env.audio().onPlay = [&](const std::string& name) {
            if (name != "tada.wav") return;
            shownAtTheEnd = wall->message();
            options().of<BuildAWallOptions>().WallPlayers = 1;
            options().of<BuildAWallOptions>().WallFirst = 1;
            wall->setRandom(std::make_unique<ClockRandom>());
            pressAfterThePause(testing::cmdExit(*wall), way);
            pressAfterThePause(wall->findChild<QPushButton*>(then), way);
            start.env.audio().onPlay = nullptr;
        };
        // The last move runs inside an event loop, as every handler of the
        // program does, so that the left window is deleted only once control
        // is back in that loop.
        start.env.audio().clear();
        QEventLoop loop;
        QTimer::singleShot(0, wall, [&] { QTest::mouseClick(wall->cmdPick[4], Qt::LeftButton); });
        connect(wall, &QObject::destroyed, &loop,
                [&loop] { QTimer::singleShot(50, &loop, &QEventLoop::quit); });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(shownAtTheEnd, QString("Game Over\rPlayer 1 Wins!"));

        QVERIFY(game.isNull());
        QVERIFY(launcher.isVisible());
        QCOMPARE(dialogs, QStringList{});
        std::vector<std::string> heard(5, "chimes.wav");
        heard.push_back("tada.wav");
        QCOMPARE(start.env.audio().sounds(), heard);
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(top->objectName() != "frmWall" && top->objectName() != "optWall");

        // The launcher answers its buttons again.
        QTest::mouseClick(launcher.cmdChoice[5], Qt::LeftButton);
        QVERIFY(launcher.gameWindow() != nullptr);
        QCOMPARE(launcher.gameWindow()->objectName(), QString("frmBeans"));
        delete launcher.gameWindow();
    }

    // The computer's turn runs inside New Game; two presses on Stop made
    // during its pause stop the game, and the second, made on "Stop" too,
    // must not act as the Exit that the button has turned into by the time
    // the presses are taken.
    void pressesOnStopDuringThePauseNeverLeave_data() {
        QTest::addColumn<QString>("press");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("Esc") << "Esc";
    }
    void pressesOnStopDuringThePauseNeverLeave() {
        QFETCH(QString, press);
        testing::WindowTestEnvironment env;
        options() = Settings{};
        options().of<JellyBeansOptions>().BeansPlayers = 1;
        options().of<JellyBeansOptions>().BeansFirst = 1;

        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        QTest::mouseClick(launcher.cmdChoice[5], Qt::LeftButton);
        QPointer<GameWindow> game = launcher.gameWindow();
        auto* beans = qobject_cast<JellyBeansWindow*>(game.data());
        QVERIFY(beans != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(beans));

        // Short pauses, but real ones: the presses must wait behind them.
        setPaceFactor(0.05);
        bool queuedInPause = false;
        QTimer::singleShot(10, beans, [&] {
            queuedInPause = inPause();
            QCOMPARE(testing::cmdExit(*beans)->text(), QString("&Stop"));
            for (int i = 0; i < 2; ++i) {
                if (press == "Esc")
                    queueEscape(beans);
                else
                    pressAfterThePause(testing::cmdExit(*beans), Way::WindowSystem);
            }
        });
        QTest::mouseClick(testing::cmdNew(*beans), Qt::LeftButton);
        QTest::qWait(100);
        setPaceFactor(0);
        QVERIFY(queuedInPause);

        QVERIFY(!game.isNull());
        QCOMPARE(launcher.gameWindow(), beans);
        QVERIFY(!launcher.isVisible());
        QCOMPARE(beans->gameRunning(), false);
        QCOMPARE(beans->message(), QString("\rGame Over\r"));
        QCOMPARE(testing::cmdExit(*beans)->text(), QString("E&xit"));

        // A press made on Exit leaves, as ever.
        if (press == "Esc")
            queueEscape(beans);
        else
            pressAfterThePause(testing::cmdExit(*beans), Way::WindowSystem);
        QTRY_VERIFY(game.isNull());
        QVERIFY(launcher.isVisible());
    }

    // Presses on Stop held while the computer makes the winning move: the
    // game ends with its result, and the presses, made on Stop, do not leave.
    void pressesOnStopHeldThroughTheWinningMoveNeverLeave() {
        testing::WindowTestEnvironment env;
        options() = Settings{};
        options().of<BuildAWallOptions>().WallPlayers = 1;
        options().of<BuildAWallOptions>().WallFirst = 0;
        options().of<BuildAWallOptions>().WallDifficulty = 4;

        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        QTest::mouseClick(launcher.cmdChoice[4], Qt::LeftButton);
        QPointer<GameWindow> game = launcher.gameWindow();
        auto* wall = qobject_cast<BuildAWallWindow*>(game.data());
        QVERIFY(wall != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(wall));
        // Fifteen blocks, five at most: after 5 the computer adds 4, after 1
        // it adds the last 5 (one draw each for its random-move chance).
        std::vector<double> draws = fifteenByFives();
        draws.insert(draws.end(), {0.9, 0.9});
        wall->setRandom(std::make_unique<ScriptedRandom>(draws));
        QTest::mouseClick(testing::cmdNew(*wall), Qt::LeftButton);
        QTest::mouseClick(wall->cmdPick[4], Qt::LeftButton);

        setPaceFactor(0.05);
        bool queuedInPause = false;
        QTimer::singleShot(10, wall, [&] {
            queuedInPause = inPause() && wall->gameRunning();
            pressAfterThePause(testing::cmdExit(*wall), Way::WindowSystem);
            queueEscape(wall);
        });
        QTest::mouseClick(wall->cmdPick[0], Qt::LeftButton);
        QTest::qWait(100);
        setPaceFactor(0);
        QVERIFY(queuedInPause);

        QVERIFY(!game.isNull());
        QVERIFY(!launcher.isVisible());
        QCOMPARE(wall->gameRunning(), false);
        QCOMPARE(wall->message(), QString("Game Over\rComputer Wins!"));
        QCOMPARE(testing::cmdExit(*wall)->text(), QString("E&xit"));
        delete game.data();
    }
};

QTEST_MAIN(LeftWindowTest)
#include "left_window_test.moc"
