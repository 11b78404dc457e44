#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// The launcher: one window at a time, and the settings written on the way out.

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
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

using Base = testing::FirstStart;

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void eachButtonOpensItsWindowAndTheLauncherComesBackInPlace_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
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
        const QPoint where = launcher.pos();
        QCOMPARE(launcher.cmdChoice[index]->text(), caption);

        QTest::mouseClick(launcher.cmdChoice[index], Qt::LeftButton);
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

        QTest::mouseClick(game->cmdExit, Qt::LeftButton);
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
        for (std::size_t i = 0; i + 1 < expected.size(); ++i)
            QCOMPARE(expected[i]->nextInFocusChain(), expected[i + 1]);
    }

    // A game that exists only here, described as every game is: the launcher
    // gives it a button from its descriptor alone, the button opens its
    // window, its options dialog writes the game's own variables, and the
    // settings file keeps them in a record after the ten games' ones.
    void aGameDescribedInItsOwnFolderIsShownAndOpened() {
        Base base;
        static int players = 1, difficulty = 2, first = 0;
        const auto own = [](int& variable, int low, int high) {
            return SettingsField{[&variable](Settings&) -> int& { return variable; }, low, high,
                                 nullptr};
        };
        static const GameDescriptor extra{
            .number = 11,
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
            .launcher = {.column = 0, .row = 5, .tabIndex = 12},
            .standardOptions = StandardOptions{"optExtra", "Extra Game Options", true, &players,
                                               &difficulty, &first},
            .createWindow = [] { return new GameWindow(extra); },
            .settings = {{{own(players, 1, 2), own(difficulty, 1, 4), own(first, 0, 1)}}},
        };
        GameList games = allGames();
        games.push_back(&extra);
        Launcher launcher(games);
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));

        QPushButton* button = launcher.cmdChoice.at(11);
        QCOMPARE(button->text(), QString("Extra Game"));
        QVERIFY(launcher.rect().contains(button->geometry()));
        QCOMPARE(launcher.cmdChoice[2]->nextInFocusChain(), button);
        // The ten games keep their places.
        QCOMPARE(launcher.cmdChoice[5]->geometry(), twipsRect(2640, 3000, 2055, 615));

        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QCOMPARE(game->objectName(), QString("frmExtra"));
        QCOMPARE(game->windowTitle(), QString("Extra Game"));
        QVERIFY(!launcher.isVisible());

        QTimer::singleShot(0, game, [game] {
            auto* dialog = qobject_cast<OptionsDialog*>(game->optionsDialog());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), QString("Extra Game Options"));
            QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(game->cmdOptions, Qt::LeftButton);
        QCOMPARE(difficulty, 4);

        QTest::mouseClick(game->cmdExit, Qt::LeftButton);
        QVERIFY(launcher.isVisible());
        QTRY_VERIFY(game.isNull());

        QSignalSpy finished(&launcher, &Launcher::finished);
        QTest::mouseClick(launcher.cmdExit, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QFile file(base.ini());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 20);  // 18 records, the new one, and the end
        QCOMPARE(lines[18], QByteArray("1,4,0\r"));

        // Read back, and from a file written before the game was there,
        // which leaves the game's variables as they are (at start-up, their
        // defaults).
        const SettingsSchema schema = settingsSchema(games);
        difficulty = 2;
        Settings read;
        QVERIFY(ReadSettings(schema, base.ini().toStdString(), read).ok());
        QCOMPARE(difficulty, 4);
        difficulty = 2;
        const std::string older = FormatSettings(programSettings(), Settings{});
        QVERIFY(ParseSettings(schema, older, read).ok());
        QCOMPARE(difficulty, 2);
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
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        launcher.cmdChoice[index]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(launcher.cmdChoice[index], static_cast<Qt::Key>(key));
        QPointer<GameWindow> game = launcher.gameWindow();
        QVERIFY(game);
        QCOMPARE(game->windowTitle(), launcher.cmdChoice[index]->text());
        QTest::mouseClick(game->cmdExit, Qt::LeftButton);
        QVERIFY(launcher.isVisible());
        QTRY_VERIFY(game.isNull());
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
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = launcher.devicePixelRatioF();
        QCOMPARE(shown.size(), (QSizeF(161, 194) * ratio).toSize());

        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(QColor(224, 224, 224));
        QPainter painter(&expected);
        QImage picture = fixedSizePicture("launcher", image->size(), ratio);
        picture.setDevicePixelRatio(1);
        painter.drawImage(0, 0, picture);
        painter.end();
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(shown, expected);
    }

    void helpAndF1OpenTheContents() {
        Base base;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        auto topLine = [] {
            QTextBrowser* browser = helpViewerBrowser();
            return browser ? browser->cursorForPosition(QPoint(8, 4)).block().text().trimmed()
                           : QString();
        };
        QTest::keyClick(&launcher, Qt::Key_F1);
        QCOMPARE(topLine(), QString("Contents"));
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
        QTest::mouseClick(dialog->optDiff[0], Qt::LeftButton);
        launcher.gameWindow()->cmdNew_Click();
        launcher.gameWindow()->cmdExit_Click();
        launcher.gameWindow()->cmdExit_Click();
        QTRY_VERIFY(launcher.gameWindow() == nullptr);

        launcher.cmdChoice_Click(9);
        GameWindow* again = launcher.gameWindow();
        QCOMPARE(again->GameRunning, 0);
        QCOMPARE(again->cmdExit->text(), QString("E&xit"));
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
        QFile::remove(base.ini());
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        QSignalSpy finished(&launcher, &Launcher::finished);
        if (way == 0) QTest::mouseClick(launcher.cmdExit, Qt::LeftButton);
        if (way == 1) QTest::keyClick(&launcher, Qt::Key_Escape);
        if (way == 2) launcher.close();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QVERIFY(QFile::exists(base.ini()));
    }

    void choiceStoredThroughExitIsSelectedAfterARestart() {
        Base base;
        {
            Launcher launcher;
            launcher.cmdChoice_Click(7);
            auto* dialog = qobject_cast<OptionsDialog*>(launcher.gameWindow()->optionsDialog());
            QTest::mouseClick(dialog->optFirst[1], Qt::LeftButton);
            QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
            launcher.gameWindow()->cmdExit_Click();
            QTRY_VERIFY(launcher.gameWindow() == nullptr);
            launcher.cmdExit_Click();
        }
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
        launcher.endWhenTheSystemAsks();
        QSignalSpy finished(&launcher, &Launcher::finished);
        launcher.show();
        launcher.cmdChoice_Click(7);
        auto* dialog = qobject_cast<OptionsDialog*>(launcher.gameWindow()->optionsDialog());
        QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
        QVERIFY(launcher.gameWindow()->isVisible());

        QVERIFY(::kill(::getpid(), signal) == 0);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        Settings stored;
        QVERIFY(ReadSettings(programSettings(), base.ini().toStdString(), stored).ok());
        QCOMPARE(stored.FourDifficulty, 4);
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
        if (kind == "damaged") {
            QFile delivered(ZORBLY_TEST_BASE "zorbly.ini");
            QVERIFY(delivered.open(QIODevice::ReadOnly));
            QByteArray text = delivered.readAll();
            text.replace(0, text.indexOf("\r\n"), "1");
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(ini.toLocal8Bit().constData(), 0644) == 0);
        }
        QProcess program;
        program.setWorkingDirectory(empty.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationDirPath() + "/../../zorbly");
        QVERIFY(program.waitForStarted());
        // The message box waits for the user; its text is on stderr as well.
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += program.readAllStandardError()).contains("Zorbly cannot start"), 10000);
        QVERIFY(said.contains(ini.toUtf8()));
        for (const QString& words : told) QVERIFY2(said.contains(words.toUtf8()), said.constData());
        program.kill();
        program.waitForFinished();
    }
};

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
