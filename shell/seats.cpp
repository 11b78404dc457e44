/*
 * Turns two flags, fixed at construction, into the wording for a side.
 */
#include "shell/seats.h"

namespace zorbly {

// The computer can begin only when it plays: with players 2, a first of 1 is ignored.
Seats::Seats(int players, int first)
    : twoChildren_(players == 2), computerFirst_(players != 2 && first == 1) {}

QString Seats::turnLine(int side) const {
    return twoChildren_ ? tr("Player %1's Turn").arg(side) : tr("Your Turn");
}

QString Seats::turnMessage(int side, const QString& lead, const QString& tail) const {
    return lead + turnLine(side) + tail;
}

QString Seats::winnerText(int side) const {
    if (!twoChildren_) return side == 1 ? tr("You Win!") : tr("Computer Wins!");
    return side == 1 ? tr("Player 1 Wins!") : tr("Player 2 Wins!");
}

QString Seats::label(int side) const {
    if (twoChildren_) return side == 1 ? tr("Player 1") : tr("Player 2");
    return side == 1 ? tr("You") : tr("Computer");
}

QString Seats::whoever(int side, const QString& child, const QString& computer,
                       const QString& children) const {
    // Both children get the same wording, whatever side is, so any player number must already be
    // in it.
    if (twoChildren_) return children;
    return computerAt(side) ? computer : child;
}

}  // namespace zorbly
