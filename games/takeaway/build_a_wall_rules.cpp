#include "games/takeaway/build_a_wall_rules.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "platform/random.h"

namespace zorbly {

BuildAWallRules::BuildAWallRules() : fillOrder_(kCells) {
    std::iota(fillOrder_.begin(), fillOrder_.end(), 1);
}

BuildAWallRules::Cell BuildAWallRules::cellOf(int cellNumber) {
    const int row = (cellNumber - 1) / kColumns + 1;
    return {row, cellNumber - kColumns * (row - 1)};
}

int BuildAWallRules::drawScene(Random& random) { return Int(random.Rnd() * kScenes); }

void BuildAWallRules::newGame(Random& random, int difficulty, int firstPlayer) {
    blockColour_ = Int(random.Rnd() * 6) + 9;
    randomMoveChance_ = randomMoveChanceFor(difficulty);
    scene_ = drawScene(random);
    for (auto& row : board_) row.fill(0);
    wallTarget_ = Int(random.Rnd() * 26) + 15;
    maxAdd_ = Int(random.Rnd() * 5) + 3;
    fillOrder_ = Shuffle(kCells, random);
    for (int i = 1; i <= kCells - wallTarget_; ++i) build(FillOrder(i));
    blocksAdded_ = 0;
    winner_ = 0;
    currentPlayer_ = firstPlayer == 2 ? 2 : 1;
    checkInvariants();
}

void BuildAWallRules::build(int cellNumber) {
    const Cell cell = cellOf(cellNumber);
    board_[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column - 1)] = 1;
}

BuildAWallRules::Addition BuildAWallRules::add(int n) {
    if (n < 1 || n > maxAdd_) return {AddResult::OutOfRange, {}};
    if (blocksAdded_ + n > wallTarget_) return {AddResult::TooMany, {}};
    Addition addition{AddResult::Added, {}};
    for (int k = 0; k < n; ++k) {
        ++blocksAdded_;
        const int cellNumber = FillOrder(kCells - wallTarget_ + blocksAdded_);
        build(cellNumber);
        addition.cells.push_back(cellOf(cellNumber));
    }
    if (blocksAdded_ == wallTarget_) {
        winner_ = currentPlayer_;
    } else {
        currentPlayer_ = 3 - currentPlayer_;
    }
    checkInvariants();
    return addition;
}

int BuildAWallRules::computerCount(Random& random) const {
    const int left = wallTarget_ - blocksAdded_;
    const int limit = std::min(maxAdd_, left);
    // Adding this many leaves a multiple of MaxAdd + 1, so that whatever the
    // other player adds, the computer can bring the lack back to a multiple
    // until it adds the last block itself. MaxAdd + 1 means the lack already
    // is a multiple: no count wins by force.
    int n = (left - 1) % (maxAdd_ + 1) + 1;
    const bool chance = random.Rnd() < randomMoveChance_;
    if (n > maxAdd_ || chance) n = Int(random.Rnd() * limit) + 1;
    return n;
}

std::vector<BuildAWallRules::Cell> BuildAWallRules::standingBlocks() const {
    std::vector<Cell> cells;
    for (int i = 1; i <= kCells - wallTarget_ + blocksAdded_; ++i)
        cells.push_back(cellOf(FillOrder(i)));
    return cells;
}

void BuildAWallRules::checkInvariants() const {
#ifndef NDEBUG
    std::vector<int> sorted = fillOrder_;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < kCells; ++k) assert(sorted[static_cast<std::size_t>(k)] == k + 1);
    assert(wallTarget_ >= 15 && wallTarget_ <= kCells);
    assert(maxAdd_ >= 3 && maxAdd_ <= 7);
    assert(blocksAdded_ >= 0 && blocksAdded_ <= wallTarget_);
    const int standing = kCells - wallTarget_ + blocksAdded_;
    for (int k = 1; k <= kCells; ++k) {
        const Cell cell = cellOf(FillOrder(k));
        assert(Board(cell.row, cell.column) == (k <= standing ? 1 : 0));
        (void)cell;
    }
    (void)standing;
    assert(winner_ == (blocksAdded_ == wallTarget_ ? currentPlayer_ : 0));
    assert(currentPlayer_ == 1 || currentPlayer_ == 2);
    assert(blockColour_ >= 9 && blockColour_ <= 14);
    assert(scene_ >= 0 && scene_ < kScenes);
#endif
}

}  // namespace zorbly
