#pragma once

// The games of the collection: the one place that lists them. Each game
// describes itself in its own folder; adding a game adds its line here.

#include <vector>

#include "shell/game_descriptor.h"

namespace zorbly {

using GameList = std::vector<const GameDescriptor*>;

// Every game, in the order of their button numbers.
const GameList& allGames();

// The game of a button number in games, or null.
const GameDescriptor* gameNumbered(const GameList& games, int number);

// The records of the settings file: every game's, in the order of games,
// with the program's own (reading aloud) after the ten first games' ones.
SettingsSchema settingsSchema(const GameList& games);
// Those of every game of the collection.
const SettingsSchema& programSettings();

}  // namespace zorbly
