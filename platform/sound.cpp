/*
 * Sounds are read whole from disk, decoded by an audio stack loaded on demand, and handed to a
 * single shared output. The backend pointer and the output are globals filled on first need, so a
 * program that plays nothing loads no library. If the file, the stack or the decoding fails, the
 * caller gets a beep and a one-second pause, not an error.
 */
#include "platform/sound.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/audio_backend.h"
#include "platform/audio_output.h"
#include "platform/base_path.h"
#include "platform/checked_library.h"
#include "platform/file_names.h"
#include "platform/pacing.h"
#include "platform/regular_file.h"

namespace zorbly {
namespace {

const AudioBackend* gBackend = nullptr;
bool gBackendLooked = false;

void noSoundPlayer(const std::string& why) {
    std::fprintf(stderr, "zorbly: no sound player (%s); every sound is a beep\n", why.c_str());
}

// The audio stack is loaded on the first sound, from beside the program.
const AudioBackend* audioBackend() {
    if (gBackend != nullptr || gBackendLooked) return gBackend;
    // Set before the attempt, so a failed load is reported once and later calls return null
    // without touching the disk again.
    gBackendLooked = true;
    const std::string path = programFolder() + "/" + kAudioBackendFile;
    const CheckedLibrary library = loadCheckedLibrary(path);
    if (library.handle == nullptr) {
        noSoundPlayer(library.error);
        return nullptr;
    }
    void* entry = dlsym(library.handle, kAudioBackendEntry);
    if (entry != nullptr)
        gBackend = reinterpret_cast<const AudioBackend* (*)()>(entry)();
    else
        noSoundPlayer(path + ": no entry point");
    return gBackend;
}

// Without the audio stack every sound is a beep, as for a missing file.
class BeepOnlyOutput final : public AudioOutput {
public:
    void start(const WaveData&, Pcm, int) override {}
    void stop() override {}
    void beep() override { QApplication::beep(); }
};

std::unique_ptr<AudioOutput> gOutput;

AudioOutput& output() {
    if (!gOutput) {
        const AudioBackend* stack = audioBackend();
        gOutput = stack != nullptr ? stack->makeOutput() : std::make_unique<BeepOnlyOutput>();
    }
    return *gOutput;
}

}  // namespace

// Null clears the looked flag too, so the next call that needs a backend loads the library. An
// output already made stays in use.
void setAudioBackend(const AudioBackend* backend) {
    gBackend = backend;
    gBackendLooked = backend != nullptr;
}

namespace {

WaveData loadWithin(const std::string& name, std::size_t limit) {
    FileRead file = readRegularFile(BasePath + name, limit);
    return {name, file.ok() ? std::move(file.bytes) : std::string()};
}

}  // namespace

WaveData LoadSound(const std::string& name) { return loadWithin(name, kMaxSoundFileSize); }

std::vector<WaveData> LoadSounds(const std::vector<std::string>& names) {
    std::vector<WaveData> sounds;
    std::size_t held = 0;
    for (const std::string& name : names) {
        // A file over the limit comes back empty and adds nothing to held, so held cannot pass the
        // budget and the unsigned subtraction cannot wrap. Supposing a budget of 10 and files of
        // 6, 5 and 4, the second is refused and the third still fits.
        sounds.push_back(loadWithin(name, std::min(kMaxSoundFileSize, kMaxHeldSoundBytes - held)));
        held += sounds.back().bytes.size();
    }
    return sounds;
}

std::optional<Pcm> decodeWave(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    const AudioBackend* stack = audioBackend();
    if (stack == nullptr) return std::nullopt;
    return stack->decode(bytes);
}

void PlaySound(const WaveData& data, int flags) {
    std::optional<Pcm> pcm;
    if (!data.empty()) pcm = decodeWave(data.bytes);
    if (!pcm) {
        output().beep();
        Delay(1);
        return;
    }
    // Taken before the samples are moved away on the next line.
    const double seconds = pcm->seconds();
    output().start(data, std::move(*pcm), flags);
    pcm.reset();
    if ((flags & kSoundAsync) == 0) Delay(seconds);
}

void StopSound() {
    // Nothing can be playing before the first play made the output.
    if (gOutput) gOutput->stop();
}

// Returns the output used so far, null if none was made. Passing null makes the next sound build a
// fresh one.
std::unique_ptr<AudioOutput> setAudioOutput(std::unique_ptr<AudioOutput> replacement) {
    std::swap(gOutput, replacement);
    return replacement;
}

}  // namespace zorbly
