/*
 * Describes Build a Wall to the shell: its form, sounds, place in the launcher, options dialog,
 * window factory and settings. Everything sits in one static descriptor that is built at the first
 * call and shared by reference afterwards.
 */
#include "games/takeaway/build_a_wall_game.h"

#include "games/takeaway/build_a_wall_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& buildAWallGame() {
    // Must come before the descriptor, which uses it twice: the options dialog and the settings
    // record work on the same three option members, so what the dialog edits is what the settings
    // hold.
    static const TwoSidedFields fields =
        twoSidedFields(&BuildAWallOptions::WallPlayers, &BuildAWallOptions::WallDifficulty,
                       &BuildAWallOptions::WallFirst);
    static const GameDescriptor game{
        .number = 4,
        .design = {.objectName = "frmWall",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Build a Wall"),
                   .width = 7020,
                   .height = 4755,
                   .background = QColor(192, 192, 192),
                   .choiceLeft = 4200,
                   .choiceTop = 3240,
                   .messageLeft = 120,
                   .messageTop = 3360,
                   .messageWidth = 1935,
                   .messageHeight = 1335,
                   .messageText = QColor(255, 0, 0),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   .sounds = {"uhoh.wav", "chimes.wav", "tada.wav"}},
        .launcher = {.column = 0, .row = 3, .tabIndex = 2},
        .standardOptions =
            StandardOptions{"optWall", QT_TRANSLATE_NOOP("zorbly::Games", "Build a Wall Options"),
                            true, fields},
        .createWindow = newBuildAWallWindow,
        .settings = {twoSidedGameRecord(fields)},
    };
    return game;
}

}  // namespace zorbly
