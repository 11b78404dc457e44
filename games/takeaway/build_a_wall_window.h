#pragma once

// The Build a Wall window: the wall in picBox, a grid of 5 x 8 cells in front
// of one of eight scenes, the number buttons "1" to "7" in fraBlocks and the
// turn cycle against the computer or between two children. The counting is
// BuildAWallRules'; this window lays the blocks it is told, one chime each.

#include <array>

#include "games/takeaway/build_a_wall_rules.h"
#include "shell/game_window.h"

class QGroupBox;

namespace zorbly {

class BoardCursor;

class BuildAWallWindow final : public GameWindow {
    Q_OBJECT
public:
    explicit BuildAWallWindow(QWidget* parent = nullptr);

    // A number button, a digit key or the computer: adds Index + 1 blocks
    // for the player to move.
    void cmdPick_Click(int index);

    const BuildAWallRules& rules() const { return rules_; }
    // The resource path of background scene k (0..7).
    static QString scenePicture(int scene);
    // The scene picBox shows.
    int shownScene() const { return shownScene_; }
    // picBox's coordinates (twips) of cell (row, column), top left corner.
    static QPoint cellCorner(int row, int column);

    // The wall as a screen reader reads it: "Wall: 12 of 30 blocks".
    BoardCursor* wallCount() const { return wallCount_; }

    Surface* picBox = nullptr;
    QGroupBox* fraBlocks = nullptr;
    std::array<QPushButton*, 7> cmdPick{};

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void gameKeyPress(const QString& text) override;

private:
    void ComputerTurn();
    // The turn message; the listener hears the wall's count with it, and at
    // the start of a game also how many blocks may be added.
    void setTurnMessage(bool opening = false);
    QString wallText() const;
    QString rangeText() const;
    void DrawBlock(int row, int column);
    void showScene(int scene);

    BuildAWallRules rules_;
    int shownScene_ = 0;
    // Read from the options at New Game, kept for the whole game.
    int players_ = 1;
    BoardCursor* wallCount_ = nullptr;
};

}  // namespace zorbly
