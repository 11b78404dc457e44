#include "shell/announcer.h"

#include <QAccessibleWidget>

#include "shell/accessible_events.h"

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

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    installFactory();
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    connect(&gather_, &QTimer::timeout, this, &Announcer::speak);
    show();
}

void Announcer::announce(const QString& text) { queue(text, false); }

void Announcer::announceMessage(const QString& text) { queue(text, true); }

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
    QStringList extras;
    for (int i = 0; i < waiting_.size(); ++i)
        if (i != messageAt_) extras << waiting_[i];
    QStringList said = waiting_;
    waiting_.clear();
    messageAt_ = -1;
    // Every earlier text is out of date now, and its voice goes quiet; of
    // one the reader has not asked for yet, what besides its message is
    // still true comes along with the new text.
    for (AnnouncerVoice* voice : voices_) {
        if (!voice->busy()) continue;
        if (!voice->read()) {
            said = voice->extras() + said;
            extras = voice->extras() + extras;
        }
        voice->silence();
    }
    AnnouncerVoice* free = nullptr;
    for (AnnouncerVoice* voice : voices_)
        if (free == nullptr && !voice->busy()) free = voice;
    if (said.isEmpty()) return;
    if (free == nullptr) {
        free = new AnnouncerVoice(this);
        voices_.push_back(free);
    }
    free->say(said.join(QChar(' ')), extras);
}

AnnouncerVoice::AnnouncerVoice(Announcer* announcer) : QWidget(announcer) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    keep_.setSingleShot(true);
    connect(&keep_, &QTimer::timeout, this, &AnnouncerVoice::silence);
    hide();
}

void AnnouncerVoice::say(const QString& text, QStringList extras) {
    text_ = text;
    extras_ = std::move(extras);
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
    extras_.clear();
    read_ = false;
    sendAccessibleEvent(QAccessibleEvent(this, QAccessible::NameChanged));
}

}  // namespace zorbly
