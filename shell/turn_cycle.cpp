/*
 * Plays computer turns in a loop until a child is to move or the game is over, asking the seats
 * set by seat() who plays each side.
 */
#include "shell/turn_cycle.h"

#include <optional>

#include "shell/disabled_while.h"
#include "shell/game_window.h"

namespace zorbly {

int TurnCycle::seat(int players, int first) {
    seats_ = Seats(players, first);
    return seats_.firstSide();
}

void TurnCycle::run(bool opening) {
    std::optional<DisabledWhile> busy;
    for (;;) {
        if (steps_.over()) {
            if (steps_.beforeEnd) steps_.beforeEnd();
            window_.cmdExit_Click();
            if (steps_.afterEnd) steps_.afterEnd();
            return;
        }
        const int side = steps_.mover();
        if (!seats_.computerAt(side)) {
            steps_.childTurn(side);
            return;
        }
        // Made once, at the first computer turn, and held until run returns, so even through
        // childTurn or the end steps.
        if (busy_ != nullptr && !busy) busy.emplace(busy_);
        if (opening && steps_.opening)
            steps_.opening();
        else
            steps_.computerReply();
        opening = false;
    }
}

}  // namespace zorbly
