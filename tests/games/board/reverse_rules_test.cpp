/*
 * Checks the rules of a disc-turning board game without a window: which squares a colour may take,
 * which discs turn, when the game ends and who moves next. A board is set by newGame() or drawn as
 * text with position(), then changed and read back with picture(), Board() and the counts.
 * PlaceDisc() is told the colour, while play() moves for the current player. Squares count from 1;
 * Board(), setSquare() and ReverseSquare take row before column, but PlaceDisc() and play() take
 * column before row.
 */
#include "games/board/reverse_rules.h"

#include <gtest/gtest.h>

#include "tests/games/board/reverse_picture.h"

namespace zorbly {
namespace {

using testing::picture;
using testing::position;

TEST(ReverseRulesTest, NewGameSetsTheFourStartingDiscs) {
    ReverseRules rules;
    // A disc left in the corner beforehand shows that newGame() clears the board: the picture
    // below has row 1 column 1 empty again.
    rules.setSquare(1, 1, kReverseRed);
    rules.newGame();
    EXPECT_EQ(picture(rules), picture({
                                  "........",
                                  "........",
                                  "........",
                                  "...BR...",
                                  "...RB...",
                                  "........",
                                  "........",
                                  "........",
                              }));
    EXPECT_EQ(rules.DiscCount(kReverseRed), 2);
    EXPECT_EQ(rules.DiscCount(kReverseBlue), 2);
    // Rows and columns 0 and 9 frame the 64 squares, so a line that runs off the board reads a
    // value that is neither empty nor a disc.
    EXPECT_EQ(rules.Board(0, 4), kReverseBorder);
    EXPECT_EQ(rules.Board(9, 9), kReverseBorder);
}

TEST(ReverseRulesTest, AMoveTurnsEveryClosingDirection) {
    // Red at row 4 column 4 closes three lines (up, right and down-left); the
    // blue line to its left runs into the border and stays blue.
    ReverseRules rules = position({
        "...R....",
        "...B....",
        "...B....",
        "BBB.BBR.",
        "..B.....",
        ".R......",
        "........",
        "........",
    });
    const PlaceOutcome outcome = rules.PlaceDisc(kReverseRed, 4, 4);
    EXPECT_EQ(outcome.MoveResult, kMoveGoesOn);
    EXPECT_EQ(picture(rules), picture({
                                  "...R....",
                                  "...R....",
                                  "...R....",
                                  "BBBRRRR.",
                                  "..R.....",
                                  ".R......",
                                  "........",
                                  "........",
                              }));
    // Five turned plus the new disc.
    EXPECT_EQ(rules.DiscCount(kReverseRed), 3 + 5 + 1);
    EXPECT_EQ(rules.DiscCount(kReverseBlue), 8 - 5);
    // Each line is turned from its far end back to the new disc.
    const std::vector<ReverseSquare> painted{{2, 4}, {3, 4}, {4, 4}, {4, 6},
                                             {4, 5}, {4, 4}, {5, 3}, {4, 4}};
    // The new disc ends each of the three lines, so {4, 4} appears three times and the list has 5
    // + 3 = 8 entries, although the count rises by only one for it.
    EXPECT_EQ(outcome.painted, painted);
}

TEST(ReverseRulesTest, ASquareNextToOnesOwnDiscIsLegalAndTurnsNothing) {
    ReverseRules rules;
    rules.newGame();
    // Diagonal to red at row 5 column 4, and beside red at row 4 column 5.
    for (const ReverseSquare square : {ReverseSquare{6, 3}, ReverseSquare{4, 6}}) {
        ReverseRules copy = rules;
        // The line towards red meets it at the first step, which counts as closed with no disc in
        // between. Working on a copy lets the second square start from the same board.
        const PlaceOutcome outcome = copy.PlaceDisc(kReverseRed, square.column, square.row);
        EXPECT_EQ(outcome.MoveResult, kMoveGoesOn);
        EXPECT_EQ(copy.DiscCount(kReverseRed), 3);
        EXPECT_EQ(copy.DiscCount(kReverseBlue), 2);
        EXPECT_EQ(copy.Board(square.row, square.column), kReverseRed);
    }
}

TEST(ReverseRulesTest, ASquareThatClosesNothingChangesNothing) {
    // Row 1 column 1: its lines run into the border or into empty squares.
    ReverseRules rules = position({
        ".BBBBBBB",
        "B.......",
        "B.B.....",
        "B..R....",
        "B.......",
        "B.......",
        "B.......",
        "B.......",
    });
    const std::string before = picture(rules);
    // The diagonal from row 1 column 1 stops at the empty row 2 column 2, although blue and red
    // lie further along it. Row 6 column 6 has eight empty neighbours.
    for (const ReverseSquare square : {ReverseSquare{1, 1}, ReverseSquare{6, 6}}) {
        const PlaceOutcome outcome = rules.PlaceDisc(kReverseRed, square.column, square.row);
        EXPECT_EQ(outcome.MoveResult, kMoveRejected);
        EXPECT_TRUE(outcome.painted.empty());
    }
    EXPECT_EQ(picture(rules), before);
    EXPECT_EQ(rules.DiscCount(kReverseRed), 1);
    EXPECT_EQ(rules.DiscCount(kReverseBlue), 15);
}

TEST(ReverseRulesTest, AnOccupiedSquareIsRejected) {
    ReverseRules rules;
    rules.newGame();
    // Red stands beside this square, at row 4 column 5, so the move would be legal if the square
    // were empty; blue's disc alone causes the rejection.
    EXPECT_EQ(rules.PlaceDisc(kReverseRed, 4, 4).MoveResult, kMoveRejected);
    EXPECT_EQ(rules.Board(4, 4), kReverseBlue);
}

TEST(ReverseRulesTest, TheSixtyFourthDiscEndsTheGame) {
    ReverseRules rules = position({
        "RRRRRRRR",
        "RRRRRRRR",
        "BBBBBBBB",
        "BBBBBBBB",
        "RRRRRRRR",
        "RRRRRRRR",
        "BBBBBBBB",
        "BBBBBBB.",
    });
    // Blue's own discs touch the corner, so the move is legal and turns nothing: 31 + 1 blue
    // against 32 red. leader() gives 0 for equal counts.
    const PlaceOutcome outcome = rules.PlaceDisc(kReverseBlue, 8, 8);
    EXPECT_EQ(outcome.MoveResult, kMoveEndsGame);
    EXPECT_TRUE(rules.gameOver());
    EXPECT_EQ(rules.DiscCount(kReverseBlue), 32);
    EXPECT_EQ(rules.DiscCount(kReverseRed), 32);
    EXPECT_EQ(rules.leader(), 0);
}

TEST(ReverseRulesTest, TurningTheLastDiscOfAColourEndsTheGame) {
    ReverseRules rules = position({
        "........",
        "........",
        "..B.....",
        "...R....",
        "....R...",
        "........",
        "........",
        "........",
    });
    EXPECT_FALSE(rules.gameOver());
    // The line up and to the left crosses two red discs and closes on blue at row 3 column 3: 1 +
    // 2 + 1 = 4 blue. Sixty squares are still empty, so it is the vanished colour that ends the
    // game.
    EXPECT_EQ(rules.PlaceDisc(kReverseBlue, 6, 6).MoveResult, kMoveEndsGame);
    EXPECT_EQ(rules.DiscCount(kReverseRed), 0);
    EXPECT_EQ(rules.DiscCount(kReverseBlue), 4);
    EXPECT_EQ(rules.leader(), kReverseBlue);
}

TEST(ReverseRulesTest, SetSquareKeepsTheCountsInStep) {
    ReverseRules rules;
    rules.newGame();
    // Writing over blue changes both counts, to 3 red and 1 blue; emptying the other blue square
    // then leaves 0 blue and 60 + 1 empty squares.
    rules.setSquare(4, 4, kReverseRed);
    rules.setSquare(5, 5, kReverseEmpty);
    EXPECT_EQ(rules.DiscCount(kReverseRed), 3);
    EXPECT_EQ(rules.DiscCount(kReverseBlue), 0);
    EXPECT_EQ(rules.emptySquares(), 61);
}

TEST(ReverseRulesTest, OnlyAMoveThatGoesOnOrAPassHandsTheTurnOn) {
    ReverseRules rules;
    rules.newGame(kReverseBlue);
    EXPECT_EQ(rules.CurrentPlayer(), kReverseBlue);
    // Blue closes nothing in a corner: rejected, still blue's turn.
    EXPECT_EQ(rules.play(1, 1).MoveResult, kMoveRejected);
    EXPECT_EQ(rules.CurrentPlayer(), kReverseBlue);
    // Blue at row 3, column 5 closes red's disc at row 4, column 5.
    EXPECT_EQ(rules.play(5, 3).MoveResult, kMoveGoesOn);
    EXPECT_EQ(rules.Board(4, 5), kReverseBlue);
    EXPECT_EQ(rules.CurrentPlayer(), kReverseRed);
    rules.pass();
    EXPECT_EQ(rules.CurrentPlayer(), kReverseBlue);

    // A move that ends the game keeps the turn where it was.
    ReverseRules ending = position({
        "........",
        "........",
        "........",
        "...RB...",
        "........",
        "........",
        "........",
        "........",
    });
    EXPECT_EQ(ending.CurrentPlayer(), kReverseRed);
    EXPECT_EQ(ending.play(6, 4).MoveResult, kMoveEndsGame);
    EXPECT_EQ(ending.CurrentPlayer(), kReverseRed);
}

}  // namespace
}  // namespace zorbly
