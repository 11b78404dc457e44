/*
 * Provides a Qt text-to-speech engine that makes no sound and writes down what it is asked to say.
 * An utterance lasts until stop or RecordingSpeech::finish, so a test decides when it ends. The
 * log, the locales, the engine count and the unreachable flag are static and shared between the
 * engines and the test.
 */
#include "tests/support/recording_speech.h"

#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QThread>
#include <QVoice>
#include <QtPlugin>

namespace zorbly::testing {
namespace {

QList<QLocale> allLocales() {
    return {QLocale("en_US"), QLocale("de_DE"), QLocale("fr_FR"), QLocale("es_ES")};
}

QList<QLocale>& localeList() {
    static QList<QLocale> locales = allLocales();
    return locales;
}

class Engine;
Engine*& current() {
    static Engine* engine = nullptr;
    return engine;
}

class Engine final : public QTextToSpeechEngine {
public:
    // The unreachable flag is read only here, so it must be set before the engine is made. The
    // newest engine becomes the one that finish reaches.
    explicit Engine(QObject* parent) : QTextToSpeechEngine(parent) {
        current() = this;
        ++RecordingSpeech::enginesMade();
        if (RecordingSpeech::unreachable()) state_ = QTextToSpeech::Error;
    }
    ~Engine() override {
        // A newer engine may have taken the place already, and must keep it when the older one
        // goes.
        if (current() == this) current() = nullptr;
    }

    QList<QLocale> availableLocales() const override { return localeList(); }
    QList<QVoice> availableVoices() const override { return {}; }
    void say(const QString& text) override {
        // Like the real service: a text said over another cuts it off.
        cutShort();
        // Comes after cutShort, which marks the last entry; the other way round the new text would
        // mark itself as cut.
        RecordingSpeech::said().push_back({text, locale_, false});
        setState(QTextToSpeech::Speaking);
    }
    void stop(QTextToSpeech::BoundaryHint) override {
        cutShort();
        setState(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override {
        // A refused locale leaves the earlier one in force for the texts that follow.
        if (!localeList().contains(locale)) return false;
        locale_ = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice&) override { return false; }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override {
        return QTextToSpeech::ErrorReason::NoError;
    }
    QString errorString() const override { return {}; }

    void finish() { setState(QTextToSpeech::Ready); }

private:
    void cutShort() {
        // The log can be empty while the engine speaks, if reset was called in between.
        if (state_ == QTextToSpeech::Speaking && !RecordingSpeech::said().empty())
            RecordingSpeech::said().back().cut = true;
    }
    void setState(QTextToSpeech::State state) {
        // No signal for an unchanged state: a text said over another is logged, but stateChanged
        // is not emitted again.
        if (state_ == state) return;
        state_ = state;
        emit stateChanged(state);
    }

    QLocale locale_{QLocale::C};
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
};

}  // namespace

std::vector<Utterance>& RecordingSpeech::said() {
    static std::vector<Utterance> log;
    return log;
}

QStringList RecordingSpeech::texts() {
    QStringList texts;
    for (const Utterance& one : said()) texts << one.text;
    return texts;
}

QList<QLocale>& RecordingSpeech::locales() { return localeList(); }

int& RecordingSpeech::enginesMade() {
    static int made = 0;
    return made;
}

bool& RecordingSpeech::unreachable() {
    static bool unreachable = false;
    return unreachable;
}

void RecordingSpeech::finish() {
    // A call from another thread waits until the engine has finished. In the engine's own thread
    // it must be direct, since a blocking queued call there would deadlock.
    Engine* engine = current();
    if (engine == nullptr) return;
    // In the engine's own thread, as the service would tell it.
    QMetaObject::invokeMethod(
        engine, [engine] { engine->finish(); },
        engine->thread() == QThread::currentThread() ? Qt::DirectConnection
                                                     : Qt::BlockingQueuedConnection);
}

// The engine count is kept, so a test should compare it with an earlier reading. A living engine
// also keeps its state and locale.
void RecordingSpeech::reset() {
    said().clear();
    localeList() = allLocales();
    unreachable() = false;
}

}  // namespace zorbly::testing

class RecordingSpeechPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recording_speech.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override {
        return new zorbly::testing::Engine(parent);
    }
};

// Links the plugin in statically, so Qt finds it without a plugin file on disk.
Q_IMPORT_PLUGIN(RecordingSpeechPlugin)

#include "recording_speech.moc"
