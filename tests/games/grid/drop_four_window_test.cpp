/*
 * Drives a Drop Four window through mouse clicks and keys and checks it against the rules object,
 * the ball pictures, the message, the sounds and what a screen reader would be told. Players and
 * difficulty come from options set before New Game is pressed, and the computer's draws come from
 * a random source handed to the window. Results are read straight after each press with no
 * waiting, so a ball's fall and the computer's reply must be over when the press returns.
 * Positions are in twips: cells are 720 wide and high, and the grid spans 120 to 5160 across and
 * 720 to 5040 down.
 */
#include "games/grid/drop_four_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "games/grid/drop_four_options.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;

// Hands out the same number for every draw: at "Easiest" the computer then
// always plays one column.
class ConstantRandom final : public Random {
public:
    explicit ConstantRandom(double value) : value_(value) {}
    // Never runs out, so a test need not know how many numbers the computer draws in a game. The
    // tests pass 0.9999, close to the top of the range but still below 1.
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

// A ball sounds once per row it passes, so the expected list for a ball landing in row r is
// repeated("pboing1.wav", r): six for the bottom row, one for the top row.
Sounds repeated(const std::string& name, std::size_t times) { return Sounds(times, name); }

// Every column's name with none of its balls yet.
QStringList emptyColumns() {
    // The list counts from 0 and the columns from 1: names[1] is column 2 and names[6] is column
    // 7. Tests overwrite single entries of this list to build what they expect.
    QStringList names;
    for (int column = 1; column <= 7; ++column) names << QString("Column %1: 6 free").arg(column);
    return names;
}

}  // namespace

class DropFourWindowTest : public testing::GameWindowTest<DropFourWindow> {
    Q_OBJECT

private:


    // A failed QCOMPARE returns from this helper and not from the calling test, so the failure is
    // recorded while the test's next lines may still run.
    void newGame() {
        QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton);
        QCOMPARE(window().gameRunning(), true);
    }
    // The click goes to the window itself at a point above the grid, so it works the same however
    // many balls the column holds. In a one-player game the computer's reply falls within this
    // same call.
    void press(int column) {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, aboveColumn(column));
    }
    // Presses one column after another.
    void play(std::initializer_list<int> columns) {
        // With two players the turns alternate, so the 1st, 3rd and 5th numbers are player 1's
        // balls and the others player 2's.
        for (int column : columns) press(column);
    }
    // Tab from New Game on until the columns have the focus, as a child would.
    BoardCursor* tabToBoard() {
        // Focus can be given only in an active window, hence the wait. A null return means the
        // window never became active or eight Tabs did not reach the board, so callers check it
        // before sending keys.
        window().activateWindow();
        if (!QTest::qWaitForWindowActive(&window())) return nullptr;
        testing::cmdNew(window())->setFocus(Qt::TabFocusReason);
        BoardCursor* board = window().cursor();
        // Each Tab goes to whichever widget has the focus by then, since the one before has moved
        // it. The limit of eight ends the loop if the board cannot be reached.
        for (int tab = 0; tab < 8 && !board->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return board->hasFocus() ? board : nullptr;
    }
    // Takes effect at the next New Game: tests call it again with the window already open. With
    // one player, first 0 lets the child begin and 1 lets the computer open.
    void setOptions(int players, int difficulty, int first) {
        options().of<DropFourOptions>().FourPlayers = players;
        options().of<DropFourOptions>().FourDifficulty = difficulty;
        options().of<DropFourOptions>().FourFirst = first;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so options changed by one
    // test are back to a two-player game for the next.
    void init() {
        setOptions(2, 4, 0);
        QVERIFY(openWindow());
    }
    void cleanup() {
        closeWindow();
    }

    void ballsFallOneStepPerRowAndAFullColumnIsRefused() {
        newGame();
        QCOMPARE(testing::lblPlayer(window())[0]->text(), QString("Player 1"));
        QCOMPARE(testing::lblPlayer(window())[1]->text(), QString("Player 2"));
        // The carriage return parts the lines of the shown message. The spoken form has a space
        // there and says "Choose a Column", as the announcement lists in later tests show.
        QCOMPARE(window().message(), QString("Player 1's Turn\rClick Column"));
        const char* turns[] = {"Player 2's Turn\rClick Column", "Player 1's Turn\rClick Column"};
        // The first ball lands in row 6 with six sounds and the sixth in row 1 with one. Even
        // values of placed are player 1's balls, so the board holds 1, 2, 1, 2 from the bottom up,
        // and the message already names the other player.
        for (int placed = 0; placed < 6; ++placed) {
            audio().clear();
            press(3);
            const int row = 6 - placed;
            QCOMPARE(audio().sounds(), repeated("pboing1.wav", static_cast<std::size_t>(row)));
            QCOMPARE(window().rules().Board(row, 3), placed % 2 + 1);
            // Ball pictures are numbered from 1 in the order they were placed, whatever their
            // column or player. The whole picture must lie inside its cell, so a ball that stopped
            // a step early would fail here.
            QVERIFY(cellBox(row, 3).contains(window().imgBoard(placed + 1)->geometry()));
            QCOMPARE(window().message(), QString(turns[placed % 2]));
        }

        // Column 3 is full: above it the press only says so; on a ball it
        // does nothing at all.
        audio().clear();
        // Started after the six good balls, so the refusal is the one announcement it holds.
        testing::AccessibleLog log;
        press(3);
        QCOMPARE(audio().sounds(), Sounds{"uhoh.wav"});
        QCOMPARE(log.announcements(), QStringList{"Column 3 is full"});
        QTest::mouseClick(window().imgBoard(1), Qt::LeftButton);
        QTest::mouseClick(window().imgBall(0), Qt::LeftButton);
        QCOMPARE(audio().sounds(), Sounds{"uhoh.wav"});
        // The window counts pictures and the rules count marks on the board. Both are checked,
        // because a refused press could add to one and not the other.
        QCOMPARE(window().BallCount(), 6);
        QCOMPARE(window().rules().BallCount(), 6);
        QCOMPARE(window().message(), QString("Player 1's Turn\rClick Column"));
        // A refused press does not use up the turn.
        QCOMPARE(window().rules().CurrentPlayer(), 1);

        // Below the grid, and beside it, nothing happens.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(1000, 5100));
        // The grid ends at 120 + 7 x 720 = 5160 across and 720 + 6 x 720 = 5040 down, so 5300 is
        // just right of it and 5100 in the press before is just below it.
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
        // The second press arrives as a double-click event, which QWidget by default passes on to
        // mousePressEvent. Treated as a press, it would drop player 2's ball on row 5 and give the
        // turn back to player 1.
        QCOMPARE(window().rules().BallCount(), 1);
        QCOMPARE(window().BallCount(), 1);
        QCOMPARE(window().message(), QString("Player 2's Turn\rClick Column"));
    }

    void aPressOnAnInnerLineBelongsToTheColumnOnItsLeft() {
        newGame();
        // 840 is 120 + 720, the line shared by columns 1 and 2. Plain division by the cell width
        // would give it to column 2.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(840, 360));
        QCOMPARE(window().rules().Board(6, 1), 1);
        // The outer left edge has no column on its left, so it counts as column 1. The ball is
        // player 2's and lands on the one before, in row 5.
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
        // The line's ends follow from the cells: 120 + 4 x 720 = 3000 is the right edge of column
        // 4, and 720 + 5 x 720 + 360 = 4680 is the middle of row 6.
        QVERIFY(window().winLineVisible());
        // From the right edge of column 4 to the left edge of column 1, at
        // the middle of row 6.
        QCOMPARE(window().winLine(), QLineF(3000, 4680, 120, 4680));
        const QImage shown = window().grab().toImage();
        // 1200 is the middle of column 2. The same x at 4000 falls in row 5, over player 2's ball,
        // and must not have the line's colour.
        QCOMPARE(shown.pixelColor(twipsPoint(1200, 4680)), QColor(0, 255, 255));
        QCOMPARE(shown.pixelColor(twipsPoint(1200, 4000)) == QColor(0, 255, 255), false);

        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        // The game is over: presses do nothing, and the balls and the line
        // stay until New Game.
        press(5);
        QCOMPARE(window().BallCount(), 7);
        QVERIFY(window().imgBoard(7)->isVisible());
        // Starting again is what clears the pictures, the line and the rules' board, so all three
        // are checked after it.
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
        // The mirror image of the row above, each column c becoming 8 - c. Player 2's ball in the
        // far column is a spare move that gives column 4 back to player 1. The line starts at the
        // outer lower corner, 5160, and ends at the left edge of column 4, 120 + 3 x 720 = 2280.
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
        // For the first row this is (1560, 3600), the corner where columns 2 and 3 meet rows 4 and
        // 5. A line drawn between the wrong corners would miss it.
        const QPointF middle = 0.5 * (line.p1() + line.p2());
        QCOMPARE(shown.pixelColor(twipsPoint(qRound(middle.x()), qRound(middle.y()))),
                 QColor(0, 255, 255));
    }

    void theFortySecondBallWithoutFourIsNoWinner() {
        // Every column alternates from the bottom up, and row 6 reads 2 2 1 1 2 2 1, so no row has
        // more than two alike side by side. The single early balls in columns 3 and 7 shift the
        // turns to make this pattern.
        newGame();
        // Fills the grid with no four anywhere; the last ball is player 2's
        // in column 7.
        play({3, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4,
              4, 4, 4, 7, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7});
        QCOMPARE(window().gameRunning(), true);
        audio().clear();
        press(7);
        QCOMPARE(window().message(), QString("Game Over\rNo Winner!"));
        // The last ball enters a column already holding five, so it passes one row and sounds once
        // before the closing sound.
        QCOMPARE(audio().sounds(), (Sounds{"pboing1.wav", "tada.wav"}));
        QVERIFY(!window().winLineVisible());
        QCOMPARE(window().gameRunning(), false);
    }

    void stopShowsOnlyGameOverAndKeepsTheBalls() {
        newGame();
        play({2, 5});
        audio().clear();
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        // Stopping gives no winner and no closing sound, and the text is set apart from the "Game
        // Over" messages of a finished game by its leading and trailing carriage returns.
        QCOMPARE(window().message(), QString("\rGame Over\r"));
        QVERIFY(audio().sounds().empty());
        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        QCOMPARE(window().BallCount(), 2);
        QVERIFY(window().imgBoard(2)->isVisible());
    }

    void computerOpensInARandomColumnAndReplies() {
        setOptions(1, 4, 1);
        // The opening in column 4; the reply to the child's ball on top of it
        // picks the first of its candidate cells, above, and keeps it.
        window().setRandom(std::make_unique<ScriptedRandom>(ScriptedRandom{0.5, 0.0, 0.99}));
        // The random source must be in place before this click, because the computer's opening
        // ball draws from it and has fallen when the click returns.
        newGame();
        QCOMPARE(testing::lblPlayer(window())[0]->text(), QString("You"));
        QCOMPARE(testing::lblPlayer(window())[1]->text(), QString("Computer"));
        QCOMPARE(window().rules().Board(6, 4), 2);
        QCOMPARE(window().BallCount(), 1);
        QCOMPARE(audio().sounds(), repeated("pboing1.wav", 6));
        QCOMPARE(window().message(), QString("Your Turn\rClick Column"));

        audio().clear();
        press(4);
        QCOMPARE(window().rules().Board(5, 4), 1);
        QCOMPARE(window().rules().Board(4, 4), 2);
        // One press drops two balls: five sounds for the child's ball in row 5, then four for the
        // computer's in row 4.
        QCOMPARE(audio().sounds(), repeated("pboing1.wav", 5 + 4));
        QCOMPARE(window().message(), QString("Your Turn\rClick Column"));
        QCOMPARE(window().rules().CurrentPlayer(), 1);
    }

    void keysAlonePlayToAWinAgainstTheComputerReadByTheNames() {
        // Started before the first key, so that the notice about no running game is part of the
        // list compared at the end.
        testing::AccessibleLog log;
        setOptions(1, 1, 0);
        // At "Easiest" with every draw 0.9999 the computer plays column 7.
        window().setRandom(std::make_unique<ConstantRandom>(0.9999));
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        // No game runs: the keys do nothing and show no ring.
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(window().rules().BallCount(), 0);
        QVERIFY(!board->ringShown());

        testing::cmdNew(window())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(testing::cmdNew(window()), Qt::Key_Space);
        QCOMPARE(window().gameRunning(), true);
        board = tabToBoard();
        QVERIFY(board != nullptr);
        QCOMPARE(testing::childNames(board), emptyColumns());
        QTest::keyClick(board, Qt::Key_End);
        QTest::keyClick(board, Qt::Key_Right);  // stops at the last column
        // The cursor counts from 0, so 6 is column 7. Keys that cannot move leave it in place and
        // announce the edge instead.
        QCOMPARE(board->current(), 6);
        QTest::keyClick(board, Qt::Key_Home);
        QTest::keyClick(board, Qt::Key_Left);  // and at the first
        QTest::keyClick(board, Qt::Key_Right);
        QCOMPARE(board->current(), 1);
        QTest::keyClick(board, Qt::Key_Down);  // one row of columns: stays
        QCOMPARE(board->current(), 1);
        QCOMPARE(log.names(QAccessible::Focus).back(), QString("Column 2: 6 free"));

        // Each Space drops the child's ball and the computer's reply before it returns, so three
        // presses put three balls in each of two columns.
        for (int ball = 0; ball < 3; ++ball) QTest::keyClick(board, Qt::Key_Space);
        QStringList names = emptyColumns();
        names[1] = "Column 2: orange, orange, orange; 3 free";
        names[6] = "Column 7: patched, patched, patched; 3 free";
        QCOMPARE(testing::childNames(board), names);
        QCOMPARE(window().message(), QString("Your Turn\rClick Column"));

        // The fourth orange ball wins, so no reply follows and the name of column 7 stays as it
        // was. Enter drops a ball just as Space does.
        QTest::keyClick(board, Qt::Key_Return);
        names[1] = "Column 2: orange, orange, orange, orange; 2 free";
        QCOMPARE(testing::childNames(board), names);
        QCOMPARE(window().message(), QString("Game Over\rYou Win!"));
        QVERIFY(window().winLineVisible());
        QCOMPARE(window().gameRunning(), false);
        // The game is over: Enter drops nothing more.
        QTest::keyClick(board, Qt::Key_Return);
        // Four balls of the child's and three of the computer's.
        QCOMPARE(window().rules().BallCount(), 7);
        const QString noGame = "No game is running. Press New Game to play.";
        // Each of the first three balls yields three entries: the computer's turn, its column, the
        // child's turn. The fourth yields the result alone. Plain moves such as Home add nothing
        // here, since they are reported as focus events.
        QCOMPARE(log.announcements(),
                 (QStringList{noGame, "Your Turn Choose a Column",
                              "Right edge, Column 7: 6 free", "Left edge, Column 1: 6 free",
                              "Bottom edge, Column 2: 6 free", "Computer's Turn",
                              "Computer: column 7", "Your Turn Choose a Column", "Computer's Turn",
                              "Computer: column 7", "Your Turn Choose a Column", "Computer's Turn",
                              "Computer: column 7", "Your Turn Choose a Column",
                              "Game Over You Win!", noGame}));
        QVERIFY(log.names(QAccessible::NameChanged).contains(names[1]));
        expectAllSoundsWaited();
    }

    void namesFollowEveryBall_data() {
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QStringList>("changed");  // column 1 to 7, empty if unchanged
        QTest::newRow("none") << QVector<int>{} << QStringList(7);
        QTest::newRow("one each side")
            << QVector<int>{3, 3, 4}
            << QStringList{"", "", "Column 3: orange, patched; 4 free", "Column 4: orange; 5 free",
                           "", "", ""};
        // Balls are named from the bottom up, and a column with no room ends in "full" rather than
        // "0 free".
        QTest::newRow("a full column")
            << QVector<int>{1, 1, 1, 1, 1, 1}
            << QStringList{"Column 1: orange, patched, orange, patched, orange, patched; full",
                           "", "", "", "", "", ""};
    }
    void namesFollowEveryBall() {
        QFETCH(QVector<int>, columns);
        QFETCH(QStringList, changed);
        newGame();
        // The board never gets the focus in this test, so the names have to follow mouse presses
        // too.
        QCOMPARE(testing::childNames(window().cursor()), emptyColumns());
        for (int column : columns) press(column);
        QStringList names = emptyColumns();
        for (int i = 0; i < 7; ++i)
            if (!changed[i].isEmpty()) names[i] = changed[i];
        QCOMPARE(testing::childNames(window().cursor()), names);
    }

    void twoChildrenHearWhereTheOtherDropped() {
        newGame();
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        testing::AccessibleLog log;
        QTest::keyClick(board, Qt::Key_Space);
        QTest::keyClick(board, Qt::Key_End);
        QTest::keyClick(board, Qt::Key_Space);
        // With two players each drop is announced for the other child. In the one-player game the
        // child's own column is not.
        QCOMPARE(log.announcements(),
                 (QStringList{"Player 1: column 1", "Player 2's Turn Choose a Column",
                              "Player 2: column 7", "Player 1's Turn Choose a Column"}));
    }

    void theRingLeavesNoTraceOnTheBoard() {
        newGame();
        press(2);
        press(3);
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        // The ring that coming in by Tab showed goes at a press, for a
        // picture of the board alone.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(2000, 5200));
        const QImage before = window().grab().toImage();
        // The surface is kept apart from the grabbed window, so the end of the test can tell that
        // the ring left neither of them changed.
        const QImage surface = window().findChild<Surface*>()->snapshot();
        QTest::keyClick(board, Qt::Key_Right);
        QVERIFY(board->ringShown());
        const QRect ring = board->ringRect();
        // The ring frames the whole column, from the top cell to the bottom one, not the cell the
        // next ball would land in.
        QCOMPARE(ring, cellBox(1, 2).united(cellBox(6, 2)));
        const QImage ringed = window().grab().toImage();
        QCOMPARE(ringed.pixelColor(ring.topLeft()), QColor(Qt::white));
        QCOMPARE(ringed.pixelColor(ring.topLeft() + QPoint(BoardCursor::kBand, BoardCursor::kBand)),
                 QColor(Qt::black));
        QVERIFY(ringed != before);
        QTest::keyClick(board, Qt::Key_Right);
        // The ring has moved on to column 3, so just the area of column 2 is compared, where the
        // ball in row 6 must be whole again.
        QCOMPARE(window().grab().toImage().copy(ring), before.copy(ring));
        // A press below the grid hides it and drops no ball.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, twipsPoint(2000, 5200));
        QVERIFY(!board->ringShown());
        QCOMPARE(window().rules().BallCount(), 2);
        QCOMPARE(window().grab().toImage(), before);
        QCOMPARE(window().findChild<Surface*>()->snapshot(), surface);
    }

    void onePlayerEndTexts_data() {
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QLineF>("line");
        // At "Easiest" with every draw 0.9999 the computer plays column 7.
        QTest::newRow("the child's four down column 1")
            << QVector<int>{1, 1, 1, 1} << QString("Game Over\rYou Win!")
            << QLineF(480, 2160, 480, 5040);
        // The child's 1, 2, 1, 2 makes no four, so the game lasts until the computer's fourth
        // ball, which falls within the fourth press. 4800 is 120 + 6 x 720 + 360, the middle of
        // column 7, and the line runs from the top of row 3 to the bottom of row 6.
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

// The include below brings in the code moc writes for the test class. It is needed because a class
// with Q_OBJECT is declared in this source file, and without it the program would not link.
QTEST_MAIN(zorbly::DropFourWindowTest)
#include "drop_four_window_test.moc"
