#pragma once

// Build a Wall: a wall of 5 x 8 blocks, part of it standing at the start;
// each turn adds 1 to MaxAdd blocks, always in the game's random FillOrder,
// and whoever adds the last block wins. The counting is the take-away
// games' TakeAwayRules, over the blocks the wall lacks; this class deals the
// wall and lays its blocks.
//
// Invariants (checked after every change in debug builds):
//   FillOrder is a permutation of 1..40; 15 <= WallTarget <= 40;
//   3 <= MaxAdd <= 7; 0 <= BlocksAdded <= WallTarget;
//   Board holds a block exactly in the first 40 - WallTarget + BlocksAdded
//   cells of FillOrder;
//   TakeAwayRules' own, over the blocks lacking.

#include <array>
#include <vector>

#include "games/random_move_chance.h"
#include "games/takeaway/take_away_rules.h"

namespace zorbly {

class Random;

class BuildAWallRules {
public:
    BuildAWallRules();

    static constexpr int kRows = 5;
    static constexpr int kColumns = 8;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kScenes = 8;

    struct Cell {
        int row;     // 1 at the top
        int column;  // 1 at the left
        bool operator==(const Cell&) const = default;
    };
    // Cell number k (1..40) counts the rows from the top, left to right.
    static Cell cellOf(int cellNumber);

    // Which of the background scenes the wall stands in front of.
    static int drawScene(Random& random);

    // New Game, drawing in this order: BlockColour, the scene, WallTarget,
    // MaxAdd and the 39 draws of the shuffle that makes FillOrder. The first
    // 40 - WallTarget cells of FillOrder are built at once. The child (1) or
    // the computer (2) is to move; with two players it is always player 1.
    void newGame(Random& random, int difficulty, int firstPlayer);

    enum class AddResult { Added, TooMany, OutOfRange };
    struct Addition {
        AddResult result;
        std::vector<Cell> cells;  // the blocks laid, in order
    };
    // Adds n blocks for CurrentPlayer. On success either the wall is
    // complete and Winner is set, or the turn has passed to the other
    // player. TooMany (more than the wall lacks) and OutOfRange (outside
    // 1..MaxAdd) change nothing.
    Addition add(int n);

    // The computer's count: the winning count where there is one, else (or
    // by chance) a random count. Rnd is drawn for the chance test every
    // time, and again for a random count.
    int computerCount(Random& random) const { return count_.computerChoice(random); }

    int WallTarget() const { return count_.start(); }
    int MaxAdd() const { return count_.maxMove(); }
    int BlocksAdded() const { return WallTarget() - blocksLacking(); }
    int blocksLacking() const { return count_.left(); }
    // Palette colour 9..14 of this game's blocks.
    int BlockColour() const { return blockColour_; }
    int scene() const { return scene_; }
    // FillOrder(k), k = 1..40.
    int FillOrder(int k) const { return fillOrder_.at(static_cast<std::size_t>(k - 1)); }
    // Board(row, column): 1 where a block stands.
    int Board(int row, int column) const {
        return board_.at(static_cast<std::size_t>(row - 1))
            .at(static_cast<std::size_t>(column - 1));
    }
    // The blocks that stand, in the order they were laid.
    std::vector<Cell> standingBlocks() const;
    int CurrentPlayer() const { return count_.CurrentPlayer(); }
    int Winner() const { return count_.winner(); }
    double RandomMoveChance() const { return count_.RandomMoveChance(); }
    const TakeAwayRules& takeAway() const { return count_; }

    // The end of a game has been shown: the outcome is spent.
    void clearOutcome() { count_.clearOutcome(); }

private:
    void checkInvariants() const;
    void build(int cellNumber);

    std::array<std::array<int, kColumns>, kRows> board_{};
    std::vector<int> fillOrder_;
    TakeAwayRules count_{TakeAwayRules::LastMove::Wins};
    int blockColour_ = 9;
    int scene_ = 0;
};

}  // namespace zorbly
