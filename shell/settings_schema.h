#pragma once

// What the reader and the writer of the settings file share beyond the
// schema they both walk. Only the settings files include it.

#include <filesystem>
#include <string>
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

}  // namespace zorbly::settings_schema
