#pragma once

// The options of Drop Four: players 1 (against the computer) or 2, difficulty
// 1 to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct DropFourOptions {
    int FourPlayers = 1;
    int FourDifficulty = 2;
    int FourFirst = 0;

    bool operator==(const DropFourOptions&) const = default;
};

}  // namespace zorbly
