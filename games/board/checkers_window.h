#pragma once

// The Checkers window, frmCheck: the 32 red squares that show the pieces, the
// light squares between them, the legend with the four piece pictures, the
// Yes and No buttons of "Jump Again?", and the turn cycle of the child
// against the computer. The board and both sides' moves live in
// CheckersRules and ComputerMove; this window shows what they report,
// flashes the computer's moves and paces them.

#include <QAbstractButton>
#include <array>

#include "games/board/checkers_rules.h"
#include "shell/game_window.h"
#include "shell/turn_cycle.h"

class QPushButton;
class QShortcut;
class QSvgRenderer;

namespace zorbly {

class BoardCursor;

// A red square of the board (picBox) or a legend picture (picCheck): a
// background colour with the picture of a piece over it. It takes its own
// presses, so none reaches the window behind it.
class CheckersSquare final : public QAbstractButton {
    Q_OBJECT
public:
    CheckersSquare(QWidget* parent, QRect geometry);

    int piece() const { return piece_; }
    QColor background() const { return background_; }
    // Both show at once, as a flash must.
    void setPicture(int piece, QSvgRenderer* picture);
    void setBackground(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The second press of a double click is not another click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int piece_ = kCheckersEmpty;
    QSvgRenderer* picture_ = nullptr;
    QColor background_;
};

class CheckersWindow : public GameWindow {
    Q_OBJECT
public:
    explicit CheckersWindow(QWidget* parent = nullptr);

    // The board the game is played on; tests set up positions through it and
    // then call showBoard().
    CheckersRules& rules() { return rules_; }
    // Shows every dark square as the rules hold it.
    void showBoard();

    // picBox(square) for a dark square, null for any other number.
    CheckersSquare* picBox(int square) const;
    // Indexed by piece, 1..4; element 0 is unused.
    std::array<CheckersSquare*, 5> picCheck{};
    std::array<QPushButton*, 2> cmdAnswer{};
    // The keyboard cursor over the 32 dark squares, which also names them.
    BoardCursor* cursor() const { return cursor_; }
    // The dark square of a cursor cell: reading order from the top row.
    static int cellSquare(int cell);

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The game's own steps of the turn cycle.
    TurnCycle::Steps turnSteps();
    // How the last game ended, until its end has been shown.
    int GameResult = 0;
    double RandomMoveChance = 0;
    void picBox_Click(int square);
    void cmdAnswer_Click(int index);
    void Form_MouseDown();
    // Shows what a press of the child did.
    void showPress(const ChildPress& press);
    void askJumpAgain();
    void setAnswersEnabled(bool enabled);
    // The computer's turn under the message it began with.
    void ComputerTurn(const QString& prefix);
    void PutPiece(int piece, int square);
    // The piece's picture alone; the squares' names wait for refresh().
    void showPiece(int piece, int square);
    void ShowComputerMove(int to, int from, const QString& prefix);
    void flash(int square);
    void drawLightSquares();
    QString squareName(int square) const;
    // ", taking your man on row 4, column 4, crowned king": what a move of
    // the piece on from did besides moving, for the words that tell it.
    QString moveOutcome(int from, int over, int piece) const;

    CheckersRules rules_;
    TurnCycle turns_{*this, turnSteps()};
    // Until the child's first turn of a game has been shown.
    bool firstTurn_ = true;
    // Holds the dark squares and the cursor over them.
    QWidget* tray_ = nullptr;
    // Indexed by piece, 1..4.
    std::array<QSvgRenderer*, 5> pictures_{};
    // Indexed by square number; only the dark squares have one.
    std::array<CheckersSquare*, 89> picBox_{};
    QShortcut* enterAnswersNo_ = nullptr;
    QShortcut* keypadEnterAnswersNo_ = nullptr;
    BoardCursor* cursor_ = nullptr;
};

}  // namespace zorbly
