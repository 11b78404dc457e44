#pragma once

// The Awari window, frmAwari: the wooden board with its two columns of
// bowls, a seed picture in each bowl that takes the clicks, the two arrows of
// the sowing order, the scores, and the turn cycle of one child against the
// computer or of two children at one mouse. The pits and their rules live in
// AwariRules; this window draws each seed as the rules sow it, one bubble a
// seed, and paces the computer's turn.

#include <array>

#include "games/board/awari_rules.h"
#include "shell/game_window.h"
#include "shell/turn_cycle.h"

class QLabel;

namespace zorbly {

class BoardCursor;
class Surface;

class AwariWindow : public GameWindow {
    Q_OBJECT
public:
    explicit AwariWindow(QWidget* parent = nullptr);

    // The board the game is played on; tests set up positions through it and
    // then call showBoard().
    AwariRules& rules() { return rules_; }
    // Draws every pit afresh from the rules and shows the scores.
    void showBoard();

    // Picture1 holds the bowls and seed pictures; shpBowl and picSeeds are
    // indexed by pit, 1..12 (element 0 unused).
    Surface* Picture1 = nullptr;
    std::array<QWidget*, kAwariPits + 1> shpBowl{};
    std::array<Surface*, kAwariPits + 1> picSeeds{};
    // lblScore(1) and lblScore(2), indexed by player (element 0 unused).
    std::array<QLabel*, 3> lblScore{};

    // The colour a bowl is filled with at the moment: white, or red while
    // the computer's choice flashes.
    static QColor bowlColour(const QWidget* bowl);

    // The keyboard cursor over all twelve pits as they lie: row by row, the
    // child's column on the left, the other side's on the right.
    BoardCursor* cursor() const { return cursor_; }
    // The pit of a cell of the cursor.
    static int cellPit(int cell);

    int SeedColour() const { return seedColour_; }
    double RandomMoveChance() const { return randomMoveChance_; }
    // 0 while a pit's seeds are drawn large, 1 once they are drawn small.
    int SeedSize(int pit) const { return seedSize_.at(static_cast<std::size_t>(pit)); }
    int SeedStepX() const { return seedStepX_; }
    int SeedStepY() const { return seedStepY_; }

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;

private:
    // The game's own steps of the turn cycle.
    TurnCycle::Steps turnSteps();
    void picSeeds_Click(int pit);
    // Shows a sowing the rules have made, seed by seed, and its capture.
    void showSowing(const SowOutcome& outcome, int mover);
    // The computer's move, with its message and pause.
    void ComputerTurn();
    // Tells a listener which pit a move sows: the computer's, or with two
    // children every one.
    void announceMove(int mover, int pit);
    void flashBowl(int pit);
    void clearPit(int pit);
    void AddSeedPicture(int count, int pit);
    void DrawSeed(int slot, int pit);
    void nameSeeds(int pit, int count);
    QString pitName(int pit) const;
    void showScore(int player);
    // Both scores, as the score labels show them.
    QString scoreText() const;
    void setTurnMessage();
    // Why the pit is no move for the mover.
    QString refusal(int pit, int mover) const;

    AwariRules rules_;
    TurnCycle turns_{*this, turnSteps()};
    int seedColour_ = 9;
    double randomMoveChance_ = 0;
    std::array<int, kAwariPits + 1> seedSize_{};
    // The seeds each picture shows, which its name tells.
    std::array<int, kAwariPits + 1> shownSeeds_{};
    // While the board fills at once, with no pause a reader could look in,
    // the pits are named once at the end: a name change for every seed
    // floods the reader, which then drops the turn message said with them.
    bool naming_ = true;
    BoardCursor* cursor_ = nullptr;
    int seedStepX_ = 0;
    int seedStepY_ = 0;
};

}  // namespace zorbly
