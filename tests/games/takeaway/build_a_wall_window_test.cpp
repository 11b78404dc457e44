#include "games/takeaway/build_a_wall_window.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QtTest>

#include "games/takeaway/build_a_wall_options.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "shell/settings.h"
#include "shell/board_cursor.h"
#include "tests/support/accessible_log.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using testing::WindowTestEnvironment;

// The draws of New Game: block colour, scene, WallTarget, MaxAdd and the
// shuffle's 39.
std::vector<double> newGameDraws(int wallTarget, int maxAdd, double colour = 0.0,
                                 double scene = 0.0) {
    std::vector<double> draws{colour, scene, (wallTarget - 15 + 0.5) / 26.0,
                              (maxAdd - 3 + 0.5) / 5.0};
    // These values run from 0 to 12/13 in a jumbled order (0, 7/13, 1/13 and so on), so the cells
    // are mixed but in the same way on every run.
    for (int i = 0; i < 39; ++i) draws.push_back((i * 7 % 13) / 13.0);
    return draws;
}

struct Game {
    WindowTestEnvironment env;
    BuildAWallWindow window;

    explicit Game(std::vector<double> draws) {
        window.load();
        window.show();
        window.setRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    }
    void newGame() { QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton); }
    void pick(int number) {
        QTest::mouseClick(window.cmdPick[static_cast<std::size_t>(number - 1)], Qt::LeftButton);
    }
    std::vector<std::string> sounds() { return env.audio().sounds(); }
};

void setOptions(int players, int difficulty, int first) {
    options().of<BuildAWallOptions>().WallPlayers = players;
    options().of<BuildAWallOptions>().WallDifficulty = difficulty;
    options().of<BuildAWallOptions>().WallFirst = first;
}

std::vector<std::string> repeated(const std::string& name, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), name);
}

// The expected background for comparison with a grab of picBox. Pixels are compared exactly, so
// the fill, the antialiasing and the size have to agree with what the window paints.
QImage sceneAlone(int scene, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(BuildAWallWindow::scenePicture(scene));
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace

class BuildAWallWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row, so options changed by one
    // test do not reach the next.
    void init() { setOptions(2, 4, 0); }

    void everySceneIsAPicture() {
        for (int scene = 0; scene < BuildAWallRules::kScenes; ++scene) {
            QSvgRenderer renderer(BuildAWallWindow::scenePicture(scene));
            QVERIFY2(renderer.isValid(), qPrintable(BuildAWallWindow::scenePicture(scene)));
        }
        // Eight different pictures, not one eight times.
        QSet<QByteArray> seen;
        for (int scene = 0; scene < BuildAWallRules::kScenes; ++scene) {
            const QImage image = sceneAlone(scene, QSize(112, 50));
            // All images have the same size and format, so their bytes differ only where the
            // pictures do. The byte array makes its own copy, which outlives the image.
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(seen.size(), BuildAWallRules::kScenes);
    }

    void addingMoreThanTheWallLacksPlaysUhOhAndChangesNothing() {
        Game game(newGameDraws(15, 4));
        game.newGame();
        for (int k = 0; k < 3; ++k) game.pick(4);
        QCOMPARE(game.window.rules().blocksLacking(), 3);
        QCOMPARE(game.window.message(), QString("\rPlayer 2's Turn"));
        game.env.audio().clear();

        testing::AccessibleLog log;
        game.pick(4);
        QCOMPARE(game.sounds(), std::vector<std::string>{"uhoh.wav"});
        QCOMPARE(log.announcements(), QStringList{"The wall needs only 3 more blocks"});
        QCOMPARE(game.window.rules().blocksLacking(), 3);
        QCOMPARE(game.window.rules().CurrentPlayer(), 2);
        QCOMPARE(game.window.message(), QString("\rPlayer 2's Turn"));

        game.env.audio().clear();
        game.pick(3);
        QCOMPARE(game.window.message(), QString("Game Over\rPlayer 2 Wins!"));
        std::vector<std::string> expected = repeated("chimes.wav", 3);
        expected.push_back("tada.wav");
        QCOMPARE(game.sounds(), expected);
    }

    void buttonsAndKeysFollowMaxAdd_data() {
        QTest::addColumn<int>("maxAdd");
        for (int m = 3; m <= 7; ++m) QTest::newRow(qPrintable(QString("MaxAdd %1").arg(m))) << m;
    }
    void buttonsAndKeysFollowMaxAdd() {
        QFETCH(int, maxAdd);
        Game game(newGameDraws(40, maxAdd));
        game.newGame();
        for (int k = 0; k < 7; ++k)
            QCOMPARE(game.window.cmdPick[static_cast<std::size_t>(k)]->isEnabled(), k < maxAdd);

        testing::AccessibleLog log;
        for (const char key : {'0', '8', 'x', static_cast<char>('1' + maxAdd)}) {
            QTest::keyClick(&game.window, key);
        }
        // A digit without a button is no move, and is told so.
        const QString range = QString("Add 1 to %1 blocks").arg(maxAdd);
        QCOMPARE(log.announcements(), (QStringList{range, range, range}));
        if (maxAdd < 7) game.pick(maxAdd + 1);
        QCOMPARE(game.window.rules().BlocksAdded(), 0);
        QVERIFY(game.sounds().empty());

        QTest::keyClick(&game.window, static_cast<char>('0' + maxAdd));
        QCOMPARE(game.window.rules().BlocksAdded(), maxAdd);
        QCOMPARE(game.sounds(), repeated("chimes.wav", maxAdd));
        QCOMPARE(game.window.message(), QString("\rPlayer 2's Turn"));
    }

    void theWallIsNamedAndTheComputersBlocksTold() {
        testing::AccessibleLog log;
        setOptions(1, 4, 1);
        std::vector<double> draws = newGameDraws(15, 3);
        draws.push_back(0.5);
        Game game(draws);
        game.newGame();
        QCOMPARE(testing::childNames(game.window.wallCount()), QStringList{"Wall: 3 of 15 blocks"});
        game.window.setRandom(std::make_unique<ScriptedRandom>(std::initializer_list<double>{0.5}));
        QTest::keyClicks(&game.window, "2");
        // The child's 2 and the computer's answer of 2.
        QCOMPARE(testing::childNames(game.window.wallCount()), QStringList{"Wall: 7 of 15 blocks"});
        QCOMPARE(log.announcements(),
                 (QStringList{"Wall: 0 of 15 blocks Add 1 to 3 blocks", "Computer's Turn Adding 3",
                              "Computer: 3 blocks", "Wall: 3 of 15 blocks Your Turn",
                              "Computer's Turn Adding 2", "Computer: 2 blocks",
                              "Wall: 7 of 15 blocks Your Turn"}));
    }

    // A switch child keeps its place: the number button it pressed has the
    // focus again once the computer's turn is over.
    void theFocusComesBackAfterTheComputersTurn() {
        setOptions(1, 4, 0);
        Game game(newGameDraws(15, 3));
        game.newGame();
        game.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.window));
        QPushButton* two = game.window.cmdPick[1];
        two->setFocus(Qt::TabFocusReason);
        game.window.setRandom(std::make_unique<ScriptedRandom>(std::initializer_list<double>{0.5}));
        QTest::keyClick(two, Qt::Key_Space);
        // The child's 2 and the computer's answer of 1.
        QCOMPARE(game.window.rules().BlocksAdded(), 3);
        QCOMPARE(game.window.rules().CurrentPlayer(), 1);
        QCOMPARE(QApplication::focusWidget(), two);
    }

    void computerThatBeginsShowsItsMoveThenYourTurn() {
        setOptions(1, 4, 1);
        std::vector<double> draws = newGameDraws(15, 3);
        draws.push_back(0.5);  // the chance test: 15 lacking, the computer adds 3
        Game game(draws);
        // What the child saw, and whether the numbers could be pressed, as
        // each sound started.
        QStringList seen;
        QList<bool> enabledPicks;
        game.env.audio().onPlay = [&](const std::string&) {
            seen << game.window.message();
            enabledPicks << game.window.fraBlocks->isEnabled();
        };

        game.newGame();
        QCOMPARE(seen.value(0), QString("Computer's Turn\rAdding 3"));
        QCOMPARE(enabledPicks.value(0), false);
        QCOMPARE(game.window.message(), QString("\rYour Turn"));
        QCOMPARE(game.window.rules().blocksLacking(), 12);
        QVERIFY(game.window.fraBlocks->isEnabled());
        QCOMPARE(game.sounds(), repeated("chimes.wav", 3));
    }

    void blocksToAddStaysReadableWhileTheComputerMoves() {
        setOptions(1, 4, 1);
        std::vector<double> draws = newGameDraws(15, 3);
        draws.push_back(0.5);
        Game game(draws);
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));
        // Starting from 0 makes the test fail if no sound is ever played while the numbers are
        // disabled.
        double whileDisabled = 0;
        game.env.audio().onPlay = [&](const std::string&) {
            if (!game.window.fraBlocks->isEnabled())
                whileDisabled = testing::captionContrast(game.window.fraBlocks);
        };
        game.newGame();
        QVERIFY2(whileDisabled >= 4.5, qPrintable(QString::number(whileDisabled)));
    }

    void twoPlayersAlternate() {
        Game game(newGameDraws(30, 3));
        game.newGame();
        QCOMPARE(game.window.message(), QString("\rPlayer 1's Turn"));
        for (const char* message :
             {"\rPlayer 2's Turn", "\rPlayer 1's Turn", "\rPlayer 2's Turn"}) {
            game.pick(2);
            QCOMPARE(game.window.message(), QString(message));
        }
    }

    void theOneWhoAddsTheLastBlockWins_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QList<double>>("computerDraws");
        QTest::addColumn<QString>("result");
        // 15 lacking, MaxAdd 3, the computer at Difficult.
        // The child leaves multiples of four, where the computer adds at
        // random (draw 0 adds 1).
        QTest::newRow("the child adds the last block")
            << 1 << QList<int>{3, 3, 3, 3} << QList<double>{0.5, 0, 0.5, 0, 0.5, 0}
            << QString("Game Over\rYou Win!");
        QTest::newRow("the computer adds the last block")
            << 1 << QList<int>{1, 1, 1, 1} << QList<double>{0.5, 0.5, 0.5, 0.5}
            << QString("Game Over\rComputer Wins!");
        QTest::newRow("player 1 adds the last block")
            << 2 << QList<int>{3, 3, 3, 3, 3} << QList<double>{}
            << QString("Game Over\rPlayer 1 Wins!");
        QTest::newRow("player 2 adds the last block")
            << 2 << QList<int>{3, 3, 3, 3, 2, 1} << QList<double>{}
            << QString("Game Over\rPlayer 2 Wins!");
    }
    void theOneWhoAddsTheLastBlockWins() {
        QFETCH(int, players);
        QFETCH(QList<int>, picks);
        QFETCH(QList<double>, computerDraws);
        QFETCH(QString, result);
        setOptions(players, 4, 0);
        std::vector<double> draws = newGameDraws(15, 3);
        draws.insert(draws.end(), computerDraws.begin(), computerDraws.end());
        Game game(draws);
        game.newGame();
        for (int n : picks) game.pick(n);

        QCOMPARE(game.window.message(), result);
        QCOMPARE(game.sounds().back(), std::string("tada.wav"));
        QCOMPARE(game.window.rules().blocksLacking(), 0);
        QCOMPARE(game.window.gameRunning(), false);
        QCOMPARE(testing::frameState(game.window), QString("Idle"));
        QVERIFY(game.window.fraBlocks->isEnabled());
        game.env.audio().clear();
        game.pick(1);
        QVERIFY(game.sounds().empty());
    }

    void stopShowsOnlyGameOverAndKeepsTheWall() {
        setOptions(1, 4, 0);
        std::vector<double> draws = newGameDraws(20, 5);
        draws.insert(draws.end(), {0.5, 0.0});  // 18 lacking: the computer adds 1 at random
        Game game(draws);
        game.newGame();
        game.pick(2);
        QCOMPARE(game.window.message(), QString("\rYour Turn"));
        game.env.audio().clear();
        const int added = game.window.rules().BlocksAdded();
        QTest::mouseClick(testing::cmdExit(game.window), Qt::LeftButton);
        QCOMPARE(game.window.message(), QString("\rGame Over\r"));
        QVERIFY(game.sounds().empty());
        QCOMPARE(game.window.rules().BlocksAdded(), added);
        QVERIFY2(game.window.cmdPick[4]->isEnabled(), "the buttons stay until the next game");
        QTest::keyClick(&game.window, '1');
        QCOMPARE(game.window.rules().BlocksAdded(), added);
    }

    // Nothing of a stopped game lingers: not its blocks, not its scene, not
    // its number buttons.
    void newGameAfterStopStartsAfresh() {
        std::vector<double> draws = newGameDraws(15, 7, 0.0, 0.0);
        const std::vector<double> second = newGameDraws(40, 3, 0.0, 0.9);  // scene 7
        draws.insert(draws.end(), second.begin(), second.end());
        Game game(draws);
        game.newGame();
        game.pick(7);
        QTest::mouseClick(testing::cmdExit(game.window), Qt::LeftButton);
        game.newGame();

        QCOMPARE(game.window.message(), QString("\rPlayer 1's Turn"));
        QCOMPARE(game.window.rules().blocksLacking(), 40);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(game.window.cmdPick[static_cast<std::size_t>(k)]->isEnabled(), k < 3);
        QCOMPARE(game.window.shownScene(), 7);
        const QImage shot = game.window.picBox->grab().toImage();
        const QImage scene = sceneAlone(7, game.window.picBox->size());
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 8; ++c) {
                const QPoint centre =
                    (BuildAWallWindow::cellCorner(r, c) + QPoint(420, 300)) / kTwipsPerPixel;
                QCOMPARE(shot.pixelColor(centre), scene.pixelColor(centre));
            }
        }
        QTest::keyClick(&game.window, '4');
        QCOMPARE(game.window.rules().BlocksAdded(), 0);
    }

    // Blocks exactly where Board has them, in this game's colour, and the
    // game's scene everywhere else, also after the window was covered.
    void coveringAndUncoveringRedrawsTheWallOverItsScene() {
        // 0.6 of six colours from 9 gives 12, and 0.3 of eight scenes gives 2.
        Game game(newGameDraws(15, 5, 0.6, 0.3));  // colour 12, scene 2
        game.newGame();
        game.pick(5);
        game.pick(4);
        const BuildAWallRules& rules = game.window.rules();
        QCOMPARE(rules.BlockColour(), 12);
        QCOMPARE(game.window.shownScene(), 2);
        // Hiding and showing forces the window to paint again from the state it keeps.
        game.window.hide();
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));

        const QImage shot = game.window.picBox->grab().toImage();
        const QImage scene = sceneAlone(2, game.window.picBox->size());
        int blocks = 0;
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 8; ++c) {
                const QPoint centre =
                    (BuildAWallWindow::cellCorner(r, c) + QPoint(420, 300)) / kTwipsPerPixel;
                const QColor expected =
                    rules.Board(r, c) == 1 ? paletteColor(12) : scene.pixelColor(centre);
                QCOMPARE(shot.pixelColor(centre), expected);
                blocks += rules.Board(r, c);
            }
        }
        // 40 - 15 = 25 blocks stand from the start and the two picks add 9. With 34 of 40 cells
        // filled, the loop has compared both blocks and bare scene.
        QCOMPARE(blocks, 25 + 9);
        // The grid lines lie over everything.
        QCOMPARE(shot.pixelColor(56, 20), QColor(Qt::black));
    }
};

}  // namespace zorbly

// Supplies main and runs the private slots as tests. The moc output is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(zorbly::BuildAWallWindowTest)
#include "build_a_wall_window_test.moc"
