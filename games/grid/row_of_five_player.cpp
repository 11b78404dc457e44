#include "games/grid/row_of_five_player.h"

#include "platform/random.h"

namespace zorbly {
namespace {

constexpr int kChild = 1;
constexpr int kComputer = 2;

struct Pass {
    int player;
    int smallest;  // the shortest line count that scores
};
// Win (the mark would make five), block a line of two or more, extend one.
constexpr std::array<Pass, 3> kPasses = {{{kComputer, 4}, {kChild, 2}, {kComputer, 2}}};

constexpr FiveChoice kConcede{0, 0, kNoMove};

FiveChoice chosen(int t) {
    const FiveCell cell = fiveCellOf(t);
    return {cell.column, cell.row, kGameGoesOn};
}

FiveChoice randomMove(const RowOfFiveRules& rules, Random& random) {
    int tries = 0;
    int row = 0;
    int column = 0;
    do {
        row = Int(random.Rnd() * kFiveSize) + 1;
        column = Int(random.Rnd() * kFiveSize) + 1;
        ++tries;
    } while (!rules.isEmpty(column, row) && tries != kFiveTryLimit);
    // The last try gives up even when it found a free cell.
    if (tries == kFiveTryLimit) return kConcede;
    return {column, row, kGameGoesOn};
}

FiveChoice fallback(const RowOfFiveRules& rules, Random& random) {
    // The counter starts at 1, so there are at most 99 draws; 13 to 89 leaves
    // out the bottom-left cell, 12.
    int tries = 1;
    int t = 0;
    do {
        t = Int(random.Rnd() * 77) + 13;
        ++tries;
    } while (rules.LinearBoard(t) != 0 && tries != kFiveTryLimit);
    if (tries == kFiveTryLimit) return kConcede;
    return chosen(t);
}

}  // namespace

int lineCount(const RowOfFiveRules& rules, int t, int k, int player) {
    int n = 0;
    rules.CountRun(t, DirectionStep(k), player, n);
    rules.CountRun(t, -DirectionStep(k), player, n);
    return n;
}

int scanPass(const RowOfFiveRules& rules, int player, int smallest) {
    int bestCell = 0;
    int bestScore = 0;
    // The longest line count met so far in this pass. When it rises, the
    // best score falls to 0, so any later cell that scores replaces the one
    // held; directions of a cell counted before the rise still add to its
    // own score.
    int top = 0;
    for (int t = kFiveFirstCell; t <= kFiveLastCell; ++t) {
        if (rules.LinearBoard(t) != 0) continue;
        int score = 0;
        for (int k = 1; k <= 4; ++k) {
            const int n = lineCount(rules, t, k, player);
            if (n > top) {
                top = n;
                bestScore = 0;
            }
            if (n != top || top < smallest) continue;
            ++score;
        }
        if (score > bestScore) {
            bestScore = score;
            bestCell = t;
        }
    }
    return bestScore != 0 ? bestCell : 0;
}

FiveChoice ChooseComputerMove(const RowOfFiveRules& rules, float RandomMoveChance, Random& random) {
    if (random.Rnd() < RandomMoveChance) return randomMove(rules, random);
    for (const Pass& pass : kPasses)
        if (const int t = scanPass(rules, pass.player, pass.smallest); t != 0) return chosen(t);
    return fallback(rules, random);
}

FiveCell openingCell(Random& random) {
    const int k = Int(random.Rnd() * 12) + 1;
    return kOpeningCells[static_cast<std::size_t>(k - 1)];
}

}  // namespace zorbly
