// Plays tada.wav the way the program does, with the sound player loaded from
// beside this executable rather than handed over, and checks the outcome:
//   audio_loading_check sound|beep [WAVE_FOLDER]
// "sound": tada.wav decodes to samples and plays, and the loader lists the
// library under its own path, as debuggers and crash reports read it;
// "beep": nothing decodes and the play is a beep. The wave folder defaults
// to the executable's own.

#include <link.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio_output.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "tests/support/recording_audio_output.h"

namespace {

int failed(const char* why) {
    std::printf("FAIL: %s\n", why);
    return 1;
}

bool listedAs(const std::string& path) {
    struct Search {
        const std::string* path;
        bool found;
    } search{&path, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* wanted = static_cast<Search*>(data);
            if (info->dlpi_name != nullptr && *wanted->path == info->dlpi_name)
                wanted->found = true;
            return 0;
        },
        &search);
    return search.found;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string expect = argc > 1 ? argv[1] : "";
    if (expect != "sound" && expect != "beep") return failed("usage: sound|beep [WAVE_FOLDER]");
    zorbly::BasePath =
        (argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath())
            .toStdString() +
        "/";
    zorbly::setPaceFactor(0);

    const zorbly::WaveData tada = zorbly::LoadSound("tada.wav");
    if (tada.empty()) return failed("tada.wav could not be read");
    const std::optional<zorbly::Pcm> pcm = zorbly::decodeWave(tada.bytes);

    auto recorder = std::make_unique<zorbly::RecordingAudioOutput>();
    zorbly::RecordingAudioOutput& played = *recorder;
    zorbly::setAudioOutput(std::move(recorder));
    zorbly::PlaySound(tada, zorbly::kSoundWait);
    const std::vector<std::string> sounds = played.sounds();

    if (expect == "beep") {
        if (pcm) return failed("tada.wav decoded without the sound player");
        if (sounds != std::vector<std::string>{"beep"}) return failed("the play was not a beep");
        return 0;
    }
    if (!pcm) return failed("tada.wav did not decode");
    const bool silent = std::all_of(pcm->samples.begin(), pcm->samples.end(),
                                    [](std::int16_t sample) { return sample == 0; });
    if (pcm->sampleRate <= 0 || pcm->channels <= 0 || silent)
        return failed("tada.wav decoded to no sound");
    if (sounds != std::vector<std::string>{"tada.wav"}) return failed("tada.wav did not play");
    const std::string library =
        QCoreApplication::applicationDirPath().toStdString() + "/libzorbly_audio.so";
    if (!listedAs(library)) return failed("the sound player is not listed under its own path");
    return 0;
}
