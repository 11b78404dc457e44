#pragma once

// The options of Jelly Beans: players 1 (against the computer) or 2, difficulty
// 1 to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct JellyBeansOptions {
    int BeansPlayers = 1;
    int BeansDifficulty = 2;
    int BeansFirst = 0;

    bool operator==(const JellyBeansOptions&) const = default;
};

}  // namespace zorbly
