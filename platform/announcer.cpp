#include "platform/announcer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "platform/accessible_events.h"
#include "platform/accessible_factory.h"

namespace zorbly {
namespace {

class VoiceInterface final : public QAccessibleWidget {
public:
    explicit VoiceInterface(AnnouncerVoice* voice)
        : QAccessibleWidget(voice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        auto* voice = static_cast<AnnouncerVoice*>(widget());
        if (voice->busy()) voice->noteRead();
        return voice->text();
    }
};

// Orca says the role of a notification, unless it stands in a status bar.
class AnnouncerInterface final : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar) {}
};

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object) {
    if (object == nullptr) return nullptr;
    if (className == QLatin1String("zorbly::AnnouncerVoice"))
        return new VoiceInterface(static_cast<AnnouncerVoice*>(object));
    if (className == QLatin1String("zorbly::Announcer"))
        return new AnnouncerInterface(static_cast<Announcer*>(object));
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    addAccessibleFactory(announcerAccessible);
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    connect(&gather_, &QTimer::timeout, this, &Announcer::speak);
    // Shown only while a voice speaks: an empty status bar would be one
    // more nameless object in every review.
    hide();
}

void Announcer::announce(const QString& text) { queue(text, false); }

void Announcer::announceMessage(const QString& text) { queue(text, true); }

void Announcer::announceBeforeLeaving(const QString& text) {
    queue(text, false);
    gather_.stop();
    speak();
    if (!QAccessible::isActive()) return;
    QElapsedTimer waited;
    waited.start();
    // Until the voice goes quiet by itself, a moment after the reader first
    // asked (it asks more than once, the last time to say it); not long
    // where no reader asks at all, as on a desktop whose bus is on for
    // some other tool.
    const auto waiting = [this, &waited] {
        for (AnnouncerVoice* voice : voices_)
            if (voice->busy()) return voice->read() || waited.elapsed() < kNoReaderMs;
        return false;
    };
    while (waiting() && waited.elapsed() < kLastWordsMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void Announcer::queue(const QString& text, bool message) {
    if (message && messageAt_ >= 0) {
        waiting_.removeAt(messageAt_);
        messageAt_ = -1;
    }
    // An empty message says nothing, but the one it replaced is gone.
    if (text.isEmpty()) return;
    text_ = text;
    AnnouncementEvent told(parentWidget(), text);
    spyOnAccessibleEvent(told);
    if (message) messageAt_ = static_cast<int>(waiting_.size());
    waiting_ << text;
    if (!gather_.isActive()) gather_.start();
}

void Announcer::speak() {
    const QString said = waiting_.join(QChar(' '));
    waiting_.clear();
    messageAt_ = -1;
    // Every earlier text is out of date now and its voice goes quiet, also
    // one the reader has not come to yet: what it said may no longer be
    // true (a card turned back meanwhile).
    AnnouncerVoice* free = nullptr;
    for (AnnouncerVoice* voice : voices_) {
        voice->silence();
        if (free == nullptr) free = voice;
    }
    if (said.isEmpty()) return;
    show();
    if (free == nullptr) {
        free = new AnnouncerVoice(this);
        voices_.push_back(free);
    }
    free->say(said);
}

AnnouncerVoice::AnnouncerVoice(Announcer* announcer) : QWidget(announcer) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    keep_.setSingleShot(true);
    connect(&keep_, &QTimer::timeout, this, &AnnouncerVoice::silence);
    hide();
}

void AnnouncerVoice::say(const QString& text) {
    text_ = text;
    read_ = false;
    keep_.start(Announcer::kKeepUnreadMs);
    // The reader keeps the names it was told of: the new one first, then
    // the showing that has it said (a second showing would say it twice).
    telling_ = true;
    sendAccessibleEvent(QAccessibleEvent(this, QAccessible::NameChanged));
    show();
    telling_ = false;
}

void AnnouncerVoice::noteRead() {
    // What our own events ask for on the way out is no reader's question.
    if (read_ || telling_) return;
    read_ = true;
    keep_.start(Announcer::kKeepAfterReadMs);
}

void AnnouncerVoice::silence() {
    keep_.stop();
    if (!busy()) return;
    hide();
    text_.clear();
    read_ = false;
    sendAccessibleEvent(QAccessibleEvent(this, QAccessible::NameChanged));
    auto* announcer = static_cast<Announcer*>(parentWidget());
    const QList<AnnouncerVoice*> voices = announcer->findChildren<AnnouncerVoice*>();
    if (std::none_of(voices.begin(), voices.end(), [](auto* v) { return v->busy(); }))
        announcer->hide();
}

}  // namespace zorbly
