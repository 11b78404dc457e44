#include "games/grid/drop_four_rules.h"

#include <cassert>
#include <cstdlib>

namespace zorbly {
namespace {

constexpr bool isCellIndex(int index) {
    const int column = index % 10;
    return index >= 11 && index <= 67 && column >= 1 && column <= kDropFourColumns;
}

constexpr int linearIndex(int row, int column) { return 10 * row + column; }

}  // namespace

DropFourRules::DropFourRules() { reset(); }

void DropFourRules::reset(int firstPlayer) {
    turn_.reset(firstPlayer);
    for (auto& row : board_) row.fill(0);
    for (int index = 0; index <= kLinearBoardSize; ++index)
        linear_[static_cast<std::size_t>(index)] = isCellIndex(index) ? 0 : kBorderMarker;
    ballCount_ = 0;
    checkInvariants();
}

int DropFourRules::Board(int row, int column) const {
    if (row < 1 || row > kDropFourRows || column < 1 || column > kDropFourColumns)
        return kBorderMarker;
    return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

WinCheck DropFourRules::play(int column) {
    const int player = CurrentPlayer();
    const WinCheck check = CheckWin(column, DropBall(column, player), player);
    turn_.record(check.result);
    checkInvariants();
    return check;
}

int DropFourRules::LinearBoard(int index) const {
    if (index < 1 || index > kLinearBoardSize) return kBorderMarker;
    return linear_[static_cast<std::size_t>(index)];
}

int DropFourRules::landingRow(int column) const {
    if (column < 1 || column > kDropFourColumns) return 0;
    int row = 0;
    while (row < kDropFourRows && Board(row + 1, column) == 0) ++row;
    return row;
}

void DropFourRules::setCell(int row, int column, int player) {
    board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = player;
    linear_[static_cast<std::size_t>(linearIndex(row, column))] = player;
}

int DropFourRules::DropBall(int column, int player) {
    const int row = landingRow(column);
    // A ball into a full column or of no player would break the grid for
    // good; the callers test for both first, so this is a fault in them.
    if (row == 0 || (player != 1 && player != 2)) std::abort();
    setCell(row, column, player);
    ++ballCount_;
    checkInvariants();
    return row;
}

WinCheck DropFourRules::CheckWin(int column, int row, int player) const {
    WinCheck check;
    int count = 1;
    // Walks from the new ball one cell at a time while the cells hold the
    // player's balls; true once the count, carried over between the two
    // halves of a line, reaches four. The end cell is then the cell reached.
    auto walk = [&](int rowStep, int columnStep, WinDirection direction) {
        int r = row + rowStep;
        int c = column + columnStep;
        while (Board(r, c) == player) {
            if (++count == 4) {
                check = {player, direction, c, r};
                return true;
            }
            r += rowStep;
            c += columnStep;
        }
        return false;
    };
    // A four met on the first half ends on the new ball itself.
    auto firstHalf = [&](int rowStep, int columnStep, WinDirection direction) {
        count = 1;
        if (!walk(rowStep, columnStep, direction)) return false;
        check.endColumn = column;
        check.endRow = row;
        return true;
    };

    if (firstHalf(1, 0, kDown)) return check;
    if (firstHalf(0, -1, kAcross) || walk(0, 1, kAcross)) return check;
    if (firstHalf(-1, -1, kDiagonalDown) || walk(1, 1, kDiagonalDown)) return check;
    if (firstHalf(-1, 1, kDiagonalUp) || walk(1, -1, kDiagonalUp)) return check;

    check.result = gridFull() ? kGridFull : kGameGoesOn;
    return check;
}

void DropFourRules::checkInvariants() const {
#ifndef NDEBUG
    int balls = 0;
    for (int index = 0; index <= kLinearBoardSize; ++index)
        if (!isCellIndex(index)) assert(linear_[static_cast<std::size_t>(index)] == kBorderMarker);
    for (int row = 1; row <= kDropFourRows; ++row) {
        for (int column = 1; column <= kDropFourColumns; ++column) {
            const int value = Board(row, column);
            assert(value == 0 || value == 1 || value == 2);
            assert(linear_[static_cast<std::size_t>(linearIndex(row, column))] == value);
            if (value != 0) {
                ++balls;
                assert(row == kDropFourRows || Board(row + 1, column) != 0);
            }
        }
    }
    assert(balls == ballCount_);
    assert(CurrentPlayer() == 1 || CurrentPlayer() == 2);
#endif
}

}  // namespace zorbly
