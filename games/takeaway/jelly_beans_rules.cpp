#include "games/takeaway/jelly_beans_rules.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/random.h"

namespace zorbly {

void JellyBeansRules::newGame(Random& random, int difficulty, int firstPlayer) {
    randomMoveChance_ = randomMoveChanceFor(difficulty);
    beanCount_ = Int(random.Rnd() * 21) + 15;
    maxTake_ = Int(random.Rnd() * 4) + 3;
    beanColour_.fill(0);
    for (int i = 1; i <= beanCount_; ++i) {
        beanColour_[static_cast<std::size_t>(i)] = Int(random.Rnd() * 6) + 9;
    }
    tookLastBean_ = 0;
    currentPlayer_ = firstPlayer == 2 ? 2 : 1;
    checkInvariants();
}

JellyBeansRules::TakeResult JellyBeansRules::take(int n) {
    if (n < 1 || n > maxTake_) return TakeResult::OutOfRange;
    if (n > beanCount_) return TakeResult::TooMany;
    beanCount_ -= n;
    if (beanCount_ == 0) {
        tookLastBean_ = currentPlayer_;
    } else {
        currentPlayer_ = 3 - currentPlayer_;
    }
    checkInvariants();
    return TakeResult::Taken;
}

int JellyBeansRules::computerTake(Random& random) const {
    const int limit = std::min(maxTake_, beanCount_);
    // Leaves the other player one more than a multiple of MaxTake + 1, from
    // which every reply can be answered back into the same kind of count
    // until they must take the last bean. 0 means no such move exists.
    int choice = (beanCount_ - 1) % (maxTake_ + 1);
    // The chance test draws its number whether or not the move is already
    // known to be random, so a game replays from the same draws.
    const bool outside = choice < 1 || choice > limit;
    const bool chance = random.Rnd() < randomMoveChance_;
    if (outside || chance) choice = Int(random.Rnd() * limit) + 1;
    return choice;
}

void JellyBeansRules::checkInvariants() const {
#ifndef NDEBUG
    assert(beanCount_ >= 0 && beanCount_ <= kMaxBeans);
    assert(maxTake_ >= 3 && maxTake_ <= 6);
    for (int i = 1; i <= beanCount_; ++i) {
        const int colour = beanColour_[static_cast<std::size_t>(i)];
        assert(colour >= 9 && colour <= 14);
        (void)colour;
    }
    assert(beanCount_ == 0 || tookLastBean_ == 0);
    assert(tookLastBean_ == 0 || tookLastBean_ == currentPlayer_);
    assert(currentPlayer_ == 1 || currentPlayer_ == 2);
#endif
}

JarGeometry JarGeometry::fromWalls(int leftX, int rightX, int topY, int bottomY) {
    JarGeometry g;
    g.left = leftX;
    g.bottom = bottomY;
    g.cellWidth = Int((rightX - leftX) / static_cast<double>(JellyBeansRules::kColumns));
    g.cellHeight = Int((bottomY - topY) / static_cast<double>(JellyBeansRules::kRows));
    return g;
}

JarGeometry::Cell JarGeometry::cellOf(int bean) {
    const int row = (bean - 1) / JellyBeansRules::kColumns;
    return {row, (bean - 1) - JellyBeansRules::kColumns * row};
}

JarGeometry::Point JarGeometry::centre(int bean) const {
    const Cell cell = cellOf(bean);
    return {left + (cell.column + 0.5) * cellWidth, bottom - (cell.row + 0.5) * cellHeight};
}

JarGeometry::Block JarGeometry::cell(int bean) const {
    const Cell at = cellOf(bean);
    return {left + at.column * cellWidth, bottom - (at.row + 1) * cellHeight, cellWidth,
            cellHeight};
}

JarGeometry::Block JarGeometry::block(int bean) const {
    const Cell cell = cellOf(bean);
    return {roundHalfEven(left + cell.column * cellWidth + 3.0),
            roundHalfEven(bottom - (cell.row + 1) * cellHeight + 3.0), cellWidth - 4,
            cellHeight - 4};
}

std::vector<JarGeometry::Block> JarGeometry::flightPath(int bean) const {
    const Cell cell = cellOf(bean);
    Block at = block(bean);
    std::vector<Block> path;
    const auto step = [&](int dx) {
        at.x += dx * cellWidth;
        at.y -= cellHeight;
        path.push_back(at);
    };
    for (int k = 0; k < JellyBeansRules::kRows - 1 - cell.row; ++k) step(0);
    // Two steps up the shoulders, leaning towards the middle column as far
    // as the bean is away from it (at most two columns).
    const int middle = JellyBeansRules::kColumns / 2;
    const int d = middle - cell.column;
    const int sideways = std::min(std::abs(d), 2);
    const int direction = d > 0 ? 1 : -1;
    for (int k = 0; k < 2; ++k) step(k < sideways ? direction : 0);
    // Out through the neck.
    step(0);
    step(0);
    return path;
}

}  // namespace zorbly
