#pragma once

// The Concentration window: as wide as the screen, the deal laid out face
// down in rows of thirteen touching cards, the two face slots that show the
// cards of a turn, and the two counts (each player's matches, or one
// player's guesses).
//
// The cards are drawings, not controls: every press on the window is turned
// into a table position by the rules' ConcTable, with one card width in whole
// pixels for both the drawing and the press.

#include <QWidget>
#include <array>
#include <vector>

#include "games/memory/concentration_rules.h"
#include "shell/game_window.h"

class QLabel;
class QMouseEvent;
class QSvgRenderer;

namespace zorbly {

class BoardCursor;

class ConcentrationWindow : public GameWindow {
    Q_OBJECT
public:
    explicit ConcentrationWindow(QWidget* parent = nullptr);
    ~ConcentrationWindow() override;

    const ConcentrationRules& rules() const { return rules_; }
    // The table on the window, in pixels.
    const ConcTable& table() const { return table_; }

    // The face-down card at a position while it exists, else null.
    QWidget* shpBack(int position) const;
    // Face slot 1 or 2: the card shape, its suit picture and its rank.
    QWidget* shpCard(int slot) const { return faces_.at(static_cast<std::size_t>(slot - 1)).card; }
    QWidget* imgCard(int slot) const { return faces_.at(static_cast<std::size_t>(slot - 1)).suit; }
    QLabel* lblCard(int slot) const { return faces_.at(static_cast<std::size_t>(slot - 1)).rank; }
    QLabel* lblP(int player) const { return lblP_.at(static_cast<std::size_t>(player - 1)); }
    QLabel* lblMatch(int player) const {
        return lblMatch_.at(static_cast<std::size_t>(player - 1));
    }
    // The keyboard cursor over the cards and their names.
    BoardCursor* cursor() const { return cursor_; }
    // "Card 14: face down", "Card 14: seven of hearts" or "Card 14: taken".
    QString cardName(int position) const;

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Face {
        QWidget* card = nullptr;
        QWidget* suit = nullptr;
        QLabel* rank = nullptr;
    };
    class CardBack;
    class SuitPicture;

    void Form_MouseDown(int x, int y);
    void ShowCard(int position, int slot);
    void RemovePair();
    void TurnBack();
    void hideFaces();
    void removeBacks();
    void setSecondCaption();
    QPoint cardCentre(int position) const;
    // "Player 1" CR text with two players, CR text with one.
    // said, when given, is heard before the message: what the last pick did.
    void setPickMessage(const QString& text, const QString& said = QString());
    // Shows a count under its caption (slot 2 holds the guesses of the
    // one-player game) and names it by whose it is.
    void showCount(int slot, int value);
    // The matches, and in the one-player game the guesses, as heard.
    QString scoreText() const;

    ConcentrationRules rules_;
    ConcTable table_;
    std::array<QSvgRenderer*, 4> suits_{};
    std::vector<CardBack*> backs_;  // by position - 1; null where no back exists
    std::array<Face, 2> faces_{};
    std::array<QLabel*, 2> lblP_{};
    std::array<QLabel*, 2> lblMatch_{};
    BoardCursor* cursor_ = nullptr;
};

}  // namespace zorbly
