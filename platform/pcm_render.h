#pragma once

// Decoded samples laid out for the audio device: the sink is always opened in
// a format the device itself prefers, and the wave file's samples (decoded by
// decodeWave, declared in sound.h and defined beside this) are converted to
// it. Kept apart from the player so that the fuzzer can reach both without
// an audio stack.

#include <QAudioFormat>
#include <QByteArray>

#include "platform/sound.h"

namespace zorbly {

// The samples in the device's sample format, channel count and rate; empty
// when either side has no valid format.
QByteArray renderPcm(const Pcm& pcm, const QAudioFormat& format);

}  // namespace zorbly
