#pragma once

// Who sits at the two sides of a two-sided game: one child against the
// computer, or two children at one mouse. Set at New Game from the game's
// players setting and who goes first, the seats are the one place that
// decides the texts that differ by who sits where: the turn line, the
// result, the player labels and who a move was made by. The game gives the
// words of its own texts (a score's owner, a refusal) and the seats choose.

#include <QCoreApplication>
#include <QString>

namespace zorbly {

class Seats {
    Q_DECLARE_TR_FUNCTIONS(zorbly::Seats)
public:
    // players 2 seats two children; any other count one child (side 1)
    // against the computer (side 2). first 1 lets the computer begin; two
    // children always begin with player 1.
    explicit Seats(int players = 1, int first = 0);

    // The side that moves first: 2 where the computer begins, else 1.
    int firstSide() const { return computerFirst_ ? 2 : 1; }
    bool computerAt(int side) const { return !twoChildren_ && side == 2; }

    // "Your Turn", or "Player 2's Turn" with two children.
    QString turnLine(int side) const;
    // The whole turn message of the child at side: turnLine between the
    // game's own lead (its line breaks) and tail (such as "\rClick Pit").
    QString turnMessage(int side, const QString& lead, const QString& tail = QString()) const;
    // "You Win!" or "Computer Wins!", "Player 1 Wins!" or "Player 2 Wins!".
    QString winnerText(int side) const;
    // "You" and "Computer", or "Player 1" and "Player 2".
    QString label(int side) const;

    // Of a game's three wordings of one text, the one for whoever sits at
    // side: the lone child's, the computer's, or a child's of two.
    QString whoever(int side, const QString& child, const QString& computer,
                    const QString& children) const;
    // Who made a move, for a listener: the computer's move and, with two
    // children, each child's; an empty text for the lone child, who made it.
    QString moved(int side, const QString& computer, const QString& children) const {
        return whoever(side, QString(), computer, children);
    }

private:
    bool twoChildren_ = false;
    bool computerFirst_ = false;
};

}  // namespace zorbly
