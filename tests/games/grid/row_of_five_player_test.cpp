/*
 * Checks how the computer picks its cell in Row of Five by giving the chooser a drawn grid and a
 * script of random numbers. The first number, compared with a chance, sends it to a random move or
 * to its rules: three scans of the grid, then a fallback that draws cell indices. Scripts must
 * list the numbers in the order the chooser takes them, so a change in that order breaks these
 * tests even if the play stays sensible. The opening cell is tested apart, from a single draw.
 */
#include "games/grid/row_of_five_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/games/grid/row_of_five_picture.h"
#include "tests/support/scripted_random.h"

namespace zorbly {
namespace {

using testing::drawFive;
using testing::FivePicture;

// The draw that makes Int(Rnd x k) + 1 come out as value.
double drawFor(int value, int k) { return (value - 0.5) / k; }
// The draw of the fallback that hits index t, 13..89.
double indexDraw(int t) { return drawFor(t - 12, 77); }

// Not below RandomMoveChance 0: the computer plays by its passes.
constexpr double kByRule = 0.0;
// These are the two ends of the chance of a random move. A draw must be strictly below the chance,
// so 0 never gives a random move and 1 gives one for every draw, as draws stay under 1.
constexpr float kDifficult = 0.0f;
constexpr float kEasiest = 1.0f;

// The chosen cell is written column first, then row: {3, 2} is the third character of the second
// line of the picture.
struct PassCase {
    const char* name;
    FivePicture picture;
    FiveCell chosen;
};

// Where both ends of a line are equally good, the left end or the lower end is expected. A later
// cell must therefore be better, not just equal, to replace the one already found.
TEST(RowOfFivePlayerTest, ThePassesWinThenBlockThenExtend) {
    const PassCase cases[] = {
        {"its own four wins before the child's open three is blocked",
         {
             "........",
             "...OOOO.",
             "........",
             "........",
             "........",
             "..XXX...",
             "........",
             "........",
         },
         {3, 2}},
        {"the win may sit in a gap of the four",
         {
             "........",
             "........",
             "........",
             "O.OOO...",
             "........",
             "........",
             "........",
             "...XXX..",
         },
         {2, 4}},
        {"the child's two is blocked before its own open three grows",
         {
             "........",
             "..OOO...",
             "........",
             "........",
             "........",
             "........",
             "........",
             "...XX...",
         },
         {3, 8}},
        {"the child's three across: the left end",
         {
             "........",
             "........",
             "........",
             "........",
             "..XXX...",
             "........",
             "........",
             "O.......",
         },
         {2, 5}},
        {"the child's three up and down: the lower end",
         {
             "........",
             "........",
             "....X...",
             "....X...",
             "....X...",
             "........",
             "........",
             "O.......",
         },
         {5, 6}},
        {"the child's longest line counts, not the first line met",
         {
             "........",
             ".....XXX",
             "........",
             "........",
             "........",
             "........",
             "........",
             "XX......",
         },
         {5, 2}},
        {"its own two grows when the child has no two",
         {
             "........",
             "........",
             "........",
             "...OO...",
             "........",
             "........",
             "........",
             "X......X",
         },
         {3, 4}},
        // The cell (1, 8) reaches two across, then three up: both count.
        // (6, 3) reaches three twice but comes later, so it only ties.
        {"a cell whose top count rose inside it keeps its earlier directions",
         {
             "........",
             "........",
             "..XXX...",
             ".....X..",
             "X....X..",
             "X....X..",
             "X.......",
             ".XX.....",
         },
         {1, 8}},
    };
    // In the last case, starting the tally of directions afresh when the count at (1, 8) rises
    // from two to three would leave it one direction, and (6, 3) with its two would win.
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = drawFive(c.picture);
        ScriptedRandom random{kByRule};
        const FiveChoice choice = ChooseComputerMove(grid.rules, kDifficult, random);
        // The result says whether a move was found, not whether it wins: even the cell that
        // completes five gives kGameGoesOn.
        EXPECT_EQ(choice.result, kGameGoesOn);
        EXPECT_EQ((FiveCell{choice.column, choice.row}), c.chosen);
        // The script holds one number, the choice between random and rule. The scans themselves
        // draw nothing.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(RowOfFivePlayerTest, WithNoLineOfTwoTheFallbackDrawsIndices) {
    // The child's one mark at index 13: the fallback retries it and the
    // border index 20, then takes the free index 45 (column 4, row 5).
    const auto grid = drawFive({
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        ".X......",
    });
    // These are the three scans in the order the chooser makes them, by player and least line
    // length: the computer's four, the child's two, the computer's two. Zero means no cell reaches
    // that length, and here the longest line is one mark.
    EXPECT_EQ(scanPass(grid.rules, 2, 4), 0);
    EXPECT_EQ(scanPass(grid.rules, 1, 2), 0);
    EXPECT_EQ(scanPass(grid.rules, 2, 2), 0);
    // An index is 10 x (9 - row) + column + 1, so row 8, column 2 is 13 and row 5, column 4 is 45.
    // Index 20 would be column 9, which is off the grid.
    ScriptedRandom random{kByRule, indexDraw(13), indexDraw(20), indexDraw(45)};
    const FiveChoice choice = ChooseComputerMove(grid.rules, kDifficult, random);
    EXPECT_EQ(choice.result, kGameGoesOn);
    EXPECT_EQ((FiveCell{choice.column, choice.row}), (FiveCell{4, 5}));
    EXPECT_EQ(random.remaining(), 0u);
    // The lowest draw reaches index 13, never the bottom-left cell 12.
    ScriptedRandom lowest{kByRule, 0.0, indexDraw(45)};
    // A draw of 0.0 gives 13, which is taken, so the next number is used and column 4 comes out.
    // Had it given the free cell 12, the column would be 1.
    EXPECT_EQ(ChooseComputerMove(grid.rules, kDifficult, lowest).column, 4);
}

// Shared by both tests of giving up. A miss costs two numbers in the random move, for row and
// column, but one in the fallback.
struct GiveUpCase {
    const char* name;
    int misses;  // tries that find no free cell before the last one
    bool concedes;
};

TEST(RowOfFivePlayerTest, TheRandomMoveConcedesOnItsHundredthPair) {
    // Row 1, column 1 is taken; every other draw finds the free (8, 8).
    const auto grid = drawFive({
        "X.......",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
    });
    const GiveUpCase cases[] = {
        {"found by the 99th pair", 98, false},
        {"found by the 100th pair, too late", 99, true},
    };
    for (const GiveUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> draws{0.999};  // below 1.0: always the random move
        // Two zeros mean row 1, column 1, the taken cell. The closing pair of 0.999 gives
        // Int(7.992) + 1 = 8 for both.
        for (int i = 0; i < c.misses; ++i) draws.insert(draws.end(), {0.0, 0.0});
        draws.insert(draws.end(), {0.999, 0.999});  // row 8 first, then column 8
        ScriptedRandom random(draws);
        const FiveChoice choice = ChooseComputerMove(grid.rules, kEasiest, random);
        // One number for the choice plus two per try: 199 when the 99th pair succeeds, 201 when
        // the 100th is too late. The last pair is thus drawn even though its free cell is not
        // used.
        EXPECT_EQ(random.drawn(), 1u + 2u * static_cast<std::size_t>(c.misses + 1));
        if (c.concedes) {
            EXPECT_EQ(choice.result, kNoMove);
        } else {
            EXPECT_EQ(choice.result, kGameGoesOn);
            EXPECT_EQ((FiveCell{choice.column, choice.row}), (FiveCell{8, 8}));
        }
    }
}

TEST(RowOfFivePlayerTest, TheRandomMoveDrawsTheRowFirst) {
    const RowOfFiveRules empty;
    // drawFor(2, 8) is 0.1875, and Int(1.5) + 1 is 2, the row. drawFor(7, 8) is 0.8125 and gives
    // column 7. Taking the column first would yield (2, 7).
    ScriptedRandom random{0.5, drawFor(2, 8), drawFor(7, 8)};
    // The chance is a little above the first draw of 0.5, because an equal one would lead to the
    // rules.
    const FiveChoice choice = ChooseComputerMove(empty, 0.5f + 0.01f, random);
    EXPECT_EQ((FiveCell{choice.column, choice.row}), (FiveCell{7, 2}));
}

TEST(RowOfFivePlayerTest, TheFallbackConcedesOnItsNinetyNinthDraw) {
    const auto grid = drawFive({
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        ".X......",
    });
    const GiveUpCase cases[] = {
        {"found by the 98th draw", 97, false},
        {"found by the 99th draw, too late", 98, true},
    };
    for (const GiveUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> draws{kByRule};
        // Index 13 holds the child's mark, so each of these draws is a miss.
        draws.insert(draws.end(), static_cast<std::size_t>(c.misses), indexDraw(13));
        draws.push_back(indexDraw(45));
        ScriptedRandom random(draws);
        const FiveChoice choice = ChooseComputerMove(grid.rules, kDifficult, random);
        // 97 misses use 99 numbers in all and 98 misses use 100. The limit is one try shorter than
        // that of the random move, so the two must not share a constant unchecked.
        EXPECT_EQ(random.drawn(), 1u + static_cast<std::size_t>(c.misses + 1));
        EXPECT_EQ(choice.result, c.concedes ? kNoMove : kGameGoesOn);
    }
}

TEST(RowOfFivePlayerTest, TheFirstDrawDecidesBetweenRandomAndRule) {
    // The computer's four in row 2 wins at (3, 2) by rule; the random move
    // takes (1, 8) instead.
    const auto grid = drawFive({
        "........",
        "...OOOO.",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
    });
    struct Case {
        float chance;
        double first;
        FiveCell chosen;
    };
    // 0.5 and 0.25 are exact both as float and as double, so the rows with an equal draw and
    // chance really test equality, and equality goes to the rules.
    const Case cases[] = {
        {kEasiest, 0.999, {1, 8}},  // Easiest: every draw is below 1
        {0.5f, 0.49, {1, 8}},      {0.5f, 0.5, {3, 2}},
        {0.25f, 0.25, {3, 2}},     {kDifficult, 0.0, {3, 2}},  // Difficult: no draw is below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The last two numbers, row 8 and column 1, are used by the random move alone. When the
        // rules decide they stay in the script, so this test does not check what remains.
        ScriptedRandom random{c.first, drawFor(8, 8), drawFor(1, 8)};
        const FiveChoice choice = ChooseComputerMove(grid.rules, c.chance, random);
        EXPECT_EQ((FiveCell{choice.column, choice.row}), c.chosen);
    }
}

TEST(RowOfFivePlayerTest, TheOpeningCellFollowsItsTableOfTwelve) {
    // Row and column of each k, 1..12.
    const int table[12][2] = {{6, 3}, {6, 4}, {5, 3}, {5, 4}, {5, 5}, {5, 6},
                              {4, 3}, {4, 4}, {4, 5}, {4, 6}, {3, 5}, {3, 6}};
    for (int k = 1; k <= 12; ++k) {
        ScriptedRandom random{drawFor(k, 12)};
        const FiveCell cell = openingCell(random);
        // The table counts from 0 and k from 1. Its pairs are row first, the reverse of FiveCell,
        // so the fields are compared by name.
        EXPECT_EQ(cell.row, table[k - 1][0]) << k;
        EXPECT_EQ(cell.column, table[k - 1][1]) << k;
    }
}

}  // namespace
}  // namespace zorbly
