#pragma once

// The board of Reverse and the placement rule as the game applies it.
//
// Squares are addressed by grid numbers, row and column 1..8 from the top
// left. The board keeps a border ring (row or column 0 or 9) that holds
// kReverseBorder for its whole life, so a walk in any direction stops at the
// edge without a bounds test.
//
// Invariants, checked after every change in debug builds: the border ring is
// intact, every playable square holds 0, 1 or 2, DiscCount(1) and
// DiscCount(2) are the numbers of discs of each colour on the board, and
// CurrentPlayer is 1 or 2.

#include <array>
#include <vector>

namespace zorbly {

inline constexpr int kReverseBorder = -1;
inline constexpr int kReverseEmpty = 0;
// Colour 1 is red, the child or player 1; colour 2 is blue, the computer or
// player 2.
inline constexpr int kReverseRed = 1;
inline constexpr int kReverseBlue = 2;
inline constexpr int kReverseSize = 8;
inline constexpr int kReverseSquares = kReverseSize * kReverseSize;

// MoveResult of a placement or of the computer's choice.
inline constexpr int kMoveGoesOn = 0;
inline constexpr int kMoveRejected = -1;  // nothing placed, or the computer passes
inline constexpr int kMoveEndsGame = 1;

struct ReverseSquare {
    int row = 0;
    int column = 0;
    bool operator==(const ReverseSquare&) const = default;
};

struct PlaceOutcome {
    int MoveResult = kMoveRejected;
    // The squares that took the mover's colour, in the order they took it:
    // each closing direction from its far end back towards the new disc,
    // then the new disc itself. Empty when the placement was rejected.
    std::vector<ReverseSquare> painted;
};

class ReverseRules {
public:
    // An empty board: no discs, both counts 0.
    ReverseRules();

    // Empties the 64 squares and sets the four starting discs; firstPlayer
    // (1 or 2) moves first.
    void newGame(int firstPlayer = 1);

    // Whose colour moves next: 1 (red) or 2 (blue).
    int CurrentPlayer() const { return currentPlayer_; }

    // The four starting discs in the order they are put down.
    struct StartingDisc {
        int colour;
        ReverseSquare square;
    };
    static const std::array<StartingDisc, 4>& startingDiscs();

    // The content of a square, rows and columns 0..9 (0 and 9 are the border).
    int Board(int row, int column) const;
    // Discs of colour 1 or 2 on the board; doubles as the score.
    int DiscCount(int colour) const;
    int emptySquares() const { return kReverseSquares - discCount_[1] - discCount_[2]; }

    // Puts colour (0, 1 or 2) on a playable square and keeps the counts in
    // step: how tests and the window's tests set up a position.
    void setSquare(int row, int column, int colour);

    // The number of opponent discs that a disc of colour at the empty square
    // would close off in direction (dr, dc), or -1 when that direction does
    // not close. A run of length 0 closes when the neighbour is the mover's
    // own disc.
    int closedRun(int colour, int row, int column, int dr, int dc) const;
    // The loose legality test: some direction closes, even with nothing in it.
    bool closesAny(int colour, int row, int column) const;

    // Places a disc of colour at an empty square: every closing direction is
    // turned, the counts follow, and MoveResult tells 0 (go on), -1 (nothing
    // closes, the board is unchanged) or 1 (the board is full or one colour
    // is gone).
    PlaceOutcome PlaceDisc(int colour, int column, int row);

    // A turn: a disc of CurrentPlayer placed as PlaceDisc places it; a move
    // that goes on hands the turn to the other colour, a rejected one or one
    // that ends the game keeps it.
    PlaceOutcome play(int column, int row);
    // The mover passes (or the computer finds no square): the other colour
    // moves.
    void pass();

    // The board is full or one colour has no discs.
    bool gameOver() const;

    // 1 when red has more discs, 2 when blue has, 0 for a draw.
    int leader() const;

private:
    void checkInvariants() const;

    std::array<std::array<int, kReverseSize + 2>, kReverseSize + 2> board_{};
    std::array<int, 3> discCount_{};
    int currentPlayer_ = kReverseRed;
};

}  // namespace zorbly
