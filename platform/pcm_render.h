#pragma once

// Decoded samples laid out for an audio device that will not take the wave
// file's own format. Part of the audio library (zorbly_audio).

#include <QAudioFormat>
#include <QByteArray>

#include "platform/sound.h"

namespace zorbly {

// The samples in the device's sample format, channel count and rate; empty
// when either side has no valid format.
QByteArray renderPcm(const Pcm& pcm, const QAudioFormat& format);

}  // namespace zorbly
