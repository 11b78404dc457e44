#pragma once

// A spin button: an up arrow above a down arrow that report presses and hold
// no value of their own; the owner keeps the number and shows it beside them.
// Held down, an arrow repeats its press, as a child expects of a counter.
// Each arrow is a stop in the tab order; on either, Up, Page Up and + press
// the up arrow, Down, Page Down and - the down arrow, and Space the arrow
// itself.

#include <QWidget>

class QToolButton;

namespace zorbly {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace zorbly
