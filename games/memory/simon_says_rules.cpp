/*
 * Runs one game from New Game to the last click as a small state machine over phase_. nextTurn
 * adds a random box to the kept pattern, startRepetition opens the clicks, and click compares them
 * one by one until the whole pattern is repeated or a click is wrong. Entries count from 1
 * throughout.
 */
#include "games/memory/simon_says_rules.h"

#include <cassert>
#include <vector>

#include "platform/random.h"

namespace zorbly {

void SimonSaysRules::newGame(int itemCount, Random& random) {
    itemCount_ = itemCount;
    flashColor_ = 9 + 3 * Int(random.Rnd() * 2);
    const std::vector<int> order = Shuffle(kSimonBoxes, random);
    for (int i = 1; i <= kSimonBoxes; ++i)
        itemOrder_[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
    commonShape_ = Int(random.Rnd() * 9) + 1;
    commonColor_ = Int(random.Rnd() * 9) + 1;
    patternLength_ = 0;
    clickCount_ = 0;
    score_ = 0;
    phase_ = SimonPhase::WaitingForSee;
    checkInvariants();
}

SimonTurn SimonSaysRules::nextTurn(Random& random) {
    clickCount_ = 0;
    // Tested before the pattern grows, as entry 200 is the last one pattern_ can hold.
    if (patternLength_ == kSimonLongestPattern) {
        phase_ = SimonPhase::NoGame;
        return SimonTurn::TooGood;
    }
    ++patternLength_;
    pattern_[static_cast<std::size_t>(patternLength_)] = Int(random.Rnd() * itemCount_) + 1;
    phase_ = SimonPhase::Playing;
    checkInvariants();
    return SimonTurn::Play;
}

void SimonSaysRules::startRepetition() {
    if (phase_ == SimonPhase::Playing) phase_ = SimonPhase::WaitingForClicks;
}

SimonClick SimonSaysRules::click(int box) {
    if (phase_ != SimonPhase::WaitingForClicks) return SimonClick::Ignored;
    ++clickCount_;
    if (box != Pattern(clickCount_)) {
        // Leaving the clicking phase makes further clicks Ignored. The score stays that of the
        // turn before: lost at length 5, it is 4.
        phase_ = SimonPhase::Playing;
        return SimonClick::Wrong;
    }
    if (clickCount_ < patternLength_) return SimonClick::Right;
    score_ = clickCount_;
    phase_ = SimonPhase::WaitingForSee;
    checkInvariants();
    return SimonClick::Complete;
}

void SimonSaysRules::checkInvariants() const {
#ifndef NDEBUG
    assert(clickCount_ >= 0 && clickCount_ <= patternLength_);
    assert(patternLength_ >= 0 && patternLength_ <= kSimonLongestPattern);
    for (int k = 1; k <= patternLength_; ++k) assert(Pattern(k) >= 1 && Pattern(k) <= itemCount_);
    // PatternLength - 1 covers a turn not yet repeated, 0 a game without any success.
    assert(score_ == 0 || score_ == patternLength_ || score_ == patternLength_ - 1);
#endif
}

}  // namespace zorbly
