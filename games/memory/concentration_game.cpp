/*
 * Describes Concentration to the shell in one constant object: the form's look, wording and
 * sounds, its launcher cell, its options dialog, the function that makes its window, and the
 * limits of its two settings.
 */
#include "games/memory/concentration_game.h"

#include "games/memory/concentration_options.h"
#include "games/memory/memory_options.h"
#include "shell/settings.h"

namespace zorbly {

const GameDescriptor& concentrationGame() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and each caller gets the same object.
    static const GameDescriptor game{
        .number = 1,
        .design = {.objectName = "frmConc",
                   .caption = QT_TRANSLATE_NOOP("zorbly::Games", "Concentration"),
                   .width = 8850,
                   .height = 5775,
                   .background = QColor(255, 192, 255),
                   .choiceLeft = 6120,
                   .choiceTop = 4200,
                   .messageLeft = 3480,
                   .messageTop = 4320,
                   .messageWidth = 2295,
                   .messageHeight = 1215,
                   .messageText = QColor(0, 0, 192),
                   .messageBack = Qt::white,
                   .plainMessage = false,
                   .sounds = {"conwin.wav", "boing.wav", "tada.wav"}},
        .launcher = {.column = 0, .row = 0, .tabIndex = 0},
        .createOwnOptions = [](QWidget* parent) { return new ConcOptionsDialog(parent); },
        .optionsWhenAsked = true,
        .createWindow = newConcentrationWindow,
        .settings = {{{integerField(&ConcentrationOptions::ConcPlayers, 1, 2),
                       integerField(&ConcentrationOptions::ConcCards, 2, 52)},
                      // Cards come in pairs.
                      [](Settings& s) {
                          int& cards = s.of<ConcentrationOptions>().ConcCards;
                          // An odd count within 2..52 drops by one, 21 to 20 or 3 to 2, so it
                          // stays in range and meets the even count that deal() asserts.
                          cards -= cards % 2;
                      }}},
    };
    return game;
}

}  // namespace zorbly
