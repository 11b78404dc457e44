#pragma once

// The table of the ten game windows: what the common frame needs to know of
// each, in one place.

#include <QColor>
#include <QString>
#include <string>
#include <vector>

namespace zorbly {

// The launcher's button numbers, which are also the help context numbers.
enum class GameId {
    Concentration = 1,
    SimonSays,
    Codebreaker,
    BuildAWall,
    JellyBeans,
    Awari,
    DropFour,
    RowOfFive,
    Reverse,
    Checkers,
};
inline constexpr int kGameCount = 10;

struct WindowDesign {
    GameId id;
    QString objectName;  // frmBeans ...
    QString caption;
    int width, height;  // inner size, twips
    QColor background;
    int choiceLeft, choiceTop;  // fraChoice, twips
    int messageLeft, messageTop, messageWidth, messageHeight;
    QColor messageText, messageBack;
    // Codebreaker's label: Arial 12 pt, no border, instead of the usual
    // bold Arial Narrow 14.25 pt with a single border.
    bool plainMessage;
    // The wave files loaded at window load, in this order.
    std::vector<std::string> sounds;

    int helpContext() const { return static_cast<int>(id); }
};

const WindowDesign& windowDesign(GameId id);

}  // namespace zorbly
