#pragma once

#include "shell/window_designs.h"

namespace zorbly {

class GameWindow;

// Makes the window of a game (not yet loaded): the one place that knows every
// game's window.
GameWindow* createGameWindow(GameId id);

}  // namespace zorbly
