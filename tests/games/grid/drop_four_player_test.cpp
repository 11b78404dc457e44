#include "games/grid/drop_four_player.h"

#include <gtest/gtest.h>

#include "tests/games/grid/drop_four_picture.h"
#include "tests/support/scripted_random.h"

namespace zorbly {
namespace {

using testing::drawGrid;
using testing::GridPicture;

constexpr int kDifficult = 4;

// The column chosen at a difficulty with the draws scripted; every scripted
// number must be used.
int chosenColumn(const GridPicture& picture, int difficulty, std::vector<double> draws) {
    const auto grid = drawGrid(picture);
    const std::size_t scripted = draws.size();
    ScriptedRandom random(std::move(draws));
    const int column = computerColumn(grid.rules, randomMoveChanceFor(difficulty), random);
    EXPECT_EQ(random.drawn(), scripted) << "draws used";
    return column;
}

TEST(DropFourPlayerTest, PatternsDecideInScanOrderWhoeverOwnsThem) {
    struct Case {
        const char* name;
        GridPicture picture;
        int column;
    };
    const Case cases[] = {
        // Rule 1 at the child's ball in column 2, the first ball met, blocks
        // the right end; the computer's own pair does not count.
        {"block the child's three at column 5",
         {".......",
          ".......",
          ".......",
          ".......",
          ".......",
          ".XXX.OO"},
         5},
        // The child's three in row 5 is met before the computer's winning
        // three in row 6: the computer blocks instead of winning.
        {"block before winning",
         {".......",
          ".......",
          ".......",
          ".......",
          "XXX....",
          "XOXOOO."},
         4},
        // own-gap-own-own is not looked for: rule 11 at column 3 extends the
        // pair to column 5 and the gap at column 2 stays open.
        {"the gap form is not seen",
         {".......",
          ".......",
          ".......",
          ".......",
          ".......",
          "X.XX..."},
         5},
        {"the upper end of a diagonal three",
         {".......",
          ".......",
          ".......",
          "...X...",
          "..XO...",
          ".XOO..."},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chosenColumn(c.picture, kDifficult, {0.99}), c.column);
    }
}

TEST(DropFourPlayerTest, CompletesThreeInAColumnAndWins) {
    // The computer's column is met first in the scan, before the child's pair.
    auto grid = drawGrid({
        ".......",
        ".......",
        ".......",
        ".....O.",
        "X....O.",
        "X.X..O.",
    });
    ScriptedRandom random{0.99};
    const int column = computerColumn(grid.rules, randomMoveChanceFor(kDifficult), random);
    ASSERT_EQ(column, 6);
    const int row = grid.rules.DropBall(column, 2);
    const WinCheck check = grid.rules.CheckWin(column, row, 2);
    EXPECT_EQ(check.result, 2);
    EXPECT_EQ(check.direction, kDown);
}

TEST(DropFourPlayerTest, WithoutAPatternARandomCandidateCell) {
    struct Case {
        const char* name;
        GridPicture picture;
        double draw;
        int column;
    };
    // A single ball in column 4 offers right, left and above, and the
    // collection stops at three. Here the count goes from two straight past
    // three, so the cells of all three balls are collected.
    const GridPicture firstBall = {".......", ".......", ".......",
                                   ".......", ".......", "...X..."};
    const GridPicture threeBalls = {".......", ".......", ".......",
                                    ".......", ".......", "X..O..O"};
    const Case cases[] = {
        {"first ball: right", firstBall, 0.0, 5},
        {"first ball: left", firstBall, 0.34, 3},
        {"first ball: above", firstBall, 0.67, 4},
        {"past three: right of column 1, the first cell", threeBalls, 0.0, 2},
        {"past three: above column 7, the seventh cell", threeBalls, 0.99, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chosenColumn(c.picture, kDifficult, {c.draw, 0.99}), c.column);
    }
}

TEST(DropFourPlayerTest, NoTargetCellIsNoMoveAndDrawsNothing) {
    const GridPicture empty = {".......", ".......", ".......",
                               ".......", ".......", "......."};
    const GridPicture full = {"XXOOXXO", "OOXXOOX", "XXOOXXO",
                              "OOXXOOX", "XXOOXXO", "OOXXOOX"};
    for (const GridPicture& picture : {empty, full}) {
        const auto grid = drawGrid(picture);
        ScriptedRandom random;
        EXPECT_EQ(computerColumn(grid.rules, 1.0f, random), kNoMove);
    }
}

TEST(DropFourPlayerTest, DifficultyReplacesTheChoiceBelowItsChance) {
    struct Case {
        int difficulty;
        double draw;
        bool replaced;
    };
    const Case cases[] = {
        {4, 0.0, false}, {3, 0.25, false}, {3, 0.2499, true},
        {2, 0.5, false}, {2, 0.4999, true}, {1, 0.9999, true},
    };
    const GridPicture firstBall = {".......", ".......", ".......",
                                   ".......", ".......", "...X..."};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << ", draw " << c.draw);
        // The candidate draw picks column 5; a replacement draws column 1.
        std::vector<double> draws = {0.0, c.draw};
        if (c.replaced) draws.push_back(0.0);
        EXPECT_EQ(chosenColumn(firstBall, c.difficulty, draws), c.replaced ? 1 : 5);
    }
}

TEST(DropFourPlayerTest, EasiestDrawsAgainUntilTheColumnIsNotFull) {
    const GridPicture picture = {"XO.....", "OX.....", "XO.....",
                                 "OX.....", "XO.....", "OX....."};
    ASSERT_EQ(patternTarget(drawGrid(picture).rules), 0);
    // candidate, difficulty, then column 1 (full), column 2 (full), column 7.
    EXPECT_EQ(chosenColumn(picture, 1, {0.5, 0.99, 0.0, 0.2, 0.9}), 7);
}

TEST(DropFourPlayerTest, OpeningIsAnyColumn) {
    ScriptedRandom random{0.0, 0.5, 0.9999};
    EXPECT_EQ(openingColumn(random), 1);
    EXPECT_EQ(openingColumn(random), 4);
    EXPECT_EQ(openingColumn(random), 7);
}

}  // namespace
}  // namespace zorbly
