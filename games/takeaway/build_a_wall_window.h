#pragma once

// The Build a Wall window: the wall in picBox, a grid of 5 x 8 cells in front
// of one of eight scenes, and the number buttons "1" to "7" in fraBlocks,
// on the take-away games' common window. The counting is BuildAWallRules';
// this window lays the blocks it is told, one chime each.

#include "games/takeaway/build_a_wall_rules.h"
#include "games/takeaway/take_away_window.h"

namespace zorbly {

class BoardCursor;

class BuildAWallWindow final : public TakeAwayWindow {
    Q_OBJECT
public:
    explicit BuildAWallWindow(QWidget* parent = nullptr);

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

protected:
    void prepare() override;
    void finishGame() override;

    const TakeAwayRules& takeAway() const override { return rules_.takeAway(); }
    std::pair<int, int> playersAndFirst() const override;
    void deal(int firstSide) override;
    void drawHeap() override;
    bool move(int n) override;
    QString countText() const override;
    QString rangeText() const override;
    QString refusalText() const override;
    QString computerMovedText(int n) const override;
    QString computerTurnText(int n) const override;

private:
    void DrawBlock(int row, int column);
    void showScene(int scene);

    BuildAWallRules rules_;
    int shownScene_ = 0;
    BoardCursor* wallCount_ = nullptr;
};

}  // namespace zorbly
