// Feeds arbitrary bytes to the wave decoder and converts whatever it accepts
// to the output formats a device may ask for. Besides not crashing, an
// accepted sound must lie inside the player's limits, and each conversion
// must have exactly the length its format calls for. The device rates are
// low ones, so that each run stays quick: the conversion is the same at any.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio_output.h"
#include "platform/pcm_render.h"

namespace {

using zorbly::PcmFormat;

PcmFormat format(int rate, int channels, PcmFormat::Sample sample) {
    return {rate, channels, sample};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbly;
    const std::optional<Pcm> pcm =
        decodeWaveImage(std::string(reinterpret_cast<const char*>(data), size));
    if (!pcm) return 0;
    if (pcm->channels < 1 || pcm->channels > kMaxChannels || pcm->sampleRate < kMinSampleRate ||
        pcm->sampleRate > kMaxSampleRate || pcm->samples.empty() ||
        pcm->samples.size() % static_cast<std::size_t>(pcm->channels) != 0 ||
        pcm->seconds() > kMaxSoundSeconds ||
        pcm->samples.size() * sizeof(std::int16_t) > kMaxDecodedSoundBytes) {
        std::abort();
    }
    const auto frames =
        static_cast<double>(pcm->samples.size() / static_cast<std::size_t>(pcm->channels));
    for (const PcmFormat& device :
         {format(22050, 2, PcmFormat::Float), format(16000, 2, PcmFormat::Int16),
          format(11025, 1, PcmFormat::UInt8), format(8000, 6, PcmFormat::Int32),
          format(pcm->sampleRate, pcm->channels, PcmFormat::Int16)}) {
        const QByteArray out = renderPcm(*pcm, device);
        const auto expected =
            static_cast<qsizetype>(std::ceil(frames * device.sampleRate / pcm->sampleRate) *
                                   device.channels * device.bytesPerSample());
        if (out.size() != expected) std::abort();
    }
    return 0;
}
