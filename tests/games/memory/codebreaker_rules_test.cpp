/*
 * Checks the codebreaking game without a window: scoring a guess, turning letters into colours,
 * drawing the secret code and moving through the rows. Random draws are scripted, so the code that
 * newGame() makes is known beforehand. gameWithCode() uses this to start a game with a chosen
 * code, and the later tests then place pegs one by one until the game goes on, is won or is lost.
 */
#include "games/memory/codebreaker_rules.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbly {
namespace {

// Works for the characters 0 to 9 only, one peg for each.
std::vector<int> digits(const std::string& text) {
    std::vector<int> out;
    for (char c : text) out.push_back(c - '0');
    return out;
}

TEST(CodebreakerRulesTest, ScoringCountsEachPegOnce) {
    struct Case {
        const char* code;
        const char* guess;
        int exact, colourOnly;
    };
    // For 1122 against 1213 the first peg is exact. That leaves 1, 2, 2 in the code and 2, 1, 3 in
    // the guess, which share a 1 and a 2: two more for colour only. For 1123 against 1111 both 1s
    // are used up by exact hits, so the other two guessed 1s score nothing.
    for (const Case& c :
         {Case{"1122", "1213", 1, 2}, Case{"1122", "2211", 0, 4}, Case{"33333", "33111", 2, 0},
          Case{"1234", "5678", 0, 0}, Case{"1234", "1234", 4, 0}, Case{"1234", "4321", 0, 4},
          Case{"1123", "1111", 2, 0}, Case{"1213", "3111", 1, 2}, Case{"12", "21", 0, 2},
          Case{"54321", "12345", 1, 4}}) {
        const CodeScore score = scoreGuess(digits(c.code), digits(c.guess));
        EXPECT_EQ(score.exact, c.exact) << c.code << " / " << c.guess;
        EXPECT_EQ(score.colourOnly, c.colourOnly) << c.code << " / " << c.guess;
    }
}

TEST(CodebreakerRulesTest, ColourLettersInEitherCase) {
    const std::string letters = "RYBGWPAQ";
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(colourOfKey(letters[i]), i + 1);
        // In ASCII a small letter is 32 above its capital.
        EXPECT_EQ(colourOfKey(static_cast<char>(letters[i] + 32)), i + 1);
    }
    // 0 means that the key stands for no colour. The plus prints the character as a number, so
    // that a failure with '\0' or '\r' can be read.
    for (char other : {'X', 'z', '1', ' ', '\0', '\r'}) EXPECT_EQ(colourOfKey(other), 0) << +other;
}

TEST(CodebreakerRulesTest, WithoutRepeatsTheCodeIsTheStartOfAShuffleOfAllColours) {
    // A shuffle of 6 whose every swap is with the first place: 2 3 4 5 6 1.
    ScriptedRandom random{0.0, 0.0, 0.0, 0.0, 0.0};
    CodebreakerRules rules;
    rules.newGame(4, 6, false, random);
    // Six colours take five swaps and so five draws, even though only four places are needed.
    // Swapping places 6, 5, 4, 3 and 2 in turn with place 1 gives the order above.
    EXPECT_EQ(random.remaining(), 0u);
    std::vector<int> code;
    for (int p = 1; p <= 4; ++p) code.push_back(rules.Code(p));
    EXPECT_EQ(code, (std::vector<int>{2, 3, 4, 5}));
}

TEST(CodebreakerRulesTest, WithRepeatsEachPegIsDrawnOnItsOwn) {
    ScriptedRandom random{0.3, 0.3, 0.3, 0.3, 0.99};
    CodebreakerRules rules;
    rules.newGame(5, 8, true, random);
    EXPECT_EQ(random.remaining(), 0u);
    std::vector<int> code;
    for (int p = 1; p <= 5; ++p) code.push_back(rules.Code(p));
    // One draw for each peg over eight colours: Int(0.3 x 8) + 1 = 3 and Int(0.99 x 8) + 1 = 8.
    EXPECT_EQ(code, (std::vector<int>{3, 3, 3, 3, 8}));
}

TEST(CodebreakerRulesTest, TwoPositionsFromTwoColoursWithoutRepeats) {
    for (double draw : {0.0, 0.49, 0.5, 0.99}) {
        ScriptedRandom random{draw};
        CodebreakerRules rules;
        rules.newGame(2, 2, false, random);
        const std::vector<int> code{rules.Code(1), rules.Code(2)};
        // Either order will do; what must not appear is the same colour twice.
        EXPECT_TRUE(code == (std::vector<int>{1, 2}) || code == (std::vector<int>{2, 1})) << draw;
    }
}

TEST(CodebreakerRulesTest, FewerColoursThanPlacesRepeatColoursEvenWhenRepeatsAreOff) {
    // Only a hand-edited settings file asks for this; the code must still be
    // one that can be guessed.
    ScriptedRandom random{0.0, 0.9, 0.0, 0.9, 0.0};
    CodebreakerRules rules;
    rules.newGame(5, 2, false, random);
    EXPECT_EQ(random.remaining(), 0u);
    // Five draws are used, one for each peg as with repeats on: 0.0 gives Int(0) + 1 = 1 and 0.9
    // gives Int(1.8) + 1 = 2.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(rules.Code(p), p % 2 == 1 ? 1 : 2) << p;
}

CodebreakerRules gameWithCode(const char* code) {
    // Repeats on, so each draw picks one peg: Rnd = (c - 0.5) / 8.
    ScriptedRandom random;
    // Accepts the digits 1 to 8. For 1 the draw is 0.5 / 8 = 0.0625, in the middle of the range
    // that gives 1, so rounding cannot tip it into the next colour.
    for (const char* c = code; *c; ++c) random.push((*c - '0' - 0.5) / 8);
    CodebreakerRules rules;
    rules.newGame(static_cast<int>(std::string(code).size()), 8, true, random);
    return rules;
}

TEST(CodebreakerRulesTest, AFullRowIsScoredAndTheNextRowOpens) {
    CodebreakerRules rules = gameWithCode("1122");
    for (int c : {1, 2, 1}) EXPECT_EQ(rules.placePeg(c).outcome, CodebreakerRules::Peg::Placed);
    EXPECT_EQ(rules.CurrentPos(), 4);
    const auto result = rules.placePeg(3);
    EXPECT_EQ(result.outcome, CodebreakerRules::Peg::Scored);
    EXPECT_EQ(result.row, 1);
    EXPECT_EQ(result.position, 4);
    EXPECT_EQ(result.score.exact, 1);
    EXPECT_EQ(result.score.colourOnly, 2);
    // Places 6 and 7 of a board row hold the exact and the colour-only count, even when the code
    // has just four pegs.
    EXPECT_EQ(rules.Board(1, 6), 1);
    EXPECT_EQ(rules.Board(1, 7), 2);
    EXPECT_EQ(rules.CurrentRow(), 2);
    EXPECT_EQ(rules.CurrentPos(), 1);

    for (int c : {1, 1, 2}) rules.placePeg(c);
    const auto win = rules.placePeg(2);
    EXPECT_EQ(win.outcome, CodebreakerRules::Peg::Won);
    EXPECT_EQ(win.row, 2);
    EXPECT_TRUE(rules.Won());
    EXPECT_TRUE(rules.over());
}

TEST(CodebreakerRulesTest, EraseEmptiesTheRowAndStartsItAgain) {
    CodebreakerRules rules = gameWithCode("123");
    rules.placePeg(4);
    rules.placePeg(5);
    rules.erase();
    EXPECT_EQ(rules.CurrentPos(), 1);
    EXPECT_EQ(rules.Board(1, 1), 0);
    EXPECT_EQ(rules.Board(1, 2), 0);
    // The next peg goes to position 1 again, so erasing resets the place as well as the colours.
    EXPECT_EQ(rules.placePeg(6).position, 1);
}

TEST(CodebreakerRulesTest, TheTwentiethWrongGuessEndsTheGameWithoutAWin) {
    CodebreakerRules rules = gameWithCode("12");
    // Stops one short of kCodeRows, which leaves the last row free for the guess that ends the
    // game.
    for (int row = 1; row < kCodeRows; ++row) {
        rules.placePeg(3);
        EXPECT_EQ(rules.placePeg(3).outcome, CodebreakerRules::Peg::Scored) << row;
    }
    // 2 1 has both colours of the code 1 2 in the wrong places, so even a full set of colour hits
    // is still a loss.
    rules.placePeg(2);
    const auto last = rules.placePeg(1);
    EXPECT_EQ(last.outcome, CodebreakerRules::Peg::Lost);
    EXPECT_EQ(last.row, kCodeRows);
    EXPECT_EQ(last.score.colourOnly, 2);
    EXPECT_FALSE(rules.Won());
    EXPECT_TRUE(rules.over());
    // After the last row the current row points one past the board, so code that uses it must
    // check for the end of the game first.
    EXPECT_EQ(rules.CurrentRow(), kCodeRows + 1);
    rules.erase();  // nothing left to erase: the board stays as played
    EXPECT_EQ(rules.Board(kCodeRows, 1), 2);
}

}  // namespace
}  // namespace zorbly
