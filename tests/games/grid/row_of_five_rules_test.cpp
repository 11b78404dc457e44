/*
 * Checks the rules of the five-in-a-row grid without a window: how cells are numbered, how a win
 * is found, how a run is counted and how turns pass. The first three tests set up a position from
 * a text picture, eight strings from the top row down, and then query the rules object built from
 * it. The last test starts from an empty grid and makes its moves through play, so there the order
 * of calls matters.
 */
#include "games/grid/row_of_five_rules.h"

#include <gtest/gtest.h>

#include "tests/games/grid/row_of_five_picture.h"

namespace zorbly {
namespace {

using testing::drawFive;
using testing::FivePicture;

// The index is (9 - row) * 10 + column + 1, with row 1 at the top. Row 8, column 1 gives 10 + 1 +
// 1 = 12, and row 1, column 8 gives 80 + 8 + 1 = 89.
TEST(RowOfFiveRulesTest, TheLinearBoardRunsBottomUpInsideItsBorder) {
    auto grid = drawFive({
        "O......X",
        "........",
        "........",
        "........",
        "........",
        "........",
        ".X......",
        "X......O",
    });
    // The bottom row is 12..19, the top row 82..89.
    EXPECT_EQ(grid.rules.LinearBoard(12), 1);
    EXPECT_EQ(grid.rules.LinearBoard(19), 2);
    EXPECT_EQ(grid.rules.LinearBoard(82), 2);
    EXPECT_EQ(grid.rules.LinearBoard(89), 1);
    // From the bottom-left cell: +10 is up, +11 up and to the right.
    EXPECT_EQ(grid.rules.LinearBoard(12 + 11), 1);
    // The same mark as index 23 above: cell takes the column first, then the row counted from the
    // top.
    EXPECT_EQ(grid.rules.cell(2, 7), 1);
    EXPECT_EQ(grid.rules.MarkCount(), 5);
    for (int border : {0, 1, 10, 11, 20, 21, 81, 90, 91, 100})
        EXPECT_EQ(grid.rules.LinearBoard(border), kFiveBorder) << border;
    // Column 0 of row 1 corresponds to index 81 and column 9 of row 8 to index 20, so a step off
    // either side meets the border, not a cell of the next row.
    EXPECT_EQ(grid.rules.cell(0, 1), kFiveBorder);
    EXPECT_EQ(grid.rules.cell(9, 8), kFiveBorder);
    // Index and cell convert both ways, up-left (+9) included.
    EXPECT_EQ(fiveCellOf(fiveIndex(3, 5) + 9), (FiveCell{2, 4}));
    EXPECT_EQ(fiveCellOf(12), (FiveCell{1, 8}));
    EXPECT_EQ(fiveCellOf(89), (FiveCell{8, 1}));

    grid.rules.reset();
    EXPECT_EQ(grid.rules.MarkCount(), 0);
    EXPECT_TRUE(grid.rules.isEmpty(1, 8));
    // The border has to survive a reset, because runs rely on it to stop at the edge.
    EXPECT_EQ(grid.rules.LinearBoard(20), kFiveBorder);
}

// One position and the answer expected for it. The single lower-case letter in each picture is the
// mark placed last, the cell from which the win is checked.
struct WinCase {
    const char* name;
    FivePicture picture;
    // The winning player's number, or kGameGoesOn or kGridFull.
    int result;
    int direction;
    // The end with the highest index: right, top, upper left or upper right, depending on the
    // direction. Without a win it is {0, 0}, which is no cell of the grid.
    FiveCell end;
};

// When two lines are completed at once the longer one counts, and across comes before up and down
// when both have five. A 64th mark reports a full grid with no direction or end, even if it
// completes five.
TEST(RowOfFiveRulesTest, CheckWinFindsFiveAndTheEndOfItsLine) {
    const WinCase cases[] = {
        {"across, completed in the middle: the right end",
         {
             "........",
             "........",
             "........",
             "XXxXX...",
             "........",
             "........",
             "........",
             "OOOO....",
         },
         1,
         kFiveAcross,
         {5, 4}},
        {"upper left to lower right: the upper-left end",
         {
             "........",
             ".X......",
             "..X.....",
             "...x....",
             "....X...",
             ".....X..",
             "........",
             "OOOO....",
         },
         1,
         kFiveDiagonalDown,
         {2, 2}},
        {"up and down, placed at the bottom: the top end",
         {
             "........",
             "........",
             "........",
             "......O.",
             "......O.",
             "......O.",
             "......O.",
             "XXXX..o.",
         },
         2,
         kFiveUpDown,
         {7, 4}},
        {"lower left to upper right, placed at the lower left: the upper-right end",
         {
             "........",
             "........",
             "........",
             "....X...",
             "...X....",
             "..X.....",
             ".X......",
             "x.......",
         },
         1,
         kFiveDiagonalUp,
         {5, 4}},
        {"six across: the right end of the six",
         {
             "........",
             "XXxXXX..",
             "........",
             "........",
             "........",
             "........",
             "........",
             "........",
         },
         1,
         kFiveAcross,
         {6, 2}},
        {"five across and five up at once: the first direction",
         {
             "..X.....",
             "..X.....",
             "..X.....",
             "..X.....",
             "XXxXX...",
             "........",
             "........",
             "........",
         },
         1,
         kFiveAcross,
         {5, 5}},
        {"five across and six up: the longer line",
         {
             "..X.....",
             "..X.....",
             "..X.....",
             "..X.....",
             "..X.....",
             "XXxXX...",
             "........",
             "........",
         },
         1,
         kFiveUpDown,
         {3, 1}},
        {"four across and a mark of the other player: no win",
         {
             "........",
             "........",
             "........",
             "XXxXO...",
             "........",
             "........",
             "........",
             "........",
         },
         kGameGoesOn,
         0,
         {0, 0}},
        {"four on a diagonal against the border: no win",
         {
             "...x....",
             "..X.....",
             ".X......",
             "X.......",
             "........",
             "........",
             "........",
             "........",
         },
         kGameGoesOn,
         0,
         {0, 0}},
        {"the 64th mark without five: a full grid",
         {
             "XXOOXXOO",
             "OOXXOOXX",
             "XXOOXXOO",
             "OOXXOOXX",
             "XXOOXXOO",
             "OOXXOOXX",
             "XXOOXXOO",
             "OOXXOOXx",
         },
         kGridFull,
         0,
         {0, 0}},
        {"the 64th mark completing five: still a full grid",
         {
             "XXXXxOOO",
             "OOXXOOXX",
             "XXOOXXOO",
             "OOXXOOXX",
             "XXOOXXOO",
             "OOXXOOXX",
             "XXOOXXOO",
             "OOXXOOXX",
         },
         kGridFull,
         0,
         {0, 0}},
    };
    for (const WinCase& c : cases) {
        // All cases share the checks below, so a failure needs the name to show which picture it
        // came from.
        SCOPED_TRACE(c.name);
        const auto grid = drawFive(c.picture);
        const WinCheck check = grid.rules.CheckWin(grid.last.column, grid.last.row);
        EXPECT_EQ(check.result, c.result);
        EXPECT_EQ(check.direction, c.direction);
        // The outer parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        EXPECT_EQ((FiveCell{check.endColumn, check.endRow}), c.end);
    }
}

// CountRun steps from the start index, adds each matching mark to n and returns the index where it
// stopped. The start cell itself is not counted.
TEST(RowOfFiveRulesTest, CountRunStopsAtTheFirstOtherValue) {
    const auto grid = drawFive({
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        ".XXXO...",
    });
    // CountRun adds to n and does not clear it, so the caller must set it to zero first.
    int n = 0;
    // From the empty bottom-left cell to the right: three marks, then O.
    EXPECT_EQ(grid.rules.CountRun(12, 1, 1, n), 16);
    EXPECT_EQ(n, 3);
    // To the left the border comes at once and adds nothing.
    EXPECT_EQ(grid.rules.CountRun(12, -1, 1, n), 11);
    // Still 3 from the first call, so runs in two opposite directions can be added up in one
    // counter.
    EXPECT_EQ(n, 3);
}

TEST(RowOfFiveRulesTest, PlayHandsTheTurnOnUntilTheGameIsDecided) {
    RowOfFiveRules rules;
    rules.reset(2);
    // Player 2 along row 1, player 1 along row 2, four marks each.
    for (int mark = 0; mark < 8; ++mark) {
        // Read before the move, since play hands the turn on. Marks 0 and 1 go in column 1, marks
        // 6 and 7 in column 4.
        const int mover = rules.CurrentPlayer();
        EXPECT_EQ(rules.play(mark / 2 + 1, mover == 2 ? 1 : 2).result, kGameGoesOn);
        // 3 - mover swaps players 1 and 2.
        EXPECT_EQ(rules.CurrentPlayer(), 3 - mover);
        EXPECT_EQ(rules.cell(mark / 2 + 1, mover == 2 ? 1 : 2), mover);
    }
    EXPECT_EQ(rules.play(5, 1).result, 2);
    EXPECT_EQ(rules.GameResult(), 2);
    // A winning move does not pass the turn on, so the winner is still the current player.
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    rules.clearOutcome();
    EXPECT_EQ(rules.GameResult(), kGameGoesOn);

    rules.concede();
    EXPECT_EQ(rules.GameResult(), kNoMove);
    // Without an argument reset makes player 1 begin, and it also clears the result left by
    // concede.
    rules.reset();
    EXPECT_EQ(rules.GameResult(), kGameGoesOn);
    EXPECT_EQ(rules.CurrentPlayer(), 1);
}

}  // namespace
}  // namespace zorbly
