#include "games/grid/row_of_five_rules.h"

#include <cassert>
#include <cstdlib>

namespace zorbly {
namespace {

constexpr bool isCellIndex(int index) {
    const int column = index % 10 - 1;
    return index >= kFiveFirstCell && index <= kFiveLastCell && column >= 1 && column <= kFiveSize;
}

}  // namespace

RowOfFiveRules::RowOfFiveRules() { reset(); }

void RowOfFiveRules::reset(int firstPlayer) {
    turn_.reset(firstPlayer);
    for (int index = 0; index <= kFiveBoardSize; ++index)
        linear_[static_cast<std::size_t>(index)] = isCellIndex(index) ? 0 : kFiveBorder;
    markCount_ = 0;
    checkInvariants();
}

int RowOfFiveRules::LinearBoard(int index) const {
    if (index < 1 || index > kFiveBoardSize) return kFiveBorder;
    return linear_[static_cast<std::size_t>(index)];
}

int RowOfFiveRules::cell(int column, int row) const {
    if (column < 1 || column > kFiveSize || row < 1 || row > kFiveSize) return kFiveBorder;
    return LinearBoard(fiveIndex(column, row));
}

void RowOfFiveRules::placeMark(int column, int row, int player) {
    // A mark on a taken cell or of no player would break the grid for good;
    // the callers test for both first, so this is a fault in them.
    if (!isEmpty(column, row) || (player != 1 && player != 2)) std::abort();
    linear_[static_cast<std::size_t>(fiveIndex(column, row))] = player;
    ++markCount_;
    checkInvariants();
}

WinCheck RowOfFiveRules::play(int column, int row) {
    placeMark(column, row, CurrentPlayer());
    const WinCheck check = CheckWin(column, row);
    turn_.record(check.result);
    checkInvariants();
    return check;
}

int RowOfFiveRules::CountRun(int start, int step, int player, int& count) const {
    int e = start;
    for (;;) {
        e += step;
        if (LinearBoard(e) != player) return e;
        ++count;
    }
}

WinCheck RowOfFiveRules::CheckWin(int column, int row) const {
    WinCheck check;
    if (markCount_ == kFiveCells) {
        check.result = kGridFull;
        return check;
    }
    const int player = cell(column, row);
    // The test is of a mark just placed; of an empty cell it would count
    // empty cells as a line.
    if (player != 1 && player != 2) std::abort();
    const int s = fiveIndex(column, row);
    int best = 0;
    for (int k = 1; k <= 4; ++k) {
        const int d = DirectionStep(k);
        int n = 0;
        const int farEnd = CountRun(s, d, player, n) - d;
        CountRun(s, -d, player, n);
        if (n > best) {
            best = n;
            const FiveCell end = fiveCellOf(farEnd);
            check.direction = k;
            check.endColumn = end.column;
            check.endRow = end.row;
        }
    }
    // The new mark and at least four more in one line.
    if (best > 3) {
        check.result = player;
    } else {
        check = WinCheck{};
    }
    return check;
}

void RowOfFiveRules::checkInvariants() const {
#ifndef NDEBUG
    int marks = 0;
    for (int index = 0; index <= kFiveBoardSize; ++index) {
        const int value = linear_[static_cast<std::size_t>(index)];
        if (!isCellIndex(index)) {
            assert(value == kFiveBorder);
            continue;
        }
        assert(value == 0 || value == 1 || value == 2);
        if (value != 0) ++marks;
    }
    assert(marks == markCount_);
    assert(markCount_ <= kFiveCells);
    assert(CurrentPlayer() == 1 || CurrentPlayer() == 2);
#endif
}

}  // namespace zorbly
