/*
 * Holds the fixed data of the game windows in one table and hands out a row by its GameId. The
 * lookup goes by position and never compares the id stored in the row, so the rows must stand in
 * the order of the enum's values. Callers share the one table, and a returned reference stays
 * valid until static objects are destroyed at exit.
 */
#include "shell/window_designs.h"

#include <array>
#include <cstdlib>

namespace zorbly {
namespace {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

const std::array<WindowDesign, kGameCount>& designs() {
    // Built at the first call. Each row fills WindowDesign by position, so its values must follow
    // the order of the members there; two numbers swapped would still compile. In the Jelly Beans
    // row the choice frame lies at 3360, 3240 and the message at 3360, 120, sized 2655 by 1335.
    static const std::array<WindowDesign, kGameCount> table = {{
        {GameId::Concentration, "frmConc", "Concentration", 8850, 5775, rgb(255, 192, 255),
         6120, 4200, 3480, 4320, 2295, 1215, rgb(0, 0, 192), Qt::white, false,
         {"conwin.wav", "boing.wav", "tada.wav"}},
        {GameId::SimonSays, "frmSimon", "Simon Says", 8190, 5910, rgb(128, 255, 255), 5400,
         4320, 5520, 120, 2415, 1695, rgb(255, 0, 0), Qt::white, false,
         // Then the sound of each box, 1 to 9.
         {"tada.wav", "uhoh.wav", "space.wav", "zipecho.wav", "boing.wav", "pboing1.wav",
          "chimes.wav", "skrplunk.wav", "corkpop.wav", "lgbubble.wav", "hibong.wav",
          "mtlbong.wav"}},
        {GameId::Codebreaker, "frmCode", "Codebreaker", 8580, 5505, Qt::black, 120, 3840, 240,
         3480, 2415, 495, rgb(0, 255, 255), Qt::black, true,
         {"uhoh.wav", "corkpop.wav", "tada.wav"}},
        {GameId::BuildAWall, "frmWall", "Build a Wall", 7020, 4755, rgb(192, 192, 192), 4200,
         3240, 120, 3360, 1935, 1335, rgb(255, 0, 0), Qt::white, false,
         {"uhoh.wav", "chimes.wav", "tada.wav"}},
        {GameId::JellyBeans, "frmBeans", "Jelly Beans", 6135, 4815, rgb(128, 128, 255), 3360,
         3240, 3360, 120, 2655, 1335, rgb(0, 0, 255), Qt::white, false,
         {"uhoh.wav", "laser2.wav", "tada.wav"}},
        {GameId::Awari, "frmAwari", "Awari", 7755, 6465, rgb(255, 0, 255), 4680, 4920, 600,
         5040, 3495, 1335, rgb(255, 255, 0), Qt::black, false,
         {"uhoh.wav", "lgbubble.wav", "tada.wav"}},
        {GameId::DropFour, "frmFour", "Drop Four", 8235, 5190, rgb(192, 192, 192), 5400, 3480,
         5520, 2040, 2295, 1215, rgb(0, 0, 255), Qt::white, false,
         {"uhoh.wav", "pboing1.wav", "tada.wav"}},
        {GameId::RowOfFive, "frmFive", "Row of Five", 7950, 5190, rgb(128, 128, 128), 5160,
         3480, 5280, 1440, 2415, 1455, rgb(0, 0, 255), Qt::white, false,
         {"uhoh.wav", "zipecho.wav", "tada.wav"}},
        {GameId::Reverse, "frmRev", "Reverse", 7950, 5190, rgb(255, 255, 0), 5160, 3600, 5280,
         1440, 2415, 1455, rgb(0, 255, 0), Qt::black, false,
         {"uhoh.wav", "skrplunk.wav", "tada.wav"}},
        {GameId::Checkers, "frmCheck", "Checkers", 8235, 5145, rgb(0, 0, 255), 240, 3360, 240,
         1560, 2655, 1455, rgb(0, 0, 255), Qt::white, false,
         {"uhoh.wav", "mtlbong.wav", "hibong.wav", "tada.wav"}},
    }};
    return table;
}

}  // namespace

const WindowDesign& windowDesign(GameId id) {
    const int index = static_cast<int>(id) - 1;
    // Ids count from 1 and rows from 0, so Checkers, 10, is row 9. A number outside 1 to 10 cast
    // to GameId ends the program here.
    if (index < 0 || index >= kGameCount) std::abort();
    return designs()[static_cast<std::size_t>(index)];
}

}  // namespace zorbly
