#pragma once

// What every window test starts from: the program's files in a flat base
// folder, every pause at zero length, and a recorder in place of the speakers.

#include <QEvent>
#include <QLabel>
#include <QStringList>

#include "platform/sound.h"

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

// Every text a label showed, in order, as the child saw it painted; lines
// joined by '\r' as the games set them.
class MessageLog : public QObject {
public:
    explicit MessageLog(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) {
            QString text = label_->text();
            text.replace('\n', '\r');
            if (shown.isEmpty() || shown.back() != text) shown.push_back(text);
        }
        return false;
    }

private:
    QLabel* label_;
};

}  // namespace zorbly::testing
