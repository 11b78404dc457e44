/*
 * Describes Awari to the rest of the program as one constant record: the window's layout, colours,
 * texts and sounds, its place in the launcher, its options and the function that creates the
 * window. The record is built on the first call and shared by the later ones.
 */
#include "games/board/awari_game.h"

#include "games/board/awari_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& awariGame() {
    // Made before game, whose standardOptions and settings both take it, so the two work on the
    // same three members of AwariOptions.
    static const TwoSidedFields fields = twoSidedFields(
        &AwariOptions::AwariPlayers, &AwariOptions::AwariDifficulty, &AwariOptions::AwariFirst);
    static const GameDescriptor game{
        .number = 6,
        .design = {.objectName = "frmAwari",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Awari"),
                   .width = 7755,
                   .height = 6465,
                   .background = QColor(255, 0, 255),
                   .choiceLeft = 4680,
                   .choiceTop = 4920,
                   .messageLeft = 600,
                   .messageTop = 5040,
                   .messageWidth = 3495,
                   .messageHeight = 1335,
                   .messageText = QColor(255, 255, 0),
                   .messageBack = Qt::black,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "lgbubble.wav", "tada.wav"}},
        .launcher = {.column = 1, .row = 0, .tabIndex = 8},
        .standardOptions =
            StandardOptions{"optAwari", QT_TRANSLATE_NOOP("zorbly::Games", "Awari Options"), true,
                            fields},
        .createWindow = newAwariWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
