#include "shell/settings.h"
// placeholder until the reader and writer land
namespace zorbly {
Settings& options() { static Settings s; return s; }
SettingsResult ReadSettings(const std::string&, Settings&) { return {}; }
SettingsResult WriteSettings(const std::string&, const Settings&) { return {}; }
}  // namespace zorbly
