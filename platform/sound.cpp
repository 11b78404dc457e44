#include "platform/sound.h"
// placeholder until the player lands
namespace zorbly {
WaveData LoadSound(const std::string& name) { return {name, {}}; }
void PlaySound(const WaveData&, int) {}
void StopSound() {}
std::optional<Pcm> decodeWave(const std::string&) { return std::nullopt; }
std::unique_ptr<AudioOutput> setAudioOutput(std::unique_ptr<AudioOutput> o) { return o; }
void RecordingAudioOutput::start(const WaveData&, const Pcm&, int) {}
void RecordingAudioOutput::stop() {}
void RecordingAudioOutput::beep() {}
std::vector<std::string> RecordingAudioOutput::sounds() const { return {}; }
}  // namespace zorbly
