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
    // The records stand in the order they came to the program, so that a
    // file from before any of them still reads: the ten games', then
    // reading aloud, then those of any game added after it.
    constexpr int kGamesBeforeReadAloud = 10;
    SettingsSchema schema;
    const auto add = [&schema](const GameDescriptor* game) {
        schema.insert(schema.end(), game->settings.begin(), game->settings.end());
    };
    for (const GameDescriptor* game : games)
        if (game->number <= kGamesBeforeReadAloud) add(game);
    schema.push_back({{integerField(&Settings::ReadAloud, 0, 1)}});
    for (const GameDescriptor* game : games)
        if (game->number > kGamesBeforeReadAloud) add(game);
    return schema;
}

const SettingsSchema& programSettings() {
    // The launcher joins its own list the same way for writing, so with allGames() both use the
    // same records.
    static const SettingsSchema schema = settingsSchema(allGames());
    return schema;
}

}  // namespace zorbly
