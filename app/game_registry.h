#pragma once

#include "shell/window_designs.h"

namespace zorbly {

class GameWindow;

// Makes the window of a game (not yet loaded). A game whose window is not
// built yet gets the bare frame, so every launcher button opens something.
GameWindow* createGameWindow(GameId id);

}  // namespace zorbly
