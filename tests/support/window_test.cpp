/*
 * Sets up and restores the process-wide state that window tests run against, and reads a game
 * window's frame back from its live widgets. The fixtures change globals in their constructors and
 * put saved values back in their destructors, so nested ones must end in reverse order. The
 * control finders share one lookup by object name, and the frame's state is worked out through
 * them.
 */
#include "tests/support/window_test.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/audio_backend.h"
#include "platform/base_path.h"
#include "platform/captioned_frame.h"
#include "platform/pacing.h"
#include "shell/game_window.h"
#include "shell/settings.h"
#include "tests/support/recording_audio_output.h"

namespace zorbly::testing {

TemporaryBase::TemporaryBase(const QStringList& leaveOut) : previous_(BasePath) {
    for (const QString& name : QDir(ZORBLY_TEST_BASE).entryList(QDir::Files))
        if (!leaveOut.contains(name)) QFile::copy(QString(ZORBLY_TEST_BASE) + name, path(name));
    // QTemporaryDir gives its path without a trailing slash, and file names are appended straight
    // to a base path, as in the copy above.
    BasePath = dir_.path().toStdString() + "/";
}

// The body runs before dir_ is destroyed, so BasePath has stopped naming the folder by the time it
// is removed.
TemporaryBase::~TemporaryBase() { BasePath = previous_; }

// Members are built in declaration order: env sets BasePath first, then folder saves that value
// and redirects it.
FirstStart::FirstStart() { options() = Settings{}; }

WindowTestEnvironment::WindowTestEnvironment() {
    BasePath = ZORBLY_TEST_BASE;
    setAudioBackend(zorblyAudioBackend());
    setPaceFactor(0);
    auto recorder = std::make_unique<RecordingAudioOutput>();
    // Taken before the move empties recorder; audio() relies on this pointer while the output
    // stays installed.
    audio_ = recorder.get();
    previous_ = setAudioOutput(std::move(recorder));
}

WindowTestEnvironment::~WindowTestEnvironment() {
    setAudioOutput(std::move(previous_));
    setPaceFactor(1);
}

namespace {

template <class Widget>
Widget* frameChild(const QWidget& window, const char* name) {
    auto* child = window.findChild<Widget*>(QString::fromLatin1(name));
    // qFatal ends the run, so callers can use the result without a null check.
    if (child == nullptr) qFatal("%s has no %s", qPrintable(window.objectName()), name);
    return child;
}

}  // namespace

QFrame* fraChoice(const QWidget& window) { return frameChild<QFrame>(window, "fraChoice"); }
QPushButton* cmdNew(const QWidget& window) { return frameChild<QPushButton>(window, "cmdNew"); }
QPushButton* cmdOptions(const QWidget& window) {
    return frameChild<QPushButton>(window, "cmdOptions");
}
QPushButton* cmdHelp(const QWidget& window) { return frameChild<QPushButton>(window, "cmdHelp"); }
QPushButton* cmdExit(const QWidget& window) { return frameChild<QPushButton>(window, "cmdExit"); }
QLabel* lblMessage(const QWidget& window) { return frameChild<QLabel>(window, "lblMessage"); }
std::array<QLabel*, 2> lblPlayer(const QWidget& window) {
    return {frameChild<QLabel>(window, "lblPlayer0"), frameChild<QLabel>(window, "lblPlayer1")};
}

QString frameState(const GameWindow& window) {
    const bool newGame = cmdNew(window)->isEnabled();
    const bool options = cmdOptions(window)->isEnabled();
    const QString exit = cmdExit(window)->text();
    // Buttons and gameRunning() must all agree; a mixture, such as both buttons enabled beside
    // "&Stop", falls through to the description below.
    if (newGame && options && exit == "E&xit" && !window.gameRunning()) return "Idle";
    if (!newGame && !options && exit == "&Stop" && window.gameRunning()) return "Playing";
    return QString("New Game %1, Options %2, \"%3\", GameRunning %4")
        .arg(newGame ? "enabled" : "disabled", options ? "enabled" : "disabled", exit)
        .arg(window.gameRunning() ? 1 : 0);
}

double captionContrast(QGroupBox* frame) {
    QWidget* window = frame->window();
    const QPixmap picture = window->grab(QRect(frame->mapTo(window, QPoint(0, 0)), frame->size()));
    const QImage image = picture.toImage();
    // Widget measurements are logical, image pixels are physical: at a ratio of 2 the background
    // is sampled at (4, 2).
    const double dpr = picture.devicePixelRatio();
    // Left of the caption and above the frame's line there is only background.
    const QColor background = image.pixelColor(static_cast<int>(2 * dpr), static_cast<int>(dpr));
    // A caption 60 wide at a ratio of 2 is scanned from x = 16 up to, not including, 136.
    const int right =
        static_cast<int>((8 + frame->fontMetrics().horizontalAdvance(frame->title())) * dpr);
    const int bottom = static_cast<int>(frame->fontMetrics().height() * dpr);
    // 1 is the lowest possible ratio. Smoothed letter edges blend into the background, so the
    // strongest pixel counts, not an average.
    double best = 1;
    for (int y = 0; y < bottom && y < image.height(); ++y)
        for (int x = static_cast<int>(8 * dpr); x < right && x < image.width(); ++x)
            best = std::max(best, contrastRatio(image.pixelColor(x, y), background));
    return best;
}

}  // namespace zorbly::testing
