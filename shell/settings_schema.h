#pragma once

// The settings file's records, in file order: the one table the reader, the
// writer and the layout check all walk, so they cannot disagree about the
// order. Only the settings files include it.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/settings.h"

namespace zorbly::settings_schema {

// The values are 16-bit Integers in the file format; a number outside
// this is not one the program could have written.
inline constexpr int kIntegerMin = -32768;
inline constexpr int kIntegerMax = 32767;

// The 18 records in file order, each passed to `line` as its list of fields.
// Reader and writer both walk this one list, so they cannot disagree about
// the order. Stops at the first line that returns false.
template <typename S, typename Line>
bool forEachRecord(S& s, Line&& line) {
    if (!line(s.ConcPlayers, s.ConcCards)) return false;
    if (!line(s.SimonItemType, s.SimonItemCount)) return false;
    for (int n = 2; n <= 9; ++n) {
        if (!line(s.AllTimeBestScore[n], s.AllTimeBestName[n])) return false;
    }
    return line(s.CodePositions, s.CodeColors, s.CodeRepeat) &&
           line(s.WallPlayers, s.WallDifficulty, s.WallFirst) &&
           line(s.BeansPlayers, s.BeansDifficulty, s.BeansFirst) &&
           line(s.AwariPlayers, s.AwariDifficulty, s.AwariFirst) &&
           line(s.FourPlayers, s.FourDifficulty, s.FourFirst) &&
           line(s.FivePlayers, s.FiveDifficulty, s.FiveFirst) &&
           line(s.ReversePlayers, s.ReverseDifficulty, s.ReverseFirst) &&
           line(s.CheckersDifficulty, s.CheckersFirst);
}

// How many fields each record has, in file order.
inline std::vector<int> fieldsPerRecord() {
    std::vector<int> counts;
    Settings s;
    forEachRecord(s, [&counts](auto&... fields) {
        counts.push_back(static_cast<int>(sizeof...(fields)));
        return true;
    });
    return counts;
}

// The path as the user knows it, in full, for the messages.
inline std::string shownPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

}  // namespace zorbly::settings_schema
