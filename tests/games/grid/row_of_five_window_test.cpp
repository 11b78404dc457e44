/*
 * Drives the five-in-a-row window with mouse clicks and keys, then checks the marks, messages,
 * sounds, spoken names and grabbed pixels that result. The helpers at the top build lists of cells
 * in pressing order and search pictures for colours. Before a test runs, init() opens a window
 * with two players and an empty script of random draws, and hooks the audio to catch the message
 * on show when the end sound starts. A test that needs a computer opponent sets the options and
 * scripts the draws before it clicks New Game, because the computer may already draw during that
 * click.
 */
#include "games/grid/row_of_five_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "games/grid/row_of_five_options.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/paint_log.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;
using Cells = QVector<QPoint>;  // x the column, y the row
using testing::MessageLog;

// A mark that lands plays kPlace, a press on a taken cell plays kError, and a win, a full board or
// a concession plays kEnd.
const std::string kPlace = "zipecho.wav";
const std::string kError = "uhoh.wav";
const std::string kEnd = "tada.wav";

// Grabbed pixels are compared with these for exact equality, so a blended shade next to an edge
// does not match.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kGrey(128, 128, 128);

// The draw that makes Int(Rnd x k) + 1 come out as value.
double drawFor(int value, int k) { return (value - 0.5) / k; }

// Player 1's cells and player 2's in the order the two players press them.
Cells interleave(const Cells& first, const Cells& second) {
    Cells cells;
    // Runs to the end of the longer list, so the player who starts may have one cell more: {a, b,
    // c} and {x, y} give a, x, b, y, c.
    for (qsizetype i = 0; i < first.size() || i < second.size(); ++i) {
        if (i < first.size()) cells << first[i];
        if (i < second.size()) cells << second[i];
    }
    return cells;
}

// A full grid with no five anywhere: pairs of marks that swap every row.
Cells fullGridWithoutFive() {
    // Row 1 gives columns 1, 2, 5 and 6 to the first player and 3, 4, 7 and 8 to the second; row 2
    // does the opposite. A run is therefore two long at most across and on the diagonals, and one
    // long up and down.
    Cells first;
    Cells second;
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            ((column - 1) / 2 + row - 1) % 2 == 0 ? first << QPoint(column, row)
                                                  : second << QPoint(column, row);
    // Both lists hold 32 cells, so the turns alternate through all 64 presses and player 2 makes
    // the last one, at column 6, row 8.
    return interleave(first, second);
}

// Any pixel of the window within distance of the point has the colour.
bool colourNear(const QImage& image, QPointF twips, const QColor& colour, int distance) {
    // The search covers a square of 2 x distance + 1 pixels a side, 9 pixels for a distance of 1.
    // Pixels outside the picture are skipped, so a point beyond its border simply counts as not
    // having the colour.
    const QPoint at(Int(pxF(twips.x())), Int(pxF(twips.y())));
    for (int dx = -distance; dx <= distance; ++dx)
        for (int dy = -distance; dy <= distance; ++dy)
            if (image.valid(at + QPoint(dx, dy)) && image.pixelColor(at + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

// How many pixels thick a straight line is at its middle, counted across it.
int cyanAcross(const QImage& image, const QLineF& line) {
    const QPoint middle(Int(pxF(line.center().x())), Int(pxF(line.center().y())));
    // Only right for level and upright lines: a level one is crossed downwards, an upright one
    // sideways. The caller leaves slanted lines out.
    const QPoint across = line.dx() == 0 ? QPoint(1, 0) : QPoint(0, 1);
    int thickness = 0;
    // Eleven pixels are looked at, five on either side of the middle, so a thin line is still
    // counted when rounding puts it a pixel off.
    for (int step = -5; step <= 5; ++step)
        if (image.pixelColor(middle + step * across) == kCyan) ++thickness;
    return thickness;
}

// Every cell's name in reading order, with the marks given at their cells.
QStringList gridNames(const QMap<QPair<int, int>, QString>& marks = {}) {
    QStringList names;
    // The marks are keyed by column and then row, although the text names the row first: the key
    // {5, 6} changes "Row 6, column 5".
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            names << QString("Row %1, column %2: %3")
                         .arg(row)
                         .arg(column)
                         .arg(marks.value({column, row}, "empty"));
    return names;
}

}  // namespace

// QtTest calls init() before and cleanup() after each test function, and again for each row of a
// _data table, so no marks, sounds or options carry over from one case to the next.
class RowOfFiveWindowTest : public testing::GameWindowTest<RowOfFiveWindow> {
    Q_OBJECT

private:
    // The message the child saw as "tada.wav" began.
    QString messageAtEnd_;

    // Difficulty runs from 1, the easiest, to 4. A first of 1 lets the computer open a one-player
    // game, and 0 leaves the opening to the child. Call this before newGame().
    void setOptions(int players, int difficulty, int first) {
        options().of<RowOfFiveOptions>().FivePlayers = players;
        options().of<RowOfFiveOptions>().FiveDifficulty = difficulty;
        options().of<RowOfFiveOptions>().FiveFirst = first;
    }
    void newGame() { QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton); }
    // The click is handed straight to the window widget, whatever child widget lies at that spot;
    // aDoubleClickIsOneMark() goes through the window handle instead.
    void press(QPoint cell) {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, window().cellCentre(cell.x(), cell.y()));
    }
    void play(const Cells& cells) {
        for (QPoint cell : cells) press(cell);
    }
    // grab() renders the window together with its child widgets, so the focus ring is in this
    // picture although it is not part of the Surface's own snapshot.
    QImage shown() { return window().grab().toImage(); }
    // Tab from New Game on until the grid has the focus, as a child would.
    BoardCursor* tabToBoard() {
        // Keyboard focus is only given to a widget in the active window, so the wait has to come
        // before setFocus().
        window().activateWindow();
        if (!QTest::qWaitForWindowActive(&window())) return nullptr;
        testing::cmdNew(window())->setFocus(Qt::TabFocusReason);
        BoardCursor* board = window().cursor();
        // The limit of eight turns a grid that Tab cannot reach into a null result instead of an
        // endless loop, so callers must check the pointer. The focus widget is looked up afresh
        // for each key because the Tab before has moved it.
        for (int tab = 0; tab < 8 && !board->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return board->hasFocus() ? board : nullptr;
    }
    void keys(BoardCursor* board, std::initializer_list<Qt::Key> list) {
        for (Qt::Key key : list) QTest::keyClick(board, key);
    }
    // A position in the window is used directly as a position in the picture, which holds as long
    // as one window pixel is one picture pixel.
    QColor centreOf(const QImage& image, int column, int row) {
        return image.pixelColor(window().cellCentre(column, row));
    }

private slots:
    void init() {
        // The settings are shared by the whole program, so they go back to their defaults before
        // the window opens. Two players is the basis here, as that game needs no random draws.
        options() = Settings{};
        setOptions(2, 4, 0);
        // When this check fails in init(), QtTest skips the test function, so the tests can rely
        // on window() being there.
        QVERIFY(openWindow());
        // No draw is expected unless a test scripts it.
        script({});
        messageAtEnd_.clear();
        // The message is read while the sound is being started. Looking at it only after the game
        // could not tell whether the message was set before the sound or after it.
        env_->audio().onPlay = [this](const std::string& name) {
            if (name == kEnd) messageAtEnd_ = window().message();
        };
    }
    void cleanup() {
        closeWindow();
    }

    void twoChildrenPlayToAFiveWithKeysAlone() {
        newGame();
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        // Created only after the grid has the focus, so what is announced on the way there stays
        // out of the log.
        testing::AccessibleLog log;
        QCOMPARE(testing::childNames(board), gridNames());
        // Player 1 along row 1, player 2 along row 2 below; the arrows stop
        // at the top and left edges.
        keys(board, {Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});
        // Each round marks a blue cell below with Return and the next red one to the right with
        // Space. Four rounds after the opening mark make five red cells and four blue ones.
        for (int step = 0; step < 4; ++step)
            keys(board, {Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Right, Qt::Key_Space});
        QMap<QPair<int, int>, QString> marks;
        for (int column = 1; column <= 5; ++column) marks[{column, 1}] = "red";
        for (int column = 1; column <= 4; ++column) marks[{column, 2}] = "blue";
        QCOMPARE(testing::childNames(board), gridNames(marks));
        QCOMPARE(window().message(), QString("\rGame Over\rPlayer 1 Wins!"));
        QVERIFY(window().winLineVisible());
        QCOMPARE(sounds().back(), kEnd);
        // An arrow that cannot move repeats the cell with the edge's name in front, while the Down
        // between the two marks leaves no entry. Each mark gives two entries, the mark and then
        // the next turn. Spoken text also differs from the label: line breaks become spaces, and
        // "Click Grid" becomes "Choose a Square".
        QCOMPARE(log.announcements().mid(0, 6),
                 (QStringList{"Top edge, Row 1, column 1: empty",
                              "Left edge, Row 1, column 1: empty", "Player 1: row 1, column 1", "Player 2's Turn Choose a Square",
                              "Player 2: row 2, column 1", "Player 1's Turn Choose a Square"}));
        QCOMPARE(log.announcements().back(), QString("Game Over Player 1 Wins!"));
        // The right names in the grid are not enough: a screen reader learns of the new mark from
        // the change event, so that is checked as well.
        QVERIFY(log.names(QAccessible::NameChanged).contains("Row 1, column 5: red"));
        // Over: Enter marks nothing more.
        keys(board, {Qt::Key_Right, Qt::Key_Space});
        QCOMPARE(testing::childNames(board), gridNames(marks));
    }

    void keysReachTheCornersAndAMarkedCellSaysUhOh() {
        newGame();
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        // End goes to the last cell of the whole grid, not of the row; from the end of row 1, Down
        // would only have reached row 2. At the corner Down and Right have nowhere to go.
        keys(board, {Qt::Key_End, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space});
        // Cells are numbered from 0 in reading order, so row 8, column 8 is 7 x 8 + 7 = 63.
        QCOMPARE(board->current(), 63);
        keys(board, {Qt::Key_Home, Qt::Key_Space});
        // Two marks have been made by now; their sounds are dropped so that only the press on the
        // taken cell is left to compare.
        env_->audio().clear();
        testing::AccessibleLog log;
        keys(board, {Qt::Key_Return});
        QCOMPARE(sounds(), Sounds{kError});
        QCOMPARE(log.announcements(), QStringList{"Row 1, column 1 is taken"});
        QCOMPARE(testing::childNames(board),
                 gridNames({{{8, 8}, "red"}, {{1, 1}, "blue"}}));
        QCOMPARE(window().message(), QString("\rPlayer 1's Turn\rClick Grid"));
    }

    void theComputersMarkIsToldWhereTheNamesShowIt() {
        // At "Easiest" the computer's random cell: row 6, column 5.
        setOptions(1, 1, 0);
        // One draw decides between rule and random move, then come the row and the column.
        // drawFor(6, 8) is 5.5 / 8 = 0.6875, and Int(0.6875 x 8) + 1 gives 6 back.
        script({0.99, drawFor(6, 8), drawFor(5, 8)});
        newGame();
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        testing::AccessibleLog log;
        keys(board, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
        QCOMPARE(testing::childNames(board),
                 gridNames({{{3, 3}, "red"}, {{5, 6}, "blue"}}));
        // Against the computer the child's own mark is not announced, unlike in a two-player game;
        // the list goes straight to the computer's turn.
        QCOMPARE(log.announcements(), (QStringList{"Computer's Turn", "Computer: row 6, column 5",
                                                   "Your Turn Choose a Square"}));
    }

    void theRingLeavesNoTraceOnTheSurface() {
        newGame();
        press({2, 1});
        press({1, 2});
        BoardCursor* board = tabToBoard();
        QVERIFY(board != nullptr);
        const QImage before = shown();
        // The snapshot holds the board's own drawing without the ring. Comparing it separately
        // shows that the ring was not painted into the board and then painted over.
        const QImage surface = window().findChild<Surface*>()->snapshot();
        // Onto the marked cell at row 2, column 1, then off it again.
        keys(board, {Qt::Key_Down});
        QVERIFY(board->ringShown());
        const QRect ring = board->ringRect();
        // Column 1 starts at 120 twips and row 2 at 240 + 600 = 840, and a cell is 600 twips, or
        // 40 pixels, wide and high.
        QCOMPARE(ring, twipsRect(120, 840, 600, 600));
        const QImage ringed = shown();
        // The ring has a white band outside and a black one inside it, so it stands out on light
        // and dark ground alike. Each sample lies one pixel into its band.
        QCOMPARE(ringed.pixelColor(ring.topLeft() + QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(ringed.pixelColor(ring.topLeft() + QPoint(BoardCursor::kBand + 1, BoardCursor::kBand + 1)),
                 QColor(Qt::black));
        keys(board, {Qt::Key_Right});
        // Only the cell that was left is compared, because the ring now stands on its neighbour
        // and the full pictures differ.
        QCOMPARE(shown().copy(ring), before.copy(ring));
        QCOMPARE(window().findChild<Surface*>()->snapshot(), surface);
        // A mouse press on the board hides it and plays the cell as ever.
        press({5, 5});
        QVERIFY(!board->ringShown());
        QCOMPARE(centreOf(shown(), 5, 5), kRed);
        // The ring's rectangle must not have followed the mouse to the pressed cell: the new red
        // disc there would make the two pictures differ.
        QCOMPARE(shown().copy(board->ringRect()), before.copy(board->ringRect()));
    }

    void marksShowInTheirCellsAndTheTurnAlternates() {
        // Who goes first is a choice of the one-player game only: with two
        // players the computer opens nothing, whatever is stored.
        options().of<RowOfFiveOptions>().FiveFirst = 1;
        newGame();
        QCOMPARE(window().rules().MarkCount(), 0);
        QCOMPARE(testing::lblPlayer(window())[0]->text(), QString("Player 1"));
        QCOMPARE(testing::lblPlayer(window())[1]->text(), QString("Player 2"));
        QCOMPARE(window().message(), QString("\rPlayer 1's Turn\rClick Grid"));
        press({3, 5});
        QCOMPARE(window().message(), QString("\rPlayer 2's Turn\rClick Grid"));
        press({4, 5});
        QCOMPARE(window().message(), QString("\rPlayer 1's Turn\rClick Grid"));
        QCOMPARE(sounds(), (Sounds{kPlace, kPlace}));
        expectAllSoundsWaited();
        QCOMPARE(window().rules().cell(3, 5), 1);
        QCOMPARE(window().rules().cell(4, 5), 2);

        // A red or blue disc inside a yellow ring with black outlines; the
        // rest of the cell keeps the window's grey.
        const QImage image = shown();
        // From the centre outwards the pixels run red at 0, dark at 13, yellow at 14 and 15, dark
        // at 16 and grey at 18. The white line follows at 20, half of a 40-pixel cell.
        const QPoint red = window().cellCentre(3, 5);
        QCOMPARE(image.pixelColor(red), kRed);
        QCOMPARE(image.pixelColor(red + QPoint(14, 0)), kYellow);
        QCOMPARE(image.pixelColor(red - QPoint(0, 15)), kYellow);
        // Any dark shade passes here, so an outline that is blended with the colours beside it
        // still counts.
        QVERIFY(image.pixelColor(red + QPoint(13, 0)).value() < 100);
        QVERIFY(image.pixelColor(red + QPoint(16, 0)).value() < 100);
        QCOMPARE(image.pixelColor(red + QPoint(18, 0)), kGrey);
        QCOMPARE(image.pixelColor(red + QPoint(0, 18)), kGrey);
        QCOMPARE(centreOf(image, 4, 5), kBlue);
        QCOMPARE(image.pixelColor(window().cellCentre(4, 5) - QPoint(15, 0)), kYellow);
        // The white grid line between two cells.
        QCOMPARE(image.pixelColor(red + QPoint(20, 0)), QColor(Qt::white));
        // The legend circles, red and blue in their yellow borders.
        QCOMPARE(image.pixelColor(twipsPoint(7160, 440)), kRed);
        QCOMPARE(image.pixelColor(twipsPoint(7160, 920)), kBlue);
        QCOMPARE(image.pixelColor(twipsPoint(7160, 920) + QPoint(12, 0)), kYellow);
    }

    void anOccupiedCellPlaysUhOhAndChangesNothing() {
        newGame();
        press({6, 2});
        env_->audio().clear();
        press({6, 2});
        QCOMPARE(sounds(), Sounds{kError});
        QCOMPARE(window().rules().MarkCount(), 1);
        QCOMPARE(window().rules().cell(6, 2), 1);
        // A press on a taken cell does not use up the turn; player 2 may choose again.
        QCOMPARE(window().rules().CurrentPlayer(), 2);
        QCOMPARE(window().message(), QString("\rPlayer 2's Turn\rClick Grid"));
        QCOMPARE(centreOf(shown(), 6, 2), kRed);
    }

    void pressesOnTheLinesBelongToTheCellLeftOrAbove_data() {
        // Pixels: the outer lines are at x 8 and 328 and at y 16 and 336,
        // the first inner lines at x 48 and y 56.
        QTest::addColumn<QPoint>("point");
        // A null point is (0, 0), which cannot be mistaken for a cell because columns and rows
        // start at 1.
        QTest::addColumn<QPoint>("cell");  // column and row; null when ignored
        // The outer left and top lines have no cell before them, so they go to the first column
        // and row.
        QTest::newRow("top left corner of the grid") << QPoint(8, 16) << QPoint(1, 1);
        // A column covers the 40 pixels up to and including the line on its right: x 48 is (48 -
        // 8) / 40 = 1, still column 1, and x 49 is the first pixel of column 2.
        QTest::newRow("on the first inner lines") << QPoint(48, 56) << QPoint(1, 1);
        QTest::newRow("just past them") << QPoint(49, 57) << QPoint(2, 2);
        QTest::newRow("bottom right corner of the grid") << QPoint(328, 336) << QPoint(8, 8);
        // Each of these four points is one pixel beyond one outer line and within the grid in the
        // other direction, so each tests a single border.
        QTest::newRow("left of the grid") << QPoint(7, 30) << QPoint();
        QTest::newRow("above the grid") << QPoint(30, 15) << QPoint();
        QTest::newRow("right of the grid") << QPoint(329, 320) << QPoint();
        QTest::newRow("below the grid") << QPoint(320, 337) << QPoint();
    }
    void pressesOnTheLinesBelongToTheCellLeftOrAbove() {
        QFETCH(QPoint, point);
        QFETCH(QPoint, cell);
        newGame();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
        if (cell.isNull()) {
            QCOMPARE(window().rules().MarkCount(), 0);
            // A press outside the grid is ignored altogether and does not even play the error
            // sound.
            QVERIFY(sounds().empty());
        } else {
            QCOMPARE(window().rules().cell(cell.x(), cell.y()), 1);
            QCOMPARE(sounds(), Sounds{kPlace});
        }
    }

    void aDoubleClickIsOneMark() {
        newGame();
        // Through the window system, as a real mouse reaches the board.
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           window().cellCentre(5, 5));
        // If the second half of the double click counted as a press, it would meet the cell just
        // marked and add kError to the sounds.
        QCOMPARE(window().rules().MarkCount(), 1);
        QCOMPARE(sounds(), Sounds{kPlace});
        QCOMPARE(window().message(), QString("\rPlayer 2's Turn\rClick Grid"));
    }

    void aWinDrawsTheLineOverExactlyFiveCells_data() {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("message");
        // The line runs between the outer edges of the first and fifth cells, and its direction
        // counts in the comparison. Columns 1 to 5 of row 4 go from 120 + 600 x 5 = 3120 back to
        // 120, at height 240 + 600 x 3.5 = 2340.
        QTest::addColumn<QLineF>("line");
        // Row middles are at 240 + 600 (r - 0.5), column middles likewise
        // from 120.
        QTest::newRow("across, completed in the middle")
            << interleave({{1, 4}, {2, 4}, {4, 4}, {5, 4}, {3, 4}},
                          {{1, 8}, {3, 8}, {5, 8}, {7, 8}})
            << "\rGame Over\rPlayer 1 Wins!" << QLineF(3120, 2340, 120, 2340);
        // The last mark, in column 3, joins two cells and three into six. The line covers columns
        // 6 down to 2, from 3720 to 720, and leaves column 1 out.
        QTest::newRow("six across: five cells from the right end")
            << interleave({{1, 2}, {2, 2}, {4, 2}, {5, 2}, {6, 2}, {3, 2}},
                          {{1, 8}, {3, 8}, {5, 8}, {7, 8}, {8, 6}})
            << "\rGame Over\rPlayer 1 Wins!" << QLineF(3720, 1140, 720, 1140);
        QTest::newRow("upper left to lower right")
            << interleave({{2, 2}, {3, 3}, {5, 5}, {6, 6}, {4, 4}},
                          {{8, 1}, {8, 3}, {8, 5}, {8, 7}})
            << "\rGame Over\rPlayer 1 Wins!" << QLineF(720, 840, 3720, 3840);
        // Player 2 wins with the tenth mark, so player 1 needs five cells of their own that do not
        // form a line.
        QTest::newRow("up and down, player 2")
            << interleave({{1, 1}, {3, 1}, {5, 1}, {1, 3}, {3, 3}},
                          {{7, 4}, {7, 5}, {7, 6}, {7, 7}, {7, 8}})
            << "\rGame Over\rPlayer 2 Wins!" << QLineF(4020, 2040, 4020, 5040);
        QTest::newRow("lower left to upper right")
            << interleave({{2, 7}, {3, 6}, {4, 5}, {5, 4}, {1, 8}},
                          {{8, 1}, {8, 3}, {8, 5}, {8, 7}})
            << "\rGame Over\rPlayer 1 Wins!" << QLineF(120, 5040, 3120, 2040);
    }
    void aWinDrawsTheLineOverExactlyFiveCells() {
        QFETCH(Cells, cells);
        QFETCH(QString, message);
        QFETCH(QLineF, line);
        newGame();
        play(cells);
        QCOMPARE(window().message(), message);
        QVERIFY(window().winLineVisible());
        QCOMPARE(window().winLine(), line);
        QCOMPARE(sounds().back(), kEnd);
        QCOMPARE(messageAtEnd_, message);
        // One place sound for each mark, the winning one included, and then the end sound: nine
        // cells make ten sounds.
        QCOMPARE(sounds().size(), static_cast<std::size_t>(cells.size()) + 1);
        expectAllSoundsWaited();
        QCOMPARE(window().gameRunning(), false);

        // Cyan near both ends, inside the first and the fifth cell; none half
        // a cell beyond either end.
        const QImage image = shown();
        // The line is five cells long, so 0.05 of it is a quarter of a cell inside the end and 0.1
        // is half a cell.
        QVERIFY(colourNear(image, line.pointAt(0.05), kCyan, 1));
        QVERIFY(colourNear(image, line.pointAt(0.95), kCyan, 1));
        // A point beyond the end may lie outside the window: for a line from 3120 to 120, 1.1
        // gives 3120 - 3300 = -180 twips.
        QVERIFY(!colourNear(image, line.pointAt(-0.1), kCyan, 2));
        QVERIFY(!colourNear(image, line.pointAt(1.1), kCyan, 2));
        // The design gives the line no width of its own: the thinnest line.
        if (line.dx() == 0 || line.dy() == 0) QCOMPARE(cyanAcross(image, line), 1);

        // The game is over: presses do nothing; the marks and the line stay
        // until New Game clears them.
        press({8, 8});
        // The cell at column 8, row 8 is free in all of the table's games, so the unchanged count
        // shows that the press was refused because the game is over.
        QCOMPARE(window().rules().MarkCount(), cells.size());
        newGame();
        QVERIFY(!window().winLineVisible());
        QCOMPARE(window().rules().MarkCount(), 0);
        // Looks at the picture as well as the rules: the disc of the last mark must be gone from
        // the window, not just from the count.
        QCOMPARE(centreOf(shown(), cells.back().x(), cells.back().y()), kGrey);
    }

    void theLastCellEndsTheGameWithoutAWinner() {
        newGame();
        const Cells cells = fullGridWithoutFive();
        // With 63 marks one cell is empty and the game must still be running. Only the last press
        // may end it.
        play(cells.mid(0, 63));
        QCOMPARE(window().gameRunning(), true);
        env_->audio().clear();
        press(cells.back());
        QCOMPARE(window().message(), QString("\rGame Over\rBoard Full-No Winner!"));
        QCOMPARE(messageAtEnd_, window().message());
        QCOMPARE(sounds(), (Sounds{kPlace, kEnd}));
        QVERIFY(!window().winLineVisible());
        QCOMPARE(window().gameRunning(), false);
    }

    void onePlayerEndings_data() {
        QTest::addColumn<Cells>("child");
        QTest::addColumn<Cells>("computer");  // its random cells at Easiest
        QTest::addColumn<QString>("message");
        // The child's five needs only four replies, as the fifth mark ends the game before the
        // computer moves. For the computer's five, each of the child's five marks gets a reply,
        // and the last reply wins.
        QTest::addColumn<QLineF>("line");  // null when there is none
        QTest::newRow("the child's five") << Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}
                                          << Cells{{1, 8}, {2, 8}, {3, 8}, {4, 8}}
                                          << "\rGame Over\rYou Win!" << QLineF(3120, 540, 120, 540);
        QTest::newRow("the computer's five")
            << Cells{{1, 1}, {3, 1}, {5, 1}, {7, 1}, {1, 3}}
            << Cells{{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}} << "\rGame Over\rComputer Wins!"
            << QLineF(3120, 4740, 120, 4740);
        // A hundred random pairs, all on the child's mark.
        QTest::newRow("the computer concedes") << Cells{{1, 1}} << Cells(100, QPoint(1, 1))
                                               << "\rGame Over\rComputer Concedes!" << QLineF();
    }
    void onePlayerEndings() {
        QFETCH(Cells, child);
        QFETCH(Cells, computer);
        QFETCH(QString, message);
        QFETCH(QLineF, line);
        setOptions(1, 1, 0);
        std::vector<double> draws;
        // The table has no column for a concession; it is recognised by the computer having more
        // cells than the child, 100 against 1. The other rows have 4 against 5 and 5 against 5.
        const bool concedes = computer.size() > child.size();
        for (qsizetype i = 0; i < computer.size(); ++i) {
            // Below 1.0: always the random move; then a row and a column.
            if (i == 0 || !concedes) draws.push_back(0.99);
            // The row is drawn before the column, so the pair must stay in this order. A normal
            // reply takes three draws; the concession takes one draw for the chance and then 200
            // for its hundred pairs, all within a single turn.
            draws.push_back(drawFor(computer[i].y(), 8));
            draws.push_back(drawFor(computer[i].x(), 8));
        }
        script(draws);
        newGame();
        QCOMPARE(testing::lblPlayer(window())[0]->text(), QString("You"));
        QCOMPARE(testing::lblPlayer(window())[1]->text(), QString("Computer"));
        QCOMPARE(window().message(), QString("\rYour Turn\rClick Grid"));
        // Created after New Game, so the log starts with the messages that the child's first mark
        // brings about.
        MessageLog log(testing::lblMessage(window()));
        play(child);

        QCOMPARE(window().message(), message);
        const QString after = concedes ? message : QString("\rYour Turn\rClick Grid");
        // Takes the computer's first turn and the message right after it. Normally that is the
        // child's turn again, but a conceding computer goes straight to the end message.
        QCOMPARE(log.shown.mid(log.shown.indexOf("\rComputer's\rTurn"), 2),
                 (QStringList{"\rComputer's\rTurn", after}));
        QCOMPARE(sounds().back(), kEnd);
        QCOMPARE(messageAtEnd_, message);
        expectAllSoundsWaited();
        QCOMPARE(window().winLineVisible(), !line.isNull());
        if (!line.isNull()) QCOMPARE(window().winLine(), line);
        if (!concedes) {
            for (QPoint cell : computer) QCOMPARE(window().rules().cell(cell.x(), cell.y()), 2);
        } else {
            QCOMPARE(window().rules().MarkCount(), 1);
            // The computer leaves no mark when it concedes: the one place sound belongs to the
            // child.
            QCOMPARE(sounds(), (Sounds{kPlace, kEnd}));
        }
    }

    void eachLevelReplacesItsRuleByChance_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<double>("first");  // the draw against RandomMoveChance
        QTest::addColumn<bool>("random");
        // The move is random when the draw is below the level's chance, and a draw equal to it
        // goes by rule. That is why 0.49 and 0.5 part at Simple and 0.24 and 0.25 at Hard, and why
        // even a draw of 0 goes by rule at Difficult.
        QTest::newRow("Easiest, 0.99: at random") << 1 << 0.99 << true;
        QTest::newRow("Simple, 0.49: at random") << 2 << 0.49 << true;
        QTest::newRow("Simple, 0.5: by rule") << 2 << 0.5 << false;
        QTest::newRow("Hard, 0.24: at random") << 3 << 0.24 << true;
        QTest::newRow("Hard, 0.25: by rule") << 3 << 0.25 << false;
        QTest::newRow("Difficult, 0: by rule") << 4 << 0.0 << false;
    }
    void eachLevelReplacesItsRuleByChance() {
        QFETCH(int, difficulty);
        QFETCH(double, first);
        QFETCH(bool, random);
        setOptions(1, difficulty, 0);
        // After the child's one mark there is no line of two, so the rule
        // ends in the fallback: index 45, column 4, row 5. The random move
        // draws row 8, then column 7.
        const QPoint cell = random ? QPoint(7, 8) : QPoint(4, 5);
        // A random move uses three draws and the fallback two. The fallback adds 12 to a number
        // from 1 to 77: drawFor(33, 77) is 32.5 / 77, which comes out as 33 and so as index 45.
        script(random ? std::vector<double>{first, drawFor(8, 8), drawFor(7, 8)}
                      : std::vector<double>{first, drawFor(45 - 12, 77)});
        newGame();
        press({1, 1});
        QCOMPARE(window().rules().cell(cell.x(), cell.y()), 2);
        QCOMPARE(window().rules().MarkCount(), 2);
        QCOMPARE(window().message(), QString("\rYour Turn\rClick Grid"));
    }

    void aComputerThatBeginsOpensInTheMiddle() {
        setOptions(1, 4, 1);
        // The opening draw picks k = 5, row 5, column 5. The reply to the
        // child's mark draws once for the difficulty and, with no line of two
        // anywhere, once for the fallback: index 45, column 4, row 5.
        script({drawFor(5, 12), 0.0, drawFor(45 - 12, 77)});
        // Created before New Game this time, because the computer makes its opening move during
        // that click.
        MessageLog log(testing::lblMessage(window()));
        newGame();
        QCOMPARE(log.shown.mid(log.shown.indexOf("\rComputer's\rTurn")),
                 (QStringList{"\rComputer's\rTurn", "\rYour Turn\rClick Grid"}));
        // The opening uses a single draw and none for the difficulty: drawFor(5, 12) is 4.5 / 12 =
        // 0.375, and Int(0.375 x 12) + 1 is 5.
        QCOMPARE(window().rules().cell(5, 5), 2);
        QCOMPARE(window().rules().MarkCount(), 1);
        QCOMPARE(sounds(), Sounds{kPlace});
        QCOMPARE(centreOf(shown(), 5, 5), kBlue);
        QCOMPARE(window().rules().CurrentPlayer(), 1);

        press({1, 1});
        QCOMPARE(window().rules().cell(4, 5), 2);
        // Three place sounds: the computer's opening, the child's mark and the computer's reply.
        QCOMPARE(sounds(), (Sounds{kPlace, kPlace, kPlace}));
        QCOMPARE(window().message(), QString("\rYour Turn\rClick Grid"));
        QCOMPARE(window().rules().CurrentPlayer(), 1);
        expectAllSoundsWaited();
    }

    void stopKeepsTheMarksAndPlaysNothing() {
        newGame();
        play({{2, 2}, {7, 7}});
        env_->audio().clear();
        // During a game this button stops the game and leaves the window open, so the board can
        // still be examined afterwards.
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        // The last line stays empty because a stopped game has no result to tell.
        QCOMPARE(window().message(), QString("\rGame Over\r"));
        QVERIFY(sounds().empty());
        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        QVERIFY(!window().winLineVisible());
        const QImage image = shown();
        QCOMPARE(centreOf(image, 2, 2), kRed);
        QCOMPARE(centreOf(image, 7, 7), kBlue);
        press({4, 4});
        QVERIFY(sounds().empty());
        QCOMPARE(window().rules().MarkCount(), 2);
    }
};

}  // namespace zorbly

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it
// has to be included here, after the class.
QTEST_MAIN(zorbly::RowOfFiveWindowTest)
#include "row_of_five_window_test.moc"
