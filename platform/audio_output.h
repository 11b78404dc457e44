#pragma once

// What the wave player hands to the audio stack: the samples it decodes, the
// limits of a sound, and the output it plays them on, which the window tests
// replace with a recorder. The games need none of it: they play through
// platform/sound.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbly {

struct WaveData;

// 16-bit samples decoded from a wave image, interleaved by channel.
struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    double seconds() const {
        return sampleRate > 0 && channels > 0
                   ? static_cast<double>(samples.size()) / channels / sampleRate
                   : 0.0;
    }
};

// What a sound may be. A wave file larger than kMaxSoundFileSize is not read;
// one whose rate or channels lie outside these limits, or that holds no
// samples, is undecodable; a longer sound is cut after kMaxSoundSeconds, so
// no file can hold a game longer than that.
inline constexpr std::size_t kMaxSoundFileSize = 8 * 1024 * 1024;
// What one window's sounds take at most: the files it holds, and the samples
// of the one sound it decodes to play, which the player takes over whole. A
// sound that decodes to more is cut there, as a long one is (a compressed
// file of ten seconds may decode to sixty megabytes).
inline constexpr std::size_t kWindowSoundBudget = 64 * 1024 * 1024;
inline constexpr std::size_t kMaxHeldSoundBytes = kWindowSoundBudget / 2;
inline constexpr std::size_t kMaxDecodedSoundBytes = kWindowSoundBudget - kMaxHeldSoundBytes;
inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 384000;
inline constexpr int kMaxChannels = 8;
inline constexpr int kMaxSoundSeconds = 10;

// Decodes the bytes in memory; nothing when they are not a readable sound (or
// the audio library beside the program cannot be loaded).
std::optional<Pcm> decodeWave(const std::string& bytes);

// Where decoded sounds go. The default is the sound server's output, made on
// the first play so that start-up never touches the audio stack.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the sound in place of whatever is still playing and returns at
    // once; waiting is PlaySound's business. The samples are handed over,
    // not copied: a decoded sound may be tens of megabytes.
    virtual void start(const WaveData& data, Pcm pcm, int flags) = 0;
    virtual void stop() = 0;
    virtual void beep() = 0;
};

// Replaces the output (tests install a recorder); returns the old one, which
// is null while the default output has not been made yet. Installing null
// brings back the default output.
std::unique_ptr<AudioOutput> setAudioOutput(std::unique_ptr<AudioOutput> output);

}  // namespace zorbly
