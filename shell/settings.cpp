#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "platform/durable_file.h"
#include "shell/settings_schema.h"

namespace zorbly {

Settings& options() {
    static Settings settings;
    return settings;
}

namespace {

using settings_schema::forEachRecord;
using settings_schema::kIntegerMax;

// Cuts a name to kMaxNameLength bytes without splitting a UTF-8 character,
// which is how the windows hand names over.
void cutName(std::string& name) {
    if (name.size() <= kMaxNameLength) return;
    std::size_t end = kMaxNameLength;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
}

void appendField(std::string& out, int value) { out += std::to_string(value); }

void appendField(std::string& out, const std::string& name) {
    out += '"';
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string writeError(const std::string& path, const std::string& reason) {
    return "Cannot write the settings file \"" + settings_schema::shownPath(path) +
           "\": " + reason + ".";
}

}  // namespace

Settings normalizedSettings(Settings s) {
    const auto clampTo = [](int& value, int low, int high) {
        value = std::clamp(value, low, high);
    };
    clampTo(s.ConcPlayers, 1, 2);
    clampTo(s.ConcCards, 2, 52);
    s.ConcCards -= s.ConcCards % 2;
    clampTo(s.SimonItemType, 0, 2);
    clampTo(s.SimonItemCount, 2, 9);
    for (int n = 2; n <= 9; ++n) {
        clampTo(s.AllTimeBestScore[n], 0, kIntegerMax);
        cutName(s.AllTimeBestName[n]);
    }
    clampTo(s.CodePositions, 2, 5);
    clampTo(s.CodeColors, 2, 8);
    clampTo(s.CodeRepeat, 0, 1);
    // Without repeats a code needs a colour per position; Codebreaker could
    // not draw its hidden code otherwise.
    if (s.CodeRepeat == 0) s.CodeColors = std::max(s.CodeColors, s.CodePositions);
    const std::array<std::array<int*, 3>, 6> games{{
        {&s.WallPlayers, &s.WallDifficulty, &s.WallFirst},
        {&s.BeansPlayers, &s.BeansDifficulty, &s.BeansFirst},
        {&s.AwariPlayers, &s.AwariDifficulty, &s.AwariFirst},
        {&s.FourPlayers, &s.FourDifficulty, &s.FourFirst},
        {&s.FivePlayers, &s.FiveDifficulty, &s.FiveFirst},
        {&s.ReversePlayers, &s.ReverseDifficulty, &s.ReverseFirst},
    }};
    for (const auto& [players, difficulty, first] : games) {
        clampTo(*players, 1, 2);
        clampTo(*difficulty, 1, 4);
        clampTo(*first, 0, 1);
    }
    clampTo(s.CheckersDifficulty, 1, 4);
    clampTo(s.CheckersFirst, 0, 1);
    return s;
}
std::string FormatSettings(const Settings& settings) {
    const Settings s = normalizedSettings(settings);
    std::string out;
    forEachRecord(s, [&out](const auto&... fields) {
        bool first = true;
        ((out += first ? "" : ",", first = false, appendField(out, fields)), ...);
        out += "\r\n";
        return true;
    });
    return out;
}

SettingsResult WriteSettings(const std::string& path, const Settings& settings) {
    // A blank line is nothing to the reader, so line ends can fill out an
    // in-place rewrite until the file is cut to its new length.
    const FileWrite written = replaceFileDurably(path, FormatSettings(settings), '\n');
    switch (written.status) {
        case FileWrite::Ok:
            return {};
        case FileWrite::NotAFile:
            return {writeError(path, "it is not a regular file"), SettingsFault::Unreadable};
        case FileWrite::ReadOnly:
            return {writeError(path, "the file is read-only"), SettingsFault::Unreadable};
        case FileWrite::Failed:
            break;
    }
    return {writeError(path, std::strerror(written.error)), SettingsFault::Unreadable};
}

}  // namespace zorbly
