#pragma once

// The launcher's Read Aloud switch: a speaker, crossed out while reading
// aloud is off, that a parent presses for a child who cannot read yet. It
// keeps its choice in the settings, tells in its tooltip what it does (or
// why it cannot), and, while on, reads the launcher's game buttons aloud as
// the pointer rests on one or the keyboard reaches it, so that a child finds
// "Drop Four" by ear.

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace zorbly {

// After every game button and Exit and Help in the keyboard order.
inline constexpr int kLauncherReadAloudTab = 1000;

class ReadAloudButton : public QPushButton {
    Q_OBJECT
public:
    // Placed in the launcher beside Exit and Help, on as the settings say.
    explicit ReadAloudButton(QWidget* launcher);

    // Reads each of buttons' captions aloud as it is reached.
    void readCaptionsOf(const std::vector<QPushButton*>& buttons);

    // How long the pointer rests on a button before its name is read: a
    // pointer on its way across the launcher reads nothing.
    static constexpr int kRestMilliseconds = 400;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();

    QTimer rest_;
    QPointer<QPushButton> resting_;
    QPointer<QPushButton> focused_;
};

}  // namespace zorbly
