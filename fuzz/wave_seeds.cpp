// Writes wave seeds that a script cannot: float, double, Vorbis, Opus and FLAC
// images, quiet, loud and past full scale, and large ones, made with
// libsndfile itself, so that the wave target starts from every encoding the
// decoder takes and from inputs as large as a real sound file.
//   wave_seeds FOLDER

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool write(const std::string& path, int format, int rate, int channels, double seconds,
           double peak) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "wave_seeds: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_FALSE);
    const auto frames = static_cast<std::size_t>(rate * seconds);
    std::vector<double> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // A falling chirp, so that a decoder that drops or repeats a block
        // shows it.
        const double t = static_cast<double>(i) / rate;
        const double value = peak * std::sin(2 * M_PI * (880.0 - 200.0 * t) * t);
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
    }
    sf_writef_double(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wave_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    constexpr int kWavFloat = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    constexpr int kOggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const struct {
        const char* name;
        int format;
        int rate;
        int channels;
        double seconds;
        double peak;
    } seeds[] = {
        {"float-quiet.wav", kWavFloat, 22050, 1, 0.2, 0.001},
        {"float-loud.wav", kWavFloat, 44100, 2, 0.2, 0.5},
        {"float-over-full-scale.wav", kWavFloat, 22050, 1, 0.1, 4.0},
        {"double.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 48000, 2, 0.1, 0.5},
        {"vorbis-quiet.ogg", kOggVorbis, 22050, 1, 0.3, 0.001},
        {"vorbis-loud.ogg", kOggVorbis, 44100, 2, 0.3, 0.99},
        {"vorbis-past-ten-seconds.ogg", kOggVorbis, 8000, 1, 10.5, 0.5},
        {"opus.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, 0.2, 0.5},
        {"flac.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, 0.2, 0.5},
        {"float-large.wav", kWavFloat, 44100, 2, 3.0, 0.5},
        {"pcm16-large.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 6.0, 0.5},
    };
    bool ok = true;
    for (const auto& seed : seeds)
        ok = write(folder + seed.name, seed.format, seed.rate, seed.channels, seed.seconds,
                   seed.peak) &&
             ok;
    return ok ? 0 : 1;
}
