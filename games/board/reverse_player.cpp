#include "games/board/reverse_player.h"

#include "platform/random.h"

namespace zorbly {
namespace {

constexpr int kComputer = kReverseBlue;
// An equal score keeps the earlier square when the square's own draw is below
// this; squares are visited row by row, so later squares win most ties.
constexpr double kKeepEarlierOnTie = 0.3;

int halve(int f) { return roundHalfEven(f / 2.0); }

bool isEdge(int n) { return n == 1 || n == kReverseSize; }
bool isSecondRing(int n) { return n == 2 || n == kReverseSize - 1; }

ComputerChoice randomPlay(const ReverseRules& rules, Random& random) {
    for (int pick = 1;; ++pick) {
        const int empty = rules.emptySquares();
        const int k = Int(random.Rnd() * empty) + 1;
        // The pick is drawn before it is counted, so the pass after the last
        // allowed pick still takes one more number.
        if (pick > kRandomPickLimit) return {};
        int seen = 0;
        for (int r = 1; r <= kReverseSize; ++r) {
            for (int c = 1; c <= kReverseSize; ++c) {
                if (rules.Board(r, c) != kReverseEmpty || ++seen != k) continue;
                if (rules.closesAny(kComputer, r, c)) return {kMoveGoesOn, c, r};
            }
        }
    }
}

ComputerChoice playByScore(const ReverseRules& rules, Random& random) {
    int best = 0;
    ComputerChoice choice;
    for (int r = 1; r <= kReverseSize; ++r) {
        for (int c = 1; c <= kReverseSize; ++c) {
            if (rules.Board(r, c) != kReverseEmpty) continue;
            int raw = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int run = rules.closedRun(kComputer, r, c, dr, dc);
                    if (run > 0) raw += run;
                }
            }
            const int f = weightedScore(r, c, raw);
            const double v = random.Rnd();
            if (f < best || (v < kKeepEarlierOnTie && f == best)) continue;
            best = f;
            choice = {kMoveGoesOn, c, r};
        }
    }
    // A square that closes only through halved-away flips scores 0 as well,
    // and the computer then passes although it could have played.
    if (best == 0) return {};
    return choice;
}

}  // namespace

int weightedScore(int row, int column, int rawFlips) {
    int f = rawFlips;
    if (isEdge(row) || isEdge(column)) f = 2 * f;
    if (isSecondRing(row) || isSecondRing(column)) f = halve(f);
    if ((isEdge(row) && isSecondRing(column)) || (isSecondRing(row) && isEdge(column))) {
        f = halve(f);
    }
    return f;
}

ComputerChoice ChooseComputerMove(const ReverseRules& rules, double RandomMoveChance,
                                  Random& random) {
    if (random.Rnd() < RandomMoveChance) return randomPlay(rules, random);
    return playByScore(rules, random);
}

}  // namespace zorbly
