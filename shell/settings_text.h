#pragma once

// The settings file's messages in the user's language, for the message boxes
// of the program.

#include <QString>

#include "shell/settings.h"

namespace zorbly {

// result's message, translated: in English the same text as result.error.
QString shownSettingsError(const SettingsResult& result);

}  // namespace zorbly
