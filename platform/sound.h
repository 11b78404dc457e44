#pragma once

// The wave player. A window reads its wave files whole when it loads and plays
// them from memory; playing stops whatever sound is still going first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbly {

// The whole contents of one wave file; bytes are empty when it could not be
// read. The name is kept for the test recorder and for diagnostics.
struct WaveData {
    std::string name;
    std::string bytes;
    bool empty() const { return bytes.empty(); }
};

// Reads BasePath + name whole; empty bytes when the file cannot be read, is
// larger than kMaxSoundFileSize or is not a regular file (a FIFO or a device
// is refused without waiting on it).
WaveData LoadSound(const std::string& name);

// Reads the sounds of one window, in order, within the part of the window's
// sound budget that its files may hold: a file that would take them past it
// is not read, and beeps as a missing one does.
std::vector<WaveData> LoadSounds(const std::vector<std::string>& names);

inline constexpr int kSoundWait = 0;
inline constexpr int kSoundAsync = 1;

// flags kSoundWait plays and waits (pacing like Delay) until the end;
// kSoundAsync returns at once. Empty or undecodable data beeps and pauses one
// second instead.
void PlaySound(const WaveData& data, int flags);

// Stops the sound that is playing, if any.
void StopSound();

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

// Writes down what was played, for window tests.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Event {
        enum Kind { Play, Stop, Beep } kind;
        std::string name;  // the file name for Play
        int flags = 0;
    };

    void start(const WaveData& data, Pcm pcm, int flags) override;
    void stop() override;
    void beep() override;

    // Runs as each sound starts, so a test can note what the child saw and
    // could press while it played.
    std::function<void(const std::string& name)> onPlay;

    // Every call in order; a Stop is an explicit StopSound (a play replaces
    // the sound before it without one).
    const std::vector<Event>& events() const { return events_; }
    // Only the plays and beeps, as file names ("beep" for a beep).
    std::vector<std::string> sounds() const;
    // An asynchronous sound that a later stop or play cut off, by name, in
    // order. Without a clock of its own the recorder counts an asynchronous
    // sound as playing until the next stop or play; a waited sound has ended
    // by the time PlaySound returns, so nothing can cut it off.
    const std::vector<std::string>& cutOff() const { return cutOff_; }
    void clear() {
        events_.clear();
        cutOff_.clear();
        playing_.reset();
    }

private:
    void cutOffPlaying();

    std::vector<Event> events_;
    std::vector<std::string> cutOff_;
    std::optional<std::string> playing_;
};

}  // namespace zorbly
