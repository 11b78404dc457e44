#pragma once

// Reverse positions drawn as eight lines of eight squares: '.' empty, 'R' red
// (colour 1), 'B' blue (colour 2). Blanks between squares are allowed. Also
// the scripted draws that steer the computer player over such a position.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/reverse_rules.h"
#include "tests/support/board_picture.h"

namespace zorbly::testing {

inline void drawPosition(ReverseRules& rules, const BoardPicture& rows) {
    const std::vector<std::string> squares =
        squaresOf(rows, kReverseSize, kReverseSize, Blanks::Spacing);
    for (int row = 1; row <= kReverseSize; ++row) {
        for (int column = 1; column <= kReverseSize; ++column) {
            const char square =
                squares[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
            rules.setSquare(row, column,
                            square == 'R'   ? kReverseRed
                            : square == 'B' ? kReverseBlue
                                            : 0);
        }
    }
}

inline ReverseRules position(const BoardPicture& rows) {
    ReverseRules rules;
    drawPosition(rules, rows);
    return rules;
}

// The board as eight lines in the picture's own letters, for comparisons.
inline std::string picture(const ReverseRules& rules) {
    return printedBoard(kReverseSize, kReverseSize, [&](std::size_t i, std::size_t j) {
        const int v = rules.Board(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
        return v == kReverseRed ? 'R' : v == kReverseBlue ? 'B' : '.';
    });
}

inline std::string picture(const BoardPicture& rows) {
    return printedPicture(rows, Blanks::Spacing);
}

// The draws of a play by score: the branch draw, then one per empty square in
// scan order. A square in keepEarlier draws tieDraw, below 0.3 by default, so
// that it leaves an earlier square of equal score in place; all others draw
// 0.9 and replace it.
inline std::vector<double> scoreDraws(const ReverseRules& rules,
                                      std::vector<ReverseSquare> keepEarlier = {},
                                      double tieDraw = 0.1) {
    std::vector<double> draws{0.99};
    for (int r = 1; r <= kReverseSize; ++r) {
        for (int c = 1; c <= kReverseSize; ++c) {
            if (rules.Board(r, c) != kReverseEmpty) continue;
            const bool keeps = std::find(keepEarlier.begin(), keepEarlier.end(),
                                         ReverseSquare{r, c}) != keepEarlier.end();
            draws.push_back(keeps ? tieDraw : 0.9);
        }
    }
    return draws;
}

// The draw with which a random pick lands on square.
inline double pickOf(const ReverseRules& rules, ReverseSquare square) {
    int index = 0;
    for (int r = 1; r <= kReverseSize; ++r) {
        for (int c = 1; c <= kReverseSize; ++c) {
            if (rules.Board(r, c) != kReverseEmpty) continue;
            ++index;
            if (ReverseSquare{r, c} == square) return (index - 0.5) / rules.emptySquares();
        }
    }
    badPicture("a random pick lands only on an empty square");
}

}  // namespace zorbly::testing
