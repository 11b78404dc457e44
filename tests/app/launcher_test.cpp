/*
 * Drives the launcher in two ways. Most tests build a Launcher inside the test process, open a
 * game from it, change an option, leave, and then look at the launcher, the process-wide options()
 * or the settings file. The others start the built program as a child in a temporary folder and
 * judge it by its error output, its exit code and the file it leaves, since a second start, a
 * resource limit or a refused start concerns a whole process. Signals need an order in both: the
 * handler has to be in place before the signal is sent, by endWhenTheSystemAsks() here and by
 * waiting on catchesTerm() for a child.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

// The launcher: one window at a time, and the settings written on the way out.

#include <QAccessible>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include "app/game_registry.h"
#include "app/launcher.h"
#include "games/grid/drop_four_game.h"
#include "games/grid/drop_four_options.h"
#include "platform/base_path.h"
#include "platform/help.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "shell/game_window.h"
#include "shell/options_dialog.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

// The options of the game that exists only in this test.
struct ExtraOptions {
    // A difficulty of 2 is what a settings file without this game's record must give back; the
    // test below chooses 4, so that the two cannot be confused.
    int players = 1, difficulty = 2, first = 0;
    bool operator==(const ExtraOptions&) const = default;
};

using Base = testing::FirstStart;

// Whether the program has taken SIGTERM for itself, as it does once it is
// up: signalled before, it would only be killed.
bool catchesTerm(const QProcess& program) {
    // Linux shows a process's signal state in this file. It is read whole, because files under
    // /proc report a size of 0 and a loop on atEnd() could stop at once.
    QFile file(QString("/proc/%1/status").arg(program.processId()));
    // A process that is already gone has no such file and counts as not catching, so the waiting
    // caller goes on until its timeout.
    if (!file.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // SigCgt is a hexadecimal mask in which signal n is bit n - 1. SIGTERM is 15 on Linux, so
        // its bit is 14: a mask of 4000 shifted right by 14 leaves 1. mid(7) drops the seven
        // characters of "SigCgt:" and trimmed() the tab after them.
        if (line.startsWith("SigCgt:"))
            return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
    }
    return false;
}

// Found from the test's own executable, not from the working directory, because the children are
// started in other folders.
QString programPath() { return QCoreApplication::applicationDirPath() + "/../../zorbly"; }

}  // namespace

// In the tests inside this process Base is declared before the Launcher. Locals are destroyed in
// reverse order, so the launcher goes first and the fixture outlasts it.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void eachButtonOpensItsWindowAndTheLauncherComesBackInPlace_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        // The order of the rows is the numbering of the buttons, which starts at 1: "Drop Four" is
        // at i = 6 and so is cmdChoice[7], the number other tests use for it.
        const char* rows[][2] = {{"Concentration", "frmConc"}, {"Simon Says", "frmSimon"},
                                 {"Codebreaker", "frmCode"},   {"Build a Wall", "frmWall"},
                                 {"Jelly Beans", "frmBeans"},  {"Awari", "frmAwari"},
                                 {"Drop Four", "frmFour"},     {"Row of Five", "frmFive"},
                                 {"Reverse", "frmRev"},        {"Checkers", "frmCheck"}};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(rows[i][1]) << i + 1 << QString(rows[i][0]) << QString(rows[i][1]);
    }
    void eachButtonOpensItsWindowAndTheLauncherComesBackInPlace() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        Base base;
        Launcher launcher;
        launcher.show();
        launcher.move(37, 41);
        // The position is read back instead of being taken as 37, 41, since a window system may
        // place the window differently. What counts is that it is the same after the game.
        const QPoint where = launcher.pos();
        QCOMPARE(launcher.cmdChoice[index]->text(), caption);

        QTest::mouseClick(launcher.cmdChoice[index], Qt::LeftButton);
        // A QPointer turns null when its window is destroyed. That may happen only after the
        // launcher is back, so the last line of the test runs the event loop until it does.
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QCOMPARE(game->objectName(), window);
        QCOMPARE(game->windowTitle(), caption);
        // Both are frames to a screen reader, named by their titles.
        for (QWidget* frame : {static_cast<QWidget*>(&launcher), static_cast<QWidget*>(game)}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame);
            QCOMPARE(iface->role(), QAccessible::Window);
            QCOMPARE(iface->text(QAccessible::Name), frame->windowTitle());
        }
        QVERIFY(game->isVisible());
        QVERIFY(!launcher.isVisible());

        QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
        QVERIFY(launcher.isVisible());
        QCOMPARE(launcher.pos(), where);
        QTRY_VERIFY(game.isNull());
    }

    void tabRunsThroughTheButtonsInTheDesignsOrder() {
        Base base;
        Launcher launcher;
        launcher.show();
        const std::vector<QWidget*> expected = {
            launcher.cmdChoice[1], launcher.cmdChoice[10], launcher.cmdChoice[4],
            launcher.cmdChoice[3], launcher.cmdChoice[5],  launcher.cmdChoice[7],
            launcher.cmdChoice[8], launcher.cmdChoice[9],  launcher.cmdChoice[6],
            launcher.cmdExit,      launcher.cmdHelp,       launcher.cmdChoice[2]};
        // Compares neighbours, 11 pairs for 12 buttons. The focus chain also holds widgets that
        // Tab does not stop at, so an equal pair means that nothing at all stands between the two.
        for (std::size_t i = 0; i + 1 < expected.size(); ++i)
            QCOMPARE(expected[i]->nextInFocusChain(), expected[i + 1]);
    }

    // A game that exists only here, described as every game is: the launcher
    // gives it a button from its descriptor alone, the button opens its
    // window, its options dialog writes the game's own options, and the
    // settings file keeps them in a record after the known games' ones.
    void aGameDescribedInItsOwnFolderIsShownAndOpened() {
        Base base;
        const GameList& known = allGames();
        // The next free number, place and keyboard place, so that the test's
        // game never takes a real game's.
        int number = 0, row = 0, tab = kLauncherHelpTab;
        // Stays null when no known game comes after Help in the keyboard order; the new button
        // must then follow cmdHelp itself, which the comparison further down allows for.
        const GameDescriptor* lastInTabOrder = nullptr;
        for (const GameDescriptor* game : known) {
            number = std::max(number, game->number);
            row = std::max(row, game->launcher.row);
            if (game->launcher.tabIndex > tab) {
                tab = game->launcher.tabIndex;
                lastInTabOrder = game;
            }
        }
        // Counts the games in the last row, to place the new one in a grid of two columns. With
        // one game there it takes column 1 of that row; with two it starts the next row at column
        // 0.
        const int columnTaken = static_cast<int>(std::count_if(
            known.begin(), known.end(), [row](const GameDescriptor* g) { return g->launcher.row == row; }));
        const LauncherPlace place = columnTaken < 2 ? LauncherPlace{columnTaken, row, tab + 1}
                                                    : LauncherPlace{0, row + 1, tab + 1};
        // Until here number was the highest one in use; now it is the first free one, and also the
        // index of the new button in cmdChoice.
        ++number;
        static const TwoSidedFields fields = twoSidedFields(
            &ExtraOptions::players, &ExtraOptions::difficulty, &ExtraOptions::first);
        // Static, so that the createWindow lambda can name the descriptor without capturing it,
        // and so that it outlives every window made from it. Being static, it is also filled in
        // only once, from the number and place worked out above.
        static const GameDescriptor extra{
            .number = number,
            .design = {.objectName = "frmExtra",
                       .caption = "Extra Game",
                       .width = 6000,
                       .height = 4500,
                       .background = QColor(200, 230, 200),
                       .choiceLeft = 120,
                       .choiceTop = 2880,
                       .messageLeft = 3000,
                       .messageTop = 120,
                       .messageWidth = 2415,
                       .messageHeight = 1215,
                       .messageText = Qt::black,
                       .messageBack = Qt::white,
                       .plainMessage = false,
                       .sounds = {"uhoh.wav"}},
            .launcher = place,
            .standardOptions = StandardOptions{"optExtra", "Extra Game Options", true, fields},
            .createWindow = [] { return new GameWindow(extra); },
            .settings = {twoSidedGameRecord(fields)},
        };
        // A copy: the extra game is added to this list alone, and allGames() and the settings
        // built from it do not learn of it.
        GameList games = allGames();
        games.push_back(&extra);
        Launcher launcher(games);
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));

        QPushButton* button = launcher.cmdChoice.at(static_cast<std::size_t>(number));
        QCOMPARE(button->text(), QString("Extra Game"));
        // A game placed in a new row needs a launcher that grows with its list, or its button
        // would lie outside the window.
        QVERIFY(launcher.rect().contains(button->geometry()));
        QCOMPARE(lastInTabOrder != nullptr
                     ? launcher.cmdChoice.at(static_cast<std::size_t>(lastInTabOrder->number))
                           ->nextInFocusChain()
                     : launcher.cmdHelp->nextInFocusChain(),
                 button);
        // The ten games keep their places.
        QCOMPARE(launcher.cmdChoice[5]->geometry(), twipsRect(2640, 3000, 2055, 615));

        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QCOMPARE(game->objectName(), QString("frmExtra"));
        QCOMPARE(game->windowTitle(), QString("Extra Game"));
        QVERIFY(!launcher.isVisible());

        // Queued before the click on Options, because that click does not return until the dialog
        // is closed. The timer fires in the dialog's own event loop, makes the choice and presses
        // OK.
        QTimer::singleShot(0, game, [game] {
            auto* dialog = qobject_cast<OptionsDialog*>(game->optionsDialog());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), QString("Extra Game Options"));
            // The buttons count from 0 and the stored difficulty from 1, so optDiff[3] stands for
            // 4, the value checked after the dialog and in the file.
            QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(testing::cmdOptions(*game), Qt::LeftButton);
        QCOMPARE(options().of<ExtraOptions>().difficulty, 4);

        QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
        QVERIFY(launcher.isVisible());
        QTRY_VERIFY(game.isNull());

        QSignalSpy finished(&launcher, &Launcher::finished);
        QTest::mouseClick(launcher.cmdExit, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QFile file(base.ini());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The known games' records as the program writes them, reading
        // aloud among them, then the new one, and the end.
        const qsizetype records = static_cast<qsizetype>(programSettings().size());
        // Each record ends in a line feed, so the split leaves an empty piece behind the last one.
        // With 11 known records there would be 11 lines, the new one and that piece: 13, which is
        // records + 2.
        QCOMPARE(lines.size(), records + 2);
        // Formatted from the options as they stand now, not from the defaults, so the known
        // records are compared with what the program held when it wrote them.
        const QByteArray asWritten =
            QByteArray::fromStdString(FormatSettings(programSettings(), options()));
        QCOMPARE(lines.mid(0, records), asWritten.split('\n').mid(0, records));
        // Players 1, difficulty 4, first 0, in the order the members were given to twoSidedFields.
        // The carriage return remains because the text was split at the line feed only.
        QCOMPARE(lines[records], QByteArray("1,4,0\r"));

        // Read back, and from a file written before the game was there,
        // which gives the game its defaults.
        const SettingsSchema schema = settingsSchema(games);
        Settings read;
        QVERIFY(ReadSettings(schema, base.ini().toStdString(), read).ok());
        QCOMPARE(read.of<ExtraOptions>().difficulty, 4);
        // programSettings() has no record for the extra game, so this text ends where a file from
        // before the game would.
        const std::string older = FormatSettings(programSettings(), Settings{});
        // Parsed into the same Settings that has just read a 4. The 2 checked next therefore shows
        // that a missing record sets the default and does not leave the earlier value standing.
        QVERIFY(ParseSettings(schema, older, read).ok());
        QCOMPARE(read.of<ExtraOptions>().difficulty, 2);
    }

    // Enter presses the focused game button as Space does, and leaving the
    // game brings the focus back to that button.
    void enterOpensTheFocusedGameAndLeavingReturnsToIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("Return, Drop Four") << int(Qt::Key_Return) << 7;
        QTest::newRow("Enter, Codebreaker") << int(Qt::Key_Enter) << 3;
        QTest::newRow("Space, Awari") << int(Qt::Key_Space) << 6;
    }
    void enterOpensTheFocusedGameAndLeavingReturnsToIt() {
        QFETCH(int, key);
        QFETCH(int, index);
        Base base;
        Launcher launcher;
        launcher.show();
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before setting it.
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        launcher.cmdChoice[index]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(launcher.cmdChoice[index], static_cast<Qt::Key>(key));
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QCOMPARE(game->windowTitle(), launcher.cmdChoice[index]->text());
        QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
        QVERIFY(launcher.isVisible());
        QTRY_VERIFY(game.isNull());
        // focusWidget() is the launcher's own record of its focused child, so it can be checked
        // without waiting for the launcher to become active again.
        QCOMPARE(launcher.focusWidget(), launcher.cmdChoice[index]);
    }

    // Drawn from an image made for the screen's pixel ratio, never scaled:
    // sharp on a high-density screen too (this runs again at scale factor 2).
    void thePictureIsShownPixelForPixel() {
        Base base;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        auto* image = launcher.findChild<QWidget*>("Image1");
        QVERIFY(image);
        // Brought to the same pixel format as the expected image, so that only the pixels can make
        // a difference.
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = launcher.devicePixelRatioF();
        // The picture measures 161 by 194 logical pixels; at a ratio of 2 the grab has to be 322
        // by 388.
        QCOMPARE(shown.size(), (QSizeF(161, 194) * ratio).toSize());

        QImage expected(shown.size(), QImage::Format_RGB32);
        // The background the launcher shows wherever the picture does not cover it.
        expected.fill(QColor(224, 224, 224));
        QPainter painter(&expected);
        QImage picture = fixedSizePicture("launcher", image->size(), ratio);
        // With its own ratio left at 2 the picture would be drawn at half its size onto this plain
        // image. At 1 each of its pixels lands on one pixel of the expected image.
        picture.setDevicePixelRatio(1);
        painter.drawImage(0, 0, picture);
        painter.end();
        // QCOMPARE also compares the ratios of two images, and the grabbed one carries the
        // screen's. It is set only after painting, which needed the plain pixel grid.
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(shown, expected);
    }

    void helpAndF1OpenTheContents() {
        Base base;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        // Takes the text block at the top left corner of the view, so it tells both which page is
        // open and that it is shown from its beginning. Without a help window it is empty, and the
        // comparison fails.
        auto topLine = [] {
            QTextBrowser* browser = helpViewerBrowser();
            return browser ? browser->cursorForPosition(QPoint(8, 4)).block().text().trimmed()
                           : QString();
        };
        QTest::keyClick(&launcher, Qt::Key_F1);
        QCOMPARE(topLine(), QString("Contents"));
        // Closed in between, so that the Help button too has to bring the window up and does not
        // find it already open.
        helpViewerBrowser()->window()->close();
        QTest::mouseClick(launcher.cmdHelp, Qt::LeftButton);
        QCOMPARE(topLine(), QString("Contents"));
        helpViewerBrowser()->window()->close();
    }

    void reopenedWindowStartsIdleWithTheOptionsKept() {
        Base base;
        Launcher launcher;
        launcher.show();
        launcher.cmdChoice_Click(9);
        auto* dialog = qobject_cast<OptionsDialog*>(launcher.gameWindow()->optionsDialog());
        // OK is not pressed here: a choice counts from the click on it, as the check in the second
        // window expects.
        QTest::mouseClick(dialog->optDiff[0], Qt::LeftButton);
        launcher.gameWindow()->cmdNew_Click();
        // With a game running, the first press only stops the game; the second leaves the window.
        launcher.gameWindow()->cmdExit_Click();
        launcher.gameWindow()->cmdExit_Click();
        // The old window has to be gone before the next click, or the window looked at below might
        // still be the first one.
        QTRY_VERIFY(launcher.gameWindow() == nullptr);

        launcher.cmdChoice_Click(9);
        GameWindow* again = launcher.gameWindow();
        QCOMPARE(again->gameRunning(), false);
        QCOMPARE(testing::cmdExit(*again)->text(), QString("E&xit"));
        QVERIFY(again->message().isEmpty());
        dialog = qobject_cast<OptionsDialog*>(again->optionsDialog());
        QVERIFY(dialog->optDiff[0]->isChecked());
    }

    void exitEscAndCloseEachWriteTheSettingsAndEnd_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Exit") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close") << 2;
    }
    void exitEscAndCloseEachWriteTheSettingsAndEnd() {
        QFETCH(int, way);
        Base base;
        // Removed first, so that the file found at the end can only come from the way out being
        // tested.
        QFile::remove(base.ini());
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        QSignalSpy finished(&launcher, &Launcher::finished);
        if (way == 0) QTest::mouseClick(launcher.cmdExit, Qt::LeftButton);
        if (way == 1) QTest::keyClick(&launcher, Qt::Key_Escape);
        if (way == 2) launcher.close();
        // Exactly one: leaving by the button or by Esc must not report the end a second time when
        // the window closes. The argument is the exit code, 0 after a write that succeeded.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QVERIFY(QFile::exists(base.ini()));
    }

    void choiceStoredThroughExitIsSelectedAfterARestart() {
        Base base;
        {
            // The launcher lives in a block of its own and is destroyed at its end, as it would be
            // between two runs of the program.
            Launcher launcher;
            launcher.cmdChoice_Click(7);
            auto* dialog = qobject_cast<OptionsDialog*>(launcher.gameWindow()->optionsDialog());
            QTest::mouseClick(dialog->optFirst[1], Qt::LeftButton);
            QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
            launcher.gameWindow()->cmdExit_Click();
            QTRY_VERIFY(launcher.gameWindow() == nullptr);
            launcher.cmdExit_Click();
        }
        // Clears the choice still held in memory. Without this the dialog would show it even if
        // nothing had reached the file.
        options() = Settings{};
        QVERIFY(ReadSettings(programSettings(), base.ini().toStdString(), options()).ok());
        OptionsDialog dialog(dropFourGame());
        QVERIFY(dialog.optFirst[1]->isChecked());
        QVERIFY(dialog.optDiff[3]->isChecked());
    }

    void aSignalWithAGameOpenWritesTheChangedChoiceAndEnds_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalWithAGameOpenWritesTheChangedChoiceAndEnds() {
        QFETCH(int, signal);
        Base base;
        Launcher launcher;
        // Has to come before the signal: by default SIGTERM and SIGHUP end the process, which here
        // is the test itself.
        launcher.endWhenTheSystemAsks();
        QSignalSpy finished(&launcher, &Launcher::finished);
        launcher.show();
        launcher.cmdChoice_Click(7);
        auto* dialog = qobject_cast<OptionsDialog*>(launcher.gameWindow()->optionsDialog());
        QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
        QVERIFY(launcher.gameWindow()->isVisible());

        // Sent to the test's own process. The launcher answers it from the event loop and not at
        // once, so the count is awaited.
        QVERIFY(::kill(::getpid(), signal) == 0);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        Settings stored;
        QVERIFY(ReadSettings(programSettings(), base.ini().toStdString(), stored).ok());
        // Read from the file into a fresh Settings, while the game window was never closed by
        // hand: the signal alone has to save the fourth difficulty.
        QCOMPARE(stored.of<DropFourOptions>().FourDifficulty, 4);
    }

    // The write failed and its box waits for OK; the system's request to end
    // does not wait for a child to read it.
    void aSignalClosesTheExitFailureBoxAndEnds() {
        Base base;
        // The file can still be read but no longer written, so the write at the exit fails and the
        // box appears.
        QVERIFY(::chmod(base.ini().toLocal8Bit().constData(), 0444) == 0);
        Launcher launcher;
        launcher.endWhenTheSystemAsks();
        QSignalSpy finished(&launcher, &Launcher::finished);
        launcher.show();
        bool boxShown = false;
        // Queued before cmdExit_Click(), which stays in the box's event loop until the box closes.
        // The signal is thus sent while the box is open.
        QTimer::singleShot(0, &launcher, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The message must be plain text, since Qt would otherwise guess from its content
            // whether to show it as rich text, and a path may hold any characters.
            boxShown = box != nullptr && box->textFormat() == Qt::PlainText;
            QVERIFY(::kill(::getpid(), SIGTERM) == 0);
        });
        // Should the signal be lost, the test must not wait forever.
        QTimer::singleShot(5000, &launcher, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        QElapsedTimer took;
        took.start();
        launcher.cmdExit_Click();
        QVERIFY(boxShown);
        // The limit lies well below the 5000 ms of the rescue timer, so a box closed by that timer
        // and not by the signal fails here.
        QVERIFY2(took.elapsed() < 2000, QByteArray::number(took.elapsed()).constData());
        QCOMPARE(finished.count(), 1);
        // The exit code still tells of the failed write, even though the signal closed its
        // message.
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
    }

    // Two programs in one folder would each write their own old settings
    // back over the other's: a second start brings the first forward (over
    // a session bus where there is one) and ends without touching the file.
    void aSecondStartInTheFolderBringsTheFirstForwardAndEnds_data() {
        QTest::addColumn<bool>("bus");
        QTest::addColumn<QString>("said");
        QTest::newRow("with a session bus") << true << "it is brought to the front";
        QTest::newRow("without a bus") << false << "Only one may run in a folder";
    }
    void aSecondStartInTheFolderBringsTheFirstForwardAndEnds() {
        QFETCH(bool, bus);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString ini = QDir(folder.path()).filePath("zorbly.ini");
        QVERIFY(QFile::copy(ZORBLY_TEST_BASE "zorbly.ini", ini));
        // QFile::copy takes over the permissions of its source, which may be read-only; the first
        // program has to be able to write this copy when it ends.
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Removed for both rows, so that the programs do not reach the bus of the session the test
        // runs in. The row with a bus puts in the address of its own daemon below.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        QProcess daemon;
        if (bus) {
            // With --nofork the daemon stays a child of the test and can be ended at the close. It
            // prints its address as a line on standard output, whose line break trimmed() takes
            // off.
            daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
            QVERIFY(daemon.waitForReadyRead(10000));
            env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(daemon.readLine().trimmed()));
        }
        QProcess first;
        first.setWorkingDirectory(folder.path());
        first.setProcessEnvironment(env);
        first.start(programPath());
        QVERIFY(first.waitForStarted());
        // From here on the first program is up and SIGTERM makes it end in order, which the last
        // part of the test relies on.
        QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(first), 10000);
        // Taken before any second start, so an equal time at the end shows that none of them wrote
        // the file.
        const QDateTime written = QFileInfo(ini).lastModified();

        // The first may take a moment more to be on the bus; each second
        // start ends at once.
        QByteArray told;
        QElapsedTimer clock;
        clock.start();
        // Starts one more program after another until one reports the expected words or 10 seconds
        // have passed. Each has to end by itself with code 0, and told keeps the output of the
        // latest one only.
        do {
            QProcess second;
            second.setWorkingDirectory(folder.path());
            second.setProcessEnvironment(env);
            second.start(programPath());
            QVERIFY(second.waitForFinished(10000));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            told = second.readAllStandardError();
        } while (!told.contains(said.toUtf8()) && clock.elapsed() < 10000);
        QVERIFY2(told.contains("Zorbly is already running in " + folder.path().toUtf8()), told.constData());
        QVERIFY2(told.contains(said.toUtf8()), told.constData());
        QCOMPARE(QFileInfo(ini).lastModified(), written);
        QCOMPARE(first.state(), QProcess::Running);

        // The first program is ended the ordinary way, and its code 0 shows that the second starts
        // did not keep it from writing its settings.
        QVERIFY(::kill(static_cast<pid_t>(first.processId()), SIGTERM) == 0);
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
        if (bus) {
            daemon.kill();
            daemon.waitForFinished();
        }
    }

    // Under a file-size limit smaller than the settings, the ending write
    // fails and says why; the limit's signal does not kill the program.
    void aFileSizeLimitIsToldAtTheEnd() {
        QTemporaryDir folder;
        const QString ini = QDir(folder.path()).filePath("zorbly.ini");
        QVERIFY(QFile::copy(ZORBLY_TEST_BASE "zorbly.ini", ini));
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        QFile original(ini);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The whole content is kept, so that the end of the test can show that the failed write
        // left the old settings complete.
        const QByteArray before = original.readAll();
        original.close();
        QProcess program;
        program.setWorkingDirectory(folder.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        // Runs in the child between fork and exec, so the limit holds for the program and not for
        // the test.
        program.setChildProcessModifier([] {
            const rlimit size{112, 112};
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
        program.start(programPath());
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(program), 10000);
        QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
        QVERIFY(program.waitForFinished(10000));
        // Writing past the limit raises SIGXFSZ, which by default kills the process. A normal exit
        // shows that the program got the error EFBIG from its write instead, the "File too large"
        // it reports.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("File too large"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), before);
    }

    // A folder whose full path is longer than the system takes for a path
    // still has its files opened: relative to itself.
    void startsInAFolderDeeperThanAPathMayBe() {
        // The script below makes 25 nested folders with names of 200 characters. With the
        // separators that is 25 * 201 = 5025 characters, more than the 4096 Linux takes for a
        // path, though each step alone is short enough.
        QTemporaryDir top;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // With this set the program reports when its window was shown and ends by itself, so the
        // test can wait for it without a signal.
        env.insert("ZORBLY_STARTUP_PROBE", "1");
        program.setProcessEnvironment(env);
        // The script goes down from here one relative cd at a time. Its last command is an exec,
        // so the program takes the shell's place and the exit code read below is its own.
        program.setWorkingDirectory(top.path());
        // Built a step at a time, since no single path may name it.
        program.start("bash", {"-c",
                               "set -e; step=$(printf 'd%.0s' $(seq 200)); for i in $(seq 25); do "
                               "mkdir \"$step\"; cd \"$step\"; done; cp \"$1\" .; exec \"$2\"",
                               "bash", ZORBLY_TEST_BASE "zorbly.ini",
                               QCoreApplication::applicationDirPath() + "/../../zorbly"});
        QVERIFY(program.waitForFinished(20000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QVERIFY(program.readAllStandardOutput().startsWith("shown_ns="));
        // Too deep for QDir to remove.
        QProcess::execute("rm", {"-rf", "--", top.path()});
    }

    // The advice fits the cause: the right folder for a missing file, how to
    // mend or replace a damaged one; and a FIFO in its place is no reason to
    // wait forever before any window.
    void programStartedWithoutItsSettingsSaysWhyAndShowsNoLauncher_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("no settings file")
            << "missing"
            << QStringList{"No such file or directory", "Start Zorbly from its own folder"};
        // The advice names the file to copy by its full path. cleanPath() resolves the ".." parts,
        // as the message shows the path without them.
        QTest::newRow("a damaged settings file")
            << "damaged"
            << QStringList{"value 2 on line 1 is missing",
                           "came with Zorbly (" +
                               QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                               "/../../first-start/zorbly.ini") +
                               ") over it"};
        QTest::newRow("a FIFO in its place") << "fifo" << QStringList{"it is not a regular file"};
    }

    void programStartedWithoutItsSettingsSaysWhyAndShowsNoLauncher() {
        QFETCH(QString, kind);
        QFETCH(QStringList, told);
        QTemporaryDir empty;
        const QString ini = QDir(empty.path()).filePath("zorbly.ini");
        // The kind "missing" matches neither branch, and the folder stays empty.
        if (kind == "damaged") {
            QFile delivered(ZORBLY_TEST_BASE "zorbly.ini");
            QVERIFY(delivered.open(QIODevice::ReadOnly));
            QByteArray text = delivered.readAll();
            text.replace(0, text.indexOf("\r\n"), "1");
            QFile file(ini);
            // The bytes reach the disk when the QFile is destroyed at the end of this branch,
            // before the program starts.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        } else if (kind == "fifo") {
            // Opening a FIFO for reading blocks until somebody opens it for writing, and here
            // nobody does. The program has to notice the kind of file before it waits on it.
            QVERIFY(::mkfifo(ini.toLocal8Bit().constData(), 0644) == 0);
        }
        QProcess program;
        program.setWorkingDirectory(empty.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(programPath());
        QVERIFY(program.waitForStarted());
        // The message box waits for the user; its text is on stderr as well.
        QByteArray said;
        // Each read takes only what has arrived since the last one, so the pieces are gathered in
        // said while the condition is tried again. The message may come in more than one piece.
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += program.readAllStandardError()).contains("Zorbly cannot start"), 10000);
        QVERIFY(said.contains(ini.toUtf8()));
        for (const QString& words : told) QVERIFY2(said.contains(words.toUtf8()), said.constData());
        // The program is still waiting at its message box, so it is killed, and no exit code is
        // checked.
        program.kill();
        program.waitForFinished();
    }
};

// All tests run in one process, one after another, and options() is shared between them; a test
// that needs a given starting value has to set it up itself.
QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
