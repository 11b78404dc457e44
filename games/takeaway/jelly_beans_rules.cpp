/*
 * Deals the jar, passes each take to the shared counting and works out where beans lie and fly.
 * Beans are numbered from the bottom left, row by row, and that numbering ties the colours, the
 * grid places and the flight paths together.
 */
#include "games/takeaway/jelly_beans_rules.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/random.h"

namespace zorbly {

void JellyBeansRules::newGame(Random& random, int difficulty, int firstPlayer) {
    const double chance = randomMoveChanceFor(difficulty);
    // Rnd stays below 1, so this gives 15 to 35; a draw of 0.5 gives Int(10.5) + 15 = 25.
    const int beans = Int(random.Rnd() * 21) + 15;
    const int maxTake = Int(random.Rnd() * 4) + 3;
    count_.newGame(beans, maxTake, chance, firstPlayer);
    // Clears colours left from a fuller jar; index 0 stays unused.
    beanColour_.fill(0);
    for (int i = 1; i <= beans; ++i) {
        beanColour_[static_cast<std::size_t>(i)] = Int(random.Rnd() * 6) + 9;
    }
    checkInvariants();
}

// Colours of removed beans stay in the array until the next deal; only the count falls.
JellyBeansRules::TakeResult JellyBeansRules::take(int n) {
    const TakeResult result = count_.take(n);
    checkInvariants();
    return result;
}

void JellyBeansRules::checkInvariants() const {
#ifndef NDEBUG
    assert(BeanCount() >= 0 && BeanCount() <= kMaxBeans);
    assert(MaxTake() >= 3 && MaxTake() <= 6);
    for (int i = 1; i <= BeanCount(); ++i) {
        const int colour = beanColour_[static_cast<std::size_t>(i)];
        assert(colour >= 9 && colour <= 14);
        (void)colour;
    }
#endif
}

// Cell sizes round down, so spare pixels end up at the right and top. Walls at 8 and 208, top 88
// and bottom 312 give cells of 40 x 32.
JarGeometry JarGeometry::fromWalls(int leftX, int rightX, int topY, int bottomY) {
    JarGeometry g;
    g.left = leftX;
    g.bottom = bottomY;
    g.cellWidth = Int((rightX - leftX) / static_cast<double>(JellyBeansRules::kColumns));
    g.cellHeight = Int((bottomY - topY) / static_cast<double>(JellyBeansRules::kRows));
    return g;
}

// Bean 7 gives row 6 / 5 = 1 and column 6 - 5 = 1.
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

// With the default geometry bean 7 has its cell at (48, 248) and its block at (51, 251), 36 x 28.
JarGeometry::Block JarGeometry::block(int bean) const {
    const Cell cell = cellOf(bean);
    return {roundHalfEven(left + cell.column * cellWidth + 3.0),
            roundHalfEven(bottom - (cell.row + 1) * cellHeight + 3.0), cellWidth - 4,
            cellHeight - 4};
}

// The starting place is not in the path, which has 10 - row steps. With the default geometry the
// last one has y = -37, so the 28 high block ends wholly above the window.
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
    // Column 0 gives d = 2 and two steps right; column 1 gives one step right, then one straight
    // up.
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
