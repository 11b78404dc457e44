#pragma once

// The options of Simon Says, which item set (0 to 2) and how many items (2
// to 9), and its best-score tables, indexed 2 to 9 by the number of items (0
// and 1 are unused): the all-time best, kept in the settings file, and the
// best of the current run, which is not, so every start clears it.

#include <array>
#include <string>

namespace zorbly {

struct SimonSaysOptions {
    int SimonItemType = 0;
    int SimonItemCount = 4;
    std::array<int, 10> AllTimeBestScore{};
    std::array<std::string, 10> AllTimeBestName{};
    std::array<int, 10> BestScore{};
    std::array<std::string, 10> BestName{};

    bool operator==(const SimonSaysOptions&) const = default;
};

}  // namespace zorbly
