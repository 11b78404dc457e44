#pragma once

// The Drop Four window: the upright grid drawn from its lines, the legend of
// the two ball colours, the balls as images that fall cell by cell with a
// bounce, the cyan line over a winning four, and the turn cycle for one
// child against the computer or two children at one mouse.
//
// The balls are child widgets that take the presses made on them, so only a
// press on the free part of a column, or above the grid, chooses a column.

#include <QLineF>
#include <QSvgRenderer>
#include <array>
#include <vector>

#include "games/grid/drop_four_rules.h"
#include "shell/game_window.h"
#include "shell/turn_cycle.h"

class QMouseEvent;

namespace zorbly {

class BoardCursor;
class WinLine;

class DropFourWindow : public GameWindow {
    Q_OBJECT
public:
    explicit DropFourWindow(QWidget* parent = nullptr);
    ~DropFourWindow() override;

    const DropFourRules& rules() const { return rules_; }

    // The ball images of this game, imgBoard(1) to imgBoard(BallCount);
    // null outside that range.
    QWidget* imgBoard(int n) const;
    int BallCount() const { return static_cast<int>(balls_.size()); }
    // The legend balls: 0 player 1's, 1 player 2's.
    QWidget* imgBall(int index) const { return legend_.at(static_cast<std::size_t>(index)); }

    // linWin: whether it shows, and its end points in twips.
    bool winLineVisible() const;
    QLineF winLine() const;

    float RandomMoveChance() const { return randomMoveChance_; }

    // The keyboard cursor over the seven columns and their names.
    BoardCursor* cursor() const { return cursor_; }
    // What a screen reader hears of a column, 1 to 7: its balls from the
    // bottom up and the room left.
    QString columnName(int column) const;

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The game's own steps of the turn cycle.
    TurnCycle::Steps turnSteps();
    void Form_MouseDown(int x, int y);
    void NewBall(int column);
    // The fall of the newest ball, then the turn in the rules.
    WinCheck DropBall(int column);
    void DrawWinLine(int direction, int endColumn, int endRow);
    WinCheck ComputerMove();
    // The computer's first ball of a game it begins.
    void openingMove();
    void unloadBalls();
    // Tells a listener where a ball just went: the computer's, or with two
    // children every one, so that each hears the other's move.
    void announceMove(int player, int column);
    void setTurnMessage(int player);

    DropFourRules rules_;
    TurnCycle turns_{*this, turnSteps()};
    // The last ball's outcome, with the four it made.
    WinCheck lastCheck_;
    float randomMoveChance_ = 0.0f;
    int CellWidth = 0;
    int CellHeight = 0;
    std::array<QSvgRenderer*, 2> pictures_{};
    std::array<QWidget*, 2> legend_{};
    std::vector<QWidget*> balls_;
    // Where the newest ball stands, in twips.
    double ballLeft_ = 0;
    double ballTop_ = 0;
    WinLine* linWin = nullptr;
    BoardCursor* cursor_ = nullptr;
};

}  // namespace zorbly
