#include "platform/pcm_render.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zorbly {
namespace {

// libsndfile reads the wave image straight from memory through these.
struct MemoryFile {
    const std::string* bytes;
    sf_count_t position;
};

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = 0;
    switch (whence) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = file->position;
            break;
        case SEEK_END:
            base = static_cast<sf_count_t>(file->bytes->size());
            break;
        default:
            return -1;
    }
    if (offset < -base) return -1;
    file->position = base + offset;
    return file->position;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes->size());
    if (count <= 0 || file->position >= size) return 0;
    const sf_count_t n = std::min(count, size - file->position);
    std::memcpy(destination, file->bytes->data() + file->position, static_cast<std::size_t>(n));
    file->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

}  // namespace

std::optional<Pcm> decodeWaveImage(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    MemoryFile file{&bytes, 0};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (sound == nullptr) return std::nullopt;
    // A rate or a channel count no sound of ours could have is damage, and
    // the audio stack is not to be trusted with it.
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kMinSampleRate ||
        info.samplerate > kMaxSampleRate) {
        sf_close(sound);
        return std::nullopt;
    }
    // Integer encodings are read as libsndfile converts them, exactly.
    // Encodings that decode to floating point (float and double data, Vorbis,
    // Opus, MPEG) are mapped with full scale at 1.0 and clipped, so that a
    // quiet sound stays as quiet as it was recorded; libsndfile's own
    // conversion of those does not clip (a loud Vorbis file overshoots 1.0).
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    const bool floating = encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE ||
                          encoding == SF_FORMAT_VORBIS || encoding == SF_FORMAT_OPUS ||
                          (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;

    Pcm pcm;
    pcm.sampleRate = info.samplerate;
    pcm.channels = info.channels;
    // The header's frame count is not trusted: read until the data ends, or
    // until the longest sound a game waits for, or the samples a window's
    // sound may take, is full.
    const auto maxFrames =
        std::min(static_cast<sf_count_t>(kMaxSoundSeconds) * info.samplerate,
                 static_cast<sf_count_t>(kMaxDecodedSoundBytes / sizeof(std::int16_t)) /
                     info.channels);
    // Room for all of it at once where the header says how much there is,
    // so that the samples are never copied to a larger vector on the way.
    if (info.frames > 0) {
        pcm.samples.reserve(
            static_cast<std::size_t>(std::min(info.frames, maxFrames) * info.channels));
    }
    constexpr sf_count_t kChunkFrames = 4096;
    const auto chunkSamples = static_cast<std::size_t>(kChunkFrames * info.channels);
    std::vector<short> chunk(floating ? 0 : chunkSamples);
    std::vector<float> floats(floating ? chunkSamples : 0);
    sf_count_t framesRead = 0;
    while (framesRead < maxFrames) {
        const sf_count_t wanted = std::min(kChunkFrames, maxFrames - framesRead);
        const sf_count_t frames = floating ? sf_readf_float(sound, floats.data(), wanted)
                                           : sf_readf_short(sound, chunk.data(), wanted);
        if (frames <= 0) break;
        framesRead += frames;
        const auto count = static_cast<std::size_t>(frames * info.channels);
        if (floating) {
            for (std::size_t i = 0; i < count; ++i) {
                // NaN is silence, not the undefined conversion it would be.
                const float value = std::isnan(floats[i]) ? 0.0f : floats[i];
                pcm.samples.push_back(static_cast<std::int16_t>(
                    std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)));
            }
        } else {
            pcm.samples.insert(pcm.samples.end(), chunk.begin(),
                               chunk.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }
    sf_close(sound);
    // A header with no samples behind it is no sound either.
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

// The samples in the layout the device asked for: a plain copy where it is
// the file's own, otherwise the channels mixed or spread, the rate changed by
// linear interpolation and the samples written in the device's sample format.
QByteArray renderPcm(const Pcm& pcm, const PcmFormat& format) {
    const int inChannels = pcm.channels;
    const int outChannels = format.channels;
    const int outRate = format.sampleRate;
    if (inChannels <= 0 || pcm.sampleRate <= 0 || outChannels <= 0 || outRate <= 0) return {};

    if (format.sample == PcmFormat::Int16 && outChannels == inChannels &&
        outRate == pcm.sampleRate) {
        return QByteArray(reinterpret_cast<const char*>(pcm.samples.data()),
                          static_cast<qsizetype>(pcm.samples.size() * sizeof(std::int16_t)));
    }

    const auto inFrames = static_cast<qint64>(pcm.samples.size()) / inChannels;
    if (inFrames == 0) return {};
    const auto outFrames =
        static_cast<qint64>(std::ceil(static_cast<double>(inFrames) * outRate / pcm.sampleRate));
    const int bytesPerSample = format.bytesPerSample();
    QByteArray out(static_cast<qsizetype>(outFrames * outChannels * bytesPerSample), '\0');
    char* write = out.data();

    auto sampleAt = [&](qint64 frame, int channel) {
        const std::size_t base =
            static_cast<std::size_t>(frame) * static_cast<std::size_t>(inChannels);
        if (outChannels == 1 && inChannels > 1) {
            double sum = 0;
            for (int c = 0; c < inChannels; ++c)
                sum += pcm.samples[base + static_cast<std::size_t>(c)];
            return sum / inChannels / 32768.0;
        }
        const int source = inChannels == 1 ? 0 : std::min(channel, inChannels - 1);
        return pcm.samples[base + static_cast<std::size_t>(source)] / 32768.0;
    };

    for (qint64 i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pcm.sampleRate / outRate;
        const auto first = std::min(static_cast<qint64>(position), inFrames - 1);
        const qint64 second = std::min(first + 1, inFrames - 1);
        const double weight = position - static_cast<double>(first);
        for (int c = 0; c < outChannels; ++c) {
            const double value = std::clamp(
                sampleAt(first, c) * (1.0 - weight) + sampleAt(second, c) * weight, -1.0, 1.0);
            switch (format.sample) {
                case PcmFormat::UInt8: {
                    const auto v = static_cast<std::uint8_t>(std::lround(value * 127.0 + 128.0));
                    std::memcpy(write, &v, sizeof v);
                    break;
                }
                case PcmFormat::Int16: {
                    const auto v = static_cast<std::int16_t>(std::lround(value * 32767.0));
                    std::memcpy(write, &v, sizeof v);
                    break;
                }
                case PcmFormat::Int32: {
                    const auto v = static_cast<std::int32_t>(std::lround(value * 2147483647.0));
                    std::memcpy(write, &v, sizeof v);
                    break;
                }
                case PcmFormat::Float: {
                    const auto v = static_cast<float>(value);
                    std::memcpy(write, &v, sizeof v);
                    break;
                }
                default:
                    return {};
            }
            write += bytesPerSample;
        }
    }
    return out;
}

}  // namespace zorbly
