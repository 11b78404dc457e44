#pragma once

// The words that the frame and several games show alike, translated once, in
// the frame's context, so that a game brings only its own texts. The line
// breaks around them belong to each game's message and stay with the game:
// CR "Game Over" CR in most, "Game Over" CR where the result needs the lines.

#include <QString>

namespace zorbly {

// "Game Over"
QString gameOverText();
// "Game Stopped"
QString gameStoppedText();
// "Computer's" CR "Turn": the two lines of the computer's turn.
QString computersTurnText();
// "It's A Draw!"
QString drawText();

// The words of the boards of squares that a child and the computer fill in
// turn (Reverse, Row of Five; Checkers names its squares alike).
// "Squares": the board as the keyboard reaches it.
QString squaresText();
// "Row 3, column 4: red": a square and what is on it.
QString squareText(int row, int column, const QString& what);
// "Row 3, column 4 is taken"
QString squareTakenText(int row, int column);
// "Player 2: row 3, column 4", "Computer: row 3, column 4": a move told.
QString playerSquareText(int player, int row, int column);
QString computerSquareText(int row, int column);
// "Click Grid", and "Choose a Square" as the keyboard child hears it: the
// line under the turn.
QString clickGridText();
QString chooseSquareText();

}  // namespace zorbly
