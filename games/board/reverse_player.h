#pragma once

// The computer player of Reverse, always blue (colour 2). It looks at its own
// next move only: with the chance RandomMoveChance it plays a random legal
// square, otherwise the square with the best weighted count of flips. It only
// chooses; placing the disc is ReverseRules::PlaceDisc.

#include "games/board/reverse_rules.h"
#include "games/random_move_chance.h"

namespace zorbly {

class Random;

struct ComputerChoice {
    int result = kMoveRejected;  // 0 a square was chosen, -1 the computer passes
    int column = 0;
    int row = 0;
};

// The random play tests at most this many picks before it passes.
inline constexpr int kRandomPickLimit = 150;

// Draws, in this order: one number to choose between random play and play by
// score; then either one per random pick, or one per empty square examined.
ComputerChoice ChooseComputerMove(const ReverseRules& rules, double RandomMoveChance,
                                  Random& random);

// The score of a square whose closing directions turn rawFlips discs: edges
// count double, the second ring half, and an edge square next to a corner is
// halved once more. Halving rounds to the nearest integer, halves to even.
int weightedScore(int row, int column, int rawFlips);

}  // namespace zorbly
