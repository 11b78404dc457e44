#pragma once

#include "shell/game_descriptor.h"

namespace zorbly {

const GameDescriptor& codebreakerGame();
// A new CodebreakerWindow, not yet loaded: made in the window's own file, so that
// the descriptor is read without the window's header.
GameWindow* newCodebreakerWindow();

}  // namespace zorbly
