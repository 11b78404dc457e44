#pragma once

// How often a computer player gives up its rule and plays a random legal move
// instead, by difficulty 1 (Easiest) to 4 (Difficult). Every two-sided game
// but Checkers uses the same table; Checkers has its own below.

namespace zorbly {

constexpr double randomMoveChanceFor(int difficulty) {
    switch (difficulty) {
        case 1:
            return 1.0;
        case 2:
            return 0.5;
        case 3:
            return 0.25;
        default:
            return 0.0;
    }
}

constexpr double checkersRandomMoveChanceFor(int difficulty) {
    switch (difficulty) {
        case 1:
            return 0.85;
        case 2:
            return 0.4;
        case 3:
            return 0.2;
        default:
            return 0.0;
    }
}

}  // namespace zorbly
