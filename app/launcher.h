#pragma once

// frmMenu, the first and main window: one big button per game, Help and Exit.
// Choosing a game hides the launcher until the child leaves that game; the
// program ends only here, and the settings file is written as it ends.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/game_registry.h"

class QPushButton;

namespace zorbly {

class Announcer;
class GameWindow;

class Launcher : public QWidget {
    Q_OBJECT
public:
    // One button for each of games (every game of the collection unless a
    // test brings its own list).
    explicit Launcher(const GameList& games = allGames(), QWidget* parent = nullptr);

    void cmdChoice_Click(int index);
    void cmdHelp_Click();
    void cmdExit_Click();

    // Ends the program as Exit does when the system asks (SIGTERM, SIGHUP,
    // the session ending), whatever window is open; the settings are
    // written first, and a session manager's request to save writes them too.
    void endWhenTheSystemAsks();

    // Brings what the child sees of the program (a box that waits for an
    // answer, the open game, or the launcher) to the front.
    void comeForward();

    // The game window that is open, if any.
    GameWindow* gameWindow() const;

    // Indexed by the games' button numbers; null where no game has a number.
    std::vector<QPushButton*> cmdChoice;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdHelp = nullptr;

signals:
    // The program is to end with this status (non-zero when the settings
    // could not be written).
    void finished(int status);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void endWithoutAsking();

    GameList games_;
    // The records of the settings file it writes: its games'.
    SettingsSchema settings_;
    QPointer<GameWindow> game_;
    bool ending_ = false;
    int status_ = 0;
    // The box that tells why Exit could not write the settings, while it is open.
    QPointer<QDialog> failureBox_;
    Announcer* announcer_ = nullptr;
};

}  // namespace zorbly
