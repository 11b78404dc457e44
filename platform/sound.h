#pragma once

// The wave player. A window reads its wave files whole when it loads and plays
// them from memory; playing stops whatever sound is still going first.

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
// larger than kMaxSoundFileSize (platform/audio_output.h) or is not a
// regular file (a FIFO or a device is refused without waiting on it).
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

}  // namespace zorbly
