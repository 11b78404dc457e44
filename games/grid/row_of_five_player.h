#pragma once

// The computer player of Row of Five, always player 2. It looks at the lines
// that touch each empty cell and no further: first a cell that wins, then
// one that blocks the child's longest line of two or more, then one that
// extends its own longest line of two or more, else a random cell. Depending
// on the difficulty the whole choice is replaced by a random cell. It only
// chooses; the window places the mark and runs the win test.

#include <array>

#include "games/grid/row_of_five_rules.h"

namespace zorbly {

class Random;

struct FiveChoice {
    int column = 0;
    int row = 0;
    int result = kGameGoesOn;  // kNoMove: the computer concedes
};

// Both random searches give up, and the computer concedes, when their try
// counter reaches this.
inline constexpr int kFiveTryLimit = 100;

// The number of player's marks met walking from the empty cell t both ways
// along direction k (1..4); t itself is not counted.
int lineCount(const RowOfFiveRules& rules, int t, int k, int player);

// One scan pass over the empty cells: the index of the cell that touches
// player's longest line, if that line is at least smallest long, preferring
// the cell that reaches that length in more directions and, on a tie, the
// lower index; 0 when no cell scores.
int scanPass(const RowOfFiveRules& rules, int player, int smallest);

// Draws, in this order: one number against RandomMoveChance; below it, a row
// and a column per random try; otherwise, when no pass scores, one index per
// fallback try.
FiveChoice ChooseComputerMove(const RowOfFiveRules& rules, float RandomMoveChance, Random& random);

// The cells the computer may open a game with, in the order of its draw.
inline constexpr std::array<FiveCell, 12> kOpeningCells = {{
    {3, 6},
    {4, 6},
    {3, 5},
    {4, 5},
    {5, 5},
    {6, 5},
    {3, 4},
    {4, 4},
    {5, 4},
    {6, 4},
    {5, 3},
    {6, 3},
}};
// The computer's opening mark: one of the twelve with equal chance, one draw.
FiveCell openingCell(Random& random);

}  // namespace zorbly
