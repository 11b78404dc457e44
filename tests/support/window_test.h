#pragma once

// What every window test starts from: the program's files in a flat base
// folder, every pause at zero length, and a recorder in place of the speakers.

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/support/recording_audio_output.h"
#include "tests/support/scripted_random.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zorbly {
class GameWindow;
}

namespace zorbly::testing {

// Sets BasePath to the staged test files, the pace factor to 0 and installs a
// recording audio output; undoes all three when destroyed.
class WindowTestEnvironment {
public:
    WindowTestEnvironment();
    ~WindowTestEnvironment();
    WindowTestEnvironment(const WindowTestEnvironment&) = delete;
    WindowTestEnvironment& operator=(const WindowTestEnvironment&) = delete;

    RecordingAudioOutput& audio() { return *audio_; }

private:
    RecordingAudioOutput* audio_;
    std::unique_ptr<AudioOutput> previous_;
};

// A base folder of the test's own, holding the staged test files (less
// those in leaveOut), so that what the program writes there touches nothing
// else. BasePath names it while it lives and goes back when it is gone.
class TemporaryBase {
public:
    explicit TemporaryBase(const QStringList& leaveOut = {});
    ~TemporaryBase();
    TemporaryBase(const TemporaryBase&) = delete;
    TemporaryBase& operator=(const TemporaryBase&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    std::string previous_;
};

// A launcher's first start in a base folder of the test's own: the test
// environment, the staged files, and every option at its first value.
struct FirstStart {
    WindowTestEnvironment env;
    TemporaryBase folder;
    FirstStart();
    QString ini() const { return folder.path("zorbly.ini"); }
};

// The frame as a child sees it: "Idle" (New Game and Options enabled, the
// last button reading "E&xit", GameRunning 0), "Playing" (both disabled,
// "&Stop", GameRunning 1), or what the buttons show when it is neither.
QString frameState(const GameWindow& window);

// The controls of a game window's frame, found by their object names as a
// screen reader's review finds them; a test that asks for one the window
// lacks fails at once.
QFrame* fraChoice(const QWidget& window);
QPushButton* cmdNew(const QWidget& window);
QPushButton* cmdOptions(const QWidget& window);
QPushButton* cmdHelp(const QWidget& window);
QPushButton* cmdExit(const QWidget& window);
QLabel* lblMessage(const QWidget& window);
// The player labels of a two-sided board game.
std::array<QLabel*, 2> lblPlayer(const QWidget& window);

// The base of a Qt Test class over one game window: the test environment,
// then the window loaded, shown and exposed (openWindow, from init()); the
// window goes before the environment (closeWindow, from cleanup()).
template <class Window>
class GameWindowTest : public QObject {
protected:
    [[nodiscard]] bool openWindow() {
        env_ = std::make_unique<WindowTestEnvironment>();
        window_ = std::make_unique<Window>();
        window_->load();
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }
    void closeWindow() {
        window_.reset();
        env_.reset();
    }

    Window& window() const { return *window_; }
    RecordingAudioOutput& audio() const { return env_->audio(); }
    std::vector<std::string> sounds() const { return env_->audio().sounds(); }
    // The draws the window's next random numbers come from.
    void script(std::vector<double> draws) {
        window_->setRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    }
    // Every sound played so far played to its end before the game went on.
    void expectAllSoundsWaited() const {
        for (const RecordingAudioOutput::Event& event : env_->audio().events())
            QCOMPARE(event.flags, kSoundWait);
    }

    // Activates the window and presses Tab from New Game until target has the
    // focus, as a child would; false if it never comes.
    [[nodiscard]] bool tabTo(QWidget* target) {
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get())) return false;
        cmdNew(*window_)->setFocus(Qt::TabFocusReason);
        for (int tab = 0; tab < 20 && !target->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return target->hasFocus();
    }

    std::unique_ptr<WindowTestEnvironment> env_;
    std::unique_ptr<Window> window_;
};

// The strongest contrast (1 to 21) between the letters of a frame's caption,
// as its window draws them now, and the background beside them.
double captionContrast(QGroupBox* frame);

}  // namespace zorbly::testing
