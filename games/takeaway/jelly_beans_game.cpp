/*
 * Describes Jelly Beans to the shell in one constant record: its window design, launcher place,
 * options, settings and the function that creates its window.
 */
#include "games/takeaway/jelly_beans_game.h"

#include "games/takeaway/jelly_beans_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& jellyBeansGame() {
    // The same fields go into the standard options and the settings record below, so both work on
    // the same three members of JellyBeansOptions. They must be built before the record that uses
    // them.
    static const TwoSidedFields fields =
        twoSidedFields(&JellyBeansOptions::BeansPlayers, &JellyBeansOptions::BeansDifficulty,
                       &JellyBeansOptions::BeansFirst);
    // Built on the first call and shared by later ones. The order of the sounds counts: the window
    // picks them by index, 1 for a removed bean and 2 for the end.
    static const GameDescriptor game{
        .number = 5,
        .design = {.objectName = "frmBeans",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Jelly Beans"),
                   .width = 6135,
                   .height = 4815,
                   .background = QColor(128, 128, 255),
                   .choiceLeft = 3360,
                   .choiceTop = 3240,
                   .messageLeft = 3360,
                   .messageTop = 120,
                   .messageWidth = 2655,
                   .messageHeight = 1335,
                   .messageText = QColor(0, 0, 255),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "laser2.wav", "tada.wav"}},
        .launcher = {.column = 0, .row = 4, .tabIndex = 4},
        .standardOptions =
            StandardOptions{"optBeans", QT_TRANSLATE_NOOP("zorbly::Games", "Jelly Beans Options"),
                            true, fields},
        .createWindow = newJellyBeansWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
