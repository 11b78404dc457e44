#pragma once

// The Codebreaker window: twenty guess rows in four columns, each outlined in
// yellow once it is reached, the covered solution row, the colour squares
// that place pegs (and their letters on the keyboard), Erase Guess, and the
// score written beside each full row.
//
// Pegs, scores and the uncovered solution are drawn once onto the window's
// persistent surface and stay as they were played: a change of the options
// after a game never redraws an old board with new numbers.

#include <QWidget>
#include <array>
#include <string>

#include "games/memory/codebreaker_rules.h"
#include "shell/game_window.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zorbly {

class BoardCursor;

class CodebreakerWindow : public GameWindow {
    Q_OBJECT
public:
    explicit CodebreakerWindow(QWidget* parent = nullptr);
    ~CodebreakerWindow() override;

    const CodebreakerRules& rules() const { return rules_; }

    // shpGuess(1..21): the row outlines, 21 the solution row.
    QWidget* shpGuess(int row) const { return shpGuess_.at(static_cast<std::size_t>(row - 1)); }
    // The cover over the solution.
    QWidget* shpBack() const { return shpBack_; }
    QLabel* lblColor(int colour) const {
        return lblColor_.at(static_cast<std::size_t>(colour - 1));
    }
    QLabel* lblName(int colour) const { return lblName_.at(static_cast<std::size_t>(colour - 1)); }
    QPushButton* cmdErase = nullptr;

    // Where peg p of row r (1..21) is centred, in window pixels.
    QPointF pegCentre(int row, int position) const;
    // The top left corner of row r's score text, in window pixels.
    QPointF scoreOrigin(int row) const;

    // The rows reached and the solution as a screen reader reads them:
    // "Guess 2: red, blue, blue, green; 2 right place, 1 right colour",
    // "Solution: covered" until the game's end.
    BoardCursor* board() const { return board_; }
    // The colours to choose from, as a keyboard stop of their own.
    BoardCursor* colours() const { return colours_; }
    QString rowName(int row) const;

    // The letters the translated colour names give in their brackets ("Rot
    // (R)"), '?' where a name has none; and the letters the window uses:
    // those, when they are eight distinct letters, else the English ones.
    static std::string translatedColourKeys();
    static std::string colourKeys();

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void gameKeyPress(const QString& text) override;

private:
    // The colour squares with their names, and the cursor that chooses them.
    void createColours();
    void lblColor_Click(int colour);
    void cmdErase_Click();
    void DrawPeg(int row, int position, int colour);
    void DrawScore(int row, const CodeScore& score);
    void offerColours(int colors);
    void setRepeatMessage();
    int rowsShown() const;

    CodebreakerRules rules_;
    std::array<QWidget*, kCodeRows + 1> shpGuess_{};
    QWidget* shpBack_ = nullptr;
    QGroupBox* colorsFrame = nullptr;
    std::array<QLabel*, kCodeMaxColors> lblColor_{};
    std::array<QLabel*, kCodeMaxColors> lblName_{};
    BoardCursor* board_ = nullptr;
    BoardCursor* colours_ = nullptr;
    int offeredColours_ = 0;
    // Taken once: the language does not change while the window lives.
    std::string colourKeys_;
};

}  // namespace zorbly
