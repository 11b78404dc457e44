// The board cursor on a small board of five cells in rows of three, drawn on
// a persistent surface.

#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

#include "games/takeaway/jelly_beans_game.h"
#include "platform/surface.h"
#include "platform/announcer.h"
#include "shell/board_cursor.h"
#include "shell/game_window.h"
#include "tests/support/accessible_log.h"

using namespace zorbly;
using zorbly::testing::AccessibleLog;
using zorbly::testing::childNames;

namespace {

// Drives a BoardCursor with key clicks over a surface of five coloured cells and checks where it
// goes, what it draws and what assistive technology hears. Board wires the cursor's callbacks to
// its own fields, so a test changes the game under the cursor by setting running, disabled or
// what. Keys the cursor does not take travel up to Host, which records them, while presses on
// cells are collected in activated. Ring tests compare pictures of the whole host taken before and
// after. The frame's messages are tested apart from the board, through TalkingWindow.
constexpr int kCells = 5;
const QColor kCellColours[kCells] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 40, 200),
                                     QColor(128, 128, 128), QColor(250, 250, 250)};

// Cells fill rows of three from the left and touch each other. Cell 4 is in column 1 of row 1, so
// it starts at (70, 60). The second row holds just cells 3 and 4, which leaves a gap under cell 2
// that several tests rely on.
QRect cellRect(int i) { return {10 + (i % 3) * 60, 10 + (i / 3) * 50, 60, 50}; }

// The window under the board: what reaches it is what the game would get.
class Host : public QWidget {
public:
    // The text of each key press that came up to the host, in order. An empty list means the
    // cursor kept every key to itself.
    QStringList keys;

protected:
    // Qt passes a key press that a child ignores on to its parent, which is how keys arrive here
    // from the cursor. Return is recorded as "\r".
    void keyPressEvent(QKeyEvent* event) override { keys << event->text(); }
};

// The callbacks capture this Board's address, so it has to stay where it was built for as long as
// the cursor may call them.
struct Board {
    explicit Board(bool wrap) {
        host.resize(200, 120);
        surface = new Surface(&host, Qt::white, Surface::Unit::Pixels);
        surface->setGeometry(host.rect());
        // QRect's bottomRight is the last pixel inside, while fillBox takes a corner outside the
        // fill, hence the added point. Cell 0 ends at pixel (69, 59) and is filled up to (70, 60),
        // so no seam is left between neighbours.
        for (int i = 0; i < kCells; ++i)
            surface->fillBox(cellRect(i).topLeft(), cellRect(i).bottomRight() + QPoint(1, 1),
                             kCellColours[i]);
        BoardCells cells;
        cells.count = [] { return kCells; };
        cells.rect = cellRect;
        // The name is put together from what on every call, so changing an entry there changes
        // what the cell is called the next time it is asked. Spoken numbers start at 1, so index 2
        // is "Cell 3: blue".
        cells.name = [this](int i) { return QString("Cell %1: %2").arg(i + 1).arg(what[i]); };
        cells.activate = [this](int i) { activated << i; };
        cells.active = [this] { return running; };
        cells.enabled = [this](int i) { return i != disabled; };
        cells.columns = 3;
        cells.wrap = wrap;
        cursor = new BoardCursor(surface, "Cells", std::move(cells));
        new Announcer(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }

    Host host;
    Surface* surface = nullptr;
    BoardCursor* cursor = nullptr;
    bool running = true;
    // The one cell that takes no press. No cell has the index -1, so that value enables them all.
    int disabled = -1;
    QList<int> activated;
    QStringList what = {"red", "green", "blue", "grey", "white"};
};

// Grabs the widget with its children, so a picture of the host includes the surface and the ring.
// The fixed format lets two shots be compared with ==.
QImage shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The frame with its message in a test's hands.
class TalkingWindow : public GameWindow {
public:
    TalkingWindow() : GameWindow(jellyBeansGame()) {}
    void say(const QString& text) { setMessage(text); }
};

}  // namespace

class BoardCursorTest : public QObject {
    Q_OBJECT
private slots:
    void arrowsMoveWithinTheCells_data();
    void arrowsMoveWithinTheCells();
    void enterAndSpaceActOnTheCellOnlyWhileAGameRuns();
    void ringIsTwoBandsAroundTheCellAndLeavesNoTrace();
    void cellsSpeakAndFollowTheCursor();
    void framesAndAnnouncements();
    void tabWalksTheEnabledCellsBeforeLeaving();
    void keysThatChangeNothingSayWhy_data();
    void keysThatChangeNothingSayWhy();
    void theRingGoesWhenTheBoardGoesIdle();
};

// The cells lie as 0 1 2 over 3 4. Without wrap an arrow stays in its row or column, and with wrap
// the right arrow runs from 2 on to 3. Neither way goes round from the last cell to the first or
// back.
void BoardCursorTest::arrowsMoveWithinTheCells_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("right") << false << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right stops at the edge") << false << 2 << int(Qt::Key_Right) << 2;
    QTest::newRow("right runs on in reading order") << true << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("left stops at the first cell") << true << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("right stops at the last cell") << true << 4 << int(Qt::Key_Right) << 4;
    QTest::newRow("down") << false << 1 << int(Qt::Key_Down) << 4;
    QTest::newRow("down over the short row's gap stops") << false << 2 << int(Qt::Key_Down) << 2;
    // Straight down from cell 2 would be index 5, which does not exist. With wrap the cursor
    // settles for the last cell, 4, where the row above expects it to stay put.
    QTest::newRow("down onto the short row's end") << true << 2 << int(Qt::Key_Down) << 4;
    QTest::newRow("up stops at the top") << false << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("up") << false << 4 << int(Qt::Key_Up) << 1;
    QTest::newRow("home") << false << 4 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << false << 1 << int(Qt::Key_End) << 4;
}

void BoardCursorTest::arrowsMoveWithinTheCells() {
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    Board board(wrap);
    board.cursor->setCurrent(start);
    QTest::keyClick(board.cursor, Qt::Key(key));
    QCOMPARE(board.cursor->current(), expected);
    QVERIFY(board.cursor->ringShown());
    // The cursor takes an arrow even when it has nowhere to go, so the window never sees the key.
    // The ring shows in that case too.
    QVERIFY(board.host.keys.isEmpty());
}

void BoardCursorTest::enterAndSpaceActOnTheCellOnlyWhileAGameRuns() {
    Board board(false);
    QTest::keyClick(board.cursor, Qt::Key_Right);
    QTest::keyClick(board.cursor, Qt::Key_Return);
    QTest::keyClick(board.cursor, Qt::Key_Space);
    // The right arrow went from cell 0 to cell 1, and then Return and Space each pressed it once.
    QCOMPARE(board.activated, (QList<int>{1, 1}));

    // A cell that takes no press, and every other key, reach the window.
    board.disabled = 1;
    QTest::keyClick(board.cursor, Qt::Key_Return);
    QTest::keyClick(board.cursor, Qt::Key_3, Qt::NoModifier);
    QCOMPARE(board.activated, (QList<int>{1, 1}));
    QCOMPARE(board.host.keys, (QStringList{"\r", "3"}));

    // The cell is enabled again here, so that the stopped game is the one thing left to hold back
    // the arrow and the press.
    board.running = false;
    board.disabled = -1;
    QTest::keyClick(board.cursor, Qt::Key_Right);
    QTest::keyClick(board.cursor, Qt::Key_Space);
    QCOMPARE(board.cursor->current(), 1);
    QCOMPARE(board.activated, (QList<int>{1, 1}));
}

void BoardCursorTest::ringIsTwoBandsAroundTheCellAndLeavesNoTrace() {
    Board board(false);
    const QImage before = shot(board.host);
    const qreal dpr = board.host.devicePixelRatioF();
    // The ring's band is given in logical pixels and the image is read in device pixels.
    const int band = qRound(BoardCursor::kBand * dpr);
    QVERIFY(band >= 2);

    // The cursor goes from 0 to 1 to 2 and back to 1, so cell 2 has had the ring and lost it again
    // before the picture is taken.
    QTest::keyClick(board.cursor, Qt::Key_Right);
    QTest::keyClick(board.cursor, Qt::Key_Right);
    QTest::keyClick(board.cursor, Qt::Key_Left);
    const QImage ringed = shot(board.host);
    const QRect cell = cellRect(1);
    const int left = qRound(cell.left() * dpr);
    const int middleY = qRound(cell.center().y() * dpr);
    // Across the left edge of cell 2: white, then black, then the cell.
    for (int d = 0; d < band; ++d) {
        // At a ratio of 1 the left edge of this cell is at 70. With a band of 2 that makes 70 and
        // 71 white, 72 and 73 black.
        QCOMPARE(QColor(ringed.pixel(left + d, middleY)), QColor(Qt::white));
        QCOMPARE(QColor(ringed.pixel(left + band + d, middleY)), QColor(Qt::black));
    }
    // One pixel beyond the black band, so that the reading is clear of its edge.
    QCOMPARE(QColor(ringed.pixel(left + 2 * band + 1, middleY)), kCellColours[1]);
    // The cell it left is as it was drawn, and so is the top band's far side.
    QCOMPARE(ringed.copy(QRect(cellRect(2).topLeft() * dpr, cellRect(2).size() * dpr)),
             before.copy(QRect(cellRect(2).topLeft() * dpr, cellRect(2).size() * dpr)));

    // The point (5, 5) is on the surface but outside the cells, which start at 10. A press there
    // takes the ring away, and the whole picture must then equal the one taken before any key.
    QTest::mousePress(board.surface, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!board.cursor->ringShown());
    QCOMPARE(shot(board.host), before);
}

void BoardCursorTest::cellsSpeakAndFollowTheCursor() {
    AccessibleLog log;
    Board board(false);
    // A widget has the keyboard focus only in the active window, so both hasFocus and the focused
    // state below depend on this.
    board.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board.host));
    board.cursor->setFocus(Qt::TabFocusReason);
    QVERIFY(board.cursor->hasFocus());
    QCOMPARE(childNames(board.cursor), (QStringList{"Cell 1: red", "Cell 2: green", "Cell 3: blue",
                                                    "Cell 4: grey", "Cell 5: white"}));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(board.cursor);
    QCOMPARE(iface->text(QAccessible::Name), QString("Cells"));
    QVERIFY(iface->child(0)->state().focused);

    // Showing the board and focusing it raise events of their own. Dropping them leaves just what
    // the End key causes.
    log.clear();
    QTest::keyClick(board.cursor, Qt::Key_End);
    QCOMPARE(log.names(QAccessible::Focus), QStringList{"Cell 5: white"});
    QVERIFY(iface->child(4)->state().focused);
    QVERIFY(!iface->child(0)->state().focused);

    // The first refresh finds no name changed and the last finds none changed since the one
    // before, so four names and two refreshes must stay silent. One event for cell 3 is all that
    // may be logged.
    board.cursor->refresh();
    board.what[2] = "empty";
    board.cursor->refresh();
    board.cursor->refresh();
    QCOMPARE(log.names(QAccessible::NameChanged), QStringList{"Cell 3: empty"});
    QCOMPARE(iface->child(2)->role(), QAccessible::PushButton);
    QCOMPARE(iface->child(2)->parent(), iface);
    // Child, parent and index must agree, since a screen reader walks the tree in both directions.
    QCOMPARE(iface->indexOfChild(iface->child(2)), 2);
}

void BoardCursorTest::framesAndAnnouncements() {
    AccessibleLog log;
    TalkingWindow window;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), window.windowTitle());
    QVERIFY(!window.windowTitle().isEmpty());

    window.say("\rComputer's Turn\rRemoving 3");
    // An empty message must not be announced, so the log goes straight from the first text to the
    // last. Carriage returns are line breaks on the screen: at the start they are dropped, and
    // between words they are spoken as a space.
    window.say("");
    window.say("Game Over\rYou Win!");
    QCOMPARE(log.announcements(),
             (QStringList{"Computer's Turn Removing 3", "Game Over You Win!"}));
    QCOMPARE(window.lastAnnouncement(), QString("Game Over You Win!"));
}

void BoardCursorTest::tabWalksTheEnabledCellsBeforeLeaving() {
    Board board(false);
    auto* before = new QPushButton("before", &board.host);
    auto* after = new QPushButton("after", &board.host);
    QWidget::setTabOrder(before, board.cursor);
    QWidget::setTabOrder(board.cursor, after);
    // The host is already on screen, and a child added to a visible parent stays hidden, and out
    // of the tab order, until it is shown itself.
    before->show();
    after->show();
    board.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board.host));
    board.disabled = 2;
    // The cursor is left on cell 3 to show that coming in by Tab starts at the first cell and not
    // where it last stood.
    board.cursor->setCurrent(3);

    // Notes the current cell, sends the key and goes on as long as a BoardCursor has the focus.
    // The cast gives null for a button, which ends the walk when the focus leaves the board.
    const auto walk = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QList<int> seen;
        auto* cursor = qobject_cast<BoardCursor*>(QApplication::focusWidget());
        for (; cursor != nullptr; cursor = qobject_cast<BoardCursor*>(QApplication::focusWidget())) {
            seen << cursor->current();
            QTest::keyClick(cursor, key, modifiers);
        }
        return seen;
    };
    // In by Tab at the first cell, over the one that takes no press, out past
    // the last; back in by Shift+Tab at the last, out past the first.
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(board.cursor->ringShown());
    QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier), (QList<int>{0, 1, 3, 4}));
    QCOMPARE(QApplication::focusWidget(), after);
    // Qt reports Shift+Tab as the key Backtab with Shift held, so the test sends it in that form.
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(walk(Qt::Key_Backtab, Qt::ShiftModifier), (QList<int>{4, 3, 1, 0}));
    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(board.activated.isEmpty());

    // Between games the board is one stop.
    board.running = false;
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    // The walk holds a single entry because the first Tab already takes the focus out to the next
    // button.
    QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier), QList<int>{0});
    QCOMPARE(QApplication::focusWidget(), after);
}

// An empty text in the last column means that nothing at all may be announced. A refused key names
// the reason first and then the cell the cursor is still on.
void BoardCursorTest::keysThatChangeNothingSayWhy_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    QTest::newRow("left edge") << false << true << 3 << int(Qt::Key_Left)
                               << "Left edge, Cell 4: grey";
    QTest::newRow("right edge") << false << true << 2 << int(Qt::Key_Right)
                                << "Right edge, Cell 3: blue";
    QTest::newRow("top edge") << false << true << 1 << int(Qt::Key_Up) << "Top edge, Cell 2: green";
    QTest::newRow("bottom edge over the gap") << false << true << 2 << int(Qt::Key_Down)
                                              << "Bottom edge, Cell 3: blue";
    // Even with wrap there is no cell after the last one to run on to, so it counts as an edge.
    QTest::newRow("last cell of a running board") << true << true << 4 << int(Qt::Key_Right)
                                                  << "Right edge, Cell 5: white";
    QTest::newRow("home on the first") << false << true << 0 << int(Qt::Key_Home)
                                       << "Already the first, Cell 1: red";
    QTest::newRow("end on the last") << false << true << 4 << int(Qt::Key_End)
                                     << "Already the last, Cell 5: white";
    QTest::newRow("a move says nothing") << false << true << 0 << int(Qt::Key_Right) << "";
    QTest::newRow("no game") << false << false << 0 << int(Qt::Key_Right)
                             << "No game is running. Press New Game to play.";
    QTest::newRow("no game, Enter") << false << false << 0 << int(Qt::Key_Return)
                                    << "No game is running. Press New Game to play.";
}

void BoardCursorTest::keysThatChangeNothingSayWhy() {
    QFETCH(bool, wrap);
    QFETCH(bool, running);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QString, said);
    // The log is made before the board, so building it and setting the current cell must be silent
    // as well.
    AccessibleLog log;
    Board board(wrap);
    board.running = running;
    board.cursor->setCurrent(start);
    QTest::keyClick(board.cursor, Qt::Key(key));
    QCOMPARE(log.announcements(), said.isEmpty() ? QStringList() : QStringList{said});
    QVERIFY(board.activated.isEmpty());
}

void BoardCursorTest::theRingGoesWhenTheBoardGoesIdle() {
    Board board(false);
    const QImage before = shot(board.host);
    QTest::keyClick(board.cursor, Qt::Key_Right);
    // Makes sure the ring was really drawn, as otherwise the comparison at the end would prove
    // nothing.
    QVERIFY(shot(board.host) != before);
    // The game ends: the next refresh takes the ring off the dead board.
    board.running = false;
    // Setting running to false tells the cursor nothing. It learns of it when it asks the active
    // callback again.
    board.cursor->refresh();
    QCOMPARE(shot(board.host), before);
}

QTEST_MAIN(BoardCursorTest)
#include "board_cursor_test.moc"
