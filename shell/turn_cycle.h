#pragma once

// The turn cycle of the two-sided games. After any move it either ends the
// game through the frame's end path, or tells the child whose turn it is,
// or runs the computer's reply and goes round again; the seats say who is
// at the side to move. A game gives only its own steps: whether its move
// ended the game, who is to move, its turn message, the computer's reply
// (its message, its pause, its move) and what it shows around the end.

#include <functional>
#include <utility>

#include "shell/seats.h"

class QWidget;

namespace zorbly {

class GameWindow;

class TurnCycle {
public:
    struct Steps {
        // The move just made has decided the game.
        std::function<bool()> over;
        // The side to move, 1 or 2.
        std::function<int()> mover;
        // The turn message of the child at the side to move.
        std::function<void(int side)> childTurn;
        // The computer's move, with its message and pauses; the cycle goes
        // on after it.
        std::function<void()> computerReply;
        // Optional: the computer's first move of a game it begins, where
        // that differs from its reply.
        std::function<void()> opening;
        // Optional: what the end shows before the frame's end (the win line)
        // and after it (the end sound).
        std::function<void()> beforeEnd;
        std::function<void()> afterEnd;
    };

    TurnCycle(GameWindow& window, Steps steps) : window_(window), steps_(std::move(steps)) {}
    // Controls that stay disabled from the computer's reply until the
    // child's turn (or the end) has been shown; none unless set.
    void setBusy(QWidget* controls) { busy_ = controls; }

    const Seats& seats() const { return seats_; }
    // New Game (or the window's load, for the labels): seats the sides from
    // the players setting and who goes first; the side that begins.
    int seat(int players, int first);
    // The computer is at the side to move.
    bool computerToMove() const { return seats_.computerAt(steps_.mover()); }

    // The first turn of a game that has been set up: the computer's opening
    // where it begins, then as after any move.
    void start() { run(true); }
    // After any move.
    void next() { run(false); }

private:
    void run(bool opening);

    GameWindow& window_;
    Steps steps_;
    QWidget* busy_ = nullptr;
    Seats seats_;
};

}  // namespace zorbly
