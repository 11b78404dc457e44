#pragma once

// Drop Four grids drawn as text for the tests: six lines, top row first, one
// character per column: '.' empty, 'X' a ball of player 1 (the child), 'O' a
// ball of player 2 (the computer). A lowercase 'x' or 'o' marks the ball
// dropped last, which must be the top ball of its column; the others are
// dropped first, column by column from the bottom up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/grid/drop_four_rules.h"
#include "tests/support/board_picture.h"

namespace zorbly::testing {

using GridPicture = BoardPicture;

struct DrawnGrid {
    DropFourRules rules;
    int lastColumn = 0;
    int lastRow = 0;
    int lastPlayer = 0;
};

inline DrawnGrid drawGrid(const GridPicture& picture) {
    DrawnGrid grid;
    const std::vector<std::string> squares =
        squaresOf(picture, kDropFourRows, kDropFourColumns, Blanks::Spacing);
    auto at = [&](int row, int column) {
        return squares[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    };
    auto drop = [&](int row, int column, int player) {
        const int landed = grid.rules.DropBall(column, player);
        EXPECT_EQ(landed, row) << "the ball at row " << row << ", column " << column
                               << " does not land where it is drawn";
    };
    for (int column = 1; column <= kDropFourColumns; ++column) {
        for (int row = kDropFourRows; row >= 1; --row) {
            const char ch = at(row, column);
            if (ch == 'x' || ch == 'o') {
                EXPECT_EQ(grid.lastColumn, 0) << "two balls marked as the last one";
                grid.lastColumn = column;
                grid.lastRow = row;
                grid.lastPlayer = playerOf(ch);
            } else if (const int player = playerOf(ch); player != 0) {
                drop(row, column, player);
            }
        }
    }
    if (grid.lastColumn != 0) drop(grid.lastRow, grid.lastColumn, grid.lastPlayer);
    return grid;
}

}  // namespace zorbly::testing
