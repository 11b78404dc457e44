/*
 * Lays a transparent keyboard cursor over a board widget and presents the board's cells to screen
 * readers. How many cells there are, and each one's name, rectangle and readiness for a press,
 * come from the callbacks in cells_, so a cell's accessible object holds just its board and index.
 * Arrow keys and Tab go through moveTo, which repaints the ring and sends a focus event for the
 * new cell. drawn_ remembers where the ring was last painted, so only its old and new places are
 * redrawn. names_ keeps the last names seen: refresh must run after the board changes for a reader
 * to hear of new ones.
 */
#include "shell/board_cursor.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <map>
#include <utility>

#include "platform/announcer.h"

#include "platform/accessible_factory.h"

namespace zorbly {
namespace {

// One cell of a board: it has no QObject of its own and asks its board for
// everything, so it is never out of date.
class CellInterface final : public QAccessibleInterface {
public:
    CellInterface(BoardCursor* board, int index) : board_(board), index_(index) {}

    // False once the board is destroyed, which clears the QPointer, or has shrunk past this index.
    // A lower bound is not tested: BoardInterface::child creates cells for indices from 0 up.
    bool isValid() const override { return !board_.isNull() && index_ < board_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return board_.isNull() ? nullptr : board_->window()->windowHandle();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // With no QObject behind it, a cell can reach the tree above it only through its board's
    // interface.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return board_->cellName(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The cursor covers the board from its top left corner, so a cell's rectangle in board
        // coordinates can be mapped through the cursor itself.
        const QRect local = board_->cells().rect(index_);
        // In device pixels, as every other object of the tree reports them.
        return toDevicePixels(QRect(board_->mapToGlobal(local.topLeft()), local.size()),
                              board_->window()->windowHandle());
    }
    QAccessible::Role role() const override {
        return board_.isNull() ? QAccessible::NoRole : board_->cells().role;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const BoardCells& cells = board_->cells();
        s.focusable = cells.keys;
        // Must agree with sendFocus and focusChild: the board widget holds the real focus, and the
        // cell at current_ reports it.
        s.focused = cells.keys && board_->hasFocus() && board_->current() == index_;
        s.disabled = cells.enabled && !cells.enabled(index_);
        s.invisible = !board_->isVisible();
        return s;
    }

private:
    QPointer<BoardCursor> board_;
    int index_;
};

// Gives the board one child for each cell, made when first asked for. ids_ maps a cell index to
// its id in Qt's accessibility registry, so repeated questions get the same object.
class BoardInterface final : public QAccessibleWidget {
public:
    explicit BoardInterface(BoardCursor* board) : QAccessibleWidget(board, QAccessible::Grouping) {}

    int childCount() const override { return board()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto& id = ids_[index];
        // Zero is the id of a cell not registered yet: operator[] has just inserted it.
        if (id == 0) id = QAccessible::registerAccessibleInterface(new CellInterface(board(), index));
        return QAccessible::accessibleInterface(id);
    }
    // Cells have no object() to compare, so they are matched by registered id; a cell never handed
    // out by child is not found.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : ids_)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return board()->hasFocus() ? child(board()->current()) : nullptr;
    }
    // The registry removes an interface by itself when its QObject dies; cells have none, so they
    // are deleted here.
    ~BoardInterface() override {
        for (const auto& [index, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    }

private:
    BoardCursor* board() const { return static_cast<BoardCursor*>(widget()); }
    mutable std::map<int, QAccessible::Id> ids_;
};

// Presents the first BoardCursor directly under the tray as its one child, and any other widgets
// in the tray are left out. The cursor is looked up at every question, so it may be created or
// removed later.
class TrayInterface final : public QAccessibleWidget {
public:
    explicit TrayInterface(QWidget* tray) : QAccessibleWidget(tray, QAccessible::Grouping) {}
    int childCount() const override { return cursor() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && cursor() != nullptr ? QAccessible::queryAccessibleInterface(cursor())
                                                 : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == cursor() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* only = child(0);
        return only != nullptr && only->rect().contains(x, y) ? only : nullptr;
    }

private:
    BoardCursor* cursor() const {
        return widget()->findChild<BoardCursor*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// Chooses by Qt's class name, namespace included, so renaming either class means changing its
// string here too. Null leaves the object to other factories.
QAccessibleInterface* zorblyAccessible(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("zorbly::BoardCursor"))
        return new BoardInterface(static_cast<BoardCursor*>(object));
    if (className == QLatin1String("zorbly::BoardTray"))
        return new TrayInterface(static_cast<QWidget*>(object));
    return nullptr;
}

// Both constructors call this; the static makes the factory register once, whichever of them runs
// first.
void installFactory() {
    static const bool installed = [] {
        addAccessibleFactory(zorblyAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

BoardCursor::BoardCursor(QWidget* board, const QString& name, BoardCells cells)
    : QWidget(board), board_(board), cells_(std::move(cells)) {
    installFactory();
    setObjectName("boardCursor");
    setAccessibleName(name);
    // The board beneath takes every press; the cursor only draws.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(cells_.keys ? Qt::TabFocus : Qt::NoFocus);
    setGeometry(board->rect());
    board->installEventFilter(this);
    // Presses on widgets inside the board do not pass through the board's own filter, so the whole
    // application is watched for them.
    if (cells_.keys) QCoreApplication::instance()->installEventFilter(this);
    // A child created after its parent is on screen stays hidden until shown.
    show();
}

BoardCursor::~BoardCursor() = default;

BoardTray::BoardTray(QWidget* parent) : QWidget(parent) { installFactory(); }

// A missing callback or a negative answer counts as an empty board.
int BoardCursor::count() const { return cells_.count ? std::max(0, cells_.count()) : 0; }

QString BoardCursor::cellName(int index) const {
    return index >= 0 && index < count() ? cells_.name(index) : QString();
}

QRect BoardCursor::ringRect() const {
    return current_ < count() ? cells_.rect(current_) : QRect();
}

// Walks the siblings from the topmost down. Meeting the cursor first means nothing visible lies
// over it; hidden widgets do not count.
void BoardCursor::keepOnTop() {
    // A raise repaints the whole board beneath; only when something came over.
    const QObjectList& siblings = parentWidget()->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        if (*it == this) return;
        if ((*it)->isWidgetType() && static_cast<QWidget*>(*it)->isVisible()) break;
    }
    raise();
}

void BoardCursor::refresh() {
    const int n = count();
    // The board may have shrunk: with current_ at 9 and 6 cells left it becomes 5, and with none
    // left 0.
    if (current_ >= n) current_ = std::max(0, n - 1);
    // A cell new to the board is read afresh; only a known one has changed.
    const int known = static_cast<int>(names_.size());
    names_.resize(static_cast<std::size_t>(n));
    auto* board = accessibleEventsHeard() ? QAccessible::queryAccessibleInterface(this) : nullptr;
    for (int i = 0; i < n; ++i) {
        QString now = cells_.name(i);
        auto& name = names_[static_cast<std::size_t>(i)];
        if (now == name) continue;
        name = std::move(now);
        if (board != nullptr && i < known)
            sendAccessibleEvent(QAccessibleEvent(board->child(i), QAccessible::NameChanged));
    }
    keepOnTop();
    repaintRing(drawn_);
}

// Moves the cursor without showing a hidden ring or sending a focus event, unlike moveTo.
void BoardCursor::setCurrent(int index) {
    current_ = std::clamp(index, 0, std::max(0, count() - 1));
    repaintRing(drawn_);
}

QString BoardCursor::idleText() { return tr("No game is running. Press New Game to play."); }

// Without an active callback a board never runs, so its keys only bring the idle text and no ring
// is drawn.
bool BoardCursor::running() const {
    return cells_.keys && count() > 0 && cells_.active && cells_.active();
}

bool BoardCursor::takesPress(int index) const { return !cells_.enabled || cells_.enabled(index); }

// Returns index itself if it takes a press, or -1 when the walk leaves the board or starts outside
// it. step must not be 0, or a refusing cell would be tested forever.
int BoardCursor::nextEnabled(int index, int step) const {
    for (int i = index; i >= 0 && i < count(); i += step)
        if (takesPress(i)) return i;
    return -1;
}

void BoardCursor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Keypad Enter carries the keypad modifier and still counts; with Ctrl, Shift or Alt the key
    // is left to others.
    const bool press = (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
                       !(event->modifiers() & ~Qt::KeypadModifier);
    const bool cursorKey = arrow || press || key == Qt::Key_Home || key == Qt::Key_End;
    if (!cells_.keys || !cursorKey) {
        event->ignore();
        return;
    }
    if (!running()) {
        // Between games and after the last move the board is dead; the ring
        // stays hidden, but a child who cannot see that is told.
        event->accept();
        say(idleText());
        return;
    }
    const int n = count();
    if (press) {
        // Arrows, unlike Tab, also stop on cells that refuse a press, so the refusal can be spoken
        // here. The ignored event then goes on to the parent.
        if (!takesPress(current_)) {
            if (cells_.refusal) say(cells_.refusal(current_));
            event->ignore();
            return;
        }
        event->accept();
        cells_.activate(current_);
        return;
    }
    const int columns = std::max(1, cells_.columns);
    const int column = current_ % columns;
    int target = current_;
    switch (key) {
        case Qt::Key_Left:
            // With wrap, Left from the start of a row goes to the end of the row above: index 5 of
            // 5 columns becomes 4. From index 0 it gives -1, which the range check below turns
            // back.
            if (cells_.wrap || column > 0) target = current_ - 1;
            break;
        case Qt::Key_Right:
            if (cells_.wrap || column < columns - 1) target = current_ + 1;
            break;
        case Qt::Key_Up:
            target = current_ - columns;
            break;
        case Qt::Key_Down:
            // With wrap, 5 columns and 12 cells, Down from 8 aims at 13, past the end, but row 1
            // is above the last row 2, so it lands on 11. From 11 it aims at 16 and stays.
            target = current_ + columns;
            // Onto the last, shorter row from above its gap.
            if (cells_.wrap && target >= n && current_ / columns < (n - 1) / columns)
                target = n - 1;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        default:
            target = n - 1;
            break;
    }
    // An arrow at the edge is still the cursor's key: it shows the ring and
    // stays put rather than moving the focus out of the board.
    event->accept();
    if (target < 0 || target >= n) target = current_;
    const bool moved = target != current_;
    moveTo(target);
    // The ring did not move and no focus event went out, so without this a reader would hear
    // nothing.
    if (!moved) sayUnmoved(key);
}

void BoardCursor::sayUnmoved(int key) {
    QString where;
    switch (key) {
        case Qt::Key_Left:
            where = tr("Left edge, %1");
            break;
        case Qt::Key_Right:
            where = tr("Right edge, %1");
            break;
        case Qt::Key_Up:
            where = tr("Top edge, %1");
            break;
        case Qt::Key_Down:
            where = tr("Bottom edge, %1");
            break;
        case Qt::Key_Home:
            where = tr("Already the first, %1");
            break;
        default:
            where = tr("Already the last, %1");
            break;
    }
    say(where.arg(cellName(current_)));
}

void BoardCursor::say(const QString& text) {
    if (auto* announcer = window()->findChild<Announcer*>()) announcer->announce(text);
}

// Callers pass an index already within the board. The ring appears even if the index is unchanged,
// which is how an arrow at the edge brings it back after a mouse press.
void BoardCursor::moveTo(int index) {
    const bool moved = index != current_;
    current_ = index;
    ringShown_ = true;
    keepOnTop();
    repaintRing(drawn_);
    if (moved) sendFocus();
}

// Names the cell through the event's child index, since the focus itself stays on the board
// widget.
void BoardCursor::sendFocus() {
    if (!accessibleEventsHeard() || !hasFocus() || count() == 0) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current_);
    sendAccessibleEvent(event);
}

// Called with an unchanged current_ too, because a game's end or a changed rectangle also moves or
// removes the ring.
void BoardCursor::repaintRing(QRect old) {
    // By value: callers pass drawn_ itself, which changes below.
    drawn_ = ringShown_ && running() ? ringRect() : QRect();
    if (old == drawn_) return;
    // Only the ring's old and new places: the board beneath repaints itself
    // there from its own image, which the ring never touched.
    if (!old.isNull()) repaint(old);
    if (!drawn_.isNull()) repaint(drawn_);
}

void BoardCursor::paintEvent(QPaintEvent*) {
    if (drawn_.isNull()) return;
    QPainter painter(this);
    // A pen is centred on its line, so half a band of inset keeps the white stroke inside the
    // ring. Were kBand 2, white would cover 0 to 2 pixels from the edge and black, inset by 3, 2
    // to 4.
    const QRectF outer = QRectF(drawn_).adjusted(kBand / 2.0, kBand / 2.0, -kBand / 2.0,
                                                 -kBand / 2.0);
    painter.setPen(QPen(Qt::white, kBand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::black, kBand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer.adjusted(kBand, kBand, -kBand, -kBand));
}

void BoardCursor::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const bool tab = event->reason() == Qt::TabFocusReason;
    if (running() && (tab || event->reason() == Qt::BacktabFocusReason)) {
        // Tab enters at the first cell that takes a press, Backtab at the last. If none does,
        // current_ stays where it was.
        const int first = tab ? nextEnabled(0, 1) : nextEnabled(count() - 1, -1);
        if (first >= 0) current_ = first;
        ringShown_ = true;
        // Painted when the window next paints: the focus may come here in
        // the middle of a move, when a button that had it hides.
        const QRect old = std::exchange(drawn_, ringRect());
        update(old);
        update(drawn_);
    }
    // Qt tells of the board's own focus after this handler; the cell's comes
    // after it, so that the reader speaks the cell rather than the board.
    QTimer::singleShot(0, this, [this] { sendFocus(); });
}

// ringShown_ and drawn_ are left alone, so the ring stays when the focus goes elsewhere.
void BoardCursor::focusOutEvent(QFocusEvent* event) { QWidget::focusOutEvent(event); }

bool BoardCursor::focusNextPrevChild(bool next) {
    if (hasFocus() && running()) {
        const int step = next ? 1 : -1;
        // Tab walks the cells that take a press; past the last one nextEnabled gives -1 and the
        // focus leaves the board.
        const int target = nextEnabled(current_ + step, step);
        if (target >= 0) {
            moveTo(target);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && event->type() == QEvent::Resize) setGeometry(board_->rect());
    // A press on the board or anything in it hides the ring until a key or Tab shows it again;
    // current_ is kept. The press itself is not consumed.
    if (event->type() == QEvent::MouseButtonPress && ringShown_ && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == board_ || board_->isAncestorOf(widget)) {
            ringShown_ = false;
            repaintRing(drawn_);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zorbly
