#pragma once

// Boards drawn as text in the rules tests, one line a row and one character
// a square: the reading and printing every board game's pictures share. Each
// game's own picture header says what its characters mean and in which
// order its pieces go down.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly::testing {

using BoardPicture = std::vector<std::string_view>;

// A malformed picture or an impossible request is a fault in the test itself.
[[noreturn]] inline void badPicture(const char* why) {
    std::fprintf(stderr, "board picture: %s\n", why);
    std::abort();
}

// How blanks in a picture are read: as spacing between squares, dropped, or
// as squares themselves (Checkers draws its light squares so).
enum class Blanks { Spacing, Squares };

// The picture's squares, one string a row in the order drawn, checked to be
// rows by columns.
inline std::vector<std::string> squaresOf(const BoardPicture& lines, std::size_t rows,
                                          std::size_t columns, Blanks blanks) {
    if (lines.size() != rows) badPicture("the picture has the wrong number of rows");
    std::vector<std::string> squares;
    for (std::string_view line : lines) {
        std::string& row = squares.emplace_back();
        for (char square : line)
            if (square != ' ' || blanks == Blanks::Squares) row += square;
        if (row.size() != columns) badPicture("a row has the wrong number of squares");
    }
    return squares;
}

// The player of a square in the pictures of the two grid games: 1 for 'X',
// 2 for 'O', in either case (the lowercase one marks the last move); 0 for
// an empty square.
inline int playerOf(char square) {
    switch (square) {
        case 'X':
        case 'x':
            return 1;
        case 'O':
        case 'o':
            return 2;
        default:
            return 0;
    }
}

// A board printed in its picture's characters, one line a row: square(i, j)
// gives the character of the i-th row drawn and its j-th square, from 0.
template <class Square>
std::string printedBoard(std::size_t rows, std::size_t columns, Square square) {
    std::string text;
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < columns; ++j) text += square(i, j);
        text += '\n';
    }
    return text;
}

// A picture printed the same way, to compare a board with.
inline std::string printedPicture(const BoardPicture& lines, Blanks blanks) {
    std::string text;
    for (std::string_view line : lines) {
        for (char square : line)
            if (square != ' ' || blanks == Blanks::Squares) text += square;
        text += '\n';
    }
    return text;
}

}  // namespace zorbly::testing
