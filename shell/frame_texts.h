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

}  // namespace zorbly
