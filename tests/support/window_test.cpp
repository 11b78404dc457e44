#include "tests/support/window_test.h"

#include "platform/audio_backend.h"
#include "platform/base_path.h"
#include "platform/pacing.h"

namespace zorbly::testing {

WindowTestEnvironment::WindowTestEnvironment() {
    BasePath = ZORBLY_TEST_BASE;
    setAudioBackend(zorblyAudioBackend());
    setPaceFactor(0);
    auto recorder = std::make_unique<RecordingAudioOutput>();
    audio_ = recorder.get();
    previous_ = setAudioOutput(std::move(recorder));
}

WindowTestEnvironment::~WindowTestEnvironment() {
    setAudioOutput(std::move(previous_));
    setPaceFactor(1);
}

}  // namespace zorbly::testing
