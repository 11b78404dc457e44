#pragma once

// The Simon Says window: nine boxes in a three-by-three grid, each showing an
// item (a colour, a shape or a picture), the See Pattern button lying on the
// message label, and the current, best and all-time best scores. Each turn
// plays the growing pattern back, flashing each box with its own sound, and
// the child repeats it by clicking the boxes.

#include <QImage>
#include <array>

#include "games/memory/simon_says_rules.h"
#include "shell/game_window.h"

class QLabel;
class QPushButton;

namespace zorbly {

class BoardCursor;
class Surface;

class SimonSaysWindow : public GameWindow {
    Q_OBJECT
public:
    explicit SimonSaysWindow(QWidget* parent = nullptr);
    ~SimonSaysWindow() override;

    const SimonSaysRules& rules() const { return rules_; }

    void cmdSee_Click();
    void picHidden_Click(int index);

    // picHidden(1) to picHidden(9).
    Surface* picHidden(int box) const { return boxes_.at(static_cast<std::size_t>(box)); }

    // The keyboard cursor over the boxes and their names ("Box 3: fish").
    BoardCursor* cursor() const { return cursor_; }
    QString boxName(int box) const;

    QPushButton* cmdSee = nullptr;
    // 0 the current score, 1 the best since start, 2 the all-time best.
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 3> lblScore{};
    std::array<QLabel*, 3> lblName{};  // 1 and 2

protected:
    void prepare() override;
    void startGame() override;
    void finishGame() override;
    void gameKeyPress(const QString& text) override;

private:
    // "Score: 3", as the score box shows it.
    QString scoreText() const;
    class Box;

    // A press on a box: taken only while a repetition is awaited.
    void boxPressed(int box);
    void ShowItem(int box);
    void drawItem(int box);
    void DrawShape(int shape, int box, QColor fill);
    // picChoice(item) drawn at the size of the box.
    const QImage& picChoice(int item, const Surface* box);
    void showBestScores();
    void BestScoreCheck(int score, int n);
    void playPattern();

    SimonSaysRules rules_;
    int itemType_ = 0;
    // Unused index 0, so that box k is boxes_[k].
    std::array<Surface*, kSimonBoxes + 1> boxes_{};
    // picChoice(1) to picChoice(9): the item pictures at the size of a box.
    std::array<QImage, kSimonBoxes + 1> picChoice_{};
    BoardCursor* cursor_ = nullptr;
};

}  // namespace zorbly
