#pragma once

// The options of Reverse: players 1 (against the computer) or 2, difficulty
// 1 to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct ReverseOptions {
    int ReversePlayers = 1;
    int ReverseDifficulty = 2;
    int ReverseFirst = 0;

    bool operator==(const ReverseOptions&) const = default;
};

}  // namespace zorbly
