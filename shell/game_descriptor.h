#pragma once

// What the house knows of one game, declared once in the game's own folder:
// the launcher asks it for the button, the frame for the window's design, its
// help topic and its options dialog, and the registry in app/ collects one
// descriptor per game. Nothing outside a game's folder lists the games.

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/settings.h"

class QWidget;

namespace zorbly {

class GameWindow;
class OptionsDialogBase;

// The fixed design of a game window: sizes and places in twips, colours, the
// message label and the wave files it loads.
struct WindowDesign {
    QString objectName;  // frmBeans ...
    QString caption;     // English, marked QT_TRANSLATE_NOOP("zorbly::Games", ...)
    int width, height;   // inner size, twips
    QColor background;
    int choiceLeft, choiceTop;  // fraChoice, twips
    int messageLeft, messageTop, messageWidth, messageHeight;
    QColor messageText, messageBack;
    // Codebreaker's label: Arial 12 pt, no border, instead of the usual
    // bold Arial Narrow 14.25 pt with a single border.
    bool plainMessage;
    // The wave files loaded at window load, in this order.
    std::vector<std::string> sounds;
};

// The standard options dialog bound to a game's option variables: the number
// of players (null for the variant without it), the difficulty and who goes
// first.
struct StandardOptions {
    const char* objectName;  // optFour ...
    const char* caption;     // English, marked like the window caption
    bool systemMenu;
    int* players;
    int* difficulty;
    int* first;
};

// Where a game's button sits in the launcher's two columns of five.
struct LauncherPlace {
    int column;  // 0 left, 1 right
    int row;     // 0 at the top
    // The place of the button in the launcher's keyboard order; Exit and Help
    // take kLauncherExitTab and kLauncherHelpTab.
    int tabIndex;
};
inline constexpr int kLauncherExitTab = 9;
inline constexpr int kLauncherHelpTab = 10;

struct GameDescriptor {
    // The launcher's button number, which is also the game's help topic.
    int number;
    WindowDesign design;
    LauncherPlace launcher;
    // The options dialog: the standard one with its bindings, or the game's
    // own (made hidden for the window given as its parent), or neither.
    std::optional<StandardOptions> standardOptions = std::nullopt;
    std::function<OptionsDialogBase*(QWidget* parent)> createOwnOptions = nullptr;
    // Made when Options is first pressed instead of with the window, for a
    // dialog that would cost the window's first frame more than the rest.
    bool optionsWhenAsked = false;
    // A new window of the game, not yet loaded.
    std::function<GameWindow*()> createWindow;
    // The game's records in the settings file, in their order there; the
    // file holds the games' records in the order of their numbers.
    std::vector<SettingsRecord> settings = {};

    // The caption in the program's language.
    QString caption() const {
        return QCoreApplication::translate("zorbly::Games", design.caption.toUtf8().constData());
    }
    int helpTopic() const { return number; }
};

}  // namespace zorbly
