#pragma once

// The Reverse window, frmRev: the 8 x 8 grid drawn from its lines, the
// legend with the score of each colour, the Pass button, and the turn cycle
// of one child against the computer or of two children at one mouse. The
// board and its rules live in ReverseRules; this window paints what the rules
// report and paces the computer's turn.

#include <array>

#include "games/board/reverse_rules.h"
#include "shell/game_window.h"
#include "shell/turn_cycle.h"

class QLabel;
class QPushButton;

namespace zorbly {

class BoardCursor;

class ReverseWindow : public GameWindow {
    Q_OBJECT
public:
    explicit ReverseWindow(QWidget* parent = nullptr);

    // The board the game is played on; tests set up positions through it and
    // then call showBoard().
    ReverseRules& rules() { return rules_; }
    // Paints the board afresh from the rules and shows the scores.
    void showBoard();

    // The centre of a square in window pixels, for tests that click it.
    QPoint squareCentre(int row, int column) const;

    // The keyboard cursor over the 64 squares, which also names them.
    BoardCursor* cursor() const { return cursor_; }

    QPushButton* cmdPass = nullptr;
    // Indexed by colour, 1 and 2; element 0 is unused.
    std::array<QLabel*, 3> lblScore{};

    double RandomMoveChance() const { return randomMoveChance_; }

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
    void cmdPass_Click();
    // The computer's move, or its pass. The opening move of a computer that
    // begins plays its sound before the disc shows.
    void ComputerTurn(bool opening);
    // Paints the squares a placement of colour turned and shows the scores.
    void showPlacement(int colour, const PlaceOutcome& outcome);
    void DrawDisc(int colour, int column, int row);
    void showScores();
    void setTurnMessage();
    QString squareName(int row, int column) const;
    // Tells a listener where a disc went: the computer's, or either child's
    // when two play.
    // Where the disc went, which discs turned, and both counts.
    void announcePlacement(int colour, const PlaceOutcome& outcome);
    QString scoreText() const;

    ReverseRules rules_;
    TurnCycle turns_{*this, turnSteps()};
    BoardCursor* cursor_ = nullptr;
    double randomMoveChance_ = 0;
    int CellWidth = 0;
    int CellHeight = 0;
};

}  // namespace zorbly
