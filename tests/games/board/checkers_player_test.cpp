/*
 * Plays the computer's checkers turns on drawn boards with scripted random numbers and checks the
 * steps returned and the state the rules are left in. A test draws a position with the computer to
 * move, queues the draws the turn should use up, and runs ComputerMove once on those rules. The
 * first draw is compared with the level's chance and selects the random move or the scan; later
 * draws choose among safe steps or name squares. Because ComputerMove changes the rules it is
 * given, each run needs a fresh position. The number of draws matters as much as their values,
 * since a leftover draw shows that another path was taken.
 */
#include "games/board/checkers_player.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/games/board/checkers_picture.h"
#include "tests/support/scripted_random.h"

namespace zorbly {

// GoogleTest finds this printer through the namespace of its argument, so it has to stay outside
// the unnamed namespace below. A failed comparison then shows a capture as "64-42 x53 c".
void PrintTo(const CheckersStep& s, std::ostream* os) {
    *os << s.from << "-" << s.to;
    // Zero is no square, so it marks a plain step, which prints without the x part.
    if (s.over != 0) *os << " x" << s.over;
    *os << " " << testing::letterOf(s.piece);
}

namespace {

using testing::CheckersPicture;
using testing::drawOfSquare;
using testing::picture;
using testing::position;

// A draw strictly below the chance takes the random move, so at 0.0 the scan runs first whatever
// the draw. The 0.5 that opens many scripts therefore means the scan here and the random move with
// kEasiest.
constexpr double kDifficult = 0.0;  // RandomMoveChance of "Difficult"
constexpr double kEasiest = 0.85;   // of "Easiest"

// One position with its script and the turn expected from it. The steps must not be empty, because
// the check after the loop reads the last one.
struct MoveCase {
    const char* name;
    CheckersPicture board;
    double chance;
    // The first value decides between scan and random move. A second is listed only where a safe
    // step has to be chosen; captures and crowning steps end the scan without one.
    std::vector<double> draws;
    // A chain of captures has one entry for each jump, from one landing square to the next. The
    // piece is the one standing there after the jump, so a man jumping from 35 to 13 is already
    // listed as a king.
    std::vector<CheckersStep> steps;
};

TEST(CheckersPlayerTest, TheComputersMoveByItsScan) {
    // The boards pin the order of the scan: captures, then crowning steps, then safe steps. Some
    // carry an extra piece far away, such as the child's man on 17 in the chain from 75, so that
    // the child still has a piece after the captures and the turn can pass. Crowning has its own
    // order: with men on 22 and 24 and 13 free, 22 goes first although a scan from 88 down would
    // meet 24 earlier.
    const std::vector<MoveCase> cases{
        {"the first capture found from 88 down ends the scan",
         {
             " . . . c",
             ". . . . ",
             " . c . .",
             ". y . . ",
             " . . c .",
             ". . y . ",
             " . . . .",
             ". . . . ",
         },
         kDifficult,
         {0.5},
         {{64, 42, 53, kComputerMan}}},
        {"down-left is tried before down-right",
         {
             " . . . .",
             ". . . . ",
             " . c . .",
             ". y y . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             "y . . . ",
         },
         kDifficult,
         {0.5},
         {{64, 42, 53, kComputerMan}}},
        {"a capture goes on from its landing square",
         {
             " . . . .",
             ". . c . ",
             " . y . .",
             ". . . . ",
             " y . . .",
             ". . . . ",
             " . . . .",
             ". . . y ",
         },
         kDifficult,
         {0.5},
         {{75, 53, 64, kComputerMan}, {53, 31, 42, kComputerMan}}},
        {"a man landing on row 2 looks back once and takes the piece behind it",
         {
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " c . . .",
             ". y y . ",
             " . . . .",
             ". . . y ",
         },
         kDifficult,
         {0.5},
         {{42, 24, 33, kComputerMan}, {24, 46, 35, kComputerMan}}},
        {"a man crowned by a capture captures on as a king",
         {
             " . . . .",
             ". . . y ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . c . ",
             " y y . .",
             ". . . . ",
         },
         kDifficult,
         {0.5},
         {{35, 13, 24, kComputerKing}, {13, 31, 22, kComputerKing}}},
        {"upward the scan does not take a man",
         {
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . y . ",
             " . C . .",
             ". . . . ",
             " . . . .",
             ". . . y ",
         },
         kDifficult,
         {0.5, 0.5},
         {{44, 35, 0, kComputerKing}}},
        {"upward the scan takes a king",
         {
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . Y . ",
             " . C . .",
             ". . . . ",
             " . . . .",
             ". . . y ",
         },
         kDifficult,
         {0.5},
         {{44, 66, 55, kComputerKing}}},
        {"a man on row 2 crowns before any safe step",
         {
             " . . . .",
             "y . . . ",
             " . . c .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " . c . .",
             ". . . . ",
         },
         kDifficult,
         {0.5},
         {{24, 13, 0, kComputerKing}}},
        {"the crowning steps are tried in order",
         {
             " . . . .",
             "y . . . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " c c . .",
             "y . . . ",
         },
         kDifficult,
         {0.5},
         {{22, 13, 0, kComputerKing}}},
        {"with the crowning squares taken a safe step is played",
         {
             " . . . .",
             ". . . . ",
             " . . c .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " c . . .",
             "y y . . ",
         },
         kDifficult,
         {0.5, 0.0},
         {{66, 55, 0, kComputerMan}}},
        {"the safe steps are chosen by a draw",
         {
             " . . . .",
             ". . . . ",
             " . c . c",
             ". . . . ",
             " y . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kDifficult,
         {0.5, 0.0},
         {{68, 57, 0, kComputerMan}}},
        {"the last draw picks the last safe step; the unsafe one is never held",
         {
             " . . . .",
             ". . . . ",
             " . c . c",
             ". . . . ",
             " y . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kDifficult,
         {0.5, 0.99},
         {{64, 55, 0, kComputerMan}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The computer must be on move before the call, as position otherwise gives the turn to
        // the child.
        CheckersRules rules = position(c.board, kCheckersComputer);
        ScriptedRandom random(c.draws);
        const CheckersTurn turn = ComputerMove(rules, c.chance, random);
        EXPECT_EQ(turn.result, 0);
        EXPECT_EQ(turn.steps, c.steps);
        // Nothing may be left in the script: a spare draw would mean that a capture or crowning
        // was found where a choice among safe steps was expected.
        EXPECT_EQ(random.remaining(), 0u);
        // A completed turn hands the move back by itself, with the child at the start of a new
        // choice.
        EXPECT_EQ(rules.CurrentPlayer(), kCheckersChild);
        EXPECT_EQ(rules.ClickStage(), CheckersClickStage::ChoosePiece);
        for (const CheckersStep& s : c.steps) {
            // Only jumps name a square that must now be empty; a plain step has 0 here, which is
            // not on the board.
            if (s.over != 0) {
                EXPECT_EQ(rules.Board(s.over), kCheckersEmpty);
            }
        }
        // Only the end of the turn is checked for its piece, since a chain leaves its earlier
        // landing squares again.
        EXPECT_EQ(rules.Board(c.steps.back().to), c.steps.back().piece);
    }
}

// A step is held only if the child could not take the piece on its landing square, by the scan's
// own test. A man on 53 bars 64, because it could jump over it to 75, which the step has just
// left. A king on 73 bars it too, jumping down to 55, while a man there cannot jump downward.
TEST(CheckersPlayerTest, TheSafetyTestDecidesWhichStepsAreHeld) {
    // The computer's man on 75 can step to 64 (found first) or 66 (found
    // last); the draw 0 takes the first step held, 0.99 the last.
    struct Threat {
        int square;
        int piece;
    };
    struct Case {
        const char* name;
        std::vector<Threat> threats;
        // Chosen so that the barred step would be played if it were held. With a man on 53 the
        // draw 0 would take 64, so getting 66 shows that 64 was left out; with a man on 57 the
        // draw 0.99 would take 66 in the same way.
        double draw;
        int to;
    };
    const std::vector<Case> cases{
        {"no threat", {}, 0.0, 64},
        {"a man below left of the landing", {{53, kChildMan}}, 0.0, 66},
        {"a man below right of the landing", {{57, kChildMan}}, 0.99, 64},
        {"a king above left of the landing", {{73, kChildKing}}, 0.0, 66},
        {"a man above left is no threat", {{73, kChildMan}}, 0.0, 64},
        {"kings two steps up either way", {{86, kChildKing}, {82, kChildKing}}, 0.0, 66},
        {"one king two steps up is no threat", {{86, kChildKing}}, 0.0, 64},
        {"a king above right of the landing", {{77, kChildKing}}, 0.99, 64},
        {"a man above right is no threat", {{77, kChildMan}}, 0.99, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckersRules rules = position(
            {
                " . . . .",
                ". . c . ",
                " . . . .",
                ". . . . ",
                " . . . .",
                ". . . . ",
                " . . . .",
                "y . . . ",
            },
            kCheckersComputer);
        // The threats are added to a board that already has the child's man on 11, so the row
        // without threats still leaves the child a piece.
        for (const Threat& t : c.threats) rules.setSquare(t.square, t.piece);
        ScriptedRandom random{0.5, c.draw};
        const CheckersTurn turn = ComputerMove(rules, kDifficult, random);
        EXPECT_EQ(turn.steps, (std::vector<CheckersStep>{{75, c.to, 0, kComputerMan}}));
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(CheckersPlayerTest, TheEleventhSafeStepOverwritesTheTenth) {
    // Twelve men with room to step: in scan order 88-77, 86-75, 86-77, 84-73,
    // 84-75, 82-71, 82-73, 68-57, 66-55, then 66-57 and every later step in
    // the tenth entry, the last being 42-33.
    // clang-format off
    const CheckersPicture board = {
        " c c c c",
        ". . . . ",
        " c c c c",
        ". . . . ",
        " c c c c",
        ". . . . ",
        " . . . .",
        "y . . y ",
    };
    // clang-format on
    struct Case {
        // With ten entries held, 0.85 falls on the ninth and 0.95 on the tenth. The board offers
        // 21 safe steps, and if all were held the same draws would give the eighteenth, 44-33, and
        // the twentieth, 42-31, so both rows would fail.
        double draw;
        CheckersStep step;
    };
    for (const Case& c :
         {Case{0.0, {88, 77, 0, kComputerMan}}, Case{0.85, {66, 55, 0, kComputerMan}},
          Case{0.95, {42, 33, 0, kComputerMan}}}) {
        SCOPED_TRACE(c.draw);
        CheckersRules rules = position(board, kCheckersComputer);
        ScriptedRandom random{0.5, c.draw};
        EXPECT_EQ(ComputerMove(rules, kDifficult, random).steps, std::vector<CheckersStep>{c.step});
    }
}

TEST(CheckersPlayerTest, TheRandomMoveStepsTheFirstPieceDrawnThatCanMove) {
    // 62 is hemmed in by the child's men on 51 and 53, though it could take
    // the one on 53; 66 could take the man on 55, but the random move only
    // steps, to 57.
    // clang-format off
    const CheckersPicture board = {
        " . . . .",
        ". . . . ",
        " c . c .",
        "y y y . ",
        " . . . .",
        ". . . . ",
        " . . . .",
        ". . . . ",
    };
    // clang-format on
    CheckersRules rules = position(board, kCheckersComputer);
    // After 0.5 has chosen the random move, each try uses one draw: square 1 holds no piece, 62
    // cannot step, and 66 can. For 66 the draw is 65.5 / 88, the middle of that square's share, so
    // rounding cannot shift it to a neighbour.
    ScriptedRandom random{0.5, drawOfSquare(1), drawOfSquare(62), drawOfSquare(66)};
    EXPECT_EQ(ComputerMove(rules, kEasiest, random).steps,
              (std::vector<CheckersStep>{{66, 57, 0, kComputerMan}}));
    // The direction costs no draw of its own; it comes from a fixed order.
    EXPECT_EQ(random.remaining(), 0u);

    // A king on row 1 is passed by the scan; the random move skips its
    // directions off the board and steps up.
    CheckersRules king = position(
        {
            " . . . .",
            "y . . . ",
            " . . . .",
            ". . . . ",
            " . . . .",
            ". . . . ",
            " . . . .",
            ". C . . ",
        },
        kCheckersComputer);
    // At chance 0.0 the 0.5 starts the scan, which finds nothing and uses no draw to choose, so
    // the next one already belongs to the random move. Both 22 and 24 are free, and expecting 24
    // fixes which upward direction is tried first.
    ScriptedRandom kingDraws{0.5, drawOfSquare(13)};
    EXPECT_EQ(ComputerMove(king, kDifficult, kingDraws).steps,
              (std::vector<CheckersStep>{{13, 24, 0, kComputerKing}}));
    EXPECT_EQ(kingDraws.remaining(), 0u);
}

TEST(CheckersPlayerTest, TheFirstDrawAgainstTheLevelsChanceChoosesTheRandomMove) {
    // On the board above the scan takes 55 from 66; the random move steps
    // 66 to 57.
    // clang-format off
    const CheckersPicture board = {
        " . . . .",
        ". . . . ",
        " c . c .",
        "y y y . ",
        " . . . .",
        ". . . . ",
        " . . . .",
        ". . . . ",
    };
    // clang-format on
    const std::vector<CheckersStep> capture{{66, 44, 55, kComputerMan}};
    const std::vector<CheckersStep> random{{66, 57, 0, kComputerMan}};
    struct Case {
        int difficulty;
        double chance;
    };
    // The chances are written out again here, so a change to the value of a level has to be made
    // in this list too.
    for (const Case c : {Case{1, 0.85}, Case{2, 0.4}, Case{3, 0.2}, Case{4, 0.0}}) {
        SCOPED_TRACE(c.difficulty);
        const double RandomMoveChance = checkersRandomMoveChanceFor(c.difficulty);
        {
            CheckersRules rules = position(board, kCheckersComputer);
            // A draw equal to the chance must go to the scan, which pins the comparison as
            // strictly less than.
            ScriptedRandom draws{c.chance};
            EXPECT_EQ(ComputerMove(rules, RandomMoveChance, draws).steps, capture);
        }
        // No draw lies below 0.0, so the hardest level has no second half. For the others the two
        // draws enclose the chance to within 1e-9.
        if (c.chance > 0) {
            CheckersRules rules = position(board, kCheckersComputer);
            ScriptedRandom draws{c.chance - 1e-9, drawOfSquare(66)};
            EXPECT_EQ(ComputerMove(rules, RandomMoveChance, draws).steps, random);
        }
    }
}

TEST(CheckersPlayerTest, ThreeHundredFailedDrawsGiveUp) {
    // The man on 66 could move, but every draw lands off the computer's
    // pieces.
    // clang-format off
    const CheckersPicture board = {
        " . . . .",
        ". . . . ",
        " . . c .",
        ". . . . ",
        " . . . .",
        ". . . . ",
        " . . . .",
        "y . . . ",
    };
    // clang-format on
    struct Case {
        int misses;
        int result;
    };
    // The pair stands on either side of the limit: one miss fewer than the tries allowed leaves a
    // last try that can still succeed, while a miss on every try gives up.
    for (const Case c :
         {Case{kCheckersRandomTries - 1, 0}, Case{kCheckersRandomTries, kComputerGivesUp}}) {
        SCOPED_TRACE(c.misses);
        CheckersRules rules = position(board, kCheckersComputer);
        // The leading 0.0 is below the chance of kEasiest and selects the random move; it does not
        // count as a try.
        std::vector<double> draws{0.0};
        draws.insert(draws.end(), static_cast<std::size_t>(c.misses), drawOfSquare(1));
        // Only the run that should succeed gets a draw naming the man on 66. In the other run the
        // misses alone must use up the script, which shows that no further try is made.
        if (c.result == 0) draws.push_back(drawOfSquare(66));
        ScriptedRandom random(draws);
        const CheckersTurn turn = ComputerMove(rules, kEasiest, random);
        EXPECT_EQ(turn.result, c.result);
        EXPECT_EQ(random.remaining(), 0u);
        // Giving up plays nothing: the board stays as drawn, yet the game is over. The picture
        // comparison would show a piece moved without being reported.
        if (c.result == kComputerGivesUp) {
            EXPECT_TRUE(turn.steps.empty());
            EXPECT_EQ(picture(rules), picture(board));
            EXPECT_TRUE(rules.over());
        } else {
            EXPECT_EQ(turn.steps.size(), 1u);
            EXPECT_FALSE(rules.over());
        }
    }
}

TEST(CheckersPlayerTest, TheTwelfthCaptureEndsTheChain) {
    // The child's last piece stands on 53.
    CheckersRules rules = position(
        {
            " . . . .",
            ". . . . ",
            " . c . .",
            ". y . . ",
            " . . . .",
            ". . . . ",
            " . . . .",
            ". . . . ",
        },
        kCheckersComputer);
    ScriptedRandom random{0.5};
    const CheckersTurn turn = ComputerMove(rules, kDifficult, random);
    EXPECT_EQ(turn.steps, (std::vector<CheckersStep>{{64, 42, 53, kComputerMan}}));
    // One jump brings the count to the full set, because the board was drawn with a single child's
    // piece left. The count thus covers pieces already absent from the position, not just jumps
    // made in this turn.
    EXPECT_EQ(rules.ComputerCaptures(), kCheckersPieces);
    EXPECT_TRUE(rules.over());
    // Once the game is over the turn belongs to nobody, unlike the turns above, which pass it to
    // the child.
    EXPECT_EQ(rules.CurrentPlayer(), kCheckersNobody);
}

}  // namespace
}  // namespace zorbly
