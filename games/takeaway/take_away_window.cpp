#include "games/takeaway/take_away_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "platform/captioned_frame.h"
#include "platform/fonts.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"

namespace zorbly {
namespace {

// The wave file every take-away game plays for a refused move: the first of
// its design's sounds.
constexpr std::size_t kSoundError = 0;

}  // namespace

TakeAwayWindow::TakeAwayWindow(const GameDescriptor& game, QWidget* parent)
    : GameWindow(game, parent) {}

TurnCycle::Steps TakeAwayWindow::turnSteps() {
    return {
        .over = [this] { return takeAway().lastMover() != 0; },
        .mover = [this] { return takeAway().CurrentPlayer(); },
        .childTurn = [this](int side) { setTurnMessage(side); },
        .computerReply = [this] { computerReply(); },
        .opening = {},
        .beforeEnd = {},
        .afterEnd = {},
    };
}

QGroupBox* TakeAwayWindow::createPicks(const QString& caption, const QString& name, QRect frame,
                                       const std::vector<QRect>& buttons) {
    picks_ = new CaptionedFrame(caption, this);
    picks_->setObjectName(name);
    picks_->setGeometry(twipsRect(frame.x(), frame.y(), frame.width(), frame.height()));
    picks_->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const int index = static_cast<int>(k);
        auto* button = new QPushButton(QString::number(index + 1), picks_);
        button->setObjectName(QString("cmdPick%1").arg(index));
        const QRect& place = buttons[k];
        button->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
        button->setFont(designFont(FontFace::ArialNarrow, 12));
        button->setEnabled(index < 3);
        connectHandler(button, [this, index] { cmdPick_Click(index); });
        cmdPick.push_back(button);
    }
    // No child presses a number while the computer moves.
    turns_.setBusy(picks_);
    return picks_;
}

BoardCursor* TakeAwayWindow::createCount(QWidget* board, const QString& name,
                                         std::function<QRect()> rect) {
    BoardCells heap;
    heap.count = [] { return 1; };
    heap.rect = [rect = std::move(rect)](int) { return rect(); };
    heap.name = [this](int) { return countText(); };
    heap.activate = [](int) {};
    heap.active = [this] { return gameRunning(); };
    heap.role = QAccessible::StaticText;
    heap.keys = false;
    count_ = new BoardCursor(board, name, std::move(heap));
    return count_;
}

void TakeAwayWindow::setTurnMessage(int side) {
    const QString text = seats().turnMessage(side, "\r");
    // Until the first move the listener also hears how many may be moved.
    const bool opening = takeAway().left() == takeAway().start();
    setMessage(text, countText() + "\r" + (opening ? rangeText() + "\r" : QString()) + text);
}

void TakeAwayWindow::startGame() {
    const auto [players, first] = playersAndFirst();
    const int firstSide = turns_.seat(players, first);
    for (std::size_t k = 3; k < cmdPick.size(); ++k) cmdPick[k]->setEnabled(false);
    deal(firstSide);
    for (int k = 4; k <= takeAway().maxMove(); ++k) {
        cmdPick[static_cast<std::size_t>(k - 1)]->setEnabled(true);
    }
    drawHeap();
    count_->refresh();
    // The listener is told the heap before the computer's opening move; the
    // child who begins hears it with the turn message.
    if (turns_.computerToMove()) announce(countText() + "\r" + rangeText());
    turns_.start();
}

void TakeAwayWindow::cmdPick_Click(int index) {
    if (!gameRunning()) return;
    if (play(index + 1)) turns_.next();
}

bool TakeAwayWindow::play(int n) {
    const int mover = takeAway().CurrentPlayer();
    if (!move(n)) {
        announce(refusalText());
        PlaySound(sound(kSoundError), kSoundWait);
        return false;
    }
    count_->refresh();
    // Only the computer's move is told; the children see the heap change.
    announce(seats().moved(mover, computerMovedText(n), QString()));
    return true;
}

void TakeAwayWindow::gameKeyPress(const QString& text) {
    const int digit = digitOf(text);
    if (digit < 0) return;
    if (!gameRunning()) {
        announce(BoardCursor::idleText());
        return;
    }
    // A digit no button has: the screen shows nothing, the listener hears why.
    if (digit < 1 || digit > takeAway().maxMove()) {
        announce(rangeText());
        return;
    }
    cmdPick_Click(digit - 1);
}

void TakeAwayWindow::computerReply() {
    const int n = takeAway().computerChoice(random());
    setMessage(computerTurnText(n));
    Delay(1);
    play(n);
}

}  // namespace zorbly
