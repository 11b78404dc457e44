/*
 * Compares a Simon Says score with the tables in SimonSaysOptions and overwrites an entry it
 * equals or beats, in the order takeBestScore, storeBestName, takeAllTimeBest, because the last
 * copies the name the second has stored.
 */
#include "games/memory/best_score_rules.h"

#include <cstddef>

namespace zorbly {
namespace {

// The tables are indexed by n itself; a negative n turns into a huge index, which at() rejects
// with an exception.
std::size_t slot(int n) { return static_cast<std::size_t>(n); }

}  // namespace

bool takeBestScore(SimonSaysOptions& settings, int n, int score) {
    if (score < settings.BestScore.at(slot(n))) return false;
    settings.BestScore.at(slot(n)) = score;
    return true;
}

void storeBestName(SimonSaysOptions& settings, int n, std::string_view typed) {
    settings.BestName.at(slot(n)) = trimmedName(typed);
}

bool takeAllTimeBest(SimonSaysOptions& settings, int n, int score) {
    if (score < settings.AllTimeBestScore.at(slot(n))) return false;
    settings.AllTimeBestName.at(slot(n)) = settings.BestName.at(slot(n));
    settings.AllTimeBestScore.at(slot(n)) = score;
    return true;
}

std::string trimmedName(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = typed.find_last_not_of(' ');
    return std::string(typed.substr(first, last - first + 1));
}

}  // namespace zorbly
