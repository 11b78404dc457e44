#include "platform/read_aloud.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#include <QWidget>
#include <optional>

#include "platform/language.h"

namespace zorbly {
namespace {

QString& engineName() {
    static QString name = QStringLiteral("speechd");
    return name;
}

// The voice for a language: the one of the language's own country first
// (de_DE for "de", en_US for "en"), else any of the language.
std::optional<QLocale> localeFor(const QList<QLocale>& locales, const QString& language) {
    const QLocale wanted(language);
    std::optional<QLocale> found;
    for (const QLocale& locale : locales) {
        if (locale.language() != wanted.language()) continue;
        if (locale.territory() == wanted.territory()) return locale;
        if (!found) found = locale;
    }
    return found;
}

}  // namespace

ReadAloud& ReadAloud::instance() {
    // Lives as long as the program; what it makes is the application's.
    static ReadAloud* one = new ReadAloud;
    return *one;
}

bool ReadAloud::serviceInstalled() {
    return QTextToSpeech::availableEngines().contains(engineName());
}

void ReadAloud::useEngine(const QString& name) {
    engineName() = name;
    ReadAloud& one = instance();
    delete one.speech_.data();
    one.voice_ = Voice::Unknown;
    one.language_.clear();
}

QString ReadAloud::spokenText(const QString& text) {
    QString spoken;
    for (const QString& line : text.split(QChar('\r'), Qt::SkipEmptyParts)) {
        const QString phrase = line.trimmed();
        if (phrase.isEmpty()) continue;
        if (!spoken.isEmpty()) {
            // A line that ends a sentence pauses by itself; the others get
            // the short pause of a comma.
            const QChar last = spoken.back();
            if (!last.isPunct()) spoken += QChar(',');
            spoken += QChar(' ');
        }
        spoken += phrase;
    }
    return spoken;
}

void ReadAloud::setOn(bool on) {
    waitingForTheDesktop_ = false;
    pending_.clear();
    if (on_ == on) return;
    on_ = on;
    if (!on)
        stop();
    else
        ready();
    emit changed();
}

void ReadAloud::startAsStored(bool on) {
    if (!on) {
        setOn(false);
        return;
    }
    on_ = true;
    waitingForTheDesktop_ = true;
    emit changed();
    askWhetherAScreenReaderRuns();
}

void ReadAloud::askWhetherAScreenReaderRuns() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setOn(true);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Turned on or off by hand meanwhile: that choice stands.
        if (!waitingForTheDesktop_) return;
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        const bool reader = !reply.isError() && reply.value().variant().toBool();
        const QString text = pending_;
        const QPointer<QWidget> shownIn = shownIn_;
        waitingForTheDesktop_ = false;
        pending_.clear();
        if (reader) {
            on_ = false;
            emit changed();
            return;
        }
        ready();
        emit changed();
        if (!text.isEmpty() && shownIn && shownIn->isVisible()) say(text, shownIn);
    });
}

bool ReadAloud::ready() {
    if (speech_ == nullptr) {
        if (!serviceInstalled()) {
            setVoice(Voice::NoService);
            return false;
        }
        // The application's, so that it goes before the engine's plugin.
        speech_ = new QTextToSpeech(engineName(), QCoreApplication::instance());
    }
    if (speech_->state() == QTextToSpeech::Error) {
        setVoice(Voice::NoService);
        return false;
    }
    const QString language = chosenLanguage().isEmpty() ? QStringLiteral("en") : chosenLanguage();
    if (voice_ == Voice::Unknown || language != language_) {
        language_ = language;
        chooseVoice();
    }
    return voice_ == Voice::Speaking;
}

void ReadAloud::chooseVoice() {
    const std::optional<QLocale> locale = localeFor(speech_->availableLocales(), language_);
    if (!locale) {
        // Better silent than German words in an English voice.
        setVoice(Voice::NoVoice);
        return;
    }
    speech_->setLocale(*locale);
    // The service takes the locale's first voice, which may be an accent
    // of elsewhere (espeak-ng gives en_US the Caribbean voice first). Its
    // plain voice of the language has the shortest name: accents add words
    // to it and variants a "+name".
    std::optional<QVoice> plain;
    for (const QVoice& voice : speech_->availableVoices())
        if (!voice.name().contains(QChar('+')) &&
            (!plain || voice.name().size() < plain->name().size()))
            plain = voice;
    if (plain && plain->name() != speech_->voice().name()) speech_->setVoice(*plain);
    setVoice(Voice::Speaking);
}

QString ReadAloud::voiceName() const {
    return voice_ == Voice::Speaking && speech_ != nullptr ? speech_->voice().name() : QString();
}

void ReadAloud::setVoice(Voice voice) {
    if (voice_ == voice) return;
    voice_ = voice;
    emit changed();
}

void ReadAloud::say(const QString& text, QWidget* shownIn) {
    if (!on_) return;
    if (shownIn_ != shownIn) {
        if (shownIn_) shownIn_->removeEventFilter(this);
        shownIn_ = shownIn;
        if (shownIn_) shownIn_->installEventFilter(this);
    }
    const QString spoken = spokenText(text);
    if (waitingForTheDesktop_) {
        pending_ = spoken;
        return;
    }
    stop();
    if (spoken.isEmpty() || !ready()) return;
    speech_->say(spoken);
}

void ReadAloud::stop() {
    pending_.clear();
    // Whatever the engine last reported: a text just handed over may not
    // have begun to sound yet, and must not begin after the stop.
    if (speech_ != nullptr && speech_->state() != QTextToSpeech::Error) speech_->stop();
}

bool ReadAloud::eventFilter(QObject* watched, QEvent* event) {
    // What is no longer on screen is not read on.
    if (watched == shownIn_ && event->type() == QEvent::Hide) stop();
    return QObject::eventFilter(watched, event);
}

}  // namespace zorbly
