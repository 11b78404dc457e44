#include "games/takeaway/jelly_beans_rules.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorbly {
namespace {

// Draws that make newGame produce exactly this many beans and this MaxTake
// (all beans colour 9).
std::vector<double> setUpDraws(int beans, int maxTake) {
    // The added half puts a draw in the middle of its slice, so rounding cannot tip it into the
    // next value. For 20 beans it is 5.5 / 21 = 0.262, the sixth of the 21 slices from 15 to 35;
    // MaxTake has four slices, 3 to 6.
    std::vector<double> draws{(beans - 15 + 0.5) / 21.0, (maxTake - 3 + 0.5) / 4.0};
    draws.insert(draws.end(), static_cast<std::size_t>(beans), 0.0);
    return draws;
}

// A game with the given number of beans left: it starts with at least 15
// and is brought down by taking one bean at a time.
JellyBeansRules gameWith(int beans, int maxTake, int difficulty) {
    JellyBeansRules rules;
    // newGame makes no fewer than 15 beans, so a smaller count has to be reached by playing. Those
    // takes also pass the turn: 10 beans means five takes, which leaves player 2 to move.
    ScriptedRandom random(setUpDraws(std::max(beans, 15), maxTake));
    rules.newGame(random, difficulty, 1);
    while (rules.BeanCount() > beans) EXPECT_EQ(rules.take(1), JellyBeansRules::TakeResult::Taken);
    return rules;
}

TEST(JellyBeansRules, SetUpDrawsCountThenMaxTakeThenOneColourPerBean) {
    struct Case {
        double draw;
        int beans, maxTake, colour;
    };
    for (const Case& c : {Case{0.0, 15, 3, 9}, Case{0.999999, 35, 6, 14}}) {
        std::vector<double> draws{c.draw, c.draw};
        draws.insert(draws.end(), static_cast<std::size_t>(c.beans), c.draw);
        ScriptedRandom random(draws);
        JellyBeansRules rules;
        rules.newGame(random, 4, 1);
        EXPECT_EQ(rules.BeanCount(), c.beans);
        EXPECT_EQ(rules.MaxTake(), c.maxTake);
        EXPECT_EQ(random.remaining(), 0u) << "one colour draw per bean";
        for (int i = 1; i <= c.beans; ++i) EXPECT_EQ(rules.BeanColour(i), c.colour);
    }

    // The colours go to the beans in the order they are drawn.
    std::vector<double> draws{0.0, 0.0};
    for (int i = 0; i < 15; ++i) draws.push_back((i % 6 + 0.5) / 6.0);
    ScriptedRandom colours(draws);
    JellyBeansRules rules;
    rules.newGame(colours, 1, 2);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(rules.BeanColour(i), 9 + (i - 1) % 6);
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    EXPECT_EQ(rules.tookLastBean(), 0);
}

TEST(JellyBeansRules, RandomMoveChanceComesFromTheDifficulty) {
    // These fractions are exact in binary, so they can be compared for equality.
    const double chance[] = {1.0, 0.5, 0.25, 0.0};
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
        EXPECT_EQ(gameWith(15, 3, difficulty).RandomMoveChance(), chance[difficulty - 1]);
    }
}

// The first draw is tested against the chance of a random move, and a second is used only when the
// move is random. The rule takes (beans - 1) mod (MaxTake + 1): with 35 beans and MaxTake 6 that
// is 34 mod 7 = 6. A result of 0 means no winning move, as with 9 beans and MaxTake 3, and the
// move is random after all. A random move spans 1 to the smaller of MaxTake and the beans left, so
// 0.9 of 3 gives 3.
TEST(JellyBeansRules, ComputerTake) {
    struct Case {
        const char* what;
        int difficulty, beans, maxTake;
        std::vector<double> draws;
        int take;
    };
    const Case cases[] = {
        {"Difficult, 10 beans: leave 9", 4, 10, 3, {0.0}, 1},
        {"Difficult, 9 beans: no winning move, random low", 4, 9, 3, {0.999, 0.0}, 1},
        {"Difficult, 9 beans: no winning move, random high", 4, 9, 3, {0.999, 0.999}, 3},
        {"Difficult, 35 beans, MaxTake 6: take 6", 4, 35, 6, {0.0}, 6},
        {"Difficult, 2 beans: leave the last one", 4, 2, 5, {0.0}, 1},
        {"Difficult, 1 bean: must take it", 4, 1, 3, {0.999, 0.999}, 1},
        {"Easiest, random up to MaxTake", 1, 20, 6, {0.999, 0.999}, 6},
        {"Easiest, random up to the beans left", 1, 4, 6, {0.0, 0.999}, 4},
        {"Easiest, random even with a winning move", 1, 11, 3, {0.999, 0.0}, 1},
        {"Simple, 0.5 is not below the chance: the rule", 2, 10, 3, {0.5}, 1},
        {"Simple, below the chance: random", 2, 10, 3, {0.49, 0.9}, 3},
        {"Hard, 0.25 is not below the chance: the rule", 3, 11, 3, {0.25}, 2},
        {"Hard, below the chance: random", 3, 11, 3, {0.2499, 0.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JellyBeansRules rules = gameWith(c.beans, c.maxTake, c.difficulty);
        ScriptedRandom random(c.draws);
        EXPECT_EQ(rules.computerTake(random), c.take);
        // Proves that a move by the rule used one draw and a random one two.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(JellyBeansRules, WhoeverTakesTheLastBeanIsRecordedAndTheTurnPassesOtherwise) {
    JellyBeansRules rules = gameWith(15, 3, 4);
    ASSERT_EQ(rules.CurrentPlayer(), 1);
    EXPECT_EQ(rules.take(3), JellyBeansRules::TakeResult::Taken);  // 12 left
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    EXPECT_EQ(rules.take(4), JellyBeansRules::TakeResult::OutOfRange);
    EXPECT_EQ(rules.take(0), JellyBeansRules::TakeResult::OutOfRange);
    for (int k = 0; k < 5; ++k) rules.take(2);  // 2 left, player 1 to move
    ASSERT_EQ(rules.BeanCount(), 2);
    ASSERT_EQ(rules.CurrentPlayer(), 1);
    EXPECT_EQ(rules.take(3), JellyBeansRules::TakeResult::TooMany);
    EXPECT_EQ(rules.BeanCount(), 2);
    EXPECT_EQ(rules.CurrentPlayer(), 1);
    EXPECT_EQ(rules.take(1), JellyBeansRules::TakeResult::Taken);
    EXPECT_EQ(rules.tookLastBean(), 0);
    EXPECT_EQ(rules.take(1), JellyBeansRules::TakeResult::Taken);
    EXPECT_EQ(rules.BeanCount(), 0);
    EXPECT_EQ(rules.tookLastBean(), 2) << "player 2 took the last bean";
    EXPECT_TRUE(rules.gameOver());
    EXPECT_EQ(rules.take(1), JellyBeansRules::TakeResult::TooMany);
}

// From every count that has a winning move, the computer at Difficult
// leaves the last bean to the other player whatever they take.
TEST(JellyBeansRules, DifficultNeverTakesTheLastBeanFromAWinningCount) {
    // Plays out the whole tree of games with the computer to move, and returns true if some line
    // of play makes it lose. It is a std::function because the lambda has to call itself.
    std::function<bool(JellyBeansRules)> computerLoses = [&](JellyBeansRules rules) {
        ScriptedRandom random{0.5};
        const int take = rules.computerTake(random);
        if (random.remaining() != 0) return true;  // had to move at random
        rules.take(take);
        if (rules.gameOver()) return true;
        for (int k = 1; k <= std::min(rules.MaxTake(), rules.BeanCount()); ++k) {
            // Every reply is tried on its own copy, so one branch cannot disturb the next.
            JellyBeansRules next = rules;
            next.take(k);
            // A reply that ends the game took the last bean, which is a win for the computer and
            // needs no further search.
            if (!next.gameOver() && computerLoses(next)) return true;
        }
        return false;
    };
    for (int maxTake = 3; maxTake <= 6; ++maxTake) {
        for (int beans = 2; beans <= 20; ++beans) {
            // Counts such as 5, 9 and 13 with MaxTake 3 have no winning move, so nothing is
            // promised for them.
            if ((beans - 1) % (maxTake + 1) == 0) continue;
            JellyBeansRules rules = gameWith(beans, maxTake, 4);
            EXPECT_FALSE(computerLoses(rules)) << beans << " beans, MaxTake " << maxTake;
        }
    }
}

TEST(JarGeometry, CellsCentresAndBlocks) {
    // The walls stand 200 apart and 224 high, which gives five columns of 40 and seven rows of 32.
    const JarGeometry jar = JarGeometry::fromWalls(8, 208, 88, 312);
    EXPECT_EQ(jar.cellWidth, 40);
    EXPECT_EQ(jar.cellHeight, 32);
    struct Case {
        int bean, row, column;
        double x, y;
        int blockX, blockY;
    };
    // Beans fill the jar from the bottom left, row by row. Bean 6 starts row 1, so its centre is
    // 28 across and 312 - 32 - 16 = 264 down. Its cell begins at 8, 248, and the block starts 3
    // pixels inside that corner.
    for (const Case& c : {Case{1, 0, 0, 28, 296, 11, 283}, Case{5, 0, 4, 188, 296, 171, 283},
                          Case{6, 1, 0, 28, 264, 11, 251}, Case{35, 6, 4, 188, 104, 171, 91}}) {
        SCOPED_TRACE(c.bean);
        EXPECT_EQ(JarGeometry::cellOf(c.bean).row, c.row);
        EXPECT_EQ(JarGeometry::cellOf(c.bean).column, c.column);
        EXPECT_DOUBLE_EQ(jar.centre(c.bean).x, c.x);
        EXPECT_DOUBLE_EQ(jar.centre(c.bean).y, c.y);
        const JarGeometry::Block b = jar.block(c.bean);
        EXPECT_EQ(b.x, c.blockX);
        EXPECT_EQ(b.y, c.blockY);
        EXPECT_EQ(b.width, 36);
        EXPECT_EQ(b.height, 28);
    }
    EXPECT_DOUBLE_EQ(jar.outerRadius(), 12.8);
    EXPECT_DOUBLE_EQ(jar.innerRadius(), 11.2);
}

TEST(JarGeometry, FlightPathGoesUpToTheMiddleColumnAndOutOfTheNeck) {
    const JarGeometry jar = JarGeometry::fromWalls(8, 208, 88, 312);
    struct Case {
        int bean;
        // A bean rises straight to the top row, then moves one column towards the middle with each
        // further step up. Bean 1 needs six steps to reach row 6 and four more to get out, ten in
        // all.
        std::vector<int> columnSteps;  // sideways move of each step, in cells
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
        {2, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {33, {0, 0, 0, 0}},
        {34, {-1, 0, 0, 0}},
        {35, {-1, -1, 0, 0}},
        {24, {0, 0, -1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bean);
        const std::vector<JarGeometry::Block> path = jar.flightPath(c.bean);
        ASSERT_EQ(path.size(), c.columnSteps.size());
        // The path leaves out the starting block, so the first step is measured from the bean's
        // own place.
        JarGeometry::Block at = jar.block(c.bean);
        for (std::size_t k = 0; k < path.size(); ++k) {
            EXPECT_EQ(path[k].x - at.x, c.columnSteps[k] * jar.cellWidth);
            EXPECT_EQ(path[k].y - at.y, -jar.cellHeight);
            EXPECT_EQ(path[k].width, at.width);
            at = path[k];
        }
        EXPECT_EQ(at.x, jar.block(33).x) << "leaves through the middle of the neck";
        // Bean 33 starts at y = 91; four steps of 32 bring it to -37, and its 28 pixels of height
        // end at -9. Three steps would leave part of it in view.
        EXPECT_LE(at.y + at.height, 0) << "ends above the window";
    }
}

}  // namespace
}  // namespace zorbly
