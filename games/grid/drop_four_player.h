#pragma once

// The computer player of Drop Four. It looks one ball ahead and no further:
// a fixed list of line patterns, scanned over the grid from the top, gives
// the cell to play; failing that, a random cell beside the balls already
// played. Depending on the difficulty the choice is then replaced by a
// random column.

#include <vector>

#include "games/grid/drop_four_rules.h"

namespace zorbly {

class Random;

// The first cell (a `LinearBoard` index) that a pattern rule targets, or 0
// when no rule matches anywhere on the grid.
int patternTarget(const DropFourRules& rules);

// The cells next to the balls on the grid where a ball would rest, in the
// order they are collected, as `LinearBoard` indices. The scan stops once
// exactly three are held after the tests of a ball; the list holds at most
// kCandidateCapacity entries.
inline constexpr int kCandidateCapacity = 30;
std::vector<int> CandidateList(const DropFourRules& rules);

// The column the computer plays (1..7), or kNoMove when there is no target
// cell at all. Draws one number to pick among the candidate cells (when the
// patterns found nothing), one for the difficulty, and, when that one falls
// below RandomMoveChance, one per random column tried until one is not full.
int computerColumn(const DropFourRules& rules, float RandomMoveChance, Random& random);

// The computer's opening ball: any column, Int(Rnd x 7) + 1.
int openingColumn(Random& random);

}  // namespace zorbly
