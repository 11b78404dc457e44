#include "games/grid/drop_four_player.h"

#include <array>

#include "platform/random.h"

namespace zorbly {
namespace {

// One pattern rule, as offsets from the ball x it is tested at. The owner o
// is the player whose ball lies at x: the cells in `own` must hold o, `target`
// must be empty, and `below` (always the cell under the target, so the target
// is playable) must hold a ball or the border. A rule with a guard applies
// only for x above it, where its offsets would otherwise reach before index 1.
struct PatternRule {
    int guard;
    std::array<int, 2> own;
    int owned;  // how many entries of `own` are used
    int target;
    int below;
};

// The scan goes over x = 11..67 (row by row from the top, left to right) and
// tries all sixteen rules at each ball before moving on, so the first ball
// that any rule fits decides, whoever owns it: the same rule completes the
// computer's own line or blocks the child's, and a pattern higher on the
// grid wins over one lower down. Threes come before twos only at the same
// ball. Not looked for: a diagonal finished at its lower end, and the gap
// form own-gap-own-own.
constexpr std::array<PatternRule, 16> kPatternRules = {{
    // Three across into four: at either end or in the gap of own-own-gap-own.
    {0, {+1, +2}, 2, +3, +13},
    {0, {-1, -2}, 2, -3, +7},
    {0, {+1, +2}, 2, -1, +9},
    {0, {-1, +2}, 2, +1, +11},
    {0, {+1, -1}, 2, +2, +12},
    {0, {+1, -1}, 2, -2, +8},
    {0, {-1, -2}, 2, +1, +11},
    // On top of three in a column.
    {20, {+10, +20}, 2, -10, 0},
    // The upper end of a diagonal three, going up-left and up-right from x.
    {11, {+11, +22}, 2, -11, -1},
    {0, {+9, +18}, 2, -9, +1},
    // A pair across extended to either side.
    {0, {+1, 0}, 1, +2, +12},
    {0, {+1, 0}, 1, -1, +9},
    {0, {-1, 0}, 1, -2, +8},
    // On top of two in a column.
    {0, {+10, 0}, 1, -10, 0},
    // The upper end of a diagonal pair.
    {0, {+9, 0}, 1, -9, +1},
    {11, {+11, 0}, 1, -11, -1},
}};

constexpr int kFirstCell = 11;
constexpr int kLastCell = 67;

bool holdsBall(int value) { return value == 1 || value == 2; }

bool ruleFits(const DropFourRules& rules, const PatternRule& rule, int x, int owner) {
    if (x <= rule.guard) return false;
    for (int i = 0; i < rule.owned; ++i)
        if (rules.LinearBoard(x + rule.own[static_cast<std::size_t>(i)]) != owner) return false;
    return rules.LinearBoard(x + rule.target) == 0 && rules.LinearBoard(x + rule.below) != 0;
}

}  // namespace

int patternTarget(const DropFourRules& rules) {
    for (int x = kFirstCell; x <= kLastCell; ++x) {
        const int owner = rules.LinearBoard(x);
        if (!holdsBall(owner)) continue;
        for (const PatternRule& rule : kPatternRules)
            if (ruleFits(rules, rule, x, owner)) return x + rule.target;
    }
    return 0;
}

std::vector<int> CandidateList(const DropFourRules& rules) {
    std::vector<int> list;
    list.reserve(kCandidateCapacity);
    // Where a ball would rest beside x: the cell empty, the one under it not.
    auto offer = [&](int cell, int support) {
        if (rules.LinearBoard(cell) != 0 || rules.LinearBoard(support) == 0) return;
        // Once the list is full, later cells are passed over. No position
        // reaches that many: each pair of neighbouring columns offers at most
        // two cells and each column one from above, 19 in all.
        if (static_cast<int>(list.size()) < kCandidateCapacity) list.push_back(cell);
    };
    for (int x = kFirstCell; x <= kLastCell; ++x) {
        if (!holdsBall(rules.LinearBoard(x))) continue;
        offer(x + 1, x + 11);
        offer(x - 1, x + 9);
        offer(x - 10, x);
        if (x > kFirstCell) offer(x - 11, x - 1);
        offer(x - 9, x + 1);
        if (list.size() == 3) break;
    }
    return list;
}

int computerColumn(const DropFourRules& rules, float RandomMoveChance, Random& random) {
    int target = patternTarget(rules);
    if (target == 0) {
        const std::vector<int> candidates = CandidateList(rules);
        if (candidates.empty()) return kNoMove;
        const int count = static_cast<int>(candidates.size());
        target = candidates[static_cast<std::size_t>(Int(random.Rnd() * count))];
    }
    int column = target % 10;
    if (random.Rnd() < RandomMoveChance) {
        do {
            column = Int(random.Rnd() * kDropFourColumns) + 1;
        } while (rules.columnFull(column));
    }
    return column;
}

int openingColumn(Random& random) { return Int(random.Rnd() * kDropFourColumns) + 1; }

}  // namespace zorbly
