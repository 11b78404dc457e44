#pragma once

// Checkers positions drawn as the child sees the board: eight lines, row 8 at
// the top, column 1 at the left. On a dark square '.' is empty, 'y' the
// child's man, 'Y' its king, 'c' the computer's man and 'C' its king; every
// light square is a blank.

#include <string>
#include <string_view>
#include <vector>

#include "games/board/checkers_rules.h"
#include "tests/support/board_picture.h"

namespace zorbly::testing {

using CheckersPicture = BoardPicture;

inline int pieceOf(char square) {
    switch (square) {
        case '.':
            return kCheckersEmpty;
        case 'y':
            return kChildMan;
        case 'Y':
            return kChildKing;
        case 'c':
            return kComputerMan;
        case 'C':
            return kComputerKing;
        default:
            badPicture("a dark square is one of . y Y c C");
    }
}

inline char letterOf(int piece) { return ".yYcC"[piece]; }

// Empties the board, then puts down the pieces of the picture.
inline void drawPosition(CheckersRules& rules, const CheckersPicture& rows) {
    const std::vector<std::string> squares = squaresOf(rows, 8, 8, Blanks::Squares);
    for (int n = 11; n <= 88; ++n) {
        if (isCheckersSquare(n)) rules.setSquare(n, kCheckersEmpty);
    }
    for (int row = 8; row >= 1; --row) {
        for (int column = 1; column <= 8; ++column) {
            const char square =
                squares[static_cast<std::size_t>(8 - row)][static_cast<std::size_t>(column - 1)];
            const int n = 10 * row + column;
            if (!isCheckersSquare(n)) {
                if (square != ' ') badPicture("a light square is a blank");
                continue;
            }
            rules.setSquare(n, pieceOf(square));
        }
    }
}

// The position with the given side to move (the child choosing a piece).
inline CheckersRules position(const CheckersPicture& rows, int player = kCheckersChild) {
    CheckersRules rules;
    drawPosition(rules, rows);
    rules.setTurn(player);
    return rules;
}

// The board in the picture's own letters, for comparisons.
inline std::string picture(const CheckersRules& rules) {
    return printedBoard(8, 8, [&](std::size_t i, std::size_t j) {
        const int n = 10 * (8 - static_cast<int>(i)) + static_cast<int>(j) + 1;
        return isCheckersSquare(n) ? letterOf(rules.Board(n)) : ' ';
    });
}

inline std::string picture(const CheckersPicture& rows) {
    return printedPicture(rows, Blanks::Squares);
}

// A man on 33 that can jump 44 and then 66, with a third computer piece on
// 88 so that the game goes on.
// clang-format off
inline const CheckersPicture kChain = {
    " . . . c",
    ". . . . ",
    " . . c .",
    ". . . . ",
    " . c . .",
    ". y . . ",
    " . . . .",
    ". . . . ",
};
// clang-format on

// The picture with one of its lines (0 is row 8) drawn anew.
inline CheckersPicture redrawn(CheckersPicture rows, std::size_t line, std::string_view drawn) {
    rows.at(line) = drawn;
    return rows;
}

// The draw with which the random move picks square n.
constexpr double drawOfSquare(int n) { return (n - 0.5) / 88; }

}  // namespace zorbly::testing
