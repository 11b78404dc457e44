#pragma once

// The Row of Five window, frmFive: the white 8 x 8 grid drawn from its lines,
// the legend of the two mark colours, the marks painted on the window, the
// cyan line over a winning five, and the turn cycle for one child against the
// computer or two children at one mouse. The board and its tests live in
// RowOfFiveRules, the computer's choice in the player beside them; this
// window paints what they report and paces the computer's turn.

#include <QLineF>

#include "games/grid/row_of_five_rules.h"
#include "shell/game_window.h"
#include "shell/turn_cycle.h"

class QMouseEvent;

namespace zorbly {

class BoardCursor;
class WinLine;

class RowOfFiveWindow : public GameWindow {
    Q_OBJECT
public:
    explicit RowOfFiveWindow(QWidget* parent = nullptr);

    const RowOfFiveRules& rules() const { return rules_; }

    // The centre of a cell in window pixels, for tests that press it.
    QPoint cellCentre(int column, int row) const;

    // linWin: whether it shows, and its end points in twips.
    bool winLineVisible() const;
    QLineF winLine() const;

    float RandomMoveChance() const { return randomMoveChance_; }

    // The keyboard cursor over the 64 cells and their names.
    BoardCursor* cursor() const { return cursor_; }
    // What a screen reader hears of a cell: where it is and its mark.
    QString cellName(int column, int row) const;

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The game's own steps of the turn cycle.
    TurnCycle::Steps turnSteps();
    // Form_MouseDown with the point in twips.
    void Form_MouseDown(double x, double y);
    // Paints a mark the rules hold.
    void DrawMark(int column, int row, int player);
    // The turn of CurrentPlayer in the rules, its mark painted and sounded.
    WinCheck markAndTest(int column, int row);
    void DrawWinLine(int direction, int endColumn, int endRow);
    // The computer's mark, or its concession where it has no move.
    void computerReply();
    // The computer's first mark of a game it begins.
    void openingMove();
    // Tells a listener where a mark just went: the computer's, or with two
    // children every one, so that each hears the other's move.
    void announceMove(int player, int column, int row);
    void setTurnMessage(int player);

    RowOfFiveRules rules_;
    TurnCycle turns_{*this, turnSteps()};
    // The last mark's outcome, with the five it made.
    WinCheck lastCheck_;
    float randomMoveChance_ = 0.0f;
    int CellWidth = 0;
    int CellHeight = 0;
    WinLine* linWin = nullptr;
    BoardCursor* cursor_ = nullptr;
};

}  // namespace zorbly
