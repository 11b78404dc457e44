/*
 * Gathers the descriptors the games hand out into one list, and derives from it the lookup by
 * button number and the joined settings records.
 */
#include "app/game_registry.h"

#include "games/board/awari_game.h"
#include "games/board/checkers_game.h"
#include "games/board/reverse_game.h"
#include "games/grid/drop_four_game.h"
#include "games/grid/row_of_five_game.h"
#include "games/memory/codebreaker_game.h"
#include "games/memory/concentration_game.h"
#include "games/memory/simon_says_game.h"
#include "games/takeaway/build_a_wall_game.h"
#include "games/takeaway/jelly_beans_game.h"

namespace zorbly {

const GameList& allGames() {
    // Built on the first call and kept until exit, so callers may hold the reference.
    static const GameList games = {
        &concentrationGame(), &simonSaysGame(), &codebreakerGame(), &buildAWallGame(),
        &jellyBeansGame(),    &awariGame(),     &dropFourGame(),    &rowOfFiveGame(),
        &reverseGame(),       &checkersGame(),
    };
    return games;
}

const GameDescriptor* gameNumbered(const GameList& games, int number) {
    // Compares the stored number, not the position, so gaps do no harm; of duplicates, the first
    // listed wins.
    for (const GameDescriptor* game : games)
        if (game->number == number) return game;
    return nullptr;
}

SettingsSchema settingsSchema(const GameList& games) {
    // Records are appended without merging: one that two games share would appear twice.
    SettingsSchema schema;
    for (const GameDescriptor* game : games)
        schema.insert(schema.end(), game->settings.begin(), game->settings.end());
    return schema;
}

const SettingsSchema& programSettings() {
    // The launcher joins its own list the same way for writing, so with allGames() both use the
    // same records.
    static const SettingsSchema schema = settingsSchema(allGames());
    return schema;
}

}  // namespace zorbly
