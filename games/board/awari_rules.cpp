/*
 * Works out Awari moves on plain numbers, with no drawing or sound. play sows through SowPit,
 * tests for the end and passes the turn, while ChooseComputerPit runs the same SowPit on copies to
 * compare captures. SowPit only moves seeds between pits_ and captured_, so total_ changes just in
 * newGame and the two setters, and checkInvariants recounts the seeds against it.
 */
#include "games/board/awari_rules.h"

#include <cassert>

#include "platform/random.h"

namespace zorbly {
namespace {

constexpr int kComputer = 2;
constexpr int kFirstSeedColour = 9;
constexpr int kSeedColours = 6;

bool isPit(int pit) { return pit >= 1 && pit <= kAwariPits; }
bool isPlayer(int player) { return player == 1 || player == 2; }

// Draws until a pit from 1 to 6 holds seeds, so it would never return if that whole side were
// empty; ChooseComputerPit asserts that it is not.
int randomPit(const AwariRules& rules, Random& random) {
    for (;;) {
        const int pit = Int(random.Rnd() * kAwariPitsPerSide) + 1;
        if (rules.Pits(pit) > 0) return pit;
    }
}

}  // namespace

int AwariRules::startCount(int r) {
    assert(r >= 1 && r <= 10);
    // The bounds are running totals of tenths, 1, 3, 6 and 9: r = 6 still gives 3 seeds and r = 7
    // gives 4.
    if (r == 1) return 1;
    if (r <= 3) return 2;
    if (r <= 6) return 3;
    if (r <= 9) return 4;
    return 5;
}

int AwariRules::newGame(Random& random, int firstPlayer) {
    currentPlayer_ = firstPlayer;
    gameOver_ = false;
    const int colour = Int(random.Rnd() * kSeedColours) + kFirstSeedColour;
    total_ = 0;
    for (int k = 1; k <= kAwariPitsPerSide; ++k) {
        const int count = startCount(Int(random.Rnd() * 10) + 1);
        pits_[static_cast<std::size_t>(k)] = count;
        pits_[static_cast<std::size_t>(k + kAwariPitsPerSide)] = count;
        total_ += 2 * count;
    }
    captured_ = {0, 0, 0};
    checkInvariants();
    return colour;
}

int AwariRules::Pits(int pit) const {
    assert(isPit(pit));
    return pits_[static_cast<std::size_t>(pit)];
}

int AwariRules::Captured(int player) const {
    assert(isPlayer(player));
    return captured_[static_cast<std::size_t>(player)];
}

int AwariRules::sideTotal(int player) const {
    assert(isPlayer(player));
    int seeds = 0;
    for (int pit = 1; pit <= kAwariPits; ++pit) {
        if (pitOwner(pit) == player) seeds += Pits(pit);
    }
    return seeds;
}

void AwariRules::setPit(int pit, int count) {
    assert(isPit(pit) && count >= 0);
    int& seeds = pits_[static_cast<std::size_t>(pit)];
    // Taken before the pit is overwritten: raising a pit from 3 to 5 adds 2 to the total.
    total_ += count - seeds;
    seeds = count;
    checkInvariants();
}

void AwariRules::setCaptured(int player, int count) {
    assert(isPlayer(player) && count >= 0);
    int& score = captured_[static_cast<std::size_t>(player)];
    total_ += count - score;
    score = count;
    checkInvariants();
}

bool AwariRules::mayPlay(int pit, int player) const {
    // isPit and isPlayer come first, because Pits asserts its range; a number off the board is
    // thus refused instead of stopping a debug build.
    return isPit(pit) && isPlayer(player) && pitOwner(pit) == player && Pits(pit) > 0;
}

SowOutcome AwariRules::SowPit(int pit, int mover) {
    assert(isPit(pit) && isPlayer(mover));
    SowOutcome outcome;
    outcome.origin = pit;
    int n = pits_[static_cast<std::size_t>(pit)];
    pits_[static_cast<std::size_t>(pit)] = 0;
    outcome.seeds.reserve(static_cast<std::size_t>(n));
    // The origin is not skipped: a round of twelve brings a seed back to it.
    int q = pit;
    // Three seeds from pit 11 go to 12, 1 and 2. Pit 11, which faces pit 2, was emptied at the
    // start, so the mover takes what pit 2 then holds.
    while (n-- > 0) {
        q = nextPit(q);
        int& seeds = pits_[static_cast<std::size_t>(q)];
        ++seeds;
        outcome.seeds.push_back({q, seeds});
    }
    // An empty pit never takes a capture; with no seed sown nothing moved.
    if (!outcome.seeds.empty() && Pits(oppositePit(q)) == 0) {
        int& last = pits_[static_cast<std::size_t>(q)];
        outcome.captured = last;
        captured_[static_cast<std::size_t>(mover)] += last;
        last = 0;
    }
    checkInvariants();
    return outcome;
}

SowOutcome AwariRules::play(int pit) {
    SowOutcome outcome = SowPit(pit, currentPlayer_);
    gameOver_ = CheckGameOver(currentPlayer_);
    // Changed only after the end test, which needs the mover; 3 - player swaps 1 and 2.
    if (!gameOver_) currentPlayer_ = 3 - currentPlayer_;
    checkInvariants();
    return outcome;
}

bool AwariRules::CheckGameOver(int mover) const {
    assert(isPlayer(mover));
    // Only the other side counts: a mover whose own pits have run empty has not ended the game by
    // that.
    return sideTotal(3 - mover) == 0;
}

int AwariRules::leader() const {
    if (captured_[1] > captured_[2]) return 1;
    if (captured_[2] > captured_[1]) return 2;
    return 0;
}

void AwariRules::checkInvariants() const {
#ifndef NDEBUG
    int seeds = captured_[1] + captured_[2];
    assert(captured_[1] >= 0 && captured_[2] >= 0);
    for (int pit = 1; pit <= kAwariPits; ++pit) {
        assert(pits_[static_cast<std::size_t>(pit)] >= 0);
        seeds += pits_[static_cast<std::size_t>(pit)];
    }
    assert(seeds == total_);
    assert(isPlayer(currentPlayer_));
    (void)seeds;
#endif
}

int ChooseComputerPit(const AwariRules& rules, double RandomMoveChance, Random& random) {
    assert(rules.sideTotal(kComputer) > 0);
    if (random.Rnd() < RandomMoveChance) return randomPit(rules, random);
    int best = 0;
    int bestCapture = 0;
    for (int k = 1; k <= kAwariPitsPerSide; ++k) {
        if (rules.Pits(k) == 0) continue;
        // A fresh copy for each pit, so that one trial affects neither the next nor the real
        // board.
        AwariRules copy = rules;
        const int capture = copy.SowPit(k, kComputer).captured;
        if (capture > bestCapture) {
            best = k;
            bestCapture = capture;
        }
    }
    return best != 0 ? best : randomPit(rules, random);
}

SeedSlot seedSlot(int slot, bool small, int stepX, int stepY) {
    assert(slot >= 1 && slot <= kSeedSlots);
    const int h = roundHalfEven((small ? 0.33 : 0.5) * stepY);
    const int radius = roundHalfEven((small ? 0.27 : 0.45) * stepY);
    // Slot 7 is row 1, column 1.5: with both steps 200 and large seeds, h is 100 and the centre
    // lies at x 300, y 300.
    const int row = (slot - 1) / 5;  // 0, 1 or 2
    const double column = slot - 5 * row - 0.5;
    return {roundHalfEven(column * stepX), (2 * row + 1) * h, radius};
}

}  // namespace zorbly
