#pragma once

// The Jelly Beans window: a jar of coloured beans on the window's own drawing,
// the number buttons "1" to "6" in fraBeans, and the turn cycle against the
// computer or between two children. The counting is JellyBeansRules'; this
// window draws the beans, flies each removed one out of the jar and tells
// whose turn it is.

#include <array>

#include "games/takeaway/jelly_beans_rules.h"
#include "shell/game_window.h"

class QGroupBox;

namespace zorbly {

class BoardCursor;

class JellyBeansWindow final : public GameWindow {
    Q_OBJECT
public:
    explicit JellyBeansWindow(QWidget* parent = nullptr);

    // A number button, a digit key or the computer: removes Index + 1 beans
    // for the player to move.
    void cmdPick_Click(int index);

    const JellyBeansRules& rules() const { return rules_; }
    const JarGeometry& jar() const { return jar_; }

    // The jar as a screen reader reads it: "Jar: 17 beans".
    BoardCursor* jarCount() const { return jarCount_; }

    QGroupBox* fraBeans = nullptr;
    std::array<QPushButton*, 6> cmdPick{};

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void gameKeyPress(const QString& text) override;

private:
    void ComputerMove();
    // The turn message; the listener hears the jar's count with it, and at
    // the start of a game also how many may be taken.
    void setTurnMessage(bool opening = false);
    QString jarText() const;
    QString rangeText() const;
    void DrawBean(int i);
    void RemoveBean(int i);
    // One step of the flight: copies the block at `at` to `to`, erases
    // oldPlace and moves `at` along.
    void MoveBlock(const JarGeometry::Block& to, JarGeometry::Block& at,
                   const JarGeometry::Block& oldPlace);

    JellyBeansRules rules_;
    JarGeometry jar_;
    // Read from the options at New Game, kept for the whole game.
    int players_ = 1;
    BoardCursor* jarCount_ = nullptr;
};

}  // namespace zorbly
