#pragma once

// The options of Build a Wall: players 1 (against the computer) or 2, difficulty
// 1 to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct BuildAWallOptions {
    int WallPlayers = 1;
    int WallDifficulty = 2;
    int WallFirst = 0;

    bool operator==(const BuildAWallOptions&) const = default;
};

}  // namespace zorbly
