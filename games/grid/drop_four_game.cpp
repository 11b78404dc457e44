/*
 * Builds the descriptor of Drop Four on the first call and returns that same object on later ones.
 * It ties together the window's design, its sounds, its launcher place, its options and the
 * function that creates it.
 */
#include "games/grid/drop_four_game.h"

#include "games/grid/drop_four_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& dropFourGame() {
    // Initialised before game, whose options and settings record both use these same three
    // members.
    static const TwoSidedFields fields =
        twoSidedFields(&DropFourOptions::FourPlayers, &DropFourOptions::FourDifficulty,
                       &DropFourOptions::FourFirst);
    // Being static, it outlives the call, so the returned reference stays valid. QT_TRANSLATE_NOOP
    // only marks the texts for translation; they are stored untranslated.
    static const GameDescriptor game{
        .number = 7,
        .design = {.objectName = "frmFour",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Drop Four"),
                   .width = 8235,
                   .height = 5190,
                   .background = QColor(192, 192, 192),
                   .choiceLeft = 5400,
                   .choiceTop = 3480,
                   .messageLeft = 5520,
                   .messageTop = 2040,
                   .messageWidth = 2295,
                   .messageHeight = 1215,
                   .messageText = QColor(0, 0, 255),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "pboing1.wav", "tada.wav"}},
        .launcher = {.column = 1, .row = 1, .tabIndex = 5},
        .standardOptions =
            StandardOptions{"optFour", QT_TRANSLATE_NOOP("zorbly::Games", "Drop Four Options"),
                            false, fields},
        .createWindow = newDropFourWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
