#pragma once

// The options of Checkers, a game against the computer only: difficulty 1
// to 4 and who goes first, 0 the child and 1 the computer.

namespace zorbly {

struct CheckersOptions {
    int CheckersDifficulty = 2;
    int CheckersFirst = 0;

    bool operator==(const CheckersOptions&) const = default;
};

}  // namespace zorbly
