#pragma once

// The wave player's door to the audio stack. Decoding (libsndfile) and the
// output (libpulse) live in a library of their own, libzorbly_audio.so
// beside the program, which the player loads on the first sound: the audio
// stack is some two dozen shared libraries, and loading them at start-up
// would cost the launcher a tenth of its time to the first picture.

#include <memory>
#include <optional>
#include <string>

#include "platform/audio_output.h"

namespace zorbly {

struct AudioBackend {
    std::optional<Pcm> (*decode)(const std::string& bytes);
    std::unique_ptr<AudioOutput> (*makeOutput)();
};

inline constexpr const char* kAudioBackendFile = "libzorbly_audio.so";
inline constexpr const char* kAudioBackendEntry = "zorblyAudioBackend";

// A program that links the audio library in (the tests do) hands it over here
// instead of having it loaded; null goes back to loading it.
void setAudioBackend(const AudioBackend* backend);

}  // namespace zorbly

// The library's one entry point.
extern "C" const zorbly::AudioBackend* zorblyAudioBackend();
