#include "games/memory/concentration_rules.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zorbly {
namespace {

// Draws that leave the shared shuffle's permutation as it starts (every swap
// with itself: j = i needs Rnd x i to round down to i - 1), then the back.
std::vector<double> identityShuffle(int n) {
    std::vector<double> draws;
    for (int i = n; i >= 2; --i) draws.push_back((i - 0.5) / i);
    return draws;
}

ConcentrationRules dealt(int cards, int players, double colorDraw = 0.0, double hatchDraw = 0.0) {
    std::vector<double> draws = identityShuffle(cards);
    draws.push_back(colorDraw);
    draws.push_back(hatchDraw);
    ScriptedRandom random(draws);
    ConcentrationRules rules;
    rules.deal(cards, players, random);
    EXPECT_EQ(random.remaining(), 0u);
    return rules;
}

TEST(ConcentrationRulesTest, CardValuesDecodeToRankAndSuit) {
    struct Case {
        int value, rank, suit;
        const char* text;
    };
    for (const Case& c :
         {Case{1, 1, kSpade, "A"}, Case{2, 1, kDiamond, "A"}, Case{19, 10, kSpade, "10"},
          Case{22, 11, kDiamond, "J"}, Case{25, 13, kSpade, "K"}, Case{26, 13, kDiamond, "K"},
          Case{27, 1, kClub, "A"}, Case{28, 1, kHeart, "A"}, Case{46, 10, kHeart, "10"},
          Case{51, 13, kClub, "K"}, Case{52, 13, kHeart, "K"}}) {
        const CardFace face = decodeCard(c.value);
        EXPECT_EQ(face.rank, c.rank) << c.value;
        EXPECT_EQ(face.suit, c.suit) << c.value;
        EXPECT_EQ(rankText(face.rank), c.text) << c.value;
    }
}

TEST(ConcentrationRulesTest, TheDealDrawsTheShuffleThenTheBackColourThenTheHatch) {
    // Five cards' worth of shuffle for N = 6: i = 6..2, then colour, then hatch.
    ScriptedRandom random{0.0,           0.99, 0.0, 0.5, 0.0, /*colour*/ 0.41,
                          /*hatch*/ 0.99};
    ConcentrationRules rules;
    rules.deal(6, 2, random);
    EXPECT_EQ(random.remaining(), 0u);
    // i = 6 swaps with 1, 5 with itself, 4 with 1, 3 with 2, 2 with 1.
    const std::vector<int> expected{3, 4, 2, 6, 5, 1};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(rules.DealOrder(p), expected[p - 1]) << p;
    EXPECT_EQ(rules.backColor(), 10);  // Int(0.41 x 5) = 2: green
    EXPECT_EQ(rules.backHatch(), 7);
    for (int p = 7; p <= kConcMaxCards; ++p) EXPECT_TRUE(rules.Blocked(p)) << p;
    for (int p = 1; p <= 6; ++p) EXPECT_FALSE(rules.Blocked(p)) << p;
    EXPECT_EQ(rules.CardsLeft(), 6);
}

TEST(ConcentrationRulesTest, BackColourAndHatchCoverTheirRanges) {
    const int colours[] = {12, 9, 10, 13, 14};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(dealt(2, 1, (c + 0.5) / 5).backColor(), colours[c]) << c;
    for (int h = 0; h < 4; ++h) EXPECT_EQ(dealt(2, 1, 0, (h + 0.5) / 4).backHatch(), h + 4) << h;
}

TEST(ConcentrationRulesTest, TwoCardsAreTheTwoAcesAndOneMatchClearsTheTable) {
    ConcentrationRules rules = dealt(2, 1);
    std::vector<int> suits{rules.CardSuit(1), rules.CardSuit(2)};
    std::sort(suits.begin(), suits.end());
    EXPECT_EQ(suits, (std::vector<int>{kSpade, kDiamond}));
    EXPECT_EQ(rules.CardRank(1), 1);
    EXPECT_EQ(rules.pick(1), ConcentrationRules::Pick::First);
    EXPECT_EQ(rules.pick(2), ConcentrationRules::Pick::Match);
    EXPECT_EQ(rules.CardsLeft(), 0);
    EXPECT_EQ(rules.GuessCount(), 2);
}

TEST(ConcentrationRulesTest, TwentyEightCardsHoldAllFourAcesAndAnyTwoMatch) {
    ConcentrationRules rules = dealt(28, 1);  // unshuffled: position p holds value p
    EXPECT_EQ(rules.CardRank(27), 1);
    EXPECT_EQ(rules.CardSuit(28), kHeart);
    EXPECT_EQ(rules.pick(1), ConcentrationRules::Pick::First);
    EXPECT_EQ(rules.pick(28), ConcentrationRules::Pick::Match);  // spade and heart
    EXPECT_EQ(rules.pick(2), ConcentrationRules::Pick::First);
    EXPECT_EQ(rules.pick(27),
              ConcentrationRules::Pick::Match);  // diamond and club
}

TEST(ConcentrationRulesTest, PicksThatCannotBeMadeAreIgnoredAndNotCounted) {
    ConcentrationRules rules = dealt(4, 1);  // A A 2 2
    EXPECT_EQ(rules.pick(5),
              ConcentrationRules::Pick::Ignored);  // no card dealt there
    EXPECT_EQ(rules.pick(1), ConcentrationRules::Pick::First);
    EXPECT_EQ(rules.pick(1),
              ConcentrationRules::Pick::Ignored);  // the first card again
    EXPECT_EQ(rules.PickSlot(), 2);
    EXPECT_EQ(rules.pick(2), ConcentrationRules::Pick::Match);
    EXPECT_EQ(rules.pick(2), ConcentrationRules::Pick::Ignored);  // removed
    EXPECT_EQ(rules.pick(1), ConcentrationRules::Pick::Ignored);
    EXPECT_EQ(rules.GuessCount(), 2);
    EXPECT_EQ(rules.CardsLeft(), 2);
}

TEST(ConcentrationRulesTest, AMatchKeepsTheTurnAndAMissPassesIt) {
    ConcentrationRules rules = dealt(6, 2);  // A A 2 2 3 3
    EXPECT_EQ(rules.pick(1), ConcentrationRules::Pick::First);
    EXPECT_EQ(rules.pick(3), ConcentrationRules::Pick::Miss);
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    EXPECT_FALSE(rules.Blocked(1));  // face down again, free to pick
    EXPECT_FALSE(rules.Blocked(3));
    EXPECT_EQ(rules.TurnedCard(1), 1);
    EXPECT_EQ(rules.TurnedCard(2), 3);
    EXPECT_EQ(rules.PickSlot(), 1);

    EXPECT_EQ(rules.pick(3), ConcentrationRules::Pick::First);
    EXPECT_EQ(rules.pick(4), ConcentrationRules::Pick::Match);
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    EXPECT_EQ(rules.Matches(2), 1);
    EXPECT_EQ(rules.Matches(1), 0);
    EXPECT_EQ(rules.GuessCount(), 4);
}

TEST(ConcentrationRulesTest, OnePlayerKeepsTheTurnOnAMiss) {
    ConcentrationRules rules = dealt(4, 1);
    rules.pick(1);
    EXPECT_EQ(rules.pick(3), ConcentrationRules::Pick::Miss);
    EXPECT_EQ(rules.CurrentPlayer(), 1);
}

TEST(ConcentrationRulesTest, TheWinnerHasMoreMatchesOrItIsATie) {
    // Unshuffled, position p holds value p: A A 2 2 3 3 4 4.
    struct Case {
        int cards;
        std::vector<int> picks;
        int winner;
    };
    for (const Case& c : {
             Case{6, {1, 2, 3, 4, 5, 6}, 1},              // player 1 takes all three
             Case{6, {1, 3, 1, 2, 3, 4, 5, 6}, 2},        // a miss, then player 2 all
             Case{8, {1, 2, 3, 4, 5, 7, 5, 6, 7, 8}, 0},  // two matches each
         }) {
        ConcentrationRules rules = dealt(c.cards, 2);
        for (int p : c.picks) ASSERT_NE(rules.pick(p), ConcentrationRules::Pick::Ignored) << p;
        ASSERT_EQ(rules.CardsLeft(), 0);
        EXPECT_EQ(rules.winner(), c.winner);
    }
}

TEST(ConcentrationRulesTest, ThePressOnTheTableTurnsIntoAPosition) {
    // Cards 40 x 65 from (8, 8): the table spans x 8..527 and y 8..267.
    const ConcTable table{8, 8, 40, 65};
    struct Case {
        int x, y, position;
    };
    for (const Case& c : {Case{8, 8, 1}, Case{47, 72, 1}, Case{48, 8, 2}, Case{527, 8, 13},
                          Case{8, 73, 14}, Case{527, 267, 52}, Case{8, 267, 40}, Case{7, 8, 0},
                          Case{8, 7, 0}, Case{528, 8, 0},  // the pixel right of the last column
                          Case{528, 267, 0},               // ... of the last row
                          Case{8, 268, 0},                 // the line below the last row
                          Case{527, 268, 0}}) {
        EXPECT_EQ(table.positionAt(c.x, c.y), c.position) << c.x << "," << c.y;
    }
    EXPECT_EQ(table.cardLeft(14), 8);
    EXPECT_EQ(table.cardTop(14), 73);
    EXPECT_EQ(table.cardLeft(52), 488);
}

}  // namespace
}  // namespace zorbly
