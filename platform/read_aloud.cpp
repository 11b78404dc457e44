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
#include <QThread>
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

// The speech engine and everything said through it, in a thread of its own:
// making speech-dispatcher's engine takes a second or more (it reads the
// service's thousands of voices), and every text and stop is a round trip to
// the service, none of which may hold the window that shows the message.
class Speaker : public QObject {
public:
    // In the speech thread: the engine made, if it is not yet, and the voice
    // of language chosen; the answer goes to the program's thread.
    void prepare(const QString& engine, const QString& language) {
        if (speech_ == nullptr || engine != engine_) {
            delete speech_;
            speech_ = nullptr;
            engine_ = engine;
            language_.clear();
            if (!QTextToSpeech::availableEngines().contains(engine))
                return tell(ReadAloud::Voice::NoService);
            speech_ = new QTextToSpeech(engine, this);
        }
        if (speech_->state() == QTextToSpeech::Error) return tell(ReadAloud::Voice::NoService);
        if (language == language_) return;
        language_ = language;
        const std::optional<QLocale> locale = localeFor(speech_->availableLocales(), language);
        // Better silent than German words in an English voice.
        if (!locale) return tell(ReadAloud::Voice::NoVoice);
        speech_->setLocale(*locale);
        // The service takes the locale's first voice, which may be an accent
        // of elsewhere (espeak-ng gives en_US the Caribbean voice first).
        // Its plain voice of the language has the shortest name: accents
        // add words to it and variants a "+name".
        std::optional<QVoice> plain;
        for (const QVoice& voice : speech_->availableVoices())
            if (!voice.name().contains(QChar('+')) &&
                (!plain || voice.name().size() < plain->name().size()))
                plain = voice;
        if (plain && plain->name() != speech_->voice().name()) speech_->setVoice(*plain);
        tell(ReadAloud::Voice::Speaking, speech_->voice().name());
    }

    void say(const QString& text) {
        stop();
        if (speaking_ && !text.isEmpty()) speech_->say(text);
    }

    // Whatever the engine last reported: a text just handed over may not
    // have begun to sound yet, and must not begin after the stop.
    void stop() {
        if (speech_ != nullptr && speech_->state() != QTextToSpeech::Error) speech_->stop();
    }

    void forget() {
        delete speech_;
        speech_ = nullptr;
        speaking_ = false;
    }

private:
    void tell(ReadAloud::Voice voice, const QString& name = QString()) {
        speaking_ = voice == ReadAloud::Voice::Speaking;
        QMetaObject::invokeMethod(
            &ReadAloud::instance(), [voice, name] { ReadAloud::instance().setVoice(voice, name); },
            Qt::QueuedConnection);
    }

    QTextToSpeech* speech_ = nullptr;
    QString engine_;
    QString language_;
    bool speaking_ = false;
};

ReadAloud& ReadAloud::instance() {
    // Lives as long as the program; its thread ends with the application.
    static ReadAloud* one = new ReadAloud;
    return *one;
}

bool ReadAloud::serviceInstalled() {
    return QTextToSpeech::availableEngines().contains(engineName());
}

void ReadAloud::useEngine(const QString& name) {
    engineName() = name;
    ReadAloud& one = instance();
    if (one.speaker_ != nullptr) one.inSpeechThread([](Speaker& speaker) { speaker.forget(); });
    one.voice_ = Voice::Unknown;
    one.voiceName_.clear();
    one.asked_.clear();
}

QString ReadAloud::spokenText(const QString& text) {
    QString spoken;
    for (const QString& line : text.split(QChar('\r'), Qt::SkipEmptyParts)) {
        const QString phrase = line.trimmed();
        if (phrase.isEmpty()) continue;
        if (!spoken.isEmpty()) {
            // A line that ends a sentence pauses by itself; the others get
            // the short pause of a comma.
            if (!spoken.back().isPunct()) spoken += QChar(',');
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
        prepare();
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
        prepare();
        emit changed();
        if (!text.isEmpty() && shownIn && shownIn->isVisible()) say(text, shownIn);
    });
}

void ReadAloud::inSpeechThread(std::function<void(Speaker&)> work) {
    if (speaker_ == nullptr) {
        thread_ = new QThread;
        thread_->setObjectName("zorbly speech");
        speaker_ = new Speaker;
        speaker_->moveToThread(thread_);
        thread_->start();
        // The engine goes in its own thread, before the application takes
        // its plugins away.
        qAddPostRoutine([] { instance().endSpeechThread(); });
    }
    QMetaObject::invokeMethod(
        speaker_, [speaker = speaker_, work = std::move(work)] { work(*speaker); },
        Qt::QueuedConnection);
}

void ReadAloud::endSpeechThread() {
    if (thread_ == nullptr) return;
    QMetaObject::invokeMethod(
        speaker_, [speaker = speaker_] { delete speaker; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    speaker_ = nullptr;
}

void ReadAloud::waitForSpeech() {
    if (speaker_ != nullptr)
        QMetaObject::invokeMethod(
            speaker_, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this);
}

void ReadAloud::prepare() {
    const QString language = chosenLanguage().isEmpty() ? QStringLiteral("en") : chosenLanguage();
    const QString asked = engineName() + QChar('/') + language;
    if (asked == asked_) return;
    asked_ = asked;
    inSpeechThread(
        [engine = engineName(), language](Speaker& speaker) { speaker.prepare(engine, language); });
}

QString ReadAloud::voiceName() const { return voice_ == Voice::Speaking ? voiceName_ : QString(); }

void ReadAloud::setVoice(Voice voice, const QString& name) {
    voiceName_ = name;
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
    if (voice_ == Voice::NoService) return;
    prepare();
    inSpeechThread([spoken](Speaker& speaker) { speaker.say(spoken); });
}

void ReadAloud::stop() {
    pending_.clear();
    if (speaker_ != nullptr) inSpeechThread([](Speaker& speaker) { speaker.stop(); });
}

bool ReadAloud::eventFilter(QObject* watched, QEvent* event) {
    // What is no longer on screen is not read on.
    if (watched == shownIn_ && event->type() == QEvent::Hide) stop();
    return QObject::eventFilter(watched, event);
}

}  // namespace zorbly
