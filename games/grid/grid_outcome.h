#pragma once

// What a mark or a ball put into one of the grid games came to: the game goes
// on, a player has a line, the grid is full, or the computer has no move (in
// Row of Five it concedes). A line is told by the direction the game numbers
// it with and by the cell its win line starts from.

namespace zorbly {

// A winner is reported as its player number, 1 or 2.
inline constexpr int kGameGoesOn = 0;
inline constexpr int kGridFull = -1;
inline constexpr int kNoMove = -2;

struct WinCheck {
    int result = kGameGoesOn;  // 0 go on, 1 or 2 the winner, -1 the grid is full
    int direction = 0;         // the game's own numbering; 0 when no line was made
    int endColumn = 0;
    int endRow = 0;
};

// Whose turn it is in a grid game and what the game has come to. A move that
// leaves the game going hands the turn to the other player; a decided game
// keeps its outcome until its end has been shown.
class GridTurn {
public:
    void reset(int firstPlayer) {
        currentPlayer_ = firstPlayer;
        result_ = kGameGoesOn;
    }
    int CurrentPlayer() const { return currentPlayer_; }
    int GameResult() const { return result_; }
    // The outcome of a move by CurrentPlayer.
    void record(int result) {
        result_ = result;
        if (result == kGameGoesOn) currentPlayer_ = 3 - currentPlayer_;
    }
    void clearOutcome() { result_ = kGameGoesOn; }

private:
    int currentPlayer_ = 1;
    int result_ = kGameGoesOn;
};

}  // namespace zorbly
