#pragma once

// What the reader and the writer of the settings file share beyond the
// schema they both walk. Only the settings files include it.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shell/settings.h"

namespace zorbly::settings_schema {

// How many fields each record has, in file order.
inline std::vector<int> fieldsPerRecord(const SettingsSchema& schema) {
    std::vector<int> counts;
    for (const SettingsRecord& record : schema)
        counts.push_back(static_cast<int>(record.fields.size()));
    return counts;
}

// The path as the user knows it, in full, for the messages.
inline std::string shownPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

// A failure whose message is the reason alone.
inline SettingsResult failure(SettingsMessage reason, SettingsFault fault) {
    SettingsResult result;
    result.error = englishText(reason);
    result.fault = fault;
    result.reason = std::move(reason);
    return result;
}

// A failure of the file at path: outer names the file, then the reason.
inline SettingsResult fileFailure(const char* outer, const std::string& path,
                                  SettingsMessage reason, SettingsFault fault) {
    SettingsResult result;
    result.path = shownPath(path);
    result.error = englishText({outer, {result.path, englishText(reason)}});
    result.fault = fault;
    result.reason = std::move(reason);
    result.outer = outer;
    return result;
}

}  // namespace zorbly::settings_schema
