#pragma once

// Jelly Beans: a jar of 15 to 35 beans, each turn removes 1 to MaxTake of
// them, and whoever removes the last bean loses. The counting is the
// take-away games' TakeAwayRules; this class deals the jar and names it.
//
// Besides the counting, this class owns the jar's geometry: where each bean
// lies and the path its picture takes when it flies out, so that the window
// only draws and plays what it is told.
//
// Invariants (checked after every change in debug builds):
//   0 <= BeanCount <= kMaxBeans; while a game is set up 3 <= MaxTake <= 6;
//   every bean 1..BeanCount has a colour 9..14; TakeAwayRules' own.

#include <array>
#include <vector>

#include "games/random_move_chance.h"
#include "games/takeaway/take_away_rules.h"

namespace zorbly {

class Random;

class JellyBeansRules {
public:
    static constexpr int kMaxBeans = 35;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;

    // New Game: RandomMoveChance from the difficulty, then BeanCount, MaxTake
    // and one colour per bean, drawn in that order. The child (1) or the
    // computer (2) moves first; with two players it is always player 1.
    void newGame(Random& random, int difficulty, int firstPlayer);

    // What came of a take.
    using TakeResult = TakeAwayRules::Result;

    // Removes n beans for CurrentPlayer: the top ones, highest number first.
    // On success either the jar is empty and TookLastBean is set, or the
    // turn has passed to the other player. TooMany (more than are left) and
    // OutOfRange (outside 1..MaxTake) change nothing.
    TakeResult take(int n);
    bool gameOver() const { return BeanCount() == 0 && tookLastBean() != 0; }

    // The computer's choice for the position as it stands. It draws one
    // number for the chance test every time and a second one only when it
    // moves at random.
    int computerTake(Random& random) const { return count_.computerChoice(random); }

    int BeanCount() const { return count_.left(); }
    int MaxTake() const { return count_.maxMove(); }
    // Palette colour of bean i, 1-based.
    int BeanColour(int i) const { return beanColour_.at(static_cast<std::size_t>(i)); }
    // The player who emptied the jar and so lost, 0 while beans are left.
    int tookLastBean() const { return count_.lastMover(); }
    int CurrentPlayer() const { return count_.CurrentPlayer(); }
    double RandomMoveChance() const { return count_.RandomMoveChance(); }
    const TakeAwayRules& takeAway() const { return count_; }

    // The end of a game has been shown: the outcome is spent.
    void clearOutcome() { count_.clearOutcome(); }

private:
    void checkInvariants() const;

    TakeAwayRules count_{TakeAwayRules::LastMove::Loses};
    std::array<int, kMaxBeans + 1> beanColour_{};
};

// Where the beans lie, in pixels of the window: the jar's left wall, its
// bottom and the size of one cell of the 5 x 7 grid of beans.
struct JarGeometry {
    int left = 8;
    int bottom = 312;
    int cellWidth = 40;
    int cellHeight = 32;

    // From the jar's walls: x of the left and right walls, y of the top of
    // the walls and of the bottom, all in pixels.
    static JarGeometry fromWalls(int leftX, int rightX, int topY, int bottomY);

    struct Cell {
        int row;     // 0 at the bottom
        int column;  // 0 at the left
    };
    struct Point {
        double x, y;
    };
    struct Block {
        int x, y, width, height;
    };

    static Cell cellOf(int bean);
    Point centre(int bean) const;
    double outerRadius() const { return 0.4 * cellHeight; }
    double innerRadius() const { return 0.35 * cellHeight; }
    // The whole cell of the bean.
    Block cell(int bean) const;
    // The block that holds the bean's picture, inside its cell.
    Block block(int bean) const;

    // The places the bean's block moves to, one per animation step, from
    // its cell straight up to the top row, across to the middle column on
    // the way up the shoulders and out through the neck.
    std::vector<Block> flightPath(int bean) const;
};

}  // namespace zorbly
