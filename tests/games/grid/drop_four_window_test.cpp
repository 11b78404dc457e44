#include "games/grid/drop_four_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "platform/twips.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;

// Hands out the same number for every draw: at "Easiest" the computer then
// always plays one column.
class ConstantRandom final : public Random {
public:
    explicit ConstantRandom(double value) : value_(value) {}
    double Rnd() override { return value_; }

private:
    double value_;
};

// Above the grid, over the middle of the column.
QPoint aboveColumn(int column) { return twipsPoint(120 + 720 * (column - 1) + 360, 360); }

// The box of a grid cell, pixels.
QRect cellBox(int row, int column) {
    return twipsRect(120 + 720 * (column - 1), 720 + 720 * (row - 1), 720, 720);
}

Sounds repeated(const std::string& name, std::size_t times) { return Sounds(times, name); }

}  // namespace

class DropFourWindowTest : public testing::GameWindowTest<DropFourWindow> {
    Q_OBJECT

private:


    void newGame() {
        QTest::mouseClick(window().cmdNew, Qt::LeftButton);
        QCOMPARE(window().GameRunning, 1);
    }
    void press(int column) {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, aboveColumn(column));
    }
    // Presses one column after another.
    void play(std::initializer_list<int> columns) {
        for (int column : columns) press(column);
    }
    void setOptions(int players, int difficulty, int first) {
        options().FourPlayers = players;
        options().FourDifficulty = difficulty;
        options().FourFirst = first;
    }

private slots:
    void init() {
        setOptions(2, 4, 0);
        QVERIFY(openWindow());
    }
    void cleanup() {
        closeWindow();
    }

    void ballsFallOneStepPerRowAndAFullColumnIsRefused() {
        newGame();
        QCOMPARE(window().lblPlayer[0]->text(), QString("Player 1"));
        QCOMPARE(window().lblPlayer[1]->text(), QString("Player 2"));
        QCOMPARE(window().message(), QString("Player 1's Turn\rClick Column"));
        const char* turns[] = {"Player 2's Turn\rClick Column", "Player 1's Turn\rClick Column"};
        for (int placed = 0; placed < 6; ++placed) {
            audio().clear();
            press(3);
            const int row = 6 - placed;
            QCOMPARE(audio().sounds(), repeated("pboing1.wav", static_cast<std::size_t>(row)));
            QCOMPARE(window().rules().Board(row, 3), placed % 2 + 1);
            QVERIFY(cellBox(row, 3).contains(window().imgBoard(placed + 1)->geometry()));
            QCOMPARE(window().message(), QString(turns[placed % 2]));
        }

        // Column 3 is full: above it the press only says so; on a ball it
        // does nothing at all.
        audio().clear();
        press(3);
        QCOMPARE(audio().sounds(), Sounds{"uhoh.wav"});
        QTest::mouseClick(window().imgBoard(1), Qt::LeftButton);
        QTest::mouseClick(window().imgBall(0), Qt::LeftButton);
        QCOMPARE(audio().sounds(), Sounds{"uhoh.wav"});
        QCOMPARE(window().BallCount(), 6);
        QCOMPARE(window().rules().BallCount(), 6);
        QCOMPARE(window().message(), QString("Player 1's Turn\rClick Column"));
        QCOMPARE(window().rules().CurrentPlayer(), 1);

        // Below the grid, and beside it, nothing happens.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(1000, 5100));
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(5300, 2000));
        QCOMPARE(audio().sounds(), Sounds{"uhoh.wav"});
        QCOMPARE(window().BallCount(), 6);
        expectAllSoundsWaited();
    }

    void aDoubleClickIsOneBall() {
        newGame();
        // Through the window system, as a real mouse reaches the grid.
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           aboveColumn(4));
        QCOMPARE(window().rules().BallCount(), 1);
        QCOMPARE(window().BallCount(), 1);
        QCOMPARE(window().message(), QString("Player 2's Turn\rClick Column"));
    }

    void aPressOnAnInnerLineBelongsToTheColumnOnItsLeft() {
        newGame();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(840, 360));
        QCOMPARE(window().rules().Board(6, 1), 1);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(120, 360));
        QCOMPARE(window().rules().Board(5, 1), 2);
    }

    void fourAcrossCompletedInTheMiddle() {
        newGame();
        // Player 1 in row 6, columns 1, 2 and 4, then 3; player 2 above.
        play({1, 1, 2, 2, 4, 4});
        audio().clear();
        press(3);
        QCOMPARE(window().message(), QString("Game Over\rPlayer 1 Wins!"));
        QCOMPARE(audio().sounds().back(), std::string("tada.wav"));
        QVERIFY(window().winLineVisible());
        // From the right edge of column 4 to the left edge of column 1, at
        // the middle of row 6.
        QCOMPARE(window().winLine(), QLineF(3000, 4680, 120, 4680));
        const QImage shown = window().grab().toImage();
        QCOMPARE(shown.pixelColor(twipsPoint(1200, 4680)), QColor(0, 255, 255));
        QCOMPARE(shown.pixelColor(twipsPoint(1200, 4000)) == QColor(0, 255, 255), false);

        QCOMPARE(window().GameRunning, 0);
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        // The game is over: presses do nothing, and the balls and the line
        // stay until New Game.
        press(5);
        QCOMPARE(window().BallCount(), 7);
        QVERIFY(window().imgBoard(7)->isVisible());
        newGame();
        QCOMPARE(window().BallCount(), 0);
        QVERIFY(!window().winLineVisible());
        QCOMPARE(window().rules().BallCount(), 0);
    }

    void diagonalLinesRunCornerToCornerOverFourCells_data() {
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QLineF>("line");
        // Player 1's last ball goes to row 3, column 4, completing four with
        // the balls below it on a diagonal; player 2's never make four.
        QTest::newRow("lower left to upper right, from column 1")
            << QVector<int>{1, 2, 2, 3, 3, 4, 3, 4, 4, 7, 4}
            << QLineF(120, 5040, 3000, 2160);
        QTest::newRow("upper left to lower right, to column 7")
            << QVector<int>{7, 6, 6, 5, 5, 4, 5, 4, 4, 1, 4}
            << QLineF(5160, 5040, 2280, 2160);
    }
    void diagonalLinesRunCornerToCornerOverFourCells() {
        QFETCH(QVector<int>, columns);
        QFETCH(QLineF, line);
        newGame();
        for (int column : columns) press(column);
        QCOMPARE(window().message(), QString("Game Over\rPlayer 1 Wins!"));
        QVERIFY(window().winLineVisible());
        QCOMPARE(window().winLine(), line);
        const QImage shown = window().grab().toImage();
        const QPointF middle = 0.5 * (line.p1() + line.p2());
        QCOMPARE(shown.pixelColor(twipsPoint(qRound(middle.x()), qRound(middle.y()))),
                 QColor(0, 255, 255));
    }

    void theFortySecondBallWithoutFourIsNoWinner() {
        newGame();
        // Fills the grid with no four anywhere; the last ball is player 2's
        // in column 7.
        play({3, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4,
              4, 4, 4, 7, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7});
        QCOMPARE(window().GameRunning, 1);
        audio().clear();
        press(7);
        QCOMPARE(window().message(), QString("Game Over\rNo Winner!"));
        QCOMPARE(audio().sounds(), (Sounds{"pboing1.wav", "tada.wav"}));
        QVERIFY(!window().winLineVisible());
        QCOMPARE(window().GameRunning, 0);
    }

    void stopShowsOnlyGameOverAndKeepsTheBalls() {
        newGame();
        play({2, 5});
        audio().clear();
        QTest::mouseClick(window().cmdExit, Qt::LeftButton);
        QCOMPARE(window().message(), QString("\rGame Over\r"));
        QVERIFY(audio().sounds().empty());
        QCOMPARE(window().GameRunning, 0);
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        QCOMPARE(window().BallCount(), 2);
        QVERIFY(window().imgBoard(2)->isVisible());
    }

    void computerOpensInARandomColumnAndReplies() {
        setOptions(1, 4, 1);
        // The opening in column 4; the reply to the child's ball on top of it
        // picks the first of its candidate cells, above, and keeps it.
        window().setRandom(std::make_unique<ScriptedRandom>(ScriptedRandom{0.5, 0.0, 0.99}));
        newGame();
        QCOMPARE(window().lblPlayer[0]->text(), QString("You"));
        QCOMPARE(window().lblPlayer[1]->text(), QString("Computer"));
        QCOMPARE(window().rules().Board(6, 4), 2);
        QCOMPARE(window().BallCount(), 1);
        QCOMPARE(audio().sounds(), repeated("pboing1.wav", 6));
        QCOMPARE(window().message(), QString("Your Turn\rClick Column"));

        audio().clear();
        press(4);
        QCOMPARE(window().rules().Board(5, 4), 1);
        QCOMPARE(window().rules().Board(4, 4), 2);
        QCOMPARE(audio().sounds(), repeated("pboing1.wav", 5 + 4));
        QCOMPARE(window().message(), QString("Your Turn\rClick Column"));
        QCOMPARE(window().rules().CurrentPlayer(), 1);
    }

    void onePlayerEndTexts_data() {
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QLineF>("line");
        // At "Easiest" with every draw 0.9999 the computer plays column 7.
        QTest::newRow("the child's four down column 1")
            << QVector<int>{1, 1, 1, 1} << QString("Game Over\rYou Win!")
            << QLineF(480, 2160, 480, 5040);
        QTest::newRow("the computer's four down column 7")
            << QVector<int>{1, 2, 1, 2} << QString("Game Over\rComputer Wins!")
            << QLineF(4800, 2160, 4800, 5040);
    }
    void onePlayerEndTexts() {
        QFETCH(QVector<int>, columns);
        QFETCH(QString, message);
        QFETCH(QLineF, line);
        setOptions(1, 1, 0);
        window().setRandom(std::make_unique<ConstantRandom>(0.9999));
        newGame();
        QCOMPARE(window().message(), QString("Your Turn\rClick Column"));
        for (int column : columns) press(column);
        QCOMPARE(window().message(), message);
        QCOMPARE(window().winLine(), line);
        QVERIFY(window().winLineVisible());
        QCOMPARE(audio().sounds().back(), std::string("tada.wav"));
        expectAllSoundsWaited();
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::DropFourWindowTest)
#include "drop_four_window_test.moc"
