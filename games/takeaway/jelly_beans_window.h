#pragma once

// The Jelly Beans window: a jar of coloured beans on the window's own drawing
// and the number buttons "1" to "6" in fraBeans, on the take-away games'
// common window. The counting is JellyBeansRules'; this window draws the
// beans and flies each removed one out of the jar.

#include "games/takeaway/jelly_beans_rules.h"
#include "games/takeaway/take_away_window.h"

namespace zorbly {

class BoardCursor;

class JellyBeansWindow final : public TakeAwayWindow {
    Q_OBJECT
public:
    explicit JellyBeansWindow(QWidget* parent = nullptr);

    const JellyBeansRules& rules() const { return rules_; }
    const JarGeometry& jar() const { return jar_; }

    // The jar as a screen reader reads it: "Jar: 17 beans".
    BoardCursor* jarCount() const { return jarCount_; }

    QGroupBox* fraBeans = nullptr;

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
    void DrawBean(int i);
    void RemoveBean(int i);
    // One step of the flight: copies the block at `at` to `to`, erases
    // oldPlace and moves `at` along.
    void MoveBlock(const JarGeometry::Block& to, JarGeometry::Block& at,
                   const JarGeometry::Block& oldPlace);

    JellyBeansRules rules_;
    JarGeometry jar_;
    BoardCursor* jarCount_ = nullptr;
};

}  // namespace zorbly
