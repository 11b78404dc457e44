#pragma once

// The best scores of Simon Says, kept for each number of items n = 2 to 9:
// the best since the program started and the best of all time, each with the
// name of the child who made it. An equal score counts as a new best and
// takes the name; the all-time table is looked at only after a new best since
// start, and reaches the settings file when the program ends.

#include <string>
#include <string_view>

#include "games/memory/simon_says_options.h"

namespace zorbly {

// A game with score (greater than 0) and n items: when it reaches
// BestScore(n), BestScore(n) becomes score and true says a name is to be
// asked for. Otherwise nothing changes.
bool takeBestScore(SimonSaysOptions& settings, int n, int score);

// The name typed for the new best, without its surrounding blanks.
void storeBestName(SimonSaysOptions& settings, int n, std::string_view typed);

// After the name is stored: when score also reaches AllTimeBestScore(n), the
// best since start becomes the all-time best (true).
bool takeAllTimeBest(SimonSaysOptions& settings, int n, int score);

// Without leading and trailing blanks; may be empty.
std::string trimmedName(std::string_view typed);

}  // namespace zorbly
