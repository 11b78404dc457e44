#pragma once

// The options of Awari: players 1 (against the computer) or 2, difficulty
// 1 to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct AwariOptions {
    int AwariPlayers = 1;
    int AwariDifficulty = 2;
    int AwariFirst = 0;

    bool operator==(const AwariOptions&) const = default;
};

}  // namespace zorbly
