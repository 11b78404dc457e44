#pragma once

// Reverse positions drawn as eight lines of eight squares: '.' empty, 'R' red
// (colour 1), 'B' blue (colour 2). Blanks between squares are allowed. Also
// the scripted draws that steer the computer player over such a position.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/reverse_rules.h"

namespace zorbly::testing {

using BoardPicture = std::vector<std::string_view>;

// A malformed picture or an impossible request is a fault in the test itself.
[[noreturn]] inline void badPicture(const char* why) {
    std::fprintf(stderr, "board picture: %s\n", why);
    std::abort();
}

inline void drawPosition(ReverseRules& rules, const BoardPicture& rows) {
    if (rows.size() != kReverseSize) badPicture("a board picture has eight rows");
    int row = 0;
    for (std::string_view line : rows) {
        ++row;
        int column = 0;
        for (char square : line) {
            if (square == ' ') continue;
            if (++column > kReverseSize) badPicture("every row has eight squares");
            const int colour = square == 'R' ? kReverseRed : square == 'B' ? kReverseBlue : 0;
            rules.setSquare(row, column, colour);
        }
        if (column != kReverseSize) badPicture("every row has eight squares");
    }
}

inline ReverseRules position(const BoardPicture& rows) {
    ReverseRules rules;
    drawPosition(rules, rows);
    return rules;
}

// The board as eight lines in the picture's own letters, for comparisons.
inline std::string picture(const ReverseRules& rules) {
    std::string text;
    for (int r = 1; r <= kReverseSize; ++r) {
        for (int c = 1; c <= kReverseSize; ++c) {
            const int v = rules.Board(r, c);
            text += v == kReverseRed ? 'R' : v == kReverseBlue ? 'B' : '.';
        }
        text += '\n';
    }
    return text;
}

inline std::string picture(const BoardPicture& rows) {
    std::string text;
    for (std::string_view line : rows) {
        for (char square : line) {
            if (square != ' ') text += square;
        }
        text += '\n';
    }
    return text;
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
