/*
 * Plays checkers positions through the rules alone and compares what comes back. pressAll feeds a
 * list of squares and answers to one rules object, and describe turns each result into a short
 * string, so a whole exchange compares as a list. A table of cases runs this way from drawn boards
 * and then checks the board, turn and question left behind, while the last test counts pieces
 * through random games. A square's number is ten times its row plus its column, with row 1 at the
 * bottom of a picture, so 33 is row 3, column 3.
 */
#include "games/board/checkers_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock_random.h"
#include "tests/games/board/checkers_picture.h"
#include "tests/games/board/checkers_random_play.h"

namespace zorbly {
namespace {

using testing::kChain;
using testing::CheckersPicture;
using testing::picture;
using testing::position;

// Presses of the answer buttons, among the squares of a press sequence.
constexpr int kYes = -1;
// Both answers are negative so that neither can be mistaken for a square, whose numbers run from
// 11 to 88.
constexpr int kNo = -2;

// What a press did, with the squares it reports.
std::string describe(const ChildPress& p) {
    // Gives the from and to squares, then the jumped square if there is one, then the letter of
    // the piece as it stands after the move. A man's jump from 33 over 44 to 55 reads " 33-55 x44
    // y"; a plain step has over at 0 and no x part.
    const auto squares = [&p] {
        std::string text = " ";
        text += std::to_string(p.from) + "-" + std::to_string(p.to);
        if (p.over != 0) text += " x" + std::to_string(p.over);
        return text + " " + testing::letterOf(p.piece);
    };
    switch (p.action) {
        case ChildAction::Ignored:
            return "Ignored";
        case ChildAction::Picked:
            return "Picked " + std::to_string(p.from);
        case ChildAction::Moved:
            return "Moved" + squares();
        case ChildAction::Jumped:
            return "Jumped" + squares();
        case ChildAction::Rejected:
            return "Rejected";
        // Kept apart from Rejected because the two leave different states: Rejected drops the
        // picked piece and the child picks again, while RejectedJump keeps the piece and puts the
        // question Jump Again? once more.
        case ChildAction::RejectedJump:
            return "RejectedJump";
        case ChildAction::JumpAgain:
            // After a Yes, from is the square the piece has landed on, not the one the turn began
            // on: 33 to 55 and then Yes gives "JumpAgain 55".
            return "JumpAgain " + std::to_string(p.from);
        case ChildAction::TurnOver:
            return "TurnOver";
    }
    // The switch has no default, so a value outside the cases above ends here instead of running
    // off the end of the function. No expected list contains "?", so it would show as a mismatch.
    return "?";
}

// All presses go to the same rules object, so each result depends on those before it, and the list
// returned has one string for each press. The answers are passed on as button numbers, 0 for Yes
// and 1 for No.
std::vector<std::string> pressAll(CheckersRules& rules, const std::vector<int>& presses) {
    std::vector<std::string> done;
    for (int press : presses) {
        const ChildPress p = press == kYes  ? rules.answerJumpAgain(0)
                             : press == kNo ? rules.answerJumpAgain(1)
                                            : rules.pressSquare(press);
        done.push_back(describe(p));
    }
    return done;
}

TEST(CheckersRulesTest, NewGameSetsTheMenOnTheirThreeRowsEach) {
    // Both runs expect the same picture, since the side that begins changes nothing but
    // CurrentPlayer.
    for (const bool computerFirst : {false, true}) {
        CheckersRules rules;
        // A king left on 44, in the two rows that start empty, shows that newGame clears the board
        // and does not merely set the men on top of what was there.
        rules.setSquare(44, kChildKing);
        rules.newGame(computerFirst);
        EXPECT_EQ(picture(rules), picture({
                                      " c c c c",
                                      "c c c c ",
                                      " c c c c",
                                      ". . . . ",
                                      " . . . .",
                                      "y y y y ",
                                      " y y y y",
                                      "y y y y ",
                                  }));
        EXPECT_EQ(rules.PlayerCaptures(), 0);
        EXPECT_EQ(rules.ComputerCaptures(), 0);
        EXPECT_EQ(rules.CurrentPlayer(), computerFirst ? kCheckersComputer : kCheckersChild);
        EXPECT_EQ(rules.ClickStage(), CheckersClickStage::ChoosePiece);
        EXPECT_EQ(rules.QuestionState(), CheckersQuestion::None);
        EXPECT_FALSE(rules.over());
    }
    // The sentinels the computer's look-ups read: outside the 8 x 8 board,
    // and the light squares.
    CheckersRules rules;
    // These numbers have a row or a column outside 1 to 8. Steps and jumps from the edge can
    // arrive at such numbers: 88 plus 22 is 110, and 11 minus 11 is 0.
    for (int n : {0, 9, 10, 19, 20, 89, 90, 99, 110, 150}) EXPECT_EQ(rules.Board(n), -99) << n;
    // On a light square the row and the column add up to an odd number, as 1 and 2 do for 12.
    for (int n : {12, 21, 18, 81, 87}) EXPECT_EQ(rules.Board(n), -1) << n;
}

// One row of the table in the next test: presses are made on board, done is what describe gives
// for them, and the rest is the state at the end. done needs exactly one entry for each press,
// because the two lists are compared whole. stage and question are the plain numbers of their
// enumerators, so renumbering those enumerators means changing the rows too.
struct PressCase {
    const char* name;
    CheckersPicture board;
    std::vector<int> presses;
    std::vector<std::string> done;
    CheckersPicture after;  // empty when the board is unchanged
    int player;             // CurrentPlayer afterwards
    int stage;              // ClickStage afterwards, while the child is to move
    int question;           // QuestionState afterwards
};

// A man of the child's on 33 beside a computer piece on 44 that it could
// jump; another man on 24.
// clang-format off
const CheckersPicture kMen = {
    " . . . .",
    "c . c . ",
    " . . . .",
    ". . . . ",
    " . c . .",
    ". y . . ",
    " . y . .",
    ". . . . ",
};
// clang-format on
// A king of the child's on 44 between computer men on 33 and 53.
// clang-format off
const CheckersPicture kKing = {
    " . . . .",
    "c . . . ",
    " . . . .",
    ". c . . ",
    " . Y . .",
    ". c . . ",
    " . . . .",
    ". . . . ",
};
// clang-format on
// Men of the child's on 71, a step from row 8, and on 64, a jump from it
// over 75; a computer king far away keeps the game going.
// clang-format off
const CheckersPicture kCrowning = {
    " . . . .",
    "y . c c ",
    " . y . .",
    ". . . . ",
    " . . . .",
    ". . . . ",
    " . . . .",
    ". C . . ",
};
// clang-format on

TEST(CheckersRulesTest, TheChildsPressesAtEachStage) {
    // Among the stages, 1 is choosing a piece, 2 follows the first jump of a turn, and 3 begins
    // with the first Yes and stays through later jumps and refused landings. A question of 1 means
    // that Jump Again? is waiting for its answer. Rows that end with the turn away from the child
    // have 0 for the stage, which is not compared.
    const std::vector<PressCase> cases{
        {"a man steps up to the left; the jump it could make is not forced",
         kMen,
         {33, 42, 24},
         {"Picked 33", "Moved 33-42 y", "Ignored"},
         {
             " . . . .",
             "c . c . ",
             " . . . .",
             ". . . . ",
             " y c . .",
             ". . . . ",
             " . y . .",
             ". . . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"a man steps up to the right",
         kMen,
         {24, 35},
         {"Picked 24", "Moved 24-35 y"},
         {
             " . . . .",
             "c . c . ",
             " . . . .",
             ". . . . ",
             " . c . .",
             ". y y . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"a man cannot step down, and then picks again",
         kMen,
         {33, 22, 33, 42},
         {"Picked 33", "Rejected", "Picked 33", "Moved 33-42 y"},
         {
             " . . . .",
             "c . c . ",
             " . . . .",
             ". . . . ",
             " y c . .",
             ". . . . ",
             " . y . .",
             ". . . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"a man jumps up over a computer piece",
         kMen,
         {33, 55},
         {"Picked 33", "Jumped 33-55 x44 y"},
         {
             " . . . .",
             "c . c . ",
             " . . . .",
             ". . y . ",
             " . . . .",
             ". . . . ",
             " . y . .",
             ". . . . ",
         },
         kCheckersChild,
         2,
         1},
        {"a man cannot jump down",
         kMen,
         {33, 15},
         {"Picked 33", "Rejected"},
         {},
         kCheckersChild,
         1,
         0},
        {"a man cannot jump its own piece or an empty square",
         kMen,
         {24, 42, 24, 46},
         {"Picked 24", "Rejected", "Picked 24", "Rejected"},
         {},
         kCheckersChild,
         1,
         0},
        {"only the child's own pieces can be picked",
         kMen,
         {42, 44, 71},
         {"Rejected", "Rejected", "Rejected"},
         {},
         kCheckersChild,
         1,
         0},
        {"the destination must be empty and one or two diagonal steps away",
         kMen,
         {33, 24, 33, 44, 33, 53, 33, 31},
         {"Picked 33", "Rejected", "Picked 33", "Rejected", "Picked 33", "Rejected", "Picked 33",
          "Rejected"},
         {},
         kCheckersChild,
         1,
         0},
        {"a king steps down",
         kKing,
         {44, 35},
         {"Picked 44", "Moved 44-35 Y"},
         {
             " . . . .",
             "c . . . ",
             " . . . .",
             ". c . . ",
             " . . . .",
             ". c Y . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"a king steps up",
         kKing,
         {44, 55},
         {"Picked 44", "Moved 44-55 Y"},
         {
             " . . . .",
             "c . . . ",
             " . . . .",
             ". c Y . ",
             " . . . .",
             ". c . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"a king jumps down",
         kKing,
         {44, 22},
         {"Picked 44", "Jumped 44-22 x33 Y"},
         {
             " . . . .",
             "c . . . ",
             " . . . .",
             ". c . . ",
             " . . . .",
             ". . . . ",
             " Y . . .",
             ". . . . ",
         },
         kCheckersChild,
         2,
         1},
        {"a king jumps up",
         kKing,
         {44, 62},
         {"Picked 44", "Jumped 44-62 x53 Y"},
         {
             " . . . .",
             "c . . . ",
             " Y . . .",
             ". . . . ",
             " . . . .",
             ". c . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersChild,
         2,
         1},
        {"a king cannot jump an empty square",
         kKing,
         {44, 26},
         {"Picked 44", "Rejected"},
         {},
         kCheckersChild,
         1,
         0},
        {"a man reaching row 8 by a step is crowned",
         kCrowning,
         {71, 82},
         {"Picked 71", "Moved 71-82 Y"},
         {
             " Y . . .",
             ". . c c ",
             " . y . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". C . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"a man crowned by a jump jumps on as a king",
         kCrowning,
         {64, 86, kYes, 68},
         {"Picked 64", "Jumped 64-86 x75 Y", "JumpAgain 86", "Jumped 86-68 x77 Y"},
         {
             " . . . .",
             "y . . . ",
             " . . . Y",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". C . . ",
         },
         kCheckersChild,
         3,
         1},
        {"presses on squares wait for the answer to Jump Again?",
         kChain,
         {33, 55, 64, 77},
         {"Picked 33", "Jumped 33-55 x44 y", "Ignored", "Ignored"},
         {
             " . . . c",
             ". . . . ",
             " . . c .",
             ". . y . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersChild,
         2,
         1},
        {"No hands the turn to the computer",
         kChain,
         {33, 55, kNo},
         {"Picked 33", "Jumped 33-55 x44 y", "TurnOver"},
         {
             " . . . c",
             ". . . . ",
             " . . c .",
             ". . y . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersComputer,
         0,
         0},
        {"Yes goes on from where the piece stands",
         kChain,
         {33, 55, kYes, 77},
         {"Picked 33", "Jumped 33-55 x44 y", "JumpAgain 55", "Jumped 55-77 x66 y"},
         {
             " . . . c",
             ". . . y ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersChild,
         3,
         1},
        {"a step or an occupied square during a multi-jump asks again",
         kChain,
         {33, 55, kYes, 64, kYes, 66},
         {"Picked 33", "Jumped 33-55 x44 y", "JumpAgain 55", "RejectedJump", "JumpAgain 55",
          "RejectedJump"},
         {
             " . . . c",
             ". . . . ",
             " . . c .",
             ". . y . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersChild,
         3,
         1},
        {"a king cannot step during a multi-jump either",
         kKing,
         {44, 62, kYes, 51},
         {"Picked 44", "Jumped 44-62 x53 Y", "JumpAgain 62", "RejectedJump"},
         {
             " . . . .",
             "c . . . ",
             " Y . . .",
             ". . . . ",
             " . . . .",
             ". c . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersChild,
         3,
         1},
        {"Yes after a rejected landing goes on from the piece's square",
         kChain,
         {33, 55, kYes, 46, kYes, 77},
         {"Picked 33", "Jumped 33-55 x44 y", "JumpAgain 55", "RejectedJump", "JumpAgain 55",
          "Jumped 55-77 x66 y"},
         {
             " . . . c",
             ". . . y ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersChild,
         3,
         1},
        {"the twelfth capture ends the game without a question",
         {
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
             " . c . .",
             ". y . . ",
             " . . . .",
             ". . . . ",
         },
         {33, 55, kYes, 44},
         {"Picked 33", "Jumped 33-55 x44 y", "Ignored", "Ignored"},
         {
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . y . ",
             " . . . .",
             ". . . . ",
             " . . . .",
             ". . . . ",
         },
         kCheckersNobody,
         0,
         0},
    };
    for (const PressCase& c : cases) {
        // Adds the row's name to a failure message, which would otherwise show only the line of
        // the check shared by all rows.
        SCOPED_TRACE(c.name);
        // A fresh position for each row keeps the rows independent, so they can be reordered or
        // removed freely.
        CheckersRules rules = position(c.board);
        // A mismatch here does not stop the row; the checks of the final state still run and help
        // to show where the exchange went astray.
        EXPECT_EQ(pressAll(rules, c.presses), c.done);
        // Rows in which no piece moves leave after empty, and the board they started from is then
        // expected again. An after picture is therefore needed as soon as one press of a row moves
        // something, even if a later press is refused.
        EXPECT_EQ(picture(rules), picture(c.after.empty() ? c.board : c.after));
        EXPECT_EQ(rules.CurrentPlayer(), c.player);
        // The stage has a meaning to check only while the child is to move, so the 0 in the other
        // rows is a filler and not an expected value.
        if (c.player == kCheckersChild) {
            EXPECT_EQ(static_cast<int>(rules.ClickStage()), c.stage);
        }
        EXPECT_EQ(static_cast<int>(rules.QuestionState()), c.question);
        // A decided game has nobody to move. The comparison works both ways: over() must be true
        // in the row of the twelfth capture and false in the others.
        EXPECT_EQ(rules.over(), c.player == kCheckersNobody);
    }
}

TEST(CheckersRulesTest, CapturesCountTheTakenPieces) {
    CheckersRules rules = position(kChain);
    // kChain has three computer men, on 44, 66 and 88, and one man of the child's. The counts
    // follow from the missing pieces: 12 minus 3 is 9 for the child, and 12 minus 1 is 11 for the
    // computer.
    EXPECT_EQ(rules.PlayerCaptures(), 9);
    EXPECT_EQ(rules.ComputerCaptures(), 11);
    // The two jumps take the men on 44 and 66, so the child's count goes from 9 to 11. The man on
    // 88 is left, which keeps the game one capture short of its end.
    pressAll(rules, {33, 55, kYes, 77});
    EXPECT_EQ(rules.PlayerCaptures(), 11);
    EXPECT_EQ(rules.ComputerCaptures(), 11);
}

TEST(CheckersRulesTest, ANewGameLeavesNoQuestionPending) {
    CheckersRules rules = position(kChain);
    pressAll(rules, {33, 55});
    // Stops the test if no question is open, since the check after newGame would then pass without
    // proving anything.
    ASSERT_EQ(rules.QuestionState(), CheckersQuestion::Asked);
    rules.newGame(false);
    EXPECT_EQ(rules.QuestionState(), CheckersQuestion::None);
    // With the question still open these presses would come back as "Ignored", so a normal pick
    // and step show that the child's turn really starts afresh.
    EXPECT_EQ(pressAll(rules, {31, 42}), (std::vector<std::string>{"Picked 31", "Moved 31-42 y"}));
}

TEST(CheckersRulesTest, EverySidesPiecesAndTheOthersCapturesMakeTwelve) {
    // A thousand whole games at the four levels, with either side first.
    const double chances[] = {0.85, 0.4, 0.2, 0.0};
    int decided = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        // The seed alone fixes the draws of a game, so the number printed on a failure is enough
        // to play that same game again.
        ClockRandom random(static_cast<std::uint64_t>(seed));
        CheckersRules rules;
        rules.newGame(seed % 2 == 0);
        // Turns false at the first call that breaks the balance and stays false, because the
        // lambda below joins each new result to it with &&.
        bool kept = true;
        // seed % 4 goes through the levels in turn: seed 1 plays at 0.4, seed 2 at 0.2, seed 3 at
        // 0.0 and seed 4 at 0.85. A game still open after 3000 calls is given up as undecided, so
        // play that wanders without captures cannot hold the test up.
        const bool over = testing::playRandomGame(
            rules, chances[seed % 4], random, 3000, [&kept](const CheckersRules& r) {
                // A piece is either on the board or among the other side's captures. With 9
                // computer pieces left the child must have taken 3, and this has to hold after
                // every single call, also between two jumps of one turn.
                kept = kept &&
                       r.piecesOf(kCheckersChild) + r.ComputerCaptures() == kCheckersPieces &&
                       r.piecesOf(kCheckersComputer) + r.PlayerCaptures() == kCheckersPieces;
            });
        // Checked once the game has ended, and fatal, so the first bad seed is the one reported.
        ASSERT_TRUE(kept) << "seed " << seed;
        if (over) ++decided;
    }
    // Most games run to their end, so the counts were checked through to the
    // last capture.
    EXPECT_GT(decided, 500);
}

}  // namespace
}  // namespace zorbly
