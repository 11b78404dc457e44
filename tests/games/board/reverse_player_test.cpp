#include "games/board/reverse_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/games/board/reverse_picture.h"
#include "tests/support/scripted_random.h"

namespace zorbly {
namespace {

using testing::pickOf;
using testing::picture;
using testing::position;
using testing::scoreDraws;

constexpr double kByScore = 0.0;   // RandomMoveChance of "Difficult"
constexpr double kAtRandom = 1.0;  // of "Easiest"

ReverseSquare squareOf(const ComputerChoice& choice) {
    return {choice.row, choice.column};
}

struct OpeningCase {
    const char* name;
    std::vector<ReverseSquare> keepEarlier;
    double tieDraw;
    ReverseSquare expected;
};

TEST(ReversePlayerTest, OpeningTiesFavourLaterSquaresSevenTimesInTen) {
    // The four flanking squares score 1 each, in scan order row 3 column 5,
    // row 4 column 6, row 5 column 3, row 6 column 4. Each later one replaces
    // the best so far when its draw is 0.3 or more (chance 0.7): row 6
    // column 4 with 0.7, row 5 column 3 with 0.3 x 0.7 = 0.21, row 4 column 6
    // with 0.3 x 0.3 x 0.7 = 0.063 and row 3 column 5 with 0.3^3 = 0.027.
    const std::vector<OpeningCase> cases{
        {"last tie replaces", {}, 0.1, {6, 4}},
        {"a draw of exactly 0.3 still replaces", {{6, 4}}, 0.3, {6, 4}},
        {"row 6 keeps", {{6, 4}}, 0.2999, {5, 3}},
        {"rows 5 and 6 keep", {{5, 3}, {6, 4}}, 0.1, {4, 6}},
        {"all three later ties keep", {{4, 6}, {5, 3}, {6, 4}}, 0.1, {3, 5}},
    };
    ReverseRules rules;
    rules.newGame();
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random(scoreDraws(rules, c.keepEarlier, c.tieDraw));
        const ComputerChoice choice = ChooseComputerMove(rules, kByScore, random);
        EXPECT_EQ(choice.result, kMoveGoesOn);
        EXPECT_EQ(squareOf(choice), c.expected);
        EXPECT_EQ(random.remaining(), 0u) << "one draw per empty square";
    }
}

TEST(ReversePlayerTest, ACornerTurningThreeBeatsAnInnerSquareTurningFive) {
    // Row 1 column 1 turns 3 (doubled to 6); row 5 column 4 turns 5 in four
    // directions and comes later in the scan.
    const ReverseRules rules = position({
        ".RRRB...",
        "...B....",
        "...R....",
        "...R....",
        ".BR.RB..",
        "...R....",
        "...B....",
        "........",
    });
    ScriptedRandom random(scoreDraws(rules, {}));
    const ComputerChoice choice = ChooseComputerMove(rules, kByScore, random);
    EXPECT_EQ(choice.result, kMoveGoesOn);
    EXPECT_EQ(squareOf(choice), (ReverseSquare{1, 1}));
}

struct ZeroCase {
    const char* name;
    testing::BoardPicture board;
    int result;
    ReverseSquare square;
};

TEST(ReversePlayerTest, PassesWhenEveryLegalSquareScoresZero) {
    // In each board the only square that turns anything turns one red disc;
    // the others are legal only beside a blue disc and score 0.
    const std::vector<ZeroCase> cases{
        {"X-square halves 1 to 0",
         {"........", "........", "..R.....", "...B....", "........", "........", "........",
          "........"},
         kMoveRejected,
         {}},
        {"edge square next to a corner: 2, then 1, then 0",
         {"........", ".RB.....", "........", "........", "........", "........", "........",
          "........"},
         kMoveRejected,
         {}},
        {"the same turn one square further in counts 1",
         {"........", "........", "........", "...R....", "....B...", "........", "........",
          "........"},
         kMoveGoesOn,
         {3, 3}},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ReverseRules rules = position(c.board);
        ScriptedRandom random(scoreDraws(rules, {}));
        const ComputerChoice choice = ChooseComputerMove(rules, kByScore, random);
        EXPECT_EQ(choice.result, c.result);
        if (c.result == kMoveGoesOn) {
            EXPECT_EQ(squareOf(choice), c.square);
        }
    }
}

TEST(ReversePlayerTest, WeightingDoublesEdgesAndHalvesTheSecondRingToEven) {
    struct Case {
        int row, column, raw, score;
    };
    const std::vector<Case> cases{
        {1, 1, 3, 6},  // corner
        {1, 4, 3, 6},  // edge
        {4, 8, 1, 2},  // edge
        {4, 5, 5, 5},  // inner
        {2, 2, 1, 0},  // X-square: 0.5 to 0
        {2, 5, 3, 2},  // second ring: 1.5 to 2
        {7, 7, 5, 2},  // second ring: 2.5 to 2
        {2, 3, 7, 4},  // second ring: 3.5 to 4
        {1, 2, 3, 2},  // next to a corner: 6, 3, then 1.5 to 2
        {7, 1, 5, 2},  // next to a corner: 10, 5, then 2.5 to 2
        {8, 7, 1, 0},  // next to a corner: 2, 1, then 0.5 to 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weightedScore(c.row, c.column, c.raw), c.score)
            << "row " << c.row << " column " << c.column << " turning " << c.raw;
    }
}

TEST(ReversePlayerTest, RandomPlayTakesAnyLooselyLegalSquare) {
    // The first pick, row 1 column 1, closes nothing and is drawn again; row 3
    // column 3 only touches a blue disc and turns nothing, yet is played.
    ReverseRules rules;
    rules.newGame();
    const std::string before = picture(rules);
    ScriptedRandom random{0.0, pickOf(rules, {1, 1}), pickOf(rules, {3, 3})};
    const ComputerChoice choice = ChooseComputerMove(rules, kAtRandom, random);
    EXPECT_EQ(choice.result, kMoveGoesOn);
    EXPECT_EQ(squareOf(choice), (ReverseSquare{3, 3}));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(picture(rules), before);
}

TEST(ReversePlayerTest, TheFirstDrawChoosesBetweenRandomPlayAndScore) {
    ReverseRules rules;
    rules.newGame();
    const double simple = randomMoveChanceFor(2);
    {
        ScriptedRandom random{0.4999, pickOf(rules, {3, 3})};
        EXPECT_EQ(squareOf(ChooseComputerMove(rules, simple, random)), (ReverseSquare{3, 3}));
    }
    {
        std::vector<double> draws = scoreDraws(rules, {});
        draws.front() = 0.5;
        ScriptedRandom random(draws);
        EXPECT_EQ(squareOf(ChooseComputerMove(rules, simple, random)), (ReverseSquare{6, 4}));
    }
}

TEST(ReversePlayerTest, RandomPlayPassesAfterOneHundredAndFiftyFailedPicks) {
    ReverseRules rules;
    rules.newGame();
    const double corner = pickOf(rules, {1, 1});
    const double legal = pickOf(rules, {3, 5});
    struct Case {
        int failedPicks;
        int result;
    };
    for (const Case c :
         {Case{kRandomPickLimit - 1, kMoveGoesOn}, Case{kRandomPickLimit, kMoveRejected}}) {
        SCOPED_TRACE(c.failedPicks);
        // The pick after the failures would be legal; past the limit it is
        // drawn but not tested.
        std::vector<double> draws{0.0};
        draws.insert(draws.end(), static_cast<std::size_t>(c.failedPicks), corner);
        draws.push_back(legal);
        ScriptedRandom random(draws);
        const ComputerChoice choice = ChooseComputerMove(rules, kAtRandom, random);
        EXPECT_EQ(choice.result, c.result);
        EXPECT_EQ(random.remaining(), 0u);
    }
}

}  // namespace
}  // namespace zorbly
