// Plays many random games of every game's rules against themselves, through
// the same calls the windows make: the child's side plays random moves (a
// wrong one now and then, which must change nothing), the computer's side
// plays through the computer player at every level. The rules assert their
// own invariants after every move (this is built with assertions on); here
// every game must also end within a bound, and a rejected move must leave the
// position as it was.
//
//   zorbly_soak [games per game and level] [seed]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "games/board/awari_rules.h"
#include "games/board/reverse_player.h"
#include "games/board/reverse_rules.h"
#include "games/grid/drop_four_player.h"
#include "games/grid/drop_four_rules.h"
#include "games/grid/row_of_five_player.h"
#include "games/grid/row_of_five_rules.h"
#include "games/memory/codebreaker_rules.h"
#include "games/memory/concentration_rules.h"
#include "games/memory/simon_says_rules.h"
#include "games/random_move_chance.h"
#include "games/takeaway/build_a_wall_rules.h"
#include "games/takeaway/jelly_beans_rules.h"
#include "platform/clock_random.h"
#include "tests/games/board/checkers_random_play.h"

namespace zorbly {
namespace {

// Ends the whole process with status 1, so the first broken rule stops the run and no later game
// is played. Since it does not return, a caller may use whatever it checked straight after the
// call.
[[noreturn]] void fail(const std::string& game, int level, const std::string& what) {
    std::fprintf(stderr, "soak: %s at level %d: %s\n", game.c_str(), level, what.c_str());
    std::exit(1);
}

// A random count 1..n.
int pick(Random& random, int n) { return Int(random.Rnd() * n) + 1; }

// Plays one game to its end and returns quietly; the only sign of trouble is a call to fail.
// Player 2 is the computer, whose own choice of beans must be accepted by the same take that the
// child's side goes through.
void jellyBeans(Random& random, int level) {
    JellyBeansRules rules;
    rules.newGame(random, level, pick(random, 2));
    for (int move = 0; !rules.gameOver(); ++move) {
        // Both sides' moves count towards the bound. The count starts at 0, so 101 moves may be
        // played before the check trips at move 101.
        if (move > 100) fail("Jelly Beans", level, "no end after 100 moves");
        if (rules.CurrentPlayer() == 2) {
            if (rules.take(rules.computerTake(random)) != JellyBeansRules::TakeResult::Taken)
                fail("Jelly Beans", level, "the computer's take was refused");
            continue;
        }
        const int before = rules.BeanCount();
        // On about one turn in ten, asks for one bean more than the maximum. The draw comes first,
        // so on the other turns take is not called here and the count below is compared with
        // itself unchanged.
        if (random.Rnd() < 0.1 &&
            rules.take(rules.MaxTake() + 1) == JellyBeansRules::TakeResult::Taken)
            fail("Jelly Beans", level, "a take over the maximum was taken");
        if (rules.BeanCount() != before) fail("Jelly Beans", level, "a refused take took beans");
        // Near the end fewer beans may remain than a player may take: with a maximum of 3 and 2
        // beans left, the draw must be from 1 to 2, or a refusal would be the rules' right answer.
        const int most = std::min(rules.MaxTake(), rules.BeanCount());
        if (rules.take(pick(random, most)) != JellyBeansRules::TakeResult::Taken)
            fail("Jelly Beans", level, "a legal take was refused");
    }
}

// Runs like jellyBeans, with the end read from Winner turning nonzero.
void buildAWall(Random& random, int level) {
    BuildAWallRules rules;
    rules.newGame(random, level, pick(random, 2));
    for (int move = 0; rules.Winner() == 0; ++move) {
        if (move > 100) fail("Build a Wall", level, "no end after 100 moves");
        if (rules.CurrentPlayer() == 2) {
            if (rules.add(rules.computerCount(random)).result != BuildAWallRules::AddResult::Added)
                fail("Build a Wall", level, "the computer's count was refused");
            continue;
        }
        const int before = rules.BlocksAdded();
        // The wrong count goes past what the wall still lacks, not past MaxAdd: with 3 blocks
        // lacking it tries 4, which must be refused even where MaxAdd would allow 4.
        if (random.Rnd() < 0.1 &&
            rules.add(rules.blocksLacking() + 1).result == BuildAWallRules::AddResult::Added)
            fail("Build a Wall", level, "more blocks than the wall lacks were added");
        if (rules.BlocksAdded() != before) fail("Build a Wall", level, "a refused count built");
        // Both limits hold at once, so the smaller one bounds the legal draw; the largest draw may
        // just complete the wall.
        const int most = std::min(rules.MaxAdd(), rules.blocksLacking());
        if (rules.add(pick(random, most)).result != BuildAWallRules::AddResult::Added)
            fail("Build a Wall", level, "a legal count was refused");
    }
}

void dropFour(Random& random, int level) {
    DropFourRules rules;
    const float chance = static_cast<float>(randomMoveChanceFor(level));
    rules.reset(pick(random, 2));
    // When player 2 starts, the first ball comes from openingColumn instead of computerColumn. The
    // loop below then has to begin with the child's turn.
    if (rules.CurrentPlayer() == 2) {
        rules.play(openingColumn(random));
        if (rules.CurrentPlayer() != 1) fail("Drop Four", level, "the opening kept the turn");
    }
    // The opening ball is not counted in move, so the bound is slightly loose. It is there to
    // catch a game that never reports an outcome, not to count balls exactly.
    for (int move = 0; rules.GameResult() == kGameGoesOn; ++move) {
        if (move > kDropFourCells) fail("Drop Four", level, "more moves than cells");
        const int player = rules.CurrentPlayer();
        int column;
        if (player == 2) {
            column = computerColumn(rules, chance, random);
            // The computer player may answer that it has no move. Conceding must then set a
            // result, because the check after the loop fails a game that is still going on.
            if (column == kNoMove) {
                rules.concede();
                break;
            }
        } else {
            // Draws again until a column has room. This ends only because a game still going on
            // has an open column; a full board that was not reported as an outcome would loop here
            // for ever.
            do column = pick(random, kDropFourColumns);
            while (rules.columnFull(column));
        }
        // The child's column has just been tested, so in effect this checks the computer's choice
        // before it is played.
        if (rules.columnFull(column)) fail("Drop Four", level, "a ball into a full column");
        const int balls = rules.BallCount();
        const WinCheck check = rules.play(column);
        if (rules.BallCount() != balls + 1) fail("Drop Four", level, "a ball went uncounted");
        // 3 - player swaps 1 and 2. The turn is compared only while the game goes on, so nothing
        // is asked of CurrentPlayer after a deciding ball.
        if (check.result == kGameGoesOn && rules.CurrentPlayer() != 3 - player)
            fail("Drop Four", level, "the turn did not pass");
    }
    if (rules.GameResult() == kGameGoesOn) fail("Drop Four", level, "no outcome");
}

// Follows the same course as dropFour, with a cell in place of a column: an opening cell if player
// 2 starts, then turns until a result, and a concession when the computer player finds no move.
void rowOfFive(Random& random, int level) {
    RowOfFiveRules rules;
    const float chance = static_cast<float>(randomMoveChanceFor(level));
    rules.reset(pick(random, 2));
    if (rules.CurrentPlayer() == 2) {
        const FiveCell opening = openingCell(random);
        rules.play(opening.column, opening.row);
        if (rules.CurrentPlayer() != 1) fail("Row of Five", level, "the opening kept the turn");
    }
    for (int move = 0; rules.GameResult() == kGameGoesOn; ++move) {
        if (move > kFiveCells) fail("Row of Five", level, "more moves than cells");
        const int player = rules.CurrentPlayer();
        int column, row;
        if (player == 2) {
            const FiveChoice choice = ChooseComputerMove(rules, chance, random);
            if (choice.result == kNoMove) {
                rules.concede();
                break;
            }
            column = choice.column;
            row = choice.row;
            if (!rules.isEmpty(column, row))
                fail("Row of Five", level, "the computer chose a mark");
        } else {
            // Tries random cells until an empty one turns up, so it relies on a full board having
            // ended the game. Late in a long game this can take many draws.
            do {
                column = pick(random, kFiveSize);
                row = pick(random, kFiveSize);
            } while (!rules.isEmpty(column, row));
        }
        if (rules.play(column, row).result == kGameGoesOn && rules.CurrentPlayer() != 3 - player)
            fail("Row of Five", level, "the turn did not pass");
    }
    if (rules.GameResult() == kGameGoesOn) fail("Row of Five", level, "no outcome");
}

// A game ends here in one of two ways: a move that reports kMoveEndsGame, or two passes in a row.
// Passes count towards the 200 move bound as well.
void reverse(Random& random, int level) {
    ReverseRules rules;
    rules.newGame(pick(random, 2));
    const double chance = randomMoveChanceFor(level);
    for (int move = 0, passes = 0; passes < 2; ++move) {
        if (move > 200) fail("Reverse", level, "no end after 200 moves");
        const int colour = rules.CurrentPlayer();
        // Stays kMoveRejected when the side finds no square, and that value is what leads to the
        // pass further down. A square that was chosen and then refused fails before it could be
        // taken for a pass.
        int result = kMoveRejected;
        if (colour == kReverseBlue) {
            const ComputerChoice choice = ChooseComputerMove(rules, chance, random);
            if (choice.result != kMoveRejected) {
                result = rules.play(choice.column, choice.row).MoveResult;
                if (result == kMoveRejected)
                    fail("Reverse", level, "the computer's square refused");
            }
        } else {
            // Lists every empty square that would close something, so that the child's side passes
            // only when it truly has no move. Squares are kept as row then column, while play
            // takes the column first.
            std::vector<ReverseSquare> legal;
            for (int row = 1; row <= kReverseSize; ++row)
                for (int column = 1; column <= kReverseSize; ++column)
                    if (rules.Board(row, column) == kReverseEmpty &&
                        rules.closesAny(colour, row, column))
                        legal.push_back({row, column});
            if (!legal.empty()) {
                // pick counts from 1 and the vector from 0, hence the - 1. An empty list must not
                // get this far, as pick would still give 1.
                const ReverseSquare square =
                    legal[pick(random, static_cast<int>(legal.size())) - 1];
                result = rules.play(square.column, square.row).MoveResult;
                if (result == kMoveRejected) fail("Reverse", level, "a legal square refused");
            }
        }
        if (result == kMoveEndsGame) {
            if (!rules.gameOver()) fail("Reverse", level, "an end the rules do not see");
            return;
        }
        if (result == kMoveRejected) rules.pass();
        if (rules.CurrentPlayer() != 3 - colour) fail("Reverse", level, "the turn did not pass");
        // Counts passes in a row only. If one side passes the count is 1; a move by the other sets
        // it back to 0, while a second pass makes it 2 and ends the loop.
        passes = result == kMoveRejected ? passes + 1 : 0;
    }
}

// Plays until the rules report the end, asking mayPlay before each move, since play itself gives
// no result that is looked at here.
void awari(Random& random, int level) {
    AwariRules rules;
    rules.newGame(random, pick(random, 2));
    const double chance = randomMoveChanceFor(level);
    for (int move = 0; !rules.GameOver(); ++move) {
        if (move > 5000) fail("Awari", level, "no end after 5000 moves");
        const int mover = rules.CurrentPlayer();
        int pit;
        if (mover == 2) {
            pit = ChooseComputerPit(rules, chance, random);
        } else {
            // Drawn from all the pits and only asked about, never played. A refusal is a fault
            // only for a pit that has seeds and belongs to player 1, the side to move here.
            const int wrong = pick(random, kAwariPits);
            if (!rules.mayPlay(wrong, mover) && rules.Pits(wrong) != 0 && pitOwner(wrong) == 1)
                fail("Awari", level, "a pit of the child's with seeds was refused");
            // The child's pits are the upper half of the numbers, from kAwariPitsPerSide + 1 to
            // twice that, so the draw is shifted up by one side. It repeats until a pit may be
            // played, so the child must have one whenever the game is not over.
            do pit = pick(random, kAwariPitsPerSide) + kAwariPitsPerSide;
            while (!rules.mayPlay(pit, mover));
        }
        if (!rules.mayPlay(pit, mover)) fail("Awari", level, "a pit that may not be played");
        rules.play(pit);
        // The end is worked out in two ways, by the state play left behind and by asking
        // CheckGameOver for the side that just moved, and the two must agree.
        if (rules.GameOver() != rules.CheckGameOver(mover))
            fail("Awari", level, "the end of the game missed");
        // The turn passes only if the game goes on; after the last move it stays with the mover.
        if (rules.CurrentPlayer() != (rules.GameOver() ? mover : 3 - mover))
            fail("Awari", level, "the turn went astray");
    }
}

// A child can be left with no legal move, which the game does not detect:
// the real child presses Stop. Such games are counted, not failed.
long gCheckersStalled = 0;

void checkers(Random& random, int level) {
    CheckersRules rules;
    rules.newGame(random.Rnd() < 0.5);
    const double chance = checkersRandomMoveChanceFor(level);
    // The callback has nothing to check here. A false result is added to the total that main
    // prints and does not end the run.
    if (!testing::playRandomGame(rules, chance, random, 3000, [](const CheckersRules&) {}))
        ++gCheckersStalled;
}

// The child repeats the pattern, now and then clicking a wrong box, or a box
// at a moment when no repetition is awaited, which must count for nothing.
void simonSays(Random& random, int level) {
    SimonSaysRules rules;
    // Gives 2 to kSimonBoxes boxes, never 1: with a single box the slip below would land on the
    // right box again.
    rules.newGame(pick(random, kSimonBoxes - 1) + 1, random);
    // The loop has no condition of its own. A game leaves by a wrong click or by TooGood, which
    // has to come at the latest on the turn after the longest pattern.
    for (int turn = 1;; ++turn) {
        if (turn > kSimonLongestPattern + 1) fail("Simon Says", level, "more turns than the limit");
        if (rules.click(pick(random, kSimonBoxes)) != SimonClick::Ignored)
            fail("Simon Says", level, "a click before See Pattern counted");
        if (rules.nextTurn(random) == SimonTurn::TooGood) {
            if (rules.Score() != kSimonLongestPattern) fail("Simon Says", level, "too good early");
            return;
        }
        if (rules.PatternLength() != turn)
            fail("Simon Says", level, "the pattern did not grow by one");
        rules.startRepetition();
        // Mostly right, so that games reach the longest pattern too.
        const bool slip = random.Rnd() < 0.02 * level;
        const int slipAt = pick(random, rules.PatternLength());
        for (int k = 1; k <= rules.PatternLength(); ++k) {
            int box = rules.Pattern(k);
            // Moves to the next box and wraps round, so it always differs from the right one: with
            // 4 boxes, 2 becomes 3 and 4 becomes 1.
            if (slip && k == slipAt) box = box % rules.itemCount() + 1;
            const SimonClick result = rules.click(box);
            if (result == SimonClick::Wrong) {
                // The score is the number of patterns repeated in full, so a mistake in turn 5
                // must leave 4.
                if (rules.Score() != turn - 1) fail("Simon Says", level, "a wrong score");
                rules.endGame();
                return;
            }
            // Complete must come at the last click and at no other, so this catches both an early
            // finish and a missed one.
            if ((result == SimonClick::Complete) != (k == rules.PatternLength()))
                fail("Simon Says", level, "a repetition completed at the wrong click");
        }
        if (rules.Score() != turn) fail("Simon Says", level, "a full repetition did not score");
    }
}

// Levels do not apply to the memory games: the level picks the number of
// players or whether colours repeat.
void concentration(Random& random, int level) {
    ConcentrationRules rules;
    // Doubling the draw keeps the number of cards even, so that each has a partner. Levels 1 and 3
    // give 2 for the second argument, levels 2 and 4 give 1.
    rules.deal(2 * pick(random, kConcMaxCards / 2), level % 2 + 1, random);
    for (int move = 0; rules.CardsLeft() > 0; ++move) {
        // Picks are blind and remember nothing, so clearing the table takes far more of them than
        // a real game; the bound is wide for that reason.
        if (move > 100000) fail("Concentration", level, "the table was never cleared");
        // Drawn from the largest table, not from the cards dealt, so that positions without a card
        // are picked too.
        const int position = pick(random, kConcMaxCards);
        const int guesses = rules.GuessCount();
        // Must be read before the pick, which may itself change what is blocked.
        const bool blocked = rules.Blocked(position);
        const auto result = rules.pick(position);
        if (blocked != (result == ConcentrationRules::Pick::Ignored))
            fail("Concentration", level, "a pick went against Blocked");
        if (rules.GuessCount() != guesses + (blocked ? 0 : 1))
            fail("Concentration", level, "a pick was counted wrongly");
    }
    // Each pair is credited to one of the two players, so 20 cards must end in 10 matches between
    // them.
    if (rules.Matches(1) + rules.Matches(2) != rules.cardCount() / 2)
        fail("Concentration", level, "the matches do not add up to the deal");
}

void codebreaker(Random& random, int level) {
    CodebreakerRules rules;
    const int positions = pick(random, 4) + 1;
    const bool repeat = level > 2;
    // Without repeats a code needs at least as many colours as positions: 5 positions draw 5 to 8
    // colours, 2 positions draw 2 to 8. With repeats any number from 2 to 8 will do.
    const int colors = repeat ? pick(random, 7) + 1 : positions - 1 + pick(random, 9 - positions);
    rules.newGame(positions, colors, repeat, random);
    for (int peg = 0; !rules.over(); ++peg) {
        // Twice the pegs that fill the largest board, which leaves room for those that erase takes
        // back.
        if (peg > kCodeRows * kCodeMaxPositions * 2) fail("Codebreaker", level, "no end");
        // May come before any peg is placed, so erase has to cope with an empty row.
        if (random.Rnd() < 0.05) rules.erase();
        const auto placed = rules.placePeg(pick(random, colors));
        if (placed.score.exact + placed.score.colourOnly > positions)
            fail("Codebreaker", level, "a score counts more pegs than the row has");
        // Checked after every peg, so a row still being filled must not report a win, and a full
        // set of exact pegs must.
        if ((placed.outcome == CodebreakerRules::Peg::Won) != (placed.score.exact == positions))
            fail("Codebreaker", level, "a win without every peg in place");
    }
}

struct Game {
    const char* name;
    std::function<void(Random&, int)> play;
};

}  // namespace
}  // namespace zorbly

int main(int argc, char** argv) {
    using namespace zorbly;
    // Text that is not a number reads as 0, and then no game is played at all.
    const long games = argc > 1 ? std::atol(argv[1]) : 1000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::vector<Game> all{
        {"Jelly Beans", jellyBeans},
        {"Build a Wall", buildAWall},
        {"Drop Four", dropFour},
        {"Row of Five", rowOfFive},
        {"Reverse", reverse},
        {"Awari", awari},
        {"Checkers", checkers},
        {"Simon Says", simonSays},
        {"Concentration", concentration},
        {"Codebreaker", codebreaker},
    };
    // One generator serves the whole run, so the draws a game gets depend on all the games before
    // it. A new entry in the middle of the list changes the later games for the same seed.
    ClockRandom random(seed);
    long total = 0;
    for (const Game& game : all) {
        for (int level = 1; level <= 4; ++level)
            for (long i = 0; i < games; ++i) game.play(random, level);
        // The 4 here and in the line printed below must match the levels in the loop above: 1000
        // games make 4000 for each entry.
        total += 4 * games;
        std::printf("soak: %-14s %ld games\n", game.name, 4 * games);
    }
    std::printf("soak: %ld Checkers games left the child without a move (ended by Stop)\n",
                gCheckersStalled);
    std::printf("soak: %ld games in all, seed %llu, all the others ended\n", total,
                static_cast<unsigned long long>(seed));
    return 0;
}
