#include "games/board/awari_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/clock_random.h"
#include "tests/support/scripted_random.h"

namespace zorbly {
namespace {

// The seeds of pits 1..12 in sowing order: the computer's column top down,
// then the child's column bottom up.
using Pits = std::array<int, kAwariPits>;

AwariRules position(const Pits& pits) {
    AwariRules rules;
    for (int pit = 1; pit <= kAwariPits; ++pit) {
        rules.setPit(pit, pits[static_cast<std::size_t>(pit - 1)]);
    }
    return rules;
}

Pits pitsOf(const AwariRules& rules) {
    Pits pits{};
    for (int pit = 1; pit <= kAwariPits; ++pit) {
        pits[static_cast<std::size_t>(pit - 1)] = rules.Pits(pit);
    }
    return pits;
}

std::vector<int> sownPits(const SowOutcome& outcome) {
    std::vector<int> pits;
    for (const SownSeed& seed : outcome.seeds) pits.push_back(seed.pit);
    return pits;
}

struct SowCase {
    const char* name;
    Pits before;
    int pit;
    int mover;
    Pits after;
    int captured;
    std::vector<int> sown;
};

TEST(AwariRulesTest, SowingAndCapture) {
    const SowCase cases[] = {
        {"computer's pit into the child's column, opposite full",
         {0, 0, 0, 3, 0, 1, 1, 1, 1, 0, 0, 0},
         4,
         2,
         {0, 0, 0, 0, 1, 2, 2, 1, 1, 0, 0, 0},
         0,
         {5, 6, 7}},
        {"child's pit wraps past 12 and captures opposite the emptied origin",
         {1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0},
         11,
         1,
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         5,
         {12, 1, 2}},
        {"computer's pit wraps past 12 round to its own side",
         {0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0},
         4,
         2,
         {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
         0,
         {5, 6, 7, 8, 9, 10, 11, 12, 1, 2}},
        {"twelve seeds refill the origin with the last one",
         {0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         3,
         2,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         0,
         {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3}},
        {"thirteen seeds pass the refilled origin",
         {0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         3,
         2,
         {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1},
         0,
         {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4}},
        {"capture on the mover's own side",
         {1, 0, 0, 0, 0, 0, 2, 0, 3, 0, 0, 0},
         7,
         1,
         {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         4,
         {8, 9}},
        {"the computer captures on the child's side",
         {0, 0, 0, 0, 0, 2, 1, 5, 0, 0, 0, 1},
         6,
         2,
         {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1},
         6,
         {7, 8}},
        {"a single seed in an empty pit opposite an empty pit",
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 5},
         9,
         1,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
         1,
         {10}},
        {"one seed across to the pit facing the emptied origin",
         {0, 0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0},
         6,
         2,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         5,
         {7}},
        {"a last seed opposite seeds captures nothing",
         {0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0},
         9,
         1,
         {0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         0,
         {10}},
    };
    for (const SowCase& c : cases) {
        SCOPED_TRACE(c.name);
        AwariRules rules = position(c.before);
        rules.setCaptured(1, 2);
        rules.setCaptured(2, 3);
        const int total = rules.totalSeeds();
        const SowOutcome outcome = rules.SowPit(c.pit, c.mover);
        EXPECT_EQ(pitsOf(rules), c.after);
        EXPECT_EQ(outcome.origin, c.pit);
        EXPECT_EQ(sownPits(outcome), c.sown);
        EXPECT_EQ(outcome.captured, c.captured);
        EXPECT_EQ(rules.Captured(c.mover), (c.mover == 1 ? 2 : 3) + c.captured);
        EXPECT_EQ(rules.Captured(3 - c.mover), c.mover == 1 ? 3 : 2);
        EXPECT_EQ(rules.totalSeeds(), total);
    }
}

TEST(AwariRulesTest, EachSeedCarriesItsPitsCountAfterIt) {
    // The window draws seed number count in the pit, so a pit passed twice
    // must show its second seed as the second.
    AwariRules rules = position({0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 2, 0});
    const SowOutcome outcome = rules.SowPit(3, 2);
    ASSERT_EQ(outcome.seeds.size(), 13u);
    EXPECT_EQ(outcome.seeds.front(), (SownSeed{4, 1}));
    EXPECT_EQ(outcome.seeds[7], (SownSeed{11, 3}));
    EXPECT_EQ(outcome.seeds[11], (SownSeed{3, 1}));
    EXPECT_EQ(outcome.seeds.back(), (SownSeed{4, 2}));
}

TEST(AwariRulesTest, OnlyTheMoversOwnPitsWithSeedsMayBePlayed) {
    const AwariRules rules = position({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    for (int pit = 1; pit <= kAwariPits; ++pit) {
        SCOPED_TRACE(pit);
        const bool seeds = pit != 1 && pit != 12;
        EXPECT_EQ(rules.mayPlay(pit, 1), seeds && pit >= 7);
        EXPECT_EQ(rules.mayPlay(pit, 2), seeds && pit <= 6);
    }
}

TEST(AwariRulesTest, TheGameEndsWhenThePlayerToMoveNextHasNoSeeds) {
    struct Case {
        const char* name;
        Pits pits;
        int mover;
        bool over;
    };
    const Case cases[] = {
        {"child moved, computer's side empty", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 4}, 1, true},
        {"child moved, own side empty", {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, false},
        {"computer moved, child's side empty", {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 2, true},
        {"computer moved, own side empty", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 2, false},
        {"both sides hold seeds", {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 2, false},
        {"the board is empty", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(position(c.pits).CheckGameOver(c.mover), c.over);
    }
}

TEST(AwariRulesTest, TheLeaderHasTheMoreCaptures) {
    AwariRules rules = position({0, 0, 0, 0, 0, 9, 9, 0, 0, 0, 0, 0});
    EXPECT_EQ(rules.leader(), 0);
    rules.setCaptured(2, 1);
    EXPECT_EQ(rules.leader(), 2);
    rules.setCaptured(1, 2);
    EXPECT_EQ(rules.leader(), 1);
}

struct ChoiceCase {
    const char* name;
    Pits pits;
    double chance;
    std::vector<double> draws;
    int pit;
};

TEST(AwariRulesTest, TheComputersChoice) {
    const ChoiceCase cases[] = {
        // Pit 3 (one seed into 4, facing the empty 9) takes 1; pit 5 (three
        // seeds, the last into 8, facing the emptied 5) takes 5 + 1.
        {"the largest capture", {0, 0, 1, 0, 3, 0, 3, 5, 0, 5, 5, 5}, 0, {0.5}, 5},
        // Pits 2, 3 and 5 each take 3 + 1 (into 3 facing the empty 10, into
        // 6 facing the empty 7); pit 6 takes only its seed into 9.
        {"a tie goes to the lower pit", {0, 1, 3, 0, 1, 3, 0, 5, 0, 0, 5, 5}, 0, {0.5}, 2},
        // Pits 1 to 4 each take 1 + 1, pit 6 takes 2 + 1 into 7.
        {"a later pit wins with more", {1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0}, 0, {0.5}, 6},
        // Nothing captures: random picks until one holds seeds (pit 1 is
        // empty, pit 4 is not).
        {"nothing captures", {0, 0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1}, 0, {0.5, 0.0, 0.5}, 4},
        {"Easiest, random beside a capture",
         {0, 0, 1, 0, 3, 0, 3, 5, 0, 5, 5, 5},
         1.0,
         {0.99, 0.0, 0.4},
         3},
        {"Hard, a draw below the chance",
         {0, 0, 1, 0, 3, 0, 3, 5, 0, 5, 5, 5},
         0.25,
         {0.24, 0.4},
         3},
        {"Hard, a draw at the chance", {0, 0, 1, 0, 3, 0, 3, 5, 0, 5, 5, 5}, 0.25, {0.25}, 5},
        {"Simple, random play", {0, 0, 1, 0, 3, 0, 3, 5, 0, 5, 5, 5}, 0.5, {0.1, 0.34}, 3},
        // Twenty-three seeds from pit 1 go twice round and end in 12, facing
        // pit 1, which the first round refilled: no capture there, so the
        // single seed of pit 6 (into 7, facing the emptied 6) wins.
        {"the look-ahead refills the origin", {23, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0, {0.5}, 6},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AwariRules rules = position(c.pits);
        ScriptedRandom random(c.draws);
        EXPECT_EQ(ChooseComputerPit(rules, c.chance, random), c.pit);
        EXPECT_EQ(random.remaining(), 0u);
        // Looking ahead leaves the board alone.
        EXPECT_EQ(pitsOf(rules), c.pits);
    }
}

TEST(AwariRulesTest, StartCountsFollowTheirDraw) {
    const int counts[] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 5};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(AwariRules::startCount(r), counts[r - 1]) << r;
}

TEST(AwariRulesTest, TheStartDrawsGiveAKnownPosition) {
    AwariRules rules = position({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9});
    rules.setCaptured(1, 4);
    rules.setCaptured(2, 6);
    // The colour first, then one count for pits 1 and 7, 2 and 8, and so on.
    ScriptedRandom random{0.7, 0.0, 0.15, 0.35, 0.65, 0.95, 0.25};
    EXPECT_EQ(rules.newGame(random), 13);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(pitsOf(rules), (Pits{1, 2, 3, 4, 5, 2, 1, 2, 3, 4, 5, 2}));
    EXPECT_EQ(rules.Captured(1), 0);
    EXPECT_EQ(rules.Captured(2), 0);
    EXPECT_EQ(rules.totalSeeds(), 34);

    ScriptedRandom extremes{0.0, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99};
    EXPECT_EQ(rules.newGame(extremes), 9);
    Pits fives;
    fives.fill(5);
    EXPECT_EQ(pitsOf(rules), fives);
}

TEST(AwariRulesTest, SeedSlots) {
    struct Case {
        int slot;
        bool small;
        SeedSlot at;
    };
    // The design's seed picture: 1215 by 495 twips, so steps of 243 and 248.
    const Case cases[] = {
        {1, false, {122, 124, 112}}, {2, false, {364, 124, 112}},   {5, false, {1094, 124, 112}},
        {6, false, {122, 372, 112}}, {10, false, {1094, 372, 112}}, {1, true, {122, 82, 67}},
        {6, true, {122, 246, 67}},   {11, true, {122, 410, 67}},    {13, true, {608, 410, 67}},
        {15, true, {1094, 410, 67}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seedSlot(c.slot, c.small, 243, 248), c.at) << c.slot << " small " << c.small;
    }
}

// Plays whole games through the calls the window makes, for both sides: the
// child's side picks any pit it may play, the computer's side plays at a
// difficulty drawn for the game. Every move keeps every seed.
TEST(AwariRulesTest, SeedsAreConservedOverAThousandRandomGames) {
    ClockRandom random(20261221);
    int longest = 0;
    for (int game = 0; game < 1000; ++game) {
        SCOPED_TRACE(game);
        AwariRules rules;
        rules.newGame(random);
        const int total = rules.totalSeeds();
        const double chance = Int(random.Rnd() * 5) * 0.25;
        int player = Int(random.Rnd() * 2) + 1;
        int moves = 0;
        for (bool over = false; !over; ++moves) {
            ASSERT_LT(moves, 100000) << "a game that never ends";
            int pit = 0;
            if (player == 2) {
                pit = ChooseComputerPit(rules, chance, random);
            } else {
                do pit = Int(random.Rnd() * kAwariPitsPerSide) + 7;
                while (!rules.mayPlay(pit, 1));
            }
            ASSERT_TRUE(rules.mayPlay(pit, player)) << pit;
            rules.SowPit(pit, player);
            int seeds = rules.Captured(1) + rules.Captured(2);
            for (int k = 1; k <= kAwariPits; ++k) seeds += rules.Pits(k);
            ASSERT_EQ(seeds, total);
            over = rules.CheckGameOver(player);
            player = 3 - player;
        }
        longest = std::max(longest, moves);
    }
    RecordProperty("longest_game", longest);
}

TEST(AwariRulesTest, PlayHandsTheTurnOnUntilASideIsEmpty) {
    AwariRules rules = position({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(rules.CurrentPlayer(), 1);
    EXPECT_EQ(sownPits(rules.play(7)), std::vector<int>{8});
    EXPECT_FALSE(rules.GameOver());
    EXPECT_EQ(rules.CurrentPlayer(), 2);
    EXPECT_EQ(sownPits(rules.play(1)), std::vector<int>{2});
    EXPECT_EQ(rules.CurrentPlayer(), 1);

    // The child's seed lands in pit 1 facing the emptied pit 12 and takes
    // player 2's last seeds: the game is over and the turn stays.
    AwariRules ending = position({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(ending.play(12).captured, 2);
    EXPECT_TRUE(ending.GameOver());
    EXPECT_EQ(ending.CurrentPlayer(), 1);
}

}  // namespace
}  // namespace zorbly
