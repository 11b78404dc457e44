/*
 * Describes Row of Five to the shell in one constant record: design, sounds, launcher place,
 * options, settings and window factory. It is built at the first call, and later calls return the
 * same object.
 */
#include "games/grid/row_of_five_game.h"

#include "games/grid/row_of_five_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& rowOfFiveGame() {
    // Used for both the standard options and the settings record, so the two work on the same
    // three fields.
    static const TwoSidedFields fields =
        twoSidedFields(&RowOfFiveOptions::FivePlayers, &RowOfFiveOptions::FiveDifficulty,
                       &RowOfFiveOptions::FiveFirst);
    // The order of .sounds matters: the window plays them by index, 0 for a taken cell, 1 for a
    // mark and 2 for the end.
    static const GameDescriptor game{
        .number = 8,
        .design = {.objectName = "frmFive",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Row of Five"),
                   .width = 7950,
                   .height = 5190,
                   .background = QColor(128, 128, 128),
                   .choiceLeft = 5160,
                   .choiceTop = 3480,
                   .messageLeft = 5280,
                   .messageTop = 1440,
                   .messageWidth = 2415,
                   .messageHeight = 1455,
                   .messageText = QColor(0, 0, 255),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "zipecho.wav", "tada.wav"}},
        .launcher = {.column = 1, .row = 2, .tabIndex = 6},
        .standardOptions =
            StandardOptions{"optFive", QT_TRANSLATE_NOOP("zorbly::Games", "Row of Five Options"),
                            true, fields},
        .createWindow = newRowOfFiveWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
