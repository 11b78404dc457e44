/*
 * Makes a parentless, not yet loaded window for any id; the caller owns it.
 */
#include "shell/game_registry.h"

#include "shell/game_window.h"

namespace zorbly {

GameWindow* createGameWindow(GameId id) {
    switch (id) {
        default:
            return new GameWindow(id);
    }
}

}  // namespace zorbly
