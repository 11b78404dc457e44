// The common frame, on a window whose game does nothing but play a sound.

#include <QAccessible>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "app/game_registry.h"
#include "games/takeaway/build_a_wall_game.h"
#include "platform/base_path.h"
#include "platform/captioned_frame.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/pacing.h"
#include "shell/game_window.h"
#include "shell/score_box.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

// Puts the smallest possible game into GameWindow, so that what the tests see is the work of the
// common frame. Starting it plays one sound and, if thinks is set, spends a Delay as the
// computer's turn; ending it notes the fact in log and hands over to the base class. Tests that
// use this window set up a WindowTestEnvironment first, then load the window and work it through
// its buttons, keys or click handlers. The environment's audio gives back the names of the sounds
// played. The caption test uses a plain widget in the colours of each game's design.
class ChimingWindow : public GameWindow {
public:
    ChimingWindow() : GameWindow(buildAWallGame()) {}
    // Counts the calls of prepare, which load must make exactly once.
    int prepared = 0;
    // A computer's turn that thinks for a second after the sound.
    bool thinks = false;
    // The order in which the computer's move and the end of the game took place.
    QStringList log;

protected:
    void prepare() override { ++prepared; }
    void startGame() override {
        PlaySound(sound(1), kSoundWait);
        if (!thinks) return;
        setMessage("Computer's Turn");
        // Events are still handled during this delay, which is what lets a click on Stop arrive in
        // the middle of startGame.
        Delay(1);
        log << "move done";
    }
    void finishGame() override {
        // Noted before the base class does its part, so the entry marks when the end began.
        log << "game ended";
        GameWindow::finishGame();
    }
};

// A window's frame to the screen's edges: left and right, top and bottom.
QString gapsToTheEdges(const QRect& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Text for a failure message, so that a window out of place shows by how much on each side.
    return QString("%1 %2 %3 %4")
        .arg(frame.left() - screen.left())
        .arg(screen.right() - frame.right())
        .arg(frame.top() - screen.top())
        .arg(screen.bottom() - frame.bottom());
}

// Compares the gaps on opposite sides. On a screen 1024 wide a frame of 468 has 278 on both sides,
// a difference of 0. A frame of 469 leaves 277 and 278, so a difference of one pixel has to be
// allowed.
bool centredOnScreen(const QRect& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int across = (frame.left() - screen.left()) - (screen.right() - frame.right());
    const int down = (frame.top() - screen.top()) - (screen.bottom() - frame.bottom());
    return std::abs(across) <= 1 && std::abs(down) <= 1;
}

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void loadsIdleWithTheDesign() {
        // The environment comes before the window and therefore also outlives it, since locals are
        // destroyed in reverse order.
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        QCOMPARE(window.windowTitle(), QString("Build a Wall"));
        QCOMPARE(window.size(), QSize(468, 317));
        QCOMPARE(window.prepared, 1);
        QCOMPARE(window.gameRunning(), false);
        QVERIFY(testing::cmdNew(window)->isEnabled() && testing::cmdOptions(window)->isEnabled());
        QCOMPARE(testing::cmdExit(window)->text(), QString("E&xit"));
        QVERIFY(window.optionsDialog() != nullptr);
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(testing::lblMessage(window)->geometry(), QRect(8, 224, 129, 89));
    }

    void windowAndItsOptionsDialogAreCentredWithTheirFrames() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window system may place and decorate the window some time after it is exposed, so
        // the check is repeated until it holds or times out.
        QTRY_VERIFY2(centredOnScreen(window.frameGeometry()),
                     qPrintable(gapsToTheEdges(window.frameGeometry())));
        QRect dialogFrame;
        // The click on Options below returns when the dialog has been closed. The timer therefore
        // has to be set beforehand, and its function runs inside the dialog's own event loop.
        QTimer::singleShot(0, &window, [&] {
            QDialog* dialog = window.optionsDialog();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // Until the window system has added its border the two rectangles are the same, and
            // centring measured then would leave the border out.
            QTRY_VERIFY(dialog->frameGeometry() != dialog->geometry());
            QTest::qWait(20);
            dialogFrame = dialog->frameGeometry();
            // Closes the dialog, which lets cmdOptions_Click return to the test.
            dialog->accept();
        });
        window.cmdOptions_Click();
        QVERIFY2(centredOnScreen(dialogFrame), qPrintable(gapsToTheEdges(dialogFrame)));
    }

    void newGameAndStopAndExit() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The spy is in place before the first click, so a signal sent by Stop would be counted as
        // well.
        QSignalSpy left(&window, &GameWindow::left);

        QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
        QCOMPARE(window.gameRunning(), true);
        QVERIFY(!testing::cmdNew(window)->isEnabled());
        QVERIFY(!testing::cmdOptions(window)->isEnabled());
        QVERIFY(testing::cmdHelp(window)->isEnabled());
        QCOMPARE(testing::cmdExit(window)->text(), QString("&Stop"));
        QCOMPARE(env.audio().sounds(), std::vector<std::string>{"chimes.wav"});

        // Esc is Stop during a game, then Exit.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.gameRunning(), false);
        QCOMPARE(window.message(), QString("\rGame Over\r"));
        // The message keeps its carriage returns as the game wrote them, while the label gets line
        // feeds, which Qt shows as line breaks.
        QCOMPARE(testing::lblMessage(window)->text(), QString("\nGame Over\n"));
        QVERIFY(testing::cmdNew(window)->isEnabled() && testing::cmdOptions(window)->isEnabled());
        QCOMPARE(testing::cmdExit(window)->text(), QString("E&xit"));
        // Stop ends the game and stays in the window. The next Esc finds no game running and so
        // acts as Exit, which sends the signal once.
        QCOMPARE(left.count(), 0);

        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(left.count(), 1);
    }

    void assistiveTechnologyReadsTheCaptions() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        auto name = [](QObject* object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QCOMPARE(name(&window), QString("Build a Wall"));
        // The ampersand that marks the access key in the caption must not be part of the spoken
        // name.
        QCOMPARE(name(testing::cmdNew(window)), QString("New Game"));
        QCOMPARE(name(testing::cmdExit(window)), QString("Exit"));
        window.cmdNew_Click();
        // The same button changes its caption with the state of the game, and its name has to
        // follow.
        QCOMPARE(name(testing::cmdExit(window)), QString("Stop"));
        window.cmdExit_Click();
        QCOMPARE(name(testing::lblMessage(window)).trimmed(), QString("Game Over"));
        // The frame of the buttons is a panel of the window, not a window.
        QCOMPARE(QAccessible::queryAccessibleInterface(testing::fraChoice(window))->role(),
                 QAccessible::Grouping);
        // A score says whose it is, as it stands now; a box with no owner
        // is its number.
        const QFont font = window.font();
        QLabel* seeds =
            makeScoreBox(&window, "lblSeeds", QRect(0, 0, 49, 25), "0", font, "Your seeds");
        // The text is changed after the box was made with "0", so the name must be built from the
        // current text and not kept from the start.
        seeds->setText("7");
        QCOMPARE(name(seeds), QString("Your seeds: 7"));
        QCOMPARE(name(makeScoreBox(&window, "lblBare", QRect(0, 0, 49, 25), "3", font)),
                 QString("3"));
    }

    // Enter presses the focused button, as Space does; a mouse press leaves
    // the keyboard's focus where it was.
    void enterPressesTheFocusedButton() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        testing::cmdNew(window)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(testing::cmdNew(window), Qt::Key_Return);
        QCOMPARE(window.gameRunning(), true);
        // The button reads Stop at this point, so the click ends the game. It must not take the
        // focus, which the check two lines down confirms.
        QTest::mouseClick(testing::cmdExit(window), Qt::LeftButton);
        QCOMPARE(window.gameRunning(), false);
        QVERIFY(!testing::cmdExit(window)->hasFocus());
        QSignalSpy left(&window, &GameWindow::left);
        testing::cmdExit(window)->setFocus(Qt::TabFocusReason);
        // The Enter key of the number pad is a different key from Return in Qt and carries the
        // keypad modifier, so it is tried separately. No game is running now, so the button acts
        // as Exit.
        QTest::keyClick(testing::cmdExit(window), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(left.count(), 1);
    }

    void stopDuringTheComputersTurnActsAfterIt() {
        testing::WindowTestEnvironment env;
        // Shortens the computer's turn to keep the test quick. The turn must still last longer
        // than the 10 ms after which the timer below clicks Stop.
        setPaceFactor(0.05);
        ChimingWindow window;
        window.thinks = true;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Set before New Game is clicked, because that click does not return until the computer's
        // turn is over. The function runs during the Delay in startGame.
        QTimer::singleShot(10, &window, [&window] {
            QVERIFY(window.gameRunning());
            QTest::mouseClick(testing::cmdExit(window), Qt::LeftButton);
            // Stop has been clicked but the turn is still going on, so neither the move nor the
            // end of the game may be noted yet.
            QVERIFY(window.log.isEmpty());
        });
        QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
        // The move is finished first and the game ends after it, all before the click on New Game
        // has returned.
        QCOMPARE(window.log, (QStringList{"move done", "game ended"}));
        QCOMPARE(window.gameRunning(), false);
        QCOMPARE(window.message(), QString("\rGame Over\r"));
    }

    void helpAndF1OpenTheWindowsTopic() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Reads the line of text at the top of the help viewer, which shows the topic it has
        // scrolled to. With no viewer open it gives an empty string, so the comparison fails
        // instead of the test crashing.
        auto topLine = [] {
            QTextBrowser* browser = helpViewerBrowser();
            return browser ? browser->cursorForPosition(QPoint(8, 4)).block().text().trimmed()
                           : QString();
        };
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(topLine(), QString("Build a Wall"));
        // Closes the viewer, so that the Help button has to bring the topic up again by itself.
        helpViewerBrowser()->window()->close();
        QTest::mouseClick(testing::cmdHelp(window), Qt::LeftButton);
        QCOMPARE(topLine(), QString("Build a Wall"));
    }

    void accessKeysPressTheFrameButtons() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // An access key presses its button the way a click does, a moment later.
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(window.gameRunning(), true);
        // Alt+S works because the exit button reads "&Stop" while a game runs. It would find no
        // such access key on the idle caption "E&xit".
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(window.gameRunning(), false);
    }

    void closeRequestIsRefusedDuringAGameAndIsExitWhenIdle() {
        testing::WindowTestEnvironment env;
        ChimingWindow window;
        window.load();
        window.show();
        QSignalSpy left(&window, &GameWindow::left);
        window.cmdNew_Click();
        // close returns false when the window turns the request down. The game goes on and the
        // window is not left.
        QVERIFY(!window.close());
        QCOMPARE(window.gameRunning(), true);
        QCOMPARE(left.count(), 0);
        window.cmdExit_Click();
        // With no game running the same request counts as Exit and sends the signal that Exit
        // sends.
        window.close();
        QCOMPARE(left.count(), 1);
    }

    void disabledFrameCaptionStaysReadableOnEveryBackground() {
        // The colour of a disabled caption has to suit the background it lies on, so every
        // registered game's background is tried.
        for (const GameDescriptor* game : allGames()) {
            const WindowDesign& design = game->design;
            QWidget window;
            window.resize(200, 120);
            // A plain child or window paints its palette's background over itself when this is
            // set, so the design's colour is really there behind the caption.
            window.setAutoFillBackground(true);
            QPalette pal = window.palette();
            pal.setColor(QPalette::Window, design.background);
            window.setPalette(pal);
            auto* frame = new CaptionedFrame("Blocks to Add", &window);
            frame->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
            frame->setGeometry(10, 10, 130, 97);
            frame->setEnabled(false);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const double contrast = testing::captionContrast(frame);
            // The design's name and the measured contrast go into the message, since one loop
            // covers all the games.
            QVERIFY2(contrast >= 4.5,
                     qPrintable(design.objectName + ": " + QString::number(contrast)));
        }
    }

    void missingWaveFileBeepsAndNothingElse() {
        testing::WindowTestEnvironment env;
        testing::TemporaryBase folder({"chimes.wav"});

        ChimingWindow window;
        window.load();
        window.cmdNew_Click();
        // The beep takes the place of the chimes and is played once, with no attempt at the wave
        // file in the record.
        QCOMPARE(env.audio().sounds(), std::vector<std::string>{"beep"});
        // A sound that cannot be played must not keep the game from starting, or from being
        // stopped in the usual way.
        QCOMPARE(window.gameRunning(), true);
        window.cmdExit_Click();
        QCOMPARE(window.message(), QString("\rGame Over\r"));
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
