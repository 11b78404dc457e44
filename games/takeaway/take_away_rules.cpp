#include "games/takeaway/take_away_rules.h"

#include <algorithm>
#include <cassert>

#include "platform/random.h"

namespace zorbly {

void TakeAwayRules::newGame(int count, int maxMove, double randomMoveChance, int firstPlayer) {
    start_ = count;
    left_ = count;
    maxMove_ = maxMove;
    randomMoveChance_ = randomMoveChance;
    lastMover_ = 0;
    currentPlayer_ = firstPlayer == 2 ? 2 : 1;
    checkInvariants();
}

TakeAwayRules::Result TakeAwayRules::take(int n) {
    if (n < 1 || n > maxMove_) return Result::OutOfRange;
    if (n > left_) return Result::TooMany;
    left_ -= n;
    if (left_ == 0) {
        lastMover_ = currentPlayer_;
    } else {
        currentPlayer_ = 3 - currentPlayer_;
    }
    checkInvariants();
    return Result::Taken;
}

int TakeAwayRules::winner() const {
    if (lastMover_ == 0) return 0;
    return last_ == LastMove::Wins ? lastMover_ : 3 - lastMover_;
}

int TakeAwayRules::computerChoice(Random& random) const {
    const int limit = std::min(maxMove_, left_);
    // The count that leaves the other player a multiple of MaxMove + 1 (one
    // more, where the last item loses): whatever they move, the computer can
    // bring the heap back to such a count, until the last item falls as the
    // computer wants. 0 means the heap already is such a count: no move
    // wins by force.
    const int aim = last_ == LastMove::Wins ? 0 : 1;
    int choice = (left_ - aim) % (maxMove_ + 1);
    const bool outside = choice < 1 || choice > limit;
    const bool chance = random.Rnd() < randomMoveChance_;
    if (outside || chance) choice = Int(random.Rnd() * limit) + 1;
    return choice;
}

void TakeAwayRules::checkInvariants() const {
#ifndef NDEBUG
    assert(left_ >= 0 && left_ <= start_);
    assert(maxMove_ >= 1);
    assert(currentPlayer_ == 1 || currentPlayer_ == 2);
    assert(lastMover_ == (left_ == 0 ? currentPlayer_ : 0));
#endif
}

}  // namespace zorbly
