// The part of the wave player that needs the audio stack: decoding with
// libsndfile (platform/pcm_render.cpp) and playing through the sound server's
// own client library, libpulse, which PipeWire's PulseAudio service speaks
// too. It is built as a library of its own (see platform/audio_backend.h).
//
// The server is talked to only from one thread of our own, over a plain
// libpulse main loop whose poll never waits past the next deadline of ours.
// The window's thread only hands over a sound and pokes that loop awake; it
// never takes a lock the server could hold. Whatever the server does (goes
// away, comes back, stops answering, loses its sink), the thread drops what
// does not answer within a bound and tries again, with a growing pause, the
// next time there is something to play.

#include <pthread.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <signal.h>

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/audio_backend.h"
#include "platform/pcm_render.h"

namespace zorbly {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How much sound the server holds ahead of what is heard: what a cut-off
// sound still plays of itself, and what a new sound waits behind.
constexpr int kServerBufferMs = 80;
// Silence after each sound, so that the server's buffer always runs out on
// silence, and a short sound is never left waiting in it for more to come.
constexpr int kSilenceAfterMs = 400;
// The longest the first sound waits for the stream to open. A server that is
// slower than that (stopped, frozen, far away) is no device for the window;
// the sound is silent and the game keeps its pace.
constexpr auto kFirstOpenWait = 500ms;
// A connection or a stream that is not ready by then is dropped: the server
// is stopped or busy elsewhere, and is tried again later.
constexpr auto kOpenTimeout = 2s;
// The pause before trying again after a failed try, doubled after each one
// up to the longest. Only while there is something to play.
constexpr auto kFirstRetry = 1s;
constexpr auto kLongestRetry = 4s;
// After the last sound has run out, the stream is corked, so that the server
// may suspend the sink and the sound chip can sleep.
constexpr auto kCorkAfter = 2s;
// The longest the program's exit waits for the audio thread to close.
constexpr auto kFinishWait = 500ms;

// Converts the server's preferred sample layout to ours; a layout that no
// sound of ours could need is replaced by plain CD-quality stereo.
PcmFormat formatFor(const pa_sample_spec& server) {
    PcmFormat format{static_cast<int>(server.rate), server.channels, PcmFormat::Int16};
    switch (server.format) {
        case PA_SAMPLE_U8:
            format.sample = PcmFormat::UInt8;
            break;
        case PA_SAMPLE_S32NE:
            format.sample = PcmFormat::Int32;
            break;
        case PA_SAMPLE_FLOAT32NE:
            format.sample = PcmFormat::Float;
            break;
        default:
            break;
    }
    const bool sane = format.sampleRate >= 8000 && format.sampleRate <= kMaxSampleRate &&
                      format.channels >= 1 && format.channels <= kMaxChannels;
    return sane ? format : PcmFormat{44100, 2, PcmFormat::Int16};
}

pa_sample_spec specFor(const PcmFormat& format) {
    pa_sample_spec wire{};
    wire.format = format.sample == PcmFormat::UInt8   ? PA_SAMPLE_U8
                  : format.sample == PcmFormat::Int32 ? PA_SAMPLE_S32NE
                  : format.sample == PcmFormat::Float ? PA_SAMPLE_FLOAT32NE
                                                      : PA_SAMPLE_S16NE;
    wire.rate = static_cast<std::uint32_t>(format.sampleRate);
    wire.channels = static_cast<std::uint8_t>(format.channels);
    return wire;
}

// The sound that is to play. The player puts a sound in (or takes it out)
// from the window's thread; the audio thread takes it when the stream can
// play it and feeds the stream from it.
class SoundFeed {
public:
    // Window's thread. A sound the audio thread has not reached a second
    // after its own end would have been heard is dropped: a server that was
    // away or stopped for a while does not play old sounds when it answers.
    void post(std::shared_ptr<const Pcm> pcm) {
        const auto length = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>((pcm ? pcm->seconds() : 0.0) + 1.0));
        std::lock_guard lock(mutex_);
        pending_ = std::move(pcm);
        staleAt_ = Clock::now() + length;
        ++generation_;
    }

    // Audio thread: whether there is a sound to play, now or still waiting.
    bool wanted() {
        if (busy()) return true;
        std::lock_guard lock(mutex_);
        // A sound that went stale while the server was away goes at once: it
        // may be tens of megabytes.
        if (pending_ && Clock::now() >= staleAt_) pending_.reset();
        return generation_ != taken_ && pending_ != nullptr;
    }

    // Audio thread: switches to the newest sound put in, rendered for the
    // stream; false when there was none.
    bool take(const PcmFormat& format) {
        std::shared_ptr<const Pcm> pcm;
        {
            std::lock_guard lock(mutex_);
            if (generation_ == taken_) return false;
            taken_ = generation_;
            if (Clock::now() < staleAt_) pcm = std::move(pending_);
            pending_.reset();
        }
        // A cut-off sound ends in silence rather than mid-wave.
        const bool wasPlaying = position_ < size();
        frame_ = static_cast<std::size_t>(std::max(1, format.bytesPerFrame()));
        silentByte_ = format.sample == PcmFormat::UInt8 ? '\x80' : '\0';
        bytes_ = pcm ? renderPcm(*pcm, format) : QByteArray();
        // The samples are the player's only copy; they go as soon as they
        // are laid out for the stream.
        pcm.reset();
        position_ = 0;
        silenceLeft_ = (!bytes_.isEmpty() || wasPlaying)
                           ? static_cast<std::size_t>(format.bytesForMs(kSilenceAfterMs))
                           : 0;
        return true;
    }

    // Audio thread: whether sound or its silence is still to be written.
    bool busy() const { return position_ < size() || silenceLeft_ > 0; }

    // Audio thread: writes up to size bytes, whole frames only.
    std::size_t read(char* data, std::size_t size) {
        size = size / frame_ * frame_;
        std::size_t written = std::min(size, this->size() - position_);
        std::memcpy(data, bytes_.constData() + position_, written);
        position_ += written;
        const std::size_t silence = std::min(silenceLeft_, size - written);
        std::memset(data + written, silentByte_, silence);
        silenceLeft_ -= silence;
        return written + silence;
    }

private:
    std::size_t size() const { return static_cast<std::size_t>(bytes_.size()); }

    std::mutex mutex_;
    std::shared_ptr<const Pcm> pending_;
    Clock::time_point staleAt_;
    quint64 generation_ = 0;
    quint64 taken_ = 0;

    // The audio thread's own.
    QByteArray bytes_;
    std::size_t position_ = 0;
    std::size_t silenceLeft_ = 0;
    std::size_t frame_ = 1;
    char silentByte_ = '\0';
};

// The one client of the program on the sound server, and its one stream.
class PulsePlayer {
public:
    PulsePlayer() : loop_(pa_mainloop_new()) {
        if (loop_ != nullptr)
            thread_ = std::thread([this] { run(); });
        else
            ended_ = true;
    }

    // Window's thread: the first time, waits a little for the stream, so
    // that the first sound starts with its wait.
    void play(std::shared_ptr<const Pcm> pcm) {
        feed_.post(std::move(pcm));
        std::unique_lock lock(mutex_);
        wakeLocked();
        if (waited_) return;
        waited_ = true;
        settledChanged_.wait_for(lock, kFirstOpenWait, [this] { return settled_ || ended_; });
    }

    void stop() {
        feed_.post(nullptr);
        std::lock_guard lock(mutex_);
        wakeLocked();
    }

    // At the end of the run: the thread closes the stream and the connection
    // and ends. Nothing in it waits on the server, so it ends at once; should
    // it not, it is left behind rather than holding the exit.
    void finish() {
        std::unique_lock lock(mutex_);
        quit_ = true;
        wakeLocked();
        settledChanged_.wait_for(lock, kFinishWait, [this] { return ended_; });
        const bool ended = ended_;
        lock.unlock();
        if (!thread_.joinable()) return;
        if (ended)
            thread_.join();
        else
            thread_.detach();
    }

private:
    void wakeLocked() {
        poked_ = true;
        if (loop_ != nullptr) pa_mainloop_wakeup(loop_);
    }

    void run() {
        // The program's signals (SIGTERM at logout) are the window's thread's
        // to take.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        for (;;) {
            const std::optional<Clock::duration> wait = service();
            if (!wait) break;
            const int timeout =
                *wait == Clock::duration::max()
                    ? -1
                    : static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::max(*wait, Clock::duration::zero()))
                                           .count());
            if (pa_mainloop_prepare(loop_, timeout) < 0) break;
            // Preparing drains the loop's wake-up pipe, and with it a poke
            // that came while this thread was busy; it is not to be lost.
            if (poked_.exchange(false)) pa_mainloop_wakeup(loop_);
            if (pa_mainloop_poll(loop_) < 0 || pa_mainloop_dispatch(loop_) < 0) break;
        }
        drop();
        std::lock_guard lock(mutex_);
        pa_mainloop_free(loop_);
        loop_ = nullptr;
        ended_ = true;
        settledChanged_.notify_all();
    }

    // One round of the audio thread, after whatever woke it: how long it
    // may sleep before it has something to do by the clock, or nothing when
    // it is to end.
    std::optional<Clock::duration> service() {
        {
            std::lock_guard lock(mutex_);
            if (quit_) return std::nullopt;
        }
        const Clock::time_point now = Clock::now();
        checkHealth(now);
        const bool wanted = feed_.wanted();
        if (context_ == nullptr) {
            if (!wanted) return Clock::duration::max();
            if (now < nextTry_) return nextTry_ - now;
            connect(now);
        }
        if (context_ != nullptr && pa_context_get_state(context_) == PA_CONTEXT_READY) {
            if (!format_ && info_ == nullptr) askFormat();
            if (format_ && stream_ == nullptr && wanted) {
                if (now < nextTry_) return nextTry_ - now;
                openStream(now);
            }
        }
        if (stream_ != nullptr && pa_stream_get_state(stream_) == PA_STREAM_READY)
            return feedStream(now);
        if (context_ == nullptr) return wanted ? nextTry_ - now : Clock::duration::max();
        return opening() ? openDeadline_ - now : Clock::duration::max();
    }

    bool opening() const {
        return pa_context_get_state(context_) != PA_CONTEXT_READY || (wantedStream_ && !format_) ||
               (stream_ != nullptr && pa_stream_get_state(stream_) != PA_STREAM_READY);
    }

    // Drops a connection or stream that failed, went away or did not open
    // in time. A server that was there and went away is tried again at once
    // when there is something to play; one that failed a try, after a pause.
    void checkHealth(Clock::time_point now) {
        if (context_ == nullptr) return;
        const pa_context_state_t state = pa_context_get_state(context_);
        if (!PA_CONTEXT_IS_GOOD(state)) {
            const bool wasReady = everReady_;
            drop();
            if (wasReady)
                nextTry_ = now;
            else
                failedTry(now);
            return;
        }
        if (stream_ != nullptr && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
            dropStream();
            failedTry(now);
            return;
        }
        if (opening() && now >= openDeadline_) {
            drop();
            failedTry(now);
        }
    }

    void failedTry(Clock::time_point now) {
        nextTry_ = now + retry_;
        retry_ = std::min(retry_ * 2, std::chrono::duration_cast<Clock::duration>(kLongestRetry));
        settle();
    }

    void settle() {
        std::lock_guard lock(mutex_);
        settled_ = true;
        settledChanged_.notify_all();
    }

    void connect(Clock::time_point now) {
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorbly");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.zorbly.Zorbly");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.zorbly.Zorbly");
        context_ = pa_context_new_with_proplist(pa_mainloop_get_api(loop_), "Zorbly", properties);
        pa_proplist_free(properties);
        openDeadline_ = now + kOpenTimeout;
        everReady_ = false;
        // No server of our own is started: the desktop's is the one to use.
        if (context_ == nullptr ||
            pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            drop();
            failedTry(now);
        }
    }

    // The stream is opened in the server's own sample layout, so that the
    // server never has to make sense of an odd rate or channel count.
    void askFormat() {
        wantedStream_ = true;
        info_ = pa_context_get_server_info(
            context_,
            [](pa_context*, const pa_server_info* info, void* self) {
                if (info != nullptr)
                    static_cast<PulsePlayer*>(self)->format_ = formatFor(info->sample_spec);
            },
            this);
    }

    void openStream(Clock::time_point now) {
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        const pa_sample_spec wire = specFor(*format_);
        stream_ = pa_stream_new_with_proplist(context_, "Zorbly", &wire, nullptr, properties);
        pa_proplist_free(properties);
        openDeadline_ = now + kOpenTimeout;
        corked_ = false;
        idleSince_.reset();
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(format_->bytesForMs(kServerBufferMs));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        if (stream_ == nullptr ||
            pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0) {
            dropStream();
            failedTry(now);
        }
    }

    // The open stream: the newest sound taken, written as far as the server
    // asks, and the stream corked once it has been quiet for a while.
    Clock::duration feedStream(Clock::time_point now) {
        if (!everReady_) {
            everReady_ = true;
            retry_ = kFirstRetry;
            settle();
        }
        if (feed_.take(*format_) && feed_.busy() && corked_) cork(false);
        write();
        if (feed_.busy()) {
            idleSince_.reset();
            return Clock::duration::max();
        }
        if (corked_) return Clock::duration::max();
        if (!idleSince_) idleSince_ = now;
        if (now - *idleSince_ < kCorkAfter) return *idleSince_ + kCorkAfter - now;
        cork(true);
        return Clock::duration::max();
    }

    void write() {
        std::size_t room = pa_stream_writable_size(stream_);
        while (room != static_cast<std::size_t>(-1) && room > 0 && feed_.busy()) {
            void* buffer = nullptr;
            std::size_t size = room;
            if (pa_stream_begin_write(stream_, &buffer, &size) < 0 || buffer == nullptr) return;
            const std::size_t written =
                feed_.read(static_cast<char*>(buffer), std::min(size, room));
            if (written == 0) {
                pa_stream_cancel_write(stream_);
                return;
            }
            if (pa_stream_write(stream_, buffer, written, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
            room -= written;
        }
    }

    void cork(bool corked) {
        corked_ = corked;
        if (pa_operation* operation = pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(operation);
    }

    void dropStream() {
        if (stream_ == nullptr) return;
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }

    void drop() {
        dropStream();
        if (info_ != nullptr) {
            pa_operation_cancel(info_);
            pa_operation_unref(info_);
            info_ = nullptr;
        }
        if (context_ != nullptr) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        format_.reset();
        wantedStream_ = false;
    }

    SoundFeed feed_;
    std::thread thread_;

    // Shared with the window's thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable settledChanged_;
    pa_mainloop* loop_;
    std::atomic<bool> poked_ = false;
    bool quit_ = false;
    bool ended_ = false;
    bool settled_ = false;
    bool waited_ = false;

    // The audio thread's own.
    pa_context* context_ = nullptr;
    pa_operation* info_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::optional<PcmFormat> format_;
    bool wantedStream_ = false;
    bool everReady_ = false;
    bool corked_ = false;
    std::optional<Clock::time_point> idleSince_;
    Clock::time_point openDeadline_;
    Clock::time_point nextTry_;
    Clock::duration retry_ = kFirstRetry;
};

// Made once, on the first sound, and kept to the end of the run: it is
// never freed, so that nothing the thread still does can reach freed memory
// if the thread had to be left behind.
PulsePlayer* gPlayer = nullptr;

PulsePlayer& player() {
    if (gPlayer == nullptr) {
        gPlayer = new PulsePlayer;
        qAddPostRoutine([] { gPlayer->finish(); });
    }
    return *gPlayer;
}

// Plays through the sound server's default sink. With no server it is
// silent; PlaySound still waits out a waited sound, so the game keeps its
// pace.
class PulseAudioOutput final : public AudioOutput {
public:
    void start(const WaveData&, Pcm pcm, int) override {
        if (QCoreApplication::instance() == nullptr || pcm.samples.empty()) return;
        player().play(std::make_shared<const Pcm>(std::move(pcm)));
    }

    void stop() override {
        if (gPlayer != nullptr) gPlayer->stop();
    }

    void beep() override { QApplication::beep(); }
};

std::unique_ptr<AudioOutput> makeOutput() { return std::make_unique<PulseAudioOutput>(); }

constexpr AudioBackend kBackend{decodeWaveImage, makeOutput};

}  // namespace
}  // namespace zorbly

extern "C" const zorbly::AudioBackend* zorblyAudioBackend() { return &zorbly::kBackend; }
