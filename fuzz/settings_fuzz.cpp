// Feeds arbitrary bytes to the settings parser. Besides not crashing, any
// text it accepts must survive a round trip: what the program writes from it
// reads back as the same settings and is written again byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/game_registry.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zorbly::Settings settings;
    if (!zorbly::ParseSettings(zorbly::programSettings(), text, settings).ok()) return 0;

    if (settings != zorbly::normalizedSettings(zorbly::programSettings(), settings)) std::abort();
    const std::string written = zorbly::FormatSettings(zorbly::programSettings(), settings);
    if (written.size() > zorbly::kMaxSettingsFileSize) std::abort();
    zorbly::Settings again;
    if (!zorbly::ParseSettings(zorbly::programSettings(), written, again).ok()) std::abort();
    if (again != settings) std::abort();
    if (zorbly::FormatSettings(zorbly::programSettings(), again) != written) std::abort();
    return 0;
}
