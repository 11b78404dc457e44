#pragma once

// A spin button: an up arrow above a down arrow that report presses and hold
// no value of their own; the owner keeps the number and shows it beside them.
// Held down, an arrow repeats its press, as a child expects of a counter.
// Each arrow is a stop in the tab order; on either, Up, Page Up and + press
// the up arrow, Down, Page Down and - the down arrow, and Space the arrow
// itself.
//
// To a screen reader each arrow is a spin button named by what the number
// counts, with the number as its value, "up" or "down" as its description:
// the reader says "Number of Cards spin button 24" when an arrow is reached
// and the new number after every press. The owner tells it both with
// setReading whenever it shows the number.

#include <QWidget>

class QToolButton;

namespace zorbly {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

    // What the number counts, the number shown and its bounds.
    void setReading(const QString& caption, int value, int minimum, int maximum);
    const QString& caption() const { return caption_; }
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QString caption_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 0;
};

}  // namespace zorbly
