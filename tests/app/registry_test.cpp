// The registry holds together: every game has a number, a launcher place and
// a keyboard place of its own, a help topic in every help file, and its
// records in the first-start file at their defaults. Each check reports what
// it finds wrong, game by game, so that it is tried on the real registry and
// on a small made-up one that breaks each rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_registry.h"
#include "shell/game_descriptor.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string named(const GameDescriptor& game) {
    return game.design.caption.toStdString() + " (" + std::to_string(game.number) + ")";
}

// Numbers, launcher places and keyboard places that two games share, or
// that Exit and Help hold.
Problems placeProblems(const GameList& games) {
    Problems problems;
    std::map<int, const GameDescriptor*> numbers, tabs;
    std::map<std::pair<int, int>, const GameDescriptor*> places;
    for (const GameDescriptor* game : games) {
        if (game->number < 1) problems.push_back(named(*game) + " has no button number");
        if (!numbers.emplace(game->number, game).second)
            problems.push_back(named(*game) + " has the number of " + named(*numbers[game->number]));
        const std::pair<int, int> place{game->launcher.column, game->launcher.row};
        if (place.first < 0 || place.first > 1 || place.second < 0)
            problems.push_back(named(*game) + " stands outside the launcher's two columns");
        if (!places.emplace(place, game).second)
            problems.push_back(named(*game) + " stands on the button of " + named(*places[place]));
        const int tab = game->launcher.tabIndex;
        if (tab == kLauncherExitTab || tab == kLauncherHelpTab)
            problems.push_back(named(*game) + " takes the keyboard place of Exit or Help");
        if (!tabs.emplace(tab, game).second)
            problems.push_back(named(*game) + " takes the keyboard place of " + named(*tabs[tab]));
    }
    return problems;
}

// The games whose topic the help text has no anchor for.
Problems helpProblems(const GameList& games, const std::string& file, const std::string& text) {
    Problems problems;
    for (const GameDescriptor* game : games) {
        const std::string topic = "topic" + std::to_string(game->helpTopic());
        if (text.find("name=\"" + topic + "\"") == std::string::npos &&
            text.find("id=\"" + topic + "\"") == std::string::npos)
            problems.push_back(file + " has no " + topic + " for " + named(*game));
    }
    return problems;
}

// Where the first-start file is not what the descriptors give a first
// start: unreadable, a game's records other than its defaults, or any byte
// that the program would not write back the same.
Problems firstStartProblems(const GameList& games, const std::string& text) {
    const SettingsSchema schema = settingsSchema(games);
    Settings read;
    const SettingsResult result = ParseSettings(schema, text, read);
    if (!result.ok()) return {"the first-start file does not read: " + result.error};
    Problems problems;
    const Settings defaults;
    for (const GameDescriptor* game : games) {
        const std::string held = FormatSettings(game->settings, read);
        const std::string wanted = FormatSettings(game->settings, defaults);
        if (held != wanted)
            problems.push_back("the first-start file holds\n" + held + "for " + named(*game) +
                               ", whose defaults are\n" + wanted);
    }
    if (problems.empty() && FormatSettings(schema, defaults) != text)
        problems.push_back("the first-start file is not written as the program writes it");
    return problems;
}

// Every help file the program ships: English and each finished language.
std::vector<fs::path> helpFiles() {
    const fs::path assets = fs::path(ZORBLY_SOURCE_DIR) / "assets";
    std::vector<fs::path> files = {assets / "zorbly.hlp"};
    std::istringstream complete(slurp(fs::path(ZORBLY_SOURCE_DIR) / "translations" / "complete.txt"));
    for (std::string line; std::getline(complete, line);) {
        if (line.empty() || line[0] == '#') continue;
        files.push_back(assets / ("zorbly." + line + ".hlp"));
    }
    return files;
}

TEST(RegistryTest, EveryGameHasItsOwnNumberAndPlaces) {
    for (const std::string& problem : placeProblems(allGames())) ADD_FAILURE() << problem;
}

TEST(RegistryTest, EveryHelpFileHasATopicForEveryGame) {
    const std::vector<fs::path> files = helpFiles();
    ASSERT_GT(files.size(), 1u) << "no finished language listed";
    for (const fs::path& file : files) {
        ASSERT_TRUE(fs::exists(file)) << file;
        for (const std::string& problem : helpProblems(allGames(), file.filename(), slurp(file)))
            ADD_FAILURE() << problem;
    }
}

TEST(RegistryTest, TheFirstStartFileHoldsEveryGamesDefaults) {
    const std::string delivered = slurp(fs::path(ZORBLY_SOURCE_DIR) / "assets" / "zorbly.ini");
    for (const std::string& problem : firstStartProblems(allGames(), delivered))
        ADD_FAILURE() << problem;
}

// A made-up registry of two games, each broken in one way the checks are
// for.
struct PuzzleOptions {
    int level = 3;
    bool operator==(const PuzzleOptions&) const = default;
};

GameDescriptor madeUpGame(int number, const char* caption, LauncherPlace place) {
    GameDescriptor game{.number = number, .design = {}, .launcher = place, .createWindow = nullptr};
    game.design.caption = caption;
    return game;
}

TEST(RegistryTest, TheChecksFindWhatIsWrong) {
    GameDescriptor puzzle = madeUpGame(1, "Puzzle", {0, 0, 0});
    puzzle.settings = {{{integerField(&PuzzleOptions::level, 1, 4)}}};
    const GameDescriptor copycat = madeUpGame(1, "Copycat", {0, 0, kLauncherHelpTab});
    const GameList games = {&puzzle, &copycat};

    EXPECT_EQ(placeProblems(games),
              (Problems{"Copycat (1) has the number of Puzzle (1)",
                        "Copycat (1) stands on the button of Puzzle (1)",
                        "Copycat (1) takes the keyboard place of Exit or Help"}));
    EXPECT_EQ(helpProblems(games, "zorbly.hlp", "<a name=\"contents\"></a><a name=\"topic1\">"),
              Problems{});
    EXPECT_EQ(helpProblems({&puzzle}, "zorbly.xx.hlp", "<a name=\"topic10\"></a>"),
              Problems{"zorbly.xx.hlp has no topic1 for Puzzle (1)"});

    // The game keeps its options in a struct of its own, and a first-start
    // record other than its default is still found.
    EXPECT_EQ(firstStartProblems({&puzzle}, "3\r\n0\r\n"), Problems{});
    EXPECT_EQ(firstStartProblems({&puzzle}, "2\r\n0\r\n"),
              Problems{"the first-start file holds\n2\r\nfor Puzzle (1), whose defaults are\n3\r\n"});
    EXPECT_EQ(firstStartProblems({&puzzle}, "3\r\n1\r\n"),
              Problems{"the first-start file is not written as the program writes it"});
    EXPECT_EQ(firstStartProblems({&puzzle}, "x\r\n").size(), 1u);
}

}  // namespace
}  // namespace zorbly
