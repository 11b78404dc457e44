// Reads a settings file as the program does at start and says whether it
// would start: the monkey run checks the file after every exit with it.

#include <cstdio>

#include "app/game_registry.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s zorbly.ini\n", argv[0]);
        return 2;
    }
    zorbly::Settings settings;
    const zorbly::SettingsResult result = zorbly::ReadSettings(zorbly::programSettings(), argv[1], settings);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
