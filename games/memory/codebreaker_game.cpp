/*
 * Describes Codebreaker to the shell as one constant GameDescriptor, from the form's layout to the
 * limits of its options. The window is reached through the function newCodebreakerWindow, so its
 * class is not needed here. The settings close with a step that looks at two options together,
 * which the range of a single field cannot express.
 */
#include "games/memory/codebreaker_game.h"

#include <algorithm>

#include "games/memory/codebreaker_options.h"
#include "games/memory/memory_options.h"
#include "shell/settings.h"

namespace zorbly {

// The local static is built on the first call and lives until the program ends, so callers share
// one object and may keep the reference.
const GameDescriptor& codebreakerGame() {
    static const GameDescriptor game{
        .number = 3,
        .design = {.objectName = "frmCode",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Codebreaker"),
                   .width = 8580,
                   .height = 5505,
                   .background = Qt::black,
                   .choiceLeft = 120,
                   .choiceTop = 3840,
                   .messageLeft = 240,
                   .messageTop = 3480,
                   .messageWidth = 2415,
                   .messageHeight = 495,
                   .messageText = QColor(0, 255, 255),
                   .messageBack = Qt::black,
                   .plainMessage = true,
                   .sounds = {"uhoh.wav", "corkpop.wav", "tada.wav"}},
        .launcher = {.column = 0, .row = 2, .tabIndex = 3},
        .createOwnOptions = [](QWidget* parent) { return new CodeOptionsDialog(parent); },
        .createWindow = newCodebreakerWindow,
        .settings = {{{integerField(&CodebreakerOptions::CodePositions, 2, 5),
                       integerField(&CodebreakerOptions::CodeColors, 2, 8),
                       integerField(&CodebreakerOptions::CodeRepeat, 0, 1)},
                      // Without repeats a code needs a colour per position; the
                      // hidden code could not be drawn otherwise.
                      [](Settings& settings) {
                          CodebreakerOptions& s = settings.of<CodebreakerOptions>();
                          // With repeats off, 5 positions and 3 colours become 5 and 5, while 4
                          // positions and 6 colours stay. Positions within their own range end at
                          // 5, so the raised count still fits 2 to 8.
                          if (s.CodeRepeat == 0)
                              s.CodeColors = std::max(s.CodeColors, s.CodePositions);
                      }}},
    };
    return game;
}

}  // namespace zorbly
