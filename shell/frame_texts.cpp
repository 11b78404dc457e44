/*
 * Looks each phrase up in the installed translations anew on every call and keeps no state, so a
 * result follows the language in force at that moment; row, column and player numbers go in as
 * passed, with no shift from a 0-based index.
 */
#include "shell/frame_texts.h"

#include <QCoreApplication>

// Each in the frame's own context, where its buttons and turn lines are
// translated too; written out in every call, as the translation tools read it.

namespace zorbly {

QString gameOverText() { return QCoreApplication::translate("zorbly::GameWindow", "Game Over"); }

QString gameStoppedText() {
    return QCoreApplication::translate("zorbly::GameWindow", "Game Stopped");
}

QString computersTurnText() {
    // The '\r' is part of the lookup key, so a translation must be filed under the text with it.
    // GameWindow::setMessage shows it as a line break and speaks it as a space.
    return QCoreApplication::translate("zorbly::GameWindow", "Computer's\rTurn");
}

QString drawText() { return QCoreApplication::translate("zorbly::GameWindow", "It's A Draw!"); }

QString squaresText() { return QCoreApplication::translate("zorbly::GameWindow", "Squares"); }

QString squareText(int row, int column, const QString& what) {
    // The free text goes in last, since a "%2" inside it would otherwise be filled by a later
    // arg().
    return QCoreApplication::translate("zorbly::GameWindow", "Row %1, column %2: %3")
        .arg(row)
        .arg(column)
        .arg(what);
}

QString squareTakenText(int row, int column) {
    return QCoreApplication::translate("zorbly::GameWindow", "Row %1, column %2 is taken")
        .arg(row)
        .arg(column);
}

QString playerSquareText(int player, int row, int column) {
    // Each arg() fills the lowest-numbered marker left, so 1, 5, 2 gives "Player 1: row 5, column
    // 2"; a translation may reorder the markers but not renumber them.
    return QCoreApplication::translate("zorbly::GameWindow", "Player %1: row %2, column %3")
        .arg(player)
        .arg(row)
        .arg(column);
}

QString computerSquareText(int row, int column) {
    return QCoreApplication::translate("zorbly::GameWindow", "Computer: row %1, column %2")
        .arg(row)
        .arg(column);
}

QString clickGridText() { return QCoreApplication::translate("zorbly::GameWindow", "Click Grid"); }

QString chooseSquareText() {
    return QCoreApplication::translate("zorbly::GameWindow", "Choose a Square");
}

}  // namespace zorbly
