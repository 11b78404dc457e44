#pragma once

// Codebreaker: a hidden code of 2 to 5 pegs from 2 to 8 colours, guessed row
// by row in up to twenty rows. Each full row is scored with two numbers: the
// pegs of the right colour in the right place, and the further pegs of a
// right colour in a wrong place.
//
// Colours are numbered 1..8 (red, yellow, blue, green, white, purple, gray,
// aqua); 0 is an empty place.
//
// Invariants, asserted after every change in debug builds: the rows before
// `CurrentRow` are full and scored, the current row holds pegs exactly before
// `CurrentPos`, and every row after it is empty.

#include <array>
#include <span>
#include <string_view>

namespace zorbly {

class Random;

inline constexpr int kCodeRows = 20;
inline constexpr int kCodeMaxPositions = 5;
inline constexpr int kCodeMaxColors = 8;

struct CodeScore {
    int exact = 0;       // right colour, right place
    int colourOnly = 0;  // right colour, wrong place, each peg counted once
};

// Scores a full guess against the code, both of the same length. Exact pegs
// are matched first; then each remaining code peg takes the first remaining
// guess peg of its colour.
CodeScore scoreGuess(std::span<const int> code, std::span<const int> guess);

// The letters of colours 1..8 in English; a translation names its own, one
// upper-case letter a colour.
inline constexpr std::string_view kColourKeys = "RYBGWPAQ";

// The colour number 1..8 of a typed letter (one of keys, either case), or 0
// for any other character.
int colourOfKey(char key, std::string_view keys = kColourKeys);
// The upper-case letter of colour 1..8, the one colourOfKey takes.
char keyOfColour(int colour, std::string_view keys = kColourKeys);

class CodebreakerRules {
public:
    enum class Peg {
        Placed,  // the row goes on
        Scored,  // the row is full, scored and wrong; the next row is open
        Won,     // every peg is in place
        Lost,    // the twentieth row was wrong
    };
    struct PegResult {
        Peg outcome = Peg::Placed;
        int row = 0;       // the row the peg went into
        int position = 0;  // and its place in it
        CodeScore score;   // when the row was full
    };

    // New Game. Without repeats the code is the start of a shuffle of all
    // colours (its N - 1 draws); with repeats each peg is drawn on its own.
    void newGame(int positions, int colors, bool repeat, Random& random);

    // Places a peg of colour c (1..colors) at the next place of the current
    // row; the game must not be over.
    PegResult placePeg(int colour);
    // Empties the current row; the next peg goes to its first place.
    void erase();

    int positions() const { return positions_; }
    int colors() const { return colors_; }
    bool over() const { return won_ || currentRow_ > kCodeRows; }
    int Code(int position) const { return code_.at(position - 1); }
    // Entries 1..5 the colours of row r (1..20), 6 the exact count, 7 the
    // colour-only count.
    int Board(int row, int entry) const { return board_.at(row - 1).at(entry - 1); }
    int CurrentRow() const { return currentRow_; }
    int CurrentPos() const { return currentPos_; }
    bool Won() const { return won_; }

private:
    void checkInvariants() const;

    int positions_ = 4;
    int colors_ = 6;
    std::array<int, kCodeMaxColors> code_{};
    std::array<std::array<int, 7>, kCodeRows> board_{};
    int currentRow_ = 1;
    int currentPos_ = 1;
    bool won_ = false;
};

}  // namespace zorbly
