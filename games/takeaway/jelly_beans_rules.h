#pragma once

// Jelly Beans: a jar of 15 to 35 beans, each turn removes 1 to MaxTake of
// them, and whoever removes the last bean loses.
//
// Besides the counting, this class owns the jar's geometry: where each bean
// lies and the path its picture takes when it flies out, so that the window
// only draws and plays what it is told.
//
// Invariants (checked after every change in debug builds):
//   0 <= BeanCount <= kMaxBeans; while a game is set up 3 <= MaxTake <= 6;
//   every bean 1..BeanCount has a colour 9..14;
//   TookLastBean is 0 while beans are left; once the jar is empty it is
//   the player who took the last one (the loser), until the end of the
//   game has been shown (clearOutcome); CurrentPlayer is 1 or 2.

#include <array>
#include <vector>

#include "games/random_move_chance.h"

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
    enum class TakeResult { Taken, TooMany, OutOfRange };

    // Removes n beans for CurrentPlayer: the top ones, highest number first.
    // On success either the jar is empty and TookLastBean is set, or the
    // turn has passed to the other player. TooMany (more than are left) and
    // OutOfRange (outside 1..MaxTake) change nothing.
    TakeResult take(int n);
    bool gameOver() const { return beanCount_ == 0 && tookLastBean_ != 0; }

    // The computer's choice for the position as it stands. It draws one
    // number for the chance test every time and a second one only when it
    // moves at random.
    int computerTake(Random& random) const;

    int BeanCount() const { return beanCount_; }
    int MaxTake() const { return maxTake_; }
    // Palette colour of bean i, 1-based.
    int BeanColour(int i) const { return beanColour_.at(static_cast<std::size_t>(i)); }
    // The player who emptied the jar and so lost, 0 while beans are left.
    int tookLastBean() const { return tookLastBean_; }
    int CurrentPlayer() const { return currentPlayer_; }
    double RandomMoveChance() const { return randomMoveChance_; }

    // The end of a game has been shown: the outcome is spent.
    void clearOutcome() { tookLastBean_ = 0; }

private:
    void checkInvariants() const;

    int beanCount_ = 0;
    int maxTake_ = 3;
    std::array<int, kMaxBeans + 1> beanColour_{};
    int tookLastBean_ = 0;
    int currentPlayer_ = 1;
    double randomMoveChance_ = 0;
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
