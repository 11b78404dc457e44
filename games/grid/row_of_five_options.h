#pragma once

// The options of Row of Five: players 1 (against the computer) or 2, difficulty
// 1 to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct RowOfFiveOptions {
    int FivePlayers = 1;
    int FiveDifficulty = 2;
    int FiveFirst = 0;

    bool operator==(const RowOfFiveOptions&) const = default;
};

}  // namespace zorbly
