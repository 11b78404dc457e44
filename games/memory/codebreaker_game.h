/*
 * Gives access to the one shared descriptor of the Codebreaker game.
 */
#pragma once

#include "shell/game_descriptor.h"

namespace zorbly {

const GameDescriptor& codebreakerGame();

}  // namespace zorbly
