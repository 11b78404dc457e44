/*
 * Keeps the Reverse position as a bordered board, a disc count per colour and the colour to move.
 * A placement walks outward from its square in eight directions, turns the runs that close and
 * adjusts the counts as it goes; game end and leader are then read from the counts alone. play
 * adds the change of turn, while PlaceDisc and setSquare leave the turn as it is. newGame must
 * come before play, because the constructor sets no discs.
 */
#include "games/board/reverse_rules.h"

#include <cassert>

namespace zorbly {
namespace {

bool playable(int row, int column) {
    return row >= 1 && row <= kReverseSize && column >= 1 && column <= kReverseSize;
}

}  // namespace

// The border is written only here; newGame and the placements touch rows and columns 1..8 alone.
ReverseRules::ReverseRules() {
    for (int r = 0; r <= kReverseSize + 1; ++r) {
        for (int c = 0; c <= kReverseSize + 1; ++c) {
            board_[r][c] = playable(r, c) ? kReverseEmpty : kReverseBorder;
        }
    }
    checkInvariants();
}

const std::array<ReverseRules::StartingDisc, 4>& ReverseRules::startingDiscs() {
    static const std::array<StartingDisc, 4> discs{{
        {kReverseBlue, {4, 4}},
        {kReverseRed, {4, 5}},
        {kReverseRed, {5, 4}},
        {kReverseBlue, {5, 5}},
    }};
    return discs;
}

void ReverseRules::newGame(int firstPlayer) {
    currentPlayer_ = firstPlayer;
    for (int r = 1; r <= kReverseSize; ++r) {
        for (int c = 1; c <= kReverseSize; ++c) board_[r][c] = kReverseEmpty;
    }
    // Zeroed before the first setSquare, whose debug check recounts the board and would fail on
    // counts left from the last game.
    discCount_ = {0, 0, 0};
    for (const StartingDisc& disc : startingDiscs()) {
        setSquare(disc.square.row, disc.square.column, disc.colour);
    }
    checkInvariants();
}

PlaceOutcome ReverseRules::play(int column, int row) {
    PlaceOutcome outcome = PlaceDisc(currentPlayer_, column, row);
    if (outcome.MoveResult == kMoveGoesOn) pass();
    return outcome;
}

void ReverseRules::pass() {
    currentPlayer_ = 3 - currentPlayer_;
    checkInvariants();
}

int ReverseRules::Board(int row, int column) const {
    assert(row >= 0 && row <= kReverseSize + 1 && column >= 0 && column <= kReverseSize + 1);
    return board_[row][column];
}

int ReverseRules::DiscCount(int colour) const {
    assert(colour == kReverseRed || colour == kReverseBlue);
    return discCount_[colour];
}

void ReverseRules::setSquare(int row, int column, int colour) {
    assert(playable(row, column));
    assert(colour >= kReverseEmpty && colour <= kReverseBlue);
    int& square = board_[row][column];
    // The old disc leaves its count before the new one enters: blue over red turns counts 2 and 2
    // into 1 and 3, and the same colour again changes nothing.
    if (square != kReverseEmpty) --discCount_[square];
    square = colour;
    if (colour != kReverseEmpty) ++discCount_[colour];
    checkInvariants();
}

int ReverseRules::closedRun(int colour, int row, int column, int dr, int dc) const {
    // The callers' loops include the step (0, 0), which never leaves the square; on an opponent's
    // disc the walk would not end.
    if (dr == 0 && dc == 0) return -1;
    const int opponent = 3 - colour;
    int length = 0;
    int r = row + dr;
    int c = column + dc;
    // The border holds -1, which is neither colour, so the walk ends there.
    while (board_[r][c] == opponent) {
        ++length;
        r += dr;
        c += dc;
    }
    // From the starting position red at row 4, column 3, going right, passes blue at column 4 and
    // meets red at column 5, so the result is 1.
    return board_[r][c] == colour ? length : -1;
}

bool ReverseRules::closesAny(int colour, int row, int column) const {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (closedRun(colour, row, column, dr, dc) >= 0) return true;
        }
    }
    return false;
}

PlaceOutcome ReverseRules::PlaceDisc(int colour, int column, int row) {
    assert(colour == kReverseRed || colour == kReverseBlue);
    PlaceOutcome outcome;
    if (!playable(row, column) || board_[row][column] != kReverseEmpty) return outcome;
    const int opponent = 3 - colour;
    bool closed = false;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int length = closedRun(colour, row, column, dr, dc);
            if (length < 0) continue;
            closed = true;
            // Runs in different directions share no square, so turning one leaves the later
            // lengths valid.
            for (int step = length; step >= 1; --step) {
                const int r = row + step * dr;
                const int c = column + step * dc;
                board_[r][c] = colour;
                ++discCount_[colour];
                --discCount_[opponent];
                outcome.painted.push_back({r, c});
            }
            // Every closing direction ends on the new disc; it is counted once,
            // below.
            board_[row][column] = colour;
            // Added once per closing direction, so painted can name this square several times:
            // runs of 1 and 0 give three entries.
            outcome.painted.push_back({row, column});
        }
    }
    if (!closed) {
        outcome.MoveResult = kMoveRejected;
        return outcome;
    }
    // Counted before gameOver reads the counts; on the last square the total would otherwise be
    // 63, not 64.
    ++discCount_[colour];
    outcome.MoveResult = gameOver() ? kMoveEndsGame : kMoveGoesOn;
    checkInvariants();
    return outcome;
}

bool ReverseRules::gameOver() const {
    return discCount_[1] + discCount_[2] == kReverseSquares || discCount_[1] == 0 ||
           discCount_[2] == 0;
}

int ReverseRules::leader() const {
    if (discCount_[1] > discCount_[2]) return kReverseRed;
    if (discCount_[2] > discCount_[1]) return kReverseBlue;
    return 0;
}

// Recounts the whole board, so it may run only when squares and counts agree; PlaceDisc waits
// until the new disc is counted.
void ReverseRules::checkInvariants() const {
#ifndef NDEBUG
    std::array<int, 3> counted{};
    for (int r = 0; r <= kReverseSize + 1; ++r) {
        for (int c = 0; c <= kReverseSize + 1; ++c) {
            const int value = board_[r][c];
            if (!playable(r, c)) {
                assert(value == kReverseBorder);
                continue;
            }
            assert(value >= kReverseEmpty && value <= kReverseBlue);
            ++counted[value];
        }
    }
    assert(counted[1] == discCount_[1] && counted[2] == discCount_[2]);
    assert(currentPlayer_ == kReverseRed || currentPlayer_ == kReverseBlue);
    (void)counted;
#endif
}

}  // namespace zorbly
