#pragma once

// Drop Four: seven columns of six cells standing upright; a ball dropped into
// a column falls to its lowest free cell, and four balls of one player in a
// line (down, across or on either diagonal) win.
//
// The grid is held twice. `Board` (row 1..6 from the top, column 1..7 from the
// left) serves the drop and the win test. `LinearBoard` holds the same balls
// at index 10 x row + column inside a border of -9 (indices 1..109), so that
// the computer player can step to a neighbour by a fixed offset (+-1, +-9,
// +-10, +-11) without ever leaving the array or mistaking the edge for an
// empty cell.
//
// Invariants, asserted after every change in debug builds:
// - every cell of `Board` holds 0, 1 or 2, and `LinearBoard` holds the same
//   value at 10 x row + column;
// - every other index of `LinearBoard` holds the border marker -9;
// - no ball rests above an empty cell;
// - `BallCount` is the number of balls on the grid;
// - `CurrentPlayer` is 1 or 2.
// Both arrays are written by setCell only, which DropBall calls.

#include <array>

#include "games/grid/grid_outcome.h"
#include "games/random_move_chance.h"

namespace zorbly {

inline constexpr int kDropFourRows = 6;
inline constexpr int kDropFourColumns = 7;
inline constexpr int kDropFourCells = kDropFourRows * kDropFourColumns;
inline constexpr int kBorderMarker = -9;
inline constexpr int kLinearBoardSize = 109;

// The directions of a winning four and the cell that DrawWinLine starts from.
enum WinDirection : int {
    kNoDirection = 0,
    kDown = 1,          // the end cell is the top ball, the one just placed
    kAcross = 2,        // the end cell is the right-hand ball
    kDiagonalDown = 3,  // upper left to lower right; the end cell is the lower-right ball
    kDiagonalUp = 4,    // lower left to upper right; the end cell is the lower-left ball
};

class DropFourRules {
public:
    DropFourRules();

    // An empty grid inside its border, firstPlayer (1 or 2) to drop.
    void reset(int firstPlayer = 1);

    // Whose ball drops next, 1 or 2.
    int CurrentPlayer() const { return turn_.CurrentPlayer(); }
    // What the game has come to: kGameGoesOn, the winner 1 or 2, kGridFull,
    // or kNoMove once the computer found no column.
    int GameResult() const { return turn_.GameResult(); }

    // Row 1..6, column 1..7; a cell outside the grid reads as the border.
    int Board(int row, int column) const;
    // Index 1..109; anything else reads as the border.
    int LinearBoard(int index) const;
    int BallCount() const { return ballCount_; }

    bool columnFull(int column) const { return Board(1, column) != 0; }
    bool gridFull() const { return ballCount_ == kDropFourCells; }
    // The row a ball dropped into the column comes to rest in (the number of
    // rows it falls through from above the grid), 0 when the column is full.
    int landingRow(int column) const;

    // Records a ball of player (1 or 2) in the column, which must not be
    // full, and returns its row.
    int DropBall(int column, int player);

    // Four in a row through the ball of player just placed at (row, column),
    // and the full-grid test. A ball that completes four and fills the grid
    // wins.
    WinCheck CheckWin(int column, int row, int player) const;

    // A turn: a ball of CurrentPlayer into the column (which must not be
    // full), its win test, and the turn to the other player when the game
    // goes on.
    WinCheck play(int column);
    // The computer has no column to play.
    void concede() { turn_.record(kNoMove); }
    // The end of the game has been shown: the outcome is spent.
    void clearOutcome() { turn_.clearOutcome(); }

private:
    void setCell(int row, int column, int player);
    void checkInvariants() const;

    std::array<std::array<int, kDropFourColumns + 1>, kDropFourRows + 1> board_{};
    std::array<int, kLinearBoardSize + 1> linear_{};
    int ballCount_ = 0;
    GridTurn turn_;
};

}  // namespace zorbly
