#pragma once

// The folder every file of the program is opened from: the settings file, the
// help file and the wave files. Fixed once when the launcher loads.

#include <string>

namespace zorbly {

extern std::string BasePath;

}  // namespace zorbly
