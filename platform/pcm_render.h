#pragma once

// The audio library's decoding and conversion (zorbly_audio): the wave image
// decoded to 16-bit samples, and those samples laid out for the audio device.
// The stream is always opened in the format the sound server itself prefers,
// and the wave file's samples are converted to it. Kept apart from the output
// so that the fuzzer can reach both without a sound server.

#include <QByteArray>
#include <optional>
#include <string>

#include "platform/audio_output.h"

namespace zorbly {

// The layout of the samples a stream takes: native byte order, channels
// interleaved; a rate or channel count of 0 where nothing is known.
struct PcmFormat {
    enum Sample { UInt8, Int16, Int32, Float };
    int sampleRate = 0;
    int channels = 0;
    Sample sample = Int16;

    int bytesPerSample() const { return sample == UInt8 ? 1 : sample == Int16 ? 2 : 4; }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    qint64 bytesForMs(qint64 ms) const { return sampleRate * ms / 1000 * bytesPerFrame(); }
};

// Decodes the bytes in memory; nothing when they are not a readable sound or
// lie outside the limits in sound.h. The player reaches it as decodeWave,
// through the audio library's entry point.
std::optional<Pcm> decodeWaveImage(const std::string& bytes);

// The samples in the device's sample format, channel count and rate; empty
// when either side has no valid format.
QByteArray renderPcm(const Pcm& pcm, const PcmFormat& format);

}  // namespace zorbly
