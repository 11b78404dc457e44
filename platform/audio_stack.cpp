// The part of the wave player that needs the audio stack: decoding with
// libsndfile (platform/pcm_render.cpp) and playing through Qt Multimedia. It
// is built as a library of its own (see platform/audio_backend.h).

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/pcm_render.h"

namespace zorbly {
namespace {

using Clock = std::chrono::steady_clock;

// How much sound the server holds ahead of what is heard: what a cut-off
// sound still plays of itself, and what a new sound waits behind.
constexpr int kServerBufferMs = 80;
// Silence after each sound, so that the server's buffer always runs out on
// silence, and a short sound is never left waiting in it for more to come.
constexpr int kSilenceAfterMs = 400;
// The longest the first sound waits for the output to open. A server that is
// slower than that (stopped, frozen, far away) is no device for the window;
// the sound is silent and the game keeps its pace.
constexpr int kFirstOpenWaitMs = 500;

// The one stream of sound the sink ever plays. The player puts a sound in
// (or takes it out) from the main thread; the sink pulls from it on the audio
// thread. Cutting a sound off only swaps what is in here, so the sink, and
// the stream in the sound server behind it, live for the whole run: no
// object of the audio stack is ever freed while the server can still call
// back into it.
class SoundFeed final : public QIODevice {
public:
    // Audio thread, before the sink starts.
    void setFormat(const QAudioFormat& format) { format_ = format; }

    // Main thread. A sound the audio thread has not reached a second after
    // its own end would have been heard is dropped: a server that was frozen
    // for a while does not play old sounds when it comes back.
    void post(std::shared_ptr<const Pcm> pcm) {
        const auto length = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>((pcm ? pcm->seconds() : 0.0) + 1.0));
        std::lock_guard lock(mutex_);
        pending_ = std::move(pcm);
        staleAt_ = Clock::now() + length;
        ++generation_;
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        takePending();
        qint64 written = 0;
        const qint64 left = static_cast<qint64>(bytes_.size()) - position_;
        if (left > 0) {
            written = std::min(left, maxSize);
            std::memcpy(data, bytes_.constData() + position_, static_cast<std::size_t>(written));
            position_ += written;
        }
        if (written < maxSize && silenceLeft_ > 0) {
            const qint64 frame = std::max(1, format_.bytesPerFrame());
            const qint64 silence = std::min(silenceLeft_, (maxSize - written) / frame * frame);
            // Unsigned 8-bit samples are silent at their middle.
            const char zero = format_.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
            std::memset(data + written, zero, static_cast<std::size_t>(silence));
            written += silence;
            silenceLeft_ -= silence;
        }
        return written;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Audio thread: switches to the newest sound the player has put in.
    void takePending() {
        std::shared_ptr<const Pcm> pcm;
        {
            std::lock_guard lock(mutex_);
            if (generation_ == playing_) return;
            playing_ = generation_;
            if (Clock::now() < staleAt_) pcm = pending_;
            pending_.reset();
        }
        // A cut-off sound ends in silence rather than mid-wave.
        const bool wasPlaying = position_ < static_cast<qint64>(bytes_.size());
        bytes_ = pcm ? renderPcm(*pcm, format_) : QByteArray();
        position_ = 0;
        silenceLeft_ = (!bytes_.isEmpty() || wasPlaying)
                           ? format_.bytesForDuration(qint64{kSilenceAfterMs} * 1000)
                           : 0;
    }

    std::mutex mutex_;
    std::shared_ptr<const Pcm> pending_;
    Clock::time_point staleAt_;
    quint64 generation_ = 0;

    // The audio thread's own.
    QAudioFormat format_;
    quint64 playing_ = 0;
    QByteArray bytes_;
    qint64 position_ = 0;
    qint64 silenceLeft_ = 0;
};

// Owns the sink on the audio thread. The sound server is talked to only
// from there, so a server that does not answer holds that thread and never
// the window.
class AudioThread final : public QObject {
public:
    AudioThread() {
        feed_.moveToThread(&thread_);
        moveToThread(&thread_);
        thread_.setObjectName("zorbly-audio");
        thread_.start();
    }

    SoundFeed& feed() { return feed_; }

    // Main thread: opens the output if it is not open yet; the first time,
    // waits a little for it, so that the first sound starts with its wait.
    void wake() {
        QMetaObject::invokeMethod(this, [this] { open(); }, Qt::QueuedConnection);
        std::unique_lock lock(mutex_);
        if (waited_) return;
        waited_ = true;
        opened_.wait_for(lock, std::chrono::milliseconds(kFirstOpenWaitMs),
                         [this] { return tried_; });
    }

    // At the end of the run: the stream is closed on its own thread. The
    // objects themselves are never freed, so nothing the server still sends
    // can reach freed memory; a server that holds the audio thread does not
    // hold the program's exit past a second.
    void finish() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (sink_ != nullptr) sink_->stop();
                for (QAudioSink* sink : retired_) sink->stop();
                thread_.quit();
            },
            Qt::QueuedConnection);
        thread_.wait(QDeadlineTimer(1000));
    }

private:
    void open() {
        if (sink_ != nullptr && sink_->state() == QAudio::StoppedState &&
            sink_->error() != QAudio::NoError && Clock::now() - lastStart_ > kRetryAfter) {
            // The server went away under it. A stopped sink may still hear
            // from the server, so it is kept, not freed, and a new one made,
            // at most every few seconds while the server stays away.
            retired_.push_back(sink_);
            sink_ = nullptr;
        }
        if (sink_ == nullptr) start();
        // A sink that ran dry has stopped asking; this sets it going again.
        emit feed_.readyRead();
        std::lock_guard lock(mutex_);
        tried_ = true;
        opened_.notify_all();
    }

    void start() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        const QAudioFormat format = sinkFormat(device);
        if (!format.isValid()) return;
        feed_.setFormat(format);
        if (!feed_.isOpen()) feed_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        lastStart_ = Clock::now();
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(format.bytesForDuration(qint64{kServerBufferMs} * 1000));
        sink_->start(&feed_);
    }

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

    QThread thread_;
    SoundFeed feed_;
    QAudioSink* sink_ = nullptr;
    std::vector<QAudioSink*> retired_;
    static constexpr auto kRetryAfter = std::chrono::seconds(5);
    Clock::time_point lastStart_;

    std::mutex mutex_;
    std::condition_variable opened_;
    bool tried_ = false;
    bool waited_ = false;
};

// The sound server shows the stream under these in the desktop's volume
// mixer. The audio stack reads them from the environment when it first
// connects; a value the user set stays.
void nameTheStream() {
    const std::pair<const char*, const char*> properties[] = {
        {"PULSE_PROP_OVERRIDE_application.name", "Zorbly"},
        {"PULSE_PROP_application.id", "org.zorbly.Zorbly"},
        {"PULSE_PROP_application.icon_name", "org.zorbly.Zorbly"},
        {"PULSE_PROP_media.role", "game"},
    };
    for (const auto& [name, value] : properties) {
        if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
    }
}

// Made once, on the first sound, and kept to the end of the run.
AudioThread* gAudio = nullptr;

AudioThread& audio() {
    if (gAudio == nullptr) {
        nameTheStream();
        gAudio = new AudioThread;
        qAddPostRoutine([] { gAudio->finish(); });
    }
    return *gAudio;
}

// Plays through Qt Multimedia on the default output device. With no device
// it is silent; PlaySound still waits out a waited sound, so the game keeps
// its pace.
class QtAudioOutput final : public AudioOutput {
public:
    void start(const WaveData&, const Pcm& pcm, int) override {
        if (QCoreApplication::instance() == nullptr || pcm.samples.empty()) return;
        AudioThread& thread = audio();
        thread.feed().post(std::make_shared<const Pcm>(pcm));
        thread.wake();
    }

    void stop() override {
        if (gAudio != nullptr) gAudio->feed().post(nullptr);
    }

    void beep() override { QApplication::beep(); }
};

std::unique_ptr<AudioOutput> makeOutput() { return std::make_unique<QtAudioOutput>(); }

constexpr AudioBackend kBackend{decodeWaveImage, makeOutput};

}  // namespace
}  // namespace zorbly

extern "C" const zorbly::AudioBackend* zorblyAudioBackend() { return &zorbly::kBackend; }
