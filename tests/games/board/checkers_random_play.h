#pragma once

// Whole games of Checkers played through the same calls as the window: the
// child's side by random presses, the computer's by ComputerMove. Most
// presses are aimed (one of the child's pieces, then an empty square one or
// two diagonal steps from it) so that games reach their end; the rest land on
// any dark square, to exercise the rejections.

#include <array>
#include <vector>

#include "games/board/checkers_player.h"
#include "games/board/checkers_rules.h"
#include "platform/random.h"

namespace zorbly::testing {

inline int randomOf(const std::vector<int>& squares, Random& random) {
    return squares[static_cast<std::size_t>(
        Int(random.Rnd() * static_cast<double>(squares.size())))];
}

inline int anyDarkSquare(Random& random) {
    static const std::vector<int> squares = [] {
        std::vector<int> all;
        for (int n = 11; n <= 88; ++n) {
            if (isCheckersSquare(n)) all.push_back(n);
        }
        return all;
    }();
    return randomOf(squares, random);
}

// One press of the child, as the window would pass it on.
inline ChildPress randomChildPress(CheckersRules& rules, Random& random) {
    if (rules.QuestionState() == CheckersQuestion::Asked)
        return rules.answerJumpAgain(random.Rnd() < 0.6 ? 0 : 1);
    if (random.Rnd() < 0.1) return rules.pressSquare(anyDarkSquare(random));
    std::vector<int> targets;
    if (rules.ClickStage() == CheckersClickStage::ChoosePiece) {
        for (int n = 11; n <= 88; ++n) {
            if (isCheckersSquare(n) && isChildPiece(rules.Board(n))) targets.push_back(n);
        }
    } else {
        for (int step : {9, 11, 18, 22, -9, -11, -18, -22}) {
            const int n = rules.MoveFrom() + step;
            if (isCheckersSquare(n) && rules.Board(n) == kCheckersEmpty) targets.push_back(n);
        }
    }
    return rules.pressSquare(targets.empty() ? anyDarkSquare(random) : randomOf(targets, random));
}

// Plays from the rules' current position until the game is decided or calls
// calls have been made; after(rules) runs after each of them. Returns whether
// the game was decided.
template <typename After>
bool playRandomGame(CheckersRules& rules, double RandomMoveChance, Random& random, int calls,
                    After after) {
    for (int call = 0; call < calls && !rules.over(); ++call) {
        if (rules.CurrentPlayer() == kCheckersComputer) {
            ComputerMove(rules, RandomMoveChance, random);
        } else {
            randomChildPress(rules, random);
        }
        after(rules);
    }
    return rules.over();
}

}  // namespace zorbly::testing
