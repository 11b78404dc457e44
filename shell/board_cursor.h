#pragma once

// The keyboard cursor and the screen-reader cells of a game board.
//
// A game hands a BoardCursor its cells as a few functions (how many there
// are, where each lies on the board, what it is called now, whether a press
// on it means anything, and the click handler); the cursor does the rest:
//
// - It is a stop in the tab order, lying over the board. It never takes a
//   mouse press, so the board's own mouse play is untouched.
// - Arrows move it (stopping at the edges, or running on in reading order
//   with `wrap`), Home and End go to the first and last cell, Enter and Space
//   call `activate` for the cell, which is the same handler a click on it
//   calls (the game passes it through GameWindow::handle). All of this only
//   while `active` says a game runs. Enter or Space on a cell that is not
//   enabled, and every other key (digits, letters), go on to the window as
//   if the cursor were not there.
// - Tab and Shift+Tab walk the enabled cells one by one while a game runs
//   and leave the board only past the last or the first, so that a child
//   with two switches (Tab to step, Space to choose) reaches every move.
//   Coming in by Tab starts at the first enabled cell, by Shift+Tab at the
//   last.
// - A key that changes nothing says why to a screen reader, through the
//   window's announcer: the edge it met, the cell that takes no press, or
//   that no game runs. A sighted child sees the ring stay put; a blind one
//   would otherwise hear nothing.
// - The ring is drawn above the board's image, never into it, so it leaves
//   no trace when it moves or hides: two pixels of black inside two of
//   white, scaled with the device pixel ratio, which stands out against any
//   colour. It shows from the first cursor key and hides at the next mouse
//   press on the board.
// - Each cell is an accessible child of the board with the role and the
//   name the game gives; refresh() after every change of the board sends
//   NameChanged for the names that changed, and the cell under the cursor
//   has the focused state and gets the focus event when the cursor moves.
//   On entering the board the cell's focus event follows the board's own,
//   since a reader speaks the last focus it was told of.
//
// Adopting it in a window:
//
//     cursor_ = new BoardCursor(this, "Cards", {
//         .count = [this] { return cardCount(); },
//         .rect = [this](int i) { return cardRect(i); },
//         .name = [this](int i) { return cardName(i); },
//         .activate = [this](int i) { handle([this, i] { pick(i); }); },
//         .active = [this] { return gameRunning(); },
//         .columns = 13, .wrap = true});
//
// and call cursor_->refresh() wherever the board changes. Cells are indexed
// from 0 in reading order.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/accessible_events.h"

namespace zorbly {

struct BoardCells {
    std::function<int()> count;
    // In the coordinates of the board widget.
    std::function<QRect(int)> rect;
    std::function<QString(int)> name;
    std::function<void(int)> activate;
    std::function<bool()> active;
    // Whether Enter means anything on the cell now; all cells when unset.
    std::function<bool(int)> enabled;
    // What a screen reader is told when Enter falls on a cell that is not
    // enabled; nothing when unset (the window may take the key itself).
    std::function<QString(int)> refusal;
    int columns = 1;
    // Arrows run on through the rows instead of stopping at the edges.
    bool wrap = false;
    QAccessible::Role role = QAccessible::PushButton;
    // False for a board that is only read (Codebreaker's rows, a jar of
    // beans): the cells speak, but there is no tab stop, key or ring.
    bool keys = true;
};

class BoardCursor : public QWidget {
    Q_OBJECT
public:
    // Lies over the whole of board, which it watches for mouse presses.
    BoardCursor(QWidget* board, const QString& name, BoardCells cells);
    ~BoardCursor() override;

    const BoardCells& cells() const { return cells_; }
    int count() const;
    int current() const { return current_; }
    bool ringShown() const { return ringShown_; }
    // The name of a cell as a screen reader reads it now.
    QString cellName(int index) const;
    // The ring's rectangle around the current cell, in board coordinates.
    QRect ringRect() const;

    // Takes the board's new state: sends NameChanged for every cell whose
    // name changed, keeps the cursor inside the cells and the ring on top.
    void refresh();
    // Moves the cursor without showing the ring (a new game back at cell 0).
    void setCurrent(int index);

    // What a key on a board says between games.
    static QString idleText();

    // Width of each of the ring's two bands, in device-independent pixels.
    static constexpr int kBand = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int index);
    void keepOnTop();
    void sendFocus();
    void repaintRing(QRect old);
    bool running() const;
    bool takesPress(int index) const;
    // The next enabled cell from index in the direction step, or -1.
    int nextEnabled(int index, int step) const;
    // Handles a cursor key that left the cursor where it was.
    void sayUnmoved(int key);
    void say(const QString& text);

    QWidget* board_;
    BoardCells cells_;
    int current_ = 0;
    bool ringShown_ = false;
    std::vector<QString> names_;
    QRect drawn_;
};

// Holds the widgets that draw a board and take its clicks (Checkers'
// squares, Codebreaker's colours) together with the cursor over them. To a
// screen reader the tray holds the cursor alone: its cells are those places
// already, named, and the widgets would be them a second time. A press on
// the tray itself goes on to the window beneath.
class BoardTray : public QWidget {
    Q_OBJECT
public:
    explicit BoardTray(QWidget* parent);
};

}  // namespace zorbly
