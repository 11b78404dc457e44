#pragma once

// Row of Five grids drawn as text for the tests: eight lines, row 1 (the top)
// first, one character per column: '.' empty, 'X' a mark of player 1 (the
// child), 'O' a mark of player 2 (the computer). A lowercase 'x' or 'o' marks
// the mark placed last, the one a win test is made for; the others are
// placed first, in reading order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/grid/row_of_five_rules.h"
#include "tests/support/board_picture.h"

namespace zorbly::testing {

using FivePicture = BoardPicture;

struct DrawnFive {
    RowOfFiveRules rules;
    FiveCell last;
};

inline DrawnFive drawFive(const FivePicture& picture) {
    DrawnFive grid;
    int lastPlayer = 0;
    const std::vector<std::string> squares =
        squaresOf(picture, kFiveSize, kFiveSize, Blanks::Spacing);
    for (int row = 1; row <= kFiveSize; ++row) {
        for (int column = 1; column <= kFiveSize; ++column) {
            const char ch =
                squares[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
            if (ch == 'x' || ch == 'o') {
                EXPECT_EQ(lastPlayer, 0) << "two marks drawn as the last one";
                grid.last = {column, row};
                lastPlayer = playerOf(ch);
            } else if (const int player = playerOf(ch); player != 0) {
                grid.rules.placeMark(column, row, player);
            }
        }
    }
    if (lastPlayer != 0) grid.rules.placeMark(grid.last.column, grid.last.row, lastPlayer);
    return grid;
}

}  // namespace zorbly::testing
