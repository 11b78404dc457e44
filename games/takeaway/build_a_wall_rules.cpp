/*
 * Keeps the wall as a shuffled order of all cells, of which a leading part is standing. newGame
 * builds the first cells of that order and leaves WallTarget cells open; add then fills them in
 * the same order. The counting and the limits of a move belong to count_, and board_ mirrors the
 * result cell by cell.
 */
#include "games/takeaway/build_a_wall_rules.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "platform/random.h"

namespace zorbly {

BuildAWallRules::BuildAWallRules() : fillOrder_(kCells) {
    std::iota(fillOrder_.begin(), fillOrder_.end(), 1);
    // Before the first game the whole wall is lacking.
    count_.newGame(kCells, 3, 0, 1);
}

// Subtracting 1 first keeps the last cell of a row in its row: cell kColumns gives row 1, column
// kColumns, and the next one row 2, column 1.
BuildAWallRules::Cell BuildAWallRules::cellOf(int cellNumber) {
    const int row = (cellNumber - 1) / kColumns + 1;
    return {row, cellNumber - kColumns * (row - 1)};
}

int BuildAWallRules::drawScene(Random& random) { return Int(random.Rnd() * kScenes); }

void BuildAWallRules::newGame(Random& random, int difficulty, int firstPlayer) {
    blockColour_ = Int(random.Rnd() * 6) + 9;
    const double chance = randomMoveChanceFor(difficulty);
    scene_ = drawScene(random);
    for (auto& row : board_) row.fill(0);
    // 15 to 40 blocks are lacking, and a move may add at most 3 to 7.
    const int wallTarget = Int(random.Rnd() * 26) + 15;
    const int maxAdd = Int(random.Rnd() * 5) + 3;
    fillOrder_ = Shuffle(kCells, random);
    for (int i = 1; i <= kCells - wallTarget; ++i) build(FillOrder(i));
    count_.newGame(wallTarget, maxAdd, chance, firstPlayer);
    checkInvariants();
}

void BuildAWallRules::build(int cellNumber) {
    const Cell cell = cellOf(cellNumber);
    board_[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column - 1)] = 1;
}

BuildAWallRules::Addition BuildAWallRules::add(int n) {
    // Read before take, which counts the new blocks.
    const int laid = BlocksAdded();
    switch (count_.take(n)) {
        case TakeAwayRules::Result::OutOfRange:
            return {AddResult::OutOfRange, {}};
        case TakeAwayRules::Result::TooMany:
            return {AddResult::TooMany, {}};
        case TakeAwayRules::Result::Taken:
            break;
    }
    Addition addition{AddResult::Added, {}};
    for (int k = 1; k <= n; ++k) {
        // Skips the cells standing at the start and those laid since. With a target of 15 and 4
        // laid, adding 2 fills entries kCells - 10 and kCells - 9.
        const int cellNumber = FillOrder(kCells - WallTarget() + laid + k);
        build(cellNumber);
        addition.cells.push_back(cellOf(cellNumber));
    }
    checkInvariants();
    return addition;
}

std::vector<BuildAWallRules::Cell> BuildAWallRules::standingBlocks() const {
    std::vector<Cell> cells;
    for (int i = 1; i <= kCells - WallTarget() + BlocksAdded(); ++i)
        cells.push_back(cellOf(FillOrder(i)));
    return cells;
}

void BuildAWallRules::checkInvariants() const {
#ifndef NDEBUG
    std::vector<int> sorted = fillOrder_;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < kCells; ++k) assert(sorted[static_cast<std::size_t>(k)] == k + 1);
    assert(WallTarget() >= 15 && WallTarget() <= kCells);
    assert(MaxAdd() >= 3 && MaxAdd() <= 7);
    assert(BlocksAdded() >= 0 && BlocksAdded() <= WallTarget());
    const int standing = kCells - WallTarget() + BlocksAdded();
    for (int k = 1; k <= kCells; ++k) {
        const Cell cell = cellOf(FillOrder(k));
        // A cell holds a block exactly when its place in the order lies within the standing part.
        assert(Board(cell.row, cell.column) == (k <= standing ? 1 : 0));
        (void)cell;
    }
    (void)standing;
    assert(blockColour_ >= 9 && blockColour_ <= 14);
    assert(scene_ >= 0 && scene_ < kScenes);
#endif
}

}  // namespace zorbly
