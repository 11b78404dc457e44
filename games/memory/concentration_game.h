#pragma once

#include "shell/game_descriptor.h"

namespace zorbly {

const GameDescriptor& concentrationGame();
// A new ConcentrationWindow, not yet loaded: made in the window's own file, so that
// the descriptor is read without the window's header.
GameWindow* newConcentrationWindow();

}  // namespace zorbly
