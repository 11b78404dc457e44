/*
 * Declares access to the single shared description of the Reverse game.
 */
#pragma once

#include "shell/game_descriptor.h"

namespace zorbly {

const GameDescriptor& reverseGame();

}  // namespace zorbly
