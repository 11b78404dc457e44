#pragma once

// What every window test starts from: the program's files in a flat base
// folder, every pause at zero length, and a recorder in place of the speakers.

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

}  // namespace zorbly::testing
