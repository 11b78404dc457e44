#include "games/takeaway/build_a_wall_rules.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace zorbly {
namespace {

using Cell = BuildAWallRules::Cell;

// Draws for newGame: colour, scene, WallTarget, MaxAdd, then the shuffle.
std::vector<double> setUpDraws(int wallTarget, int maxAdd, double shuffleDraw = 0.5) {
    // Adding 0.5 aims at the middle of the slot for the wanted value, so rounding cannot tip it
    // into a neighbour. Target 17 gives 2.5 / 26, which scales back to 2.5, is cut to 2 and
    // becomes 17 again.
    std::vector<double> draws{0.0, 0.0, (wallTarget - 15 + 0.5) / 26.0, (maxAdd - 3 + 0.5) / 5.0};
    // The shuffle of 40 cells takes one draw for each place from 40 down to 2, hence 39.
    draws.insert(draws.end(), 39, shuffleDraw);
    return draws;
}

// A game in which the wall lacks this many blocks, reached by adding one
// block at a time from a target of at least 15.
BuildAWallRules wallWith(int lacking, int maxAdd, int difficulty) {
    BuildAWallRules rules;
    ScriptedRandom random(setUpDraws(std::max(lacking, 15), maxAdd));
    rules.newGame(random, difficulty, 1);
    while (rules.blocksLacking() > lacking) rules.add(1);
    return rules;
}

TEST(BuildAWallRules, SetUpDrawsColourSceneTargetMaxAddThenTheShuffle) {
    struct Case {
        double draw;
        int colour, scene, wallTarget, maxAdd;
    };
    for (const Case& c : {Case{0.0, 9, 0, 15, 3}, Case{0.999999, 14, 7, 40, 7}}) {
        SCOPED_TRACE(c.draw);
        std::vector<double> draws(4 + 39, c.draw);
        ScriptedRandom random(draws);
        BuildAWallRules rules;
        rules.newGame(random, 2, 1);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(rules.BlockColour(), c.colour);
        EXPECT_EQ(rules.scene(), c.scene);
        EXPECT_EQ(rules.WallTarget(), c.wallTarget);
        EXPECT_EQ(rules.MaxAdd(), c.maxAdd);
        EXPECT_EQ(rules.RandomMoveChance(), 0.5);

        // Exactly the first 40 - WallTarget cells of FillOrder stand.
        std::set<int> fillOrder;
        for (int k = 1; k <= 40; ++k) {
            fillOrder.insert(rules.FillOrder(k));
            const Cell cell = BuildAWallRules::cellOf(rules.FillOrder(k));
            EXPECT_EQ(rules.Board(cell.row, cell.column), k <= 40 - c.wallTarget ? 1 : 0) << k;
        }
        EXPECT_EQ(fillOrder.size(), 40u);
        EXPECT_EQ(rules.standingBlocks().size(), static_cast<std::size_t>(40 - c.wallTarget));
    }

    // The draws are taken in the stated order: colour, scene, target, MaxAdd.
    std::vector<double> draws{0.5, 0.3, 0.1, 0.9};
    draws.insert(draws.end(), 39, 0.0);
    ScriptedRandom random(draws);
    BuildAWallRules rules;
    rules.newGame(random, 4, 2);
    EXPECT_EQ(rules.BlockColour(), 12);
    EXPECT_EQ(rules.scene(), 2);
    EXPECT_EQ(rules.WallTarget(), 17);
    EXPECT_EQ(rules.MaxAdd(), 7);
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    // Shuffle with every draw 0: a(i) swaps with a(1) for i = 40 down to 2.
    EXPECT_EQ(rules.FillOrder(1), 2);
    EXPECT_EQ(rules.FillOrder(40), 1);
}

TEST(BuildAWallRules, CellNumbersCountRowsFromTheTop) {
    EXPECT_EQ(BuildAWallRules::cellOf(1), (Cell{1, 1}));
    EXPECT_EQ(BuildAWallRules::cellOf(8), (Cell{1, 8}));
    EXPECT_EQ(BuildAWallRules::cellOf(9), (Cell{2, 1}));
    EXPECT_EQ(BuildAWallRules::cellOf(40), (Cell{5, 8}));
}

TEST(BuildAWallRules, ComputerCount) {
    struct Case {
        const char* what;
        int difficulty, lacking, maxAdd;
        std::vector<double> draws;
        int count;
    };
    const Case cases[] = {
        {"Difficult, 9 lacking: leave 8", 4, 9, 3, {0.999}, 1},
        {"Difficult, 8 lacking: random low", 4, 8, 3, {0.999, 0.0}, 1},
        {"Difficult, 8 lacking: random high", 4, 8, 3, {0.999, 0.999}, 3},
        {"Difficult, 3 lacking: add them all", 4, 3, 3, {0.0}, 3},
        {"Difficult, 40 lacking, MaxAdd 6: leave 35", 4, 40, 6, {0.0}, 5},
        {"Difficult, 40 lacking, MaxAdd 7: no winning count", 4, 40, 7, {0.0, 0.5}, 4},
        {"Easiest, random up to MaxAdd", 1, 20, 7, {0.0, 0.999}, 7},
        {"Easiest, random up to the blocks lacking", 1, 2, 7, {0.0, 0.999}, 2},
        {"Easiest, random even with a winning count", 1, 9, 3, {0.999, 0.999}, 3},
        {"Simple, 0.5 is not below the chance: the rule", 2, 10, 3, {0.5}, 2},
        {"Simple, below the chance: random", 2, 10, 3, {0.4999, 0.0}, 1},
        {"Hard, below the chance: random", 3, 10, 3, {0.2, 0.999}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildAWallRules rules = wallWith(c.lacking, c.maxAdd, c.difficulty);
        ASSERT_EQ(rules.blocksLacking(), c.lacking);
        ScriptedRandom random(c.draws);
        EXPECT_EQ(rules.computerCount(random), c.count);
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(BuildAWallRules, TheLastBlockWinsAndBlocksFollowTheFillOrder) {
    BuildAWallRules rules = wallWith(15, 4, 4);
    ASSERT_EQ(rules.CurrentPlayer(), 1);
    const int built = 40 - 15;

    BuildAWallRules::Addition first = rules.add(4);
    ASSERT_EQ(first.result, BuildAWallRules::AddResult::Added);
    ASSERT_EQ(first.cells.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(first.cells[static_cast<std::size_t>(k)],
                  BuildAWallRules::cellOf(rules.FillOrder(built + k + 1)));
    }
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    EXPECT_EQ(rules.add(5).result, BuildAWallRules::AddResult::OutOfRange);
    EXPECT_EQ(rules.add(0).result, BuildAWallRules::AddResult::OutOfRange);

    while (rules.blocksLacking() > 3) rules.add(1);
    const int player = rules.CurrentPlayer();
    const BuildAWallRules::Addition tooMany = rules.add(4);
    EXPECT_EQ(tooMany.result, BuildAWallRules::AddResult::TooMany);
    EXPECT_TRUE(tooMany.cells.empty());
    EXPECT_EQ(rules.blocksLacking(), 3);
    EXPECT_EQ(rules.CurrentPlayer(), player);

    rules.add(2);
    EXPECT_EQ(rules.Winner(), 0);
    const int last = rules.CurrentPlayer();
    EXPECT_NE(last, player);
    EXPECT_EQ(rules.add(1).result, BuildAWallRules::AddResult::Added);
    EXPECT_EQ(rules.Winner(), last) << "the one who adds the last block";
    EXPECT_EQ(rules.CurrentPlayer(), last);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(rules.Board(r, c), 1);
    }
}

// From every lack that has a winning count, the computer at Difficult adds
// the last block whatever the other player does.
TEST(BuildAWallRules, DifficultAlwaysCompletesTheWallFromAWinningLack) {
    std::function<bool(BuildAWallRules)> computerWins = [&](BuildAWallRules rules) {
        ScriptedRandom random{0.5};
        const int count = rules.computerCount(random);
        if (random.remaining() != 0) return false;  // had to add at random
        rules.add(count);
        if (rules.Winner() != 0) return true;
        for (int k = 1; k <= std::min(rules.MaxAdd(), rules.blocksLacking()); ++k) {
            BuildAWallRules next = rules;
            next.add(k);
            if (next.Winner() != 0 || !computerWins(next)) return false;
        }
        return true;
    };
    for (int maxAdd = 3; maxAdd <= 7; ++maxAdd) {
        for (int lacking = 1; lacking <= 20; ++lacking) {
            if (lacking % (maxAdd + 1) == 0) continue;
            EXPECT_TRUE(computerWins(wallWith(lacking, maxAdd, 4)))
                << lacking << " lacking, MaxAdd " << maxAdd;
        }
    }
}

}  // namespace
}  // namespace zorbly
