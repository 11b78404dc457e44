#include "shell/announcer.h"

#include <QAccessibleWidget>

#include "shell/accessible_events.h"

namespace zorbly {
namespace {

class AnnouncerInterface final : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(AnnouncerVoice* voice)
        : QAccessibleWidget(voice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<AnnouncerVoice*>(widget())->text : QString();
    }
};

QAccessibleInterface* voiceAccessible(const QString& className, QObject* object) {
    if (object != nullptr && className == QLatin1String("zorbly::AnnouncerVoice"))
        return new AnnouncerInterface(static_cast<AnnouncerVoice*>(object));
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(voiceAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

AnnouncerVoice::AnnouncerVoice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    show();
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installFactory();
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    constexpr int kVoices = 4;
    for (int i = 0; i < kVoices; ++i) voices_.push_back(new AnnouncerVoice(this));
    show();
}

void Announcer::announce(const QString& text) {
    text_ = text;
    AnnouncerVoice* voice = voices_[next_];
    next_ = (next_ + 1) % voices_.size();
    voice->text = text;
    if (!accessibleEventsHeard()) return;
    sendAccessibleEvent(QAccessibleEvent(voice, QAccessible::NameChanged));
    sendAccessibleEvent(QAccessibleEvent(voice, QAccessible::ObjectShow));
}

}  // namespace zorbly
