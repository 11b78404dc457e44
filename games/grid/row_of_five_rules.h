#pragma once

// Row of Five: an 8 x 8 grid on which the two players put marks in turn, in
// any empty cell. Five or more marks of one player in a line (across, up and
// down, or on either diagonal) win; the 64th mark ends the game as a full
// grid, even when it completes five.
//
// The grid is held as one `LinearBoard` (indices 1..100): row r (1..8 from the
// top) and column c (1..8 from the left) at index 10 x (9 - r) + c + 1, so the
// bottom row uses 12..19 and the top row 82..89. From a cell, +1 leads right,
// +10 up, +9 up and to the left and +11 up and to the right. Every index that
// is not a cell holds the border -1, so a walk along a line stops at the edge
// without a bounds test.
//
// Invariants, asserted after every change in debug builds:
// - every index that is not a cell holds the border -1;
// - every cell holds 0, 1 or 2;
// - `MarkCount` is the number of marks on the grid;
// - `CurrentPlayer` is 1 or 2.
// The board is written by PlaceMark only.

#include <array>

#include "games/grid/grid_outcome.h"
#include "games/random_move_chance.h"

namespace zorbly {

inline constexpr int kFiveSize = 8;
inline constexpr int kFiveCells = kFiveSize * kFiveSize;
inline constexpr int kFiveBorder = -1;
inline constexpr int kFiveBoardSize = 100;
// The lowest and highest index of a cell.
inline constexpr int kFiveFirstCell = 12;
inline constexpr int kFiveLastCell = 89;

// The four line directions, numbered as DirectionStep numbers them. The end
// cell of a winning line is the far end of the run in the direction of the
// positive step.
enum FiveDirection : int {
    kFiveAcross = 1,        // step 1; the end cell is the right end
    kFiveDiagonalDown = 2,  // upper left to lower right, step 9; the upper-left end
    kFiveUpDown = 3,        // step 10; the top end
    kFiveDiagonalUp = 4,    // lower left to upper right, step 11; the upper-right end
};

// The index step of direction k, 1..4.
constexpr int DirectionStep(int k) {
    constexpr std::array<int, 4> steps = {1, 9, 10, 11};
    return steps[static_cast<std::size_t>(k - 1)];
}

struct FiveCell {
    int column = 0;
    int row = 0;
    bool operator==(const FiveCell&) const = default;
};

constexpr int fiveIndex(int column, int row) { return 10 * (9 - row) + column + 1; }
constexpr FiveCell fiveCellOf(int index) {
    const int rowCode = (index - 1) / 10;
    return {index - 1 - 10 * rowCode, 9 - rowCode};
}

class RowOfFiveRules {
public:
    RowOfFiveRules();

    // An empty grid inside its border, firstPlayer (1 or 2) to mark.
    void reset(int firstPlayer = 1);

    // Whose mark comes next, 1 or 2.
    int CurrentPlayer() const { return turn_.CurrentPlayer(); }
    // What the game has come to: kGameGoesOn, the winner 1 or 2, kGridFull,
    // or kNoMove once the computer conceded.
    int GameResult() const { return turn_.GameResult(); }

    // Index 1..100; anything else reads as the border.
    int LinearBoard(int index) const;
    // Column and row 1..8; a cell outside the grid reads as the border.
    int cell(int column, int row) const;
    bool isEmpty(int column, int row) const { return cell(column, row) == 0; }
    int MarkCount() const { return markCount_; }

    // Puts a mark of player (1 or 2) into the cell, which must be empty, and
    // counts it.
    void placeMark(int column, int row, int player);

    // Walks from the start index by step while the cells hold player's marks,
    // adding each to count (the start itself is not counted), and returns the
    // first index beyond the run: a cell of another value or the border.
    int CountRun(int start, int step, int player, int& count) const;

    // The full-grid and five-in-a-row test for the mark just placed at
    // (column, row). The full grid comes first. Of a win it tells the first
    // direction that reached the longest line and that line's end cell.
    WinCheck CheckWin(int column, int row) const;

    // A turn: a mark of CurrentPlayer into the cell (which must be empty),
    // its win test, and the turn to the other player when the game goes on.
    WinCheck play(int column, int row);
    // The computer concedes.
    void concede() { turn_.record(kNoMove); }
    // The end of the game has been shown: the outcome is spent.
    void clearOutcome() { turn_.clearOutcome(); }

private:
    void checkInvariants() const;

    std::array<int, kFiveBoardSize + 1> linear_{};
    int markCount_ = 0;
    GridTurn turn_;
};

}  // namespace zorbly
