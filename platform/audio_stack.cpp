// The part of the wave player that needs the audio stack: decoding with
// libsndfile (platform/pcm_render.cpp) and playing through Qt Multimedia. It
// is built as a library of its own (see platform/audio_backend.h).

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <utility>

#include "platform/audio_backend.h"
#include "platform/pcm_render.h"

namespace zorbly {
namespace {

// Plays through Qt Multimedia on the default output device. With no device
// it is silent; PlaySound still waits out a waited sound, so the game keeps
// its pace.
class QtAudioOutput final : public AudioOutput {
public:
    QtAudioOutput() {
        live_ = this;
        // The sink must go before the application does; a program that ends
        // while a sound plays would otherwise tear it down after the audio
        // stack is gone.
        static const bool registered = [] {
            qAddPostRoutine([] {
                if (live_ != nullptr) live_->release();
            });
            return true;
        }();
        (void)registered;
    }
    ~QtAudioOutput() override {
        release();
        if (live_ == this) live_ = nullptr;
    }
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    void start(const WaveData&, const Pcm& pcm, int) override {
        release();
        if (QCoreApplication::instance() == nullptr || pcm.samples.empty()) return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;

        const QAudioFormat format = sinkFormat(device);
        if (!format.isValid()) return;
        QByteArray bytes = renderPcm(pcm, format);
        if (bytes.isEmpty()) return;

        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(std::move(bytes));
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(buffer_.get());
        if (sink_->error() != QAudio::NoError) release();
    }

    void stop() override { release(); }

    void beep() override { QApplication::beep(); }

    void release() {
        if (sink_) sink_->stop();
        sink_.reset();
        buffer_.reset();
    }

private:
    // The sink is opened only in the device's own format, never in the
    // file's: the audio stack accepts odd rates and channel counts that it
    // then cannot play (a rate below 50 Hz divides by zero inside it).
    static QAudioFormat sinkFormat(const QAudioDevice& device) {
        QAudioFormat format = device.preferredFormat();
        const bool sane = format.isValid() && format.sampleRate() >= 8000 &&
                          format.sampleRate() <= kMaxSampleRate && format.channelCount() >= 1 &&
                          format.channelCount() <= kMaxChannels &&
                          format.sampleFormat() != QAudioFormat::Unknown;
        if (sane) return format;
        format = QAudioFormat();
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        return device.isFormatSupported(format) ? format : QAudioFormat();
    }

    static inline QtAudioOutput* live_ = nullptr;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

std::unique_ptr<AudioOutput> makeOutput() { return std::make_unique<QtAudioOutput>(); }

constexpr AudioBackend kBackend{decodeWaveImage, makeOutput};

}  // namespace
}  // namespace zorbly

extern "C" const zorbly::AudioBackend* zorblyAudioBackend() { return &zorbly::kBackend; }
