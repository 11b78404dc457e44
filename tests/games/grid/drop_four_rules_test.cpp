/*
 * Checks the bookkeeping of a grid of seven columns and six rows: where a ball comes to rest, how
 * the one-dimensional copy of the board is indexed, how a four is found from the ball just placed,
 * and when the turn passes. Boards are drawn as text, and drawGrid turns a drawing into a filled
 * rules object plus the column, row and owner of its last ball. Those three values are what
 * CheckWin needs, because it judges the board from a given ball. The turn test uses play instead,
 * which combines the drop, the win check and the change of player.
 */
#include "games/grid/drop_four_rules.h"

#include <gtest/gtest.h>

#include "tests/games/grid/drop_four_picture.h"

namespace zorbly {
namespace {

using testing::drawGrid;
using testing::GridPicture;

TEST(DropFourRulesTest, BallFallsToTheLowestFreeCell) {
    DropFourRules rules;
    EXPECT_EQ(rules.landingRow(4), 6);
    EXPECT_EQ(rules.DropBall(4, 1), 6);
    // Board takes the row first, while DropBall and CheckWin take the column first.
    EXPECT_EQ(rules.Board(6, 4), 1);

    auto grid = drawGrid({
        ".......",
        "...O...",
        "...X...",
        "...O...",
        "...X...",
        "...O...",
    });
    // Five balls fill rows 6 up to 2, so row 1 is the last free cell. Once it is taken, landingRow
    // answers 0, which is no row of the grid.
    EXPECT_EQ(grid.rules.landingRow(4), 1);
    EXPECT_FALSE(grid.rules.columnFull(4));
    EXPECT_EQ(grid.rules.DropBall(4, 1), 1);
    EXPECT_TRUE(grid.rules.columnFull(4));
    EXPECT_EQ(grid.rules.landingRow(4), 0);
    EXPECT_EQ(grid.rules.BallCount(), 6);

    grid.rules.reset();
    EXPECT_EQ(grid.rules.BallCount(), 0);
    EXPECT_EQ(grid.rules.landingRow(4), 6);
}

TEST(DropFourRulesTest, LinearBoardHoldsTheSameBallsInsideItsBorder) {
    auto grid = drawGrid({
        ".......",
        ".......",
        ".......",
        ".......",
        "O.....X",
        "X.....O",
    });
    // Row 5 starts at index 51; the cells either side of the grid read as border.
    EXPECT_EQ(grid.rules.LinearBoard(51), 2);
    // An index is ten times the row plus the column: 57 is row 5, column 7, and 61 is row 6,
    // column 1.
    EXPECT_EQ(grid.rules.LinearBoard(57), 1);
    EXPECT_EQ(grid.rules.LinearBoard(61), 1);
    EXPECT_EQ(grid.rules.LinearBoard(67), 2);
    EXPECT_EQ(grid.rules.LinearBoard(50), kBorderMarker);
    EXPECT_EQ(grid.rules.LinearBoard(58), kBorderMarker);
    // By the same sum 77 lies in row 7, just below the grid, and 5 lies in row 0, just above it.
    EXPECT_EQ(grid.rules.LinearBoard(77), kBorderMarker);
    EXPECT_EQ(grid.rules.LinearBoard(5), kBorderMarker);
}

// The direction and end cell are compared for results above 0, so the zeros in the "three are not
// four" case are just fillers.
struct WinCase {
    const char* name;
    GridPicture picture;
    int result;
    int direction;
    int endColumn;
    int endRow;
};

TEST(DropFourRulesTest, CheckWinFindsTheFourAndItsEndCell) {
    const WinCase cases[] = {
        {"down: the new ball is the top of the four",
         {".......",
          ".......",
          ".x.....",
          ".X.....",
          ".XO....",
          "OXO...."},
         1, kDown, 2, 3},
        {"across, completed in the middle: the right-hand ball",
         {".......",
          ".......",
          ".......",
          ".......",
          ".......",
          "XXxX.OO"},
         1, kAcross, 4, 6},
        {"across, completed at the right end",
         {".......",
          ".......",
          ".......",
          ".......",
          "...XXX.",
          "X..OOOo"},
         2, kAcross, 7, 6},
        {"upper left to lower right: the lower-right ball",
         {".......",
          ".......",
          "X......",
          "Ox.....",
          "OOX....",
          "OOOX..."},
         1, kDiagonalDown, 4, 6},
        {"lower left to upper right: the lower-left ball",
         {".......",
          ".......",
          "...O...",
          "..OX...",
          ".oXX...",
          "OXXX..."},
         2, kDiagonalUp, 1, 6},
        {"five across: the four ends one past the new ball",
         {".......",
          ".......",
          ".......",
          ".......",
          "OO.O...",
          "XXxXX.."},
         1, kAcross, 4, 6},
        {"three are not four",
         {".......",
          ".......",
          ".......",
          ".......",
          "OO.....",
          "XXx...."},
         0, kNoDirection, 0, 0},
        {"the 42nd ball without four fills the grid",
         {"XXOOXXo",
          "OOXXOOX",
          "XXOOXXO",
          "OOXXOOX",
          "XXOOXXO",
          "OOXXOOX"},
         kGridFull, kNoDirection, 0, 0},
        {"the 42nd ball that completes four wins",
         {"OXXOOOo",
          "OOOXOOO",
          "XXOOXXO",
          "OOXXOOX",
          "XXOOXXO",
          "OOXXOOX"},
         2, kAcross, 7, 1},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = drawGrid(c.picture);
        // The end cell depends on the direction, not on where the new ball went. In the five
        // across, the new ball is in column 3 and the four is counted from column 1, so it ends in
        // column 4.
        const WinCheck check = grid.rules.CheckWin(grid.lastColumn, grid.lastRow, grid.lastPlayer);
        EXPECT_EQ(check.result, c.result);
        if (c.result > 0) {
            EXPECT_EQ(check.direction, c.direction);
            EXPECT_EQ(check.endColumn, c.endColumn);
            EXPECT_EQ(check.endRow, c.endRow);
        }
    }
}

TEST(DropFourRulesTest, PlayHandsTheTurnOnUntilTheGameIsDecided) {
    DropFourRules rules;
    rules.reset(2);
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    // Player 2 in column 1, player 1 in column 2, three times each.
    for (int ball = 0; ball < 6; ++ball) {
        // The mover is read before play, because play has already passed the turn on when it
        // returns. 3 - mover then swaps 1 and 2.
        const int mover = rules.CurrentPlayer();
        EXPECT_EQ(rules.play(mover == 2 ? 1 : 2).result, kGameGoesOn);
        EXPECT_EQ(rules.CurrentPlayer(), 3 - mover);
    }
    // Player 2 holds rows 6, 5 and 4 of column 1, so this seventh ball lands in row 3 and
    // completes four.
    const WinCheck four = rules.play(1);
    EXPECT_EQ(four.result, 2);
    EXPECT_EQ(four.direction, kDown);
    EXPECT_EQ(rules.GameResult(), 2);
    EXPECT_EQ(rules.CurrentPlayer(), 2) << "a decided game keeps its last mover";
    rules.clearOutcome();
    EXPECT_EQ(rules.GameResult(), kGameGoesOn);

    rules.reset();
    EXPECT_EQ(rules.CurrentPlayer(), 1);
    rules.concede();
    EXPECT_EQ(rules.GameResult(), kNoMove);
    // Starting again also clears the conceded result, so a new game does not begin as a decided
    // one.
    rules.reset(1);
    EXPECT_EQ(rules.GameResult(), kGameGoesOn);
}

}  // namespace
}  // namespace zorbly
