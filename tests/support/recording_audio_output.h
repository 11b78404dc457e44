#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/sound.h"

namespace zorbly {

// Writes down what was played, in place of the sound server's output
// (setAudioOutput), for the window and sound tests.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Event {
        enum Kind { Play, Stop, Beep } kind;
        std::string name;  // the file name for Play
        int flags = 0;
    };

    void start(const WaveData& data, Pcm, int flags) override {
        cutOffPlaying();
        events_.push_back({Event::Play, data.name, flags});
        if (onPlay) onPlay(data.name);
        if ((flags & kSoundAsync) != 0) playing_ = data.name;
    }
    void stop() override {
        cutOffPlaying();
        events_.push_back({Event::Stop, {}, 0});
    }
    void beep() override { events_.push_back({Event::Beep, {}, 0}); }

    // Runs as each sound starts, so a test can note what the child saw and
    // could press while it played.
    std::function<void(const std::string& name)> onPlay;

    // Every call in order; a Stop is an explicit StopSound (a play replaces
    // the sound before it without one).
    const std::vector<Event>& events() const { return events_; }
    // Only the plays and beeps, as file names ("beep" for a beep).
    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        for (const Event& event : events_) {
            if (event.kind == Event::Play) names.push_back(event.name);
            if (event.kind == Event::Beep) names.emplace_back("beep");
        }
        return names;
    }
    // An asynchronous sound that a later stop or play cut off, by name, in
    // order. Without a clock of its own the recorder counts an asynchronous
    // sound as playing until the next stop or play; a waited sound has ended
    // by the time PlaySound returns, so nothing can cut it off.
    const std::vector<std::string>& cutOff() const { return cutOff_; }
    void clear() {
        events_.clear();
        cutOff_.clear();
        playing_.reset();
    }

private:
    void cutOffPlaying() {
        if (playing_) cutOff_.push_back(*playing_);
        playing_.reset();
    }

    std::vector<Event> events_;
    std::vector<std::string> cutOff_;
    std::optional<std::string> playing_;
};

}  // namespace zorbly
