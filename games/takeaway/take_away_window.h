#pragma once

// What the take-away windows share below their pictures: the frame of
// number buttons, the digit keys, the counted move with its refusal, the
// computer's reply and the turn cycle between the seats. Each game gives
// its heap (the wall, the jar), how a move is drawn and the words it says;
// the first of its design's sounds is the one a refused move plays.

#include <QRect>
#include <functional>
#include <utility>
#include <vector>

#include "games/takeaway/take_away_rules.h"
#include "shell/game_window.h"
#include "shell/turn_cycle.h"

class QGroupBox;

namespace zorbly {

class BoardCursor;

class TakeAwayWindow : public GameWindow {
    Q_OBJECT
public:
    // A number button or a digit key: moves Index + 1 for the player to
    // move, and the turn goes on.
    void cmdPick_Click(int index);

    std::vector<QPushButton*> cmdPick;

protected:
    TakeAwayWindow(const GameDescriptor& game, QWidget* parent);

    // The frame of number buttons "1" to "N" at their twips rectangles; all
    // but the first three wait for a game that allows them.
    QGroupBox* createPicks(const QString& caption, const QString& name, QRect frame,
                           const std::vector<QRect>& buttons);
    // The heap as a screen reader reads it, over rect of board.
    BoardCursor* createCount(QWidget* board, const QString& name, std::function<QRect()> rect);

    void startGame() final;
    void gameKeyPress(const QString& text) final;

    const Seats& seats() const { return turns_.seats(); }

    // The game's own steps.
    virtual const TakeAwayRules& takeAway() const = 0;
    // The end as the game shows it: "Game Over" with the winner
    // (takeAway().winner()) and the end sound; then the outcome is spent.
    // The frame's own end names no winner, so every take-away game gives it.
    void finishGame() override = 0;
    // The players setting and who goes first.
    virtual std::pair<int, int> playersAndFirst() const = 0;
    // Deals a new game with firstSide to move; then drawHeap shows it.
    virtual void deal(int firstSide) = 0;
    virtual void drawHeap() = 0;
    // Makes the move of n in the rules and draws it; false where they
    // refuse it.
    virtual bool move(int n) = 0;
    // "Jar: 17 beans"; "Take 1 to 4 beans"; why a move was refused;
    // "Computer: 2 beans"; the computer's turn message.
    virtual QString countText() const = 0;
    virtual QString rangeText() const = 0;
    virtual QString refusalText() const = 0;
    virtual QString computerMovedText(int n) const = 0;
    virtual QString computerTurnText(int n) const = 0;

private:
    // The take-away games' steps of the turn cycle.
    TurnCycle::Steps turnSteps();
    // The move and what it tells; false where it was refused.
    bool play(int n);
    void computerReply();
    // The turn message; the listener hears the heap's count with it, and at
    // the start of a game also how many may be moved.
    void setTurnMessage(int side);

    TurnCycle turns_{*this, turnSteps()};
    QGroupBox* picks_ = nullptr;
    BoardCursor* count_ = nullptr;
};

}  // namespace zorbly
