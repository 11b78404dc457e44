#pragma once

// The audio library's decoding and conversion (zorbly_audio): the wave image
// decoded to 16-bit samples, and those samples laid out for the audio device.
// The sink is always opened in a format the device itself prefers, and the
// wave file's samples are converted to it. Kept apart from the output so that
// the fuzzer can reach both without an audio stack.

#include <QAudioFormat>
#include <QByteArray>
#include <optional>
#include <string>

#include "platform/sound.h"

namespace zorbly {

// Decodes the bytes in memory; nothing when they are not a readable sound or
// lie outside the limits in sound.h. The player reaches it as decodeWave,
// through the audio library's entry point.
std::optional<Pcm> decodeWaveImage(const std::string& bytes);

// The samples in the device's sample format, channel count and rate; empty
// when either side has no valid format.
QByteArray renderPcm(const Pcm& pcm, const QAudioFormat& format);

}  // namespace zorbly
