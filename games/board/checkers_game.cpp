/*
 * Builds the descriptor of game number 10 and hands out a reference to it: the look and sounds of
 * its window, its launcher place, its options, the function that creates the window and the record
 * for its settings. Both objects inside are static, so they are built at the first call and each
 * later call returns the same one.
 */
#include "games/board/checkers_game.h"

#include "games/board/checkers_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& checkersGame() {
    // Must come before game, which uses it twice: for the standard options and for the settings
    // record.
    static const TwoSidedFields fields = twoSidedFields<CheckersOptions>(
        nullptr, &CheckersOptions::CheckersDifficulty, &CheckersOptions::CheckersFirst);
    static const GameDescriptor game{
        .number = 10,
        .design = {.objectName = "frmCheck",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Checkers"),
                   .width = 8235,
                   .height = 5145,
                   .background = QColor(0, 0, 255),
                   .choiceLeft = 240,
                   .choiceTop = 3360,
                   .messageLeft = 240,
                   .messageTop = 1560,
                   .messageWidth = 2655,
                   .messageHeight = 1455,
                   .messageText = QColor(0, 0, 255),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "mtlbong.wav", "hibong.wav", "tada.wav"}},
        .launcher = {.column = 1, .row = 4, .tabIndex = 1},
        .standardOptions =
            StandardOptions{"optCheck", QT_TRANSLATE_NOOP("zorbly::Games", "Checkers Options"),
                            true, fields},
        .createWindow = newCheckersWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
