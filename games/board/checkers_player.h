#pragma once

// The computer player of Checkers. It looks at its own next move only: a
// scan of its pieces from square 88 down takes the first capture it finds
// and every capture that follows from the landing square; otherwise it plays
// a crowning move, or one of the simple moves that pass a safety test, chosen
// at random. With the chance RandomMoveChance, and whenever nothing else
// serves, it moves a random piece instead, and after 300 failed draws it
// gives up. Unlike the chooser of the other games it also carries the move
// out on the rules, and reports the steps for the window to show.

#include "games/board/checkers_rules.h"
#include "games/random_move_chance.h"

namespace zorbly {

class Random;

// CandidateMoves keeps this many safe moves; each further one overwrites the
// last entry.
inline constexpr int kCheckersCandidates = 10;
// The random move draws at most this many squares before it gives up.
inline constexpr int kCheckersRandomTries = 300;

// Plays the computer's turn, which must be due. Draws, in this order: one
// number to choose between the random move and the scan; then one to choose
// among the safe candidates, or one per square the random move draws. A
// capture and a crowning move draw nothing more.
CheckersTurn ComputerMove(CheckersRules& rules, double RandomMoveChance, Random& random);

}  // namespace zorbly
