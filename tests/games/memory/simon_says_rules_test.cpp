/*
 * Tests the Simon Says rules without any window, feeding them scripted random numbers so that
 * every pattern is known beforehand. A game goes through newGame, then for each turn nextTurn,
 * startRepetition and one click per pattern entry; clicks outside that last stage must be ignored.
 * ScriptedGame wraps this cycle, with its random source and rules used together: a draw has to be
 * pushed before the turn that consumes it. The tests also count draws, since the number and order
 * of them are part of what is checked.
 */
#include "games/memory/simon_says_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock_random.h"
#include "tests/support/scripted_random.h"

namespace zorbly {
namespace {

// Draws that give a known item order: each swap of the shuffle takes a(1).
std::vector<double> newGameDraws(double flash, double shape, double colour) {
    // The order must match the order in which newGame draws: one for the flash colour, eight for
    // the shuffle of nine items, then shape and colour, 11 in all.
    std::vector<double> draws = {flash};
    for (int i = 0; i < 8; ++i) draws.push_back(0.0);
    draws.push_back(shape);
    draws.push_back(colour);
    return draws;
}

// A game of n items whose pattern is scripted: the draw for box b is
// (b - 0.5) / n.
struct ScriptedGame {
    SimonSaysRules rules;
    ScriptedRandom random;

    // newGame uses up the eleven draws here, so from then on the source yields just what turn() or
    // a test pushes.
    explicit ScriptedGame(int n) : random(newGameDraws(0.1, 0.0, 0.0)) { rules.newGame(n, random); }

    // Leaves the game awaiting clicks. A failed ASSERT in this helper returns from the helper
    // only, and the calling test goes on.
    void turn(int box) {
        random.push(ScriptedDraw(box));
        ASSERT_EQ(rules.nextTurn(random), SimonTurn::Play);
        rules.startRepetition();
    }
    // Aims at the middle of the box's share of 0 to 1, away from rounding at the edges. With 4
    // items, box 3 gives 2.5 / 4 = 0.625, inside the range 0.5 to 0.75.
    double ScriptedDraw(int box) const { return (box - 0.5) / rules.itemCount(); }
    // Repeats the pattern in full.
    void repeat() {
        // Only the last entry may answer Complete; with three entries the replies are Right,
        // Right, Complete.
        for (int k = 1; k <= rules.PatternLength(); ++k) {
            const SimonClick expected =
                k < rules.PatternLength() ? SimonClick::Right : SimonClick::Complete;
            ASSERT_EQ(rules.click(rules.Pattern(k)), expected) << "click " << k;
        }
    }
};

TEST(SimonSaysRulesTest, NewGameMakesItsElevenDrawsInOrder) {
    struct Case {
        std::vector<double> draws;
        int flash;
        std::vector<int> order;  // boxes 1..9
        int shape, colour;
    };
    // The flash value changes from 9 to 12 at a draw of 0.5. Shape and colour split the draw into
    // nine equal parts: 0.4 * 9 = 3.6 gives 4, and 0.2 * 9 = 1.8 gives 2.
    const Case cases[] = {
        // Every swap takes a(1): 9 goes to box 1, then 8, ...
        {newGameDraws(0.49, 0.0, 0.999), 9, {2, 3, 4, 5, 6, 7, 8, 9, 1}, 1, 9},
        {newGameDraws(0.5, 0.999, 0.5), 12, {2, 3, 4, 5, 6, 7, 8, 9, 1}, 9, 5},
        // Draws near 1 swap each a(i) with itself: the identity.
        {{0.0, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999, 0.4, 0.2},
         9,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         4,
         2},
    };
    for (const Case& c : cases) {
        SimonSaysRules rules;
        ScriptedRandom random(c.draws);
        rules.newGame(5, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(rules.FlashColor(), c.flash);
        std::vector<int> order;
        for (int box = 1; box <= 9; ++box) order.push_back(rules.ItemOrder(box));
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(rules.CommonShape(), c.shape);
        EXPECT_EQ(rules.CommonColor(), c.colour);
        EXPECT_EQ(rules.PatternLength(), 0);
        EXPECT_EQ(rules.Score(), 0);
        EXPECT_EQ(rules.phase(), SimonPhase::WaitingForSee);
    }
}

TEST(SimonSaysRulesTest, EachTurnAddsExactlyOneDrawAndKeepsTheEarlierEntries) {
    ScriptedGame game(4);
    // Box 3 comes twice in a row, so a repeated entry has to be kept as an entry of its own.
    const std::vector<int> boxes = {3, 3, 1, 4, 2};
    for (std::size_t t = 0; t < boxes.size(); ++t) {
        const std::size_t drawnBefore = game.random.drawn();
        game.turn(boxes[t]);
        EXPECT_EQ(game.random.drawn(), drawnBefore + 1);
        ASSERT_EQ(game.rules.PatternLength(), static_cast<int>(t) + 1);
        for (std::size_t k = 0; k <= t; ++k)
            EXPECT_EQ(game.rules.Pattern(static_cast<int>(k) + 1), boxes[k]);
        game.repeat();
        EXPECT_EQ(game.rules.Score(), static_cast<int>(t) + 1);
        EXPECT_EQ(game.rules.phase(), SimonPhase::WaitingForSee);
    }
}

TEST(SimonSaysRulesTest, AWrongClickAtAnyPositionEndsWithTheLastCompletedTurn) {
    const std::vector<int> pattern = {1, 2, 2, 3};
    // Each pass plays three complete turns and then goes wrong at a different place in the fourth,
    // so the score must be 3 wherever the mistake falls.
    for (std::size_t wrongAt = 0; wrongAt < pattern.size(); ++wrongAt) {
        ScriptedGame game(3);
        for (std::size_t t = 0; t + 1 < pattern.size(); ++t) {
            game.turn(pattern[t]);
            game.repeat();
        }
        game.turn(pattern.back());
        for (std::size_t k = 0; k < wrongAt; ++k)
            EXPECT_EQ(game.rules.click(pattern[k]), SimonClick::Right);
        // Gives a box that is in range but differs from the right one: 1 becomes 2, 2 becomes 3
        // and 3 becomes 1.
        const int wrongBox = pattern[wrongAt] % 3 + 1;
        EXPECT_EQ(game.rules.click(wrongBox), SimonClick::Wrong) << "wrong at " << wrongAt;
        EXPECT_EQ(game.rules.Score(), 3);
        // Once wrong, no further click counts.
        EXPECT_EQ(game.rules.click(pattern[wrongAt]), SimonClick::Ignored);
        // Ending the game after the mistake must leave the score as it was.
        game.rules.endGame();
        EXPECT_EQ(game.rules.Score(), 3);
    }
}

TEST(SimonSaysRulesTest, AWrongFirstClickScoresNothing) {
    ScriptedGame game(2);
    game.turn(1);
    EXPECT_EQ(game.rules.click(2), SimonClick::Wrong);
    EXPECT_EQ(game.rules.Score(), 0);
}

TEST(SimonSaysRulesTest, ClicksCountOnlyWhileARepetitionIsAwaited) {
    SimonSaysRules rules;
    EXPECT_EQ(rules.click(1), SimonClick::Ignored);  // no game
    ScriptedGame game(2);
    EXPECT_EQ(game.rules.click(1), SimonClick::Ignored);  // before See Pattern
    // With two items a draw of 0.1 falls in the lower half and gives box 1, the box clicked
    // throughout this test.
    game.random.push(0.1);
    ASSERT_EQ(game.rules.nextTurn(game.random), SimonTurn::Play);
    EXPECT_EQ(game.rules.click(1), SimonClick::Ignored);  // while it plays
    game.rules.startRepetition();
    EXPECT_EQ(game.rules.click(1), SimonClick::Complete);
    EXPECT_EQ(game.rules.click(1), SimonClick::Ignored);  // between turns
    // Of the clicks made in this game just the one during the repetition was counted.
    EXPECT_EQ(game.rules.ClickCount(), 1);
}

TEST(SimonSaysRulesTest, The201stTurnEndsTheGameWith200AndDrawsNothing) {
    ScriptedGame game(9);
    for (int t = 1; t <= kSimonLongestPattern; ++t) {
        game.turn(t % 9 + 1);
        game.repeat();
    }
    EXPECT_EQ(game.rules.Score(), 200);
    // No draw is pushed for the extra turn, and the unchanged count shows that the limit is
    // checked before drawing.
    const std::size_t drawn = game.random.drawn();
    EXPECT_EQ(game.rules.nextTurn(game.random), SimonTurn::TooGood);
    EXPECT_EQ(game.random.drawn(), drawn);
    EXPECT_EQ(game.rules.Score(), 200);
    EXPECT_EQ(game.rules.phase(), SimonPhase::NoGame);
    EXPECT_EQ(game.rules.click(1), SimonClick::Ignored);
}

TEST(SimonSaysRulesTest, WithTwoItemsEveryEntryIsOneOrTwo) {
    SimonSaysRules rules;
    ClockRandom random(7);
    rules.newGame(2, random);
    // The values lie on both sides of the boundary between the boxes: 0.4999 * 2 is just under 1
    // and gives box 1, while 0.5 * 2 is 1 and gives box 2.
    ScriptedRandom edges({0.0, 0.4999, 0.5, 0.9999});
    for (int t = 0; t < 4; ++t) {
        rules.nextTurn(edges);
        rules.startRepetition();
        // Every turn is repeated in full, so the game is waiting for the next one when nextTurn is
        // called again.
        for (int k = 1; k <= rules.PatternLength(); ++k) rules.click(rules.Pattern(k));
    }
    EXPECT_EQ(rules.Pattern(1), 1);
    EXPECT_EQ(rules.Pattern(2), 1);
    EXPECT_EQ(rules.Pattern(3), 2);
    EXPECT_EQ(rules.Pattern(4), 2);
    // These turns lengthen the same pattern from 4 to 104 entries, which stays below the limit of
    // 200.
    for (int t = 0; t < 100; ++t) {
        rules.nextTurn(random);
        rules.startRepetition();
        for (int k = 1; k <= rules.PatternLength(); ++k) rules.click(rules.Pattern(k));
    }
    for (int k = 1; k <= rules.PatternLength(); ++k)
        ASSERT_TRUE(rules.Pattern(k) == 1 || rules.Pattern(k) == 2) << "entry " << k;
}

}  // namespace
}  // namespace zorbly
