#pragma once

// What every window test starts from: the program's files in a flat base
// folder, every pause at zero length, and a recorder in place of the speakers.

#include "platform/sound.h"

class QGroupBox;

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

// The strongest contrast (1 to 21) between the letters of a frame's caption,
// as its window draws them now, and the background beside them.
double captionContrast(QGroupBox* frame);

}  // namespace zorbly::testing
