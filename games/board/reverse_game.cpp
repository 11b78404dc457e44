/*
 * Builds the one constant record that describes Reverse: its window design and sounds, launcher
 * place, options, window factory and settings.
 */
#include "games/board/reverse_game.h"

#include "games/board/reverse_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& reverseGame() {
    // Both the standard options and the settings record below take these member pointers, so they
    // refer to the same three ReverseOptions members. It stands before game because game's
    // initializer reads it.
    static const TwoSidedFields fields =
        twoSidedFields(&ReverseOptions::ReversePlayers, &ReverseOptions::ReverseDifficulty,
                       &ReverseOptions::ReverseFirst);
    // Built on the first call and shared by later ones. QT_TRANSLATE_NOOP only marks the texts, so
    // they are stored untranslated. The designated initializers must follow the order in which the
    // members are declared.
    static const GameDescriptor game{
        .number = 9,
        .design = {.objectName = "frmRev",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Reverse"),
                   .width = 7950,
                   .height = 5190,
                   .background = QColor(255, 255, 0),
                   .choiceLeft = 5160,
                   .choiceTop = 3600,
                   .messageLeft = 5280,
                   .messageTop = 1440,
                   .messageWidth = 2415,
                   .messageHeight = 1455,
                   .messageText = QColor(0, 255, 0),
                   .messageBack = Qt::black,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "skrplunk.wav", "tada.wav"}},
        .launcher = {.column = 1, .row = 3, .tabIndex = 7},
        .standardOptions =
            StandardOptions{"optRev", QT_TRANSLATE_NOOP("zorbly::Games", "Reverse Options"), true,
                            fields},
        .createWindow = newReverseWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
