/*
 * Gives access to the one shared description of Checkers.
 */
#pragma once

#include "shell/game_descriptor.h"

namespace zorbly {

const GameDescriptor& checkersGame();

}  // namespace zorbly
