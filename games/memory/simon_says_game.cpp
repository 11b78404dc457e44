/*
 * Describes Simon Says to the shell in one descriptor: its window design, sounds, launcher place,
 * the makers of its dialog and window, and the layout of its stored settings. simonSaysRecords()
 * builds that layout when the descriptor is first asked for.
 */
#include "games/memory/simon_says_game.h"

#include "games/memory/memory_options.h"
#include "games/memory/simon_says_options.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

std::vector<SettingsRecord> simonSaysRecords() {
    std::vector<SettingsRecord> records = {
        {{integerField(&SimonSaysOptions::SimonItemType, 0, 2),
          integerField(&SimonSaysOptions::SimonItemCount, 2, 9)}}};
    // Here n is the number of items itself, so it indexes the best lists directly and their
    // entries 0 and 1 are not stored.
    for (std::size_t n = 2; n <= 9; ++n) {
        // Pairs a number field, whose text accessor is null, with a text field, whose number
        // accessor is null. The lambdas copy n because they run after the loop has ended.
        records.push_back(
            {{{[n](Settings& s) -> int& { return s.of<SimonSaysOptions>().AllTimeBestScore[n]; }, 0,
               kIntegerMax, nullptr},
              {nullptr, 0, 0, [n](Settings& s) -> std::string& {
                   return s.of<SimonSaysOptions>().AllTimeBestName[n];
               }}}});
    }
    return records;
}

}  // namespace

// The static local is built on the first call, and later calls return the same object.
const GameDescriptor& simonSaysGame() {
    static const GameDescriptor game{
        .number = 2,
        .design = {.objectName = "frmSimon",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Simon Says"),
                   .width = 8190,
                   .height = 5910,
                   .background = QColor(128, 255, 255),
                   .choiceLeft = 5400,
                   .choiceTop = 4320,
                   .messageLeft = 5520,
                   .messageTop = 120,
                   .messageWidth = 2415,
                   .messageHeight = 1695,
                   .messageText = QColor(255, 0, 0),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   // Then the sound of each box, 1 to 9.
                   .sounds = {"tada.wav", "uhoh.wav", "space.wav", "zipecho.wav", "boing.wav",
                              "pboing1.wav", "chimes.wav", "skrplunk.wav", "corkpop.wav",
                              "lgbubble.wav", "hibong.wav", "mtlbong.wav"}},
        .launcher = {.column = 0, .row = 1, .tabIndex = 11},
        .createOwnOptions = [](QWidget* parent) { return new SimonOptionsDialog(parent); },
        .createWindow = newSimonSaysWindow,
        // The items, then the all-time best score and name for each number of
        // items from 2 to 9.
        .settings = simonSaysRecords(),
    };
    return game;
}

}  // namespace zorbly
