#pragma once

// Reading aloud, for children who cannot read yet: the texts a sighted child
// sees as they appear (the frame's message, the best-score prompt, the
// launcher's game buttons), spoken through the desktop's speech service in
// the language Zorbly shows. The screen reader hears the same messages
// through the announcer; this is the second output of the same place.
//
// Nothing of the speech stack is made until reading aloud is first on, so a
// program that never reads aloud starts and runs as without it. Speech never
// holds a game: saying is asynchronous, and a new text cuts off the one still
// being spoken, so there is never a backlog of stale turns.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QThread;
class QWidget;

namespace zorbly {

class Speaker;

class ReadAloud : public QObject {
    Q_OBJECT
public:
    // What the switch can do now.
    enum class Voice {
        Unknown,    // not known yet: being made, or reading aloud never was on
        Speaking,   // a voice of the shown language is ready
        NoVoice,    // the service has no voice of the shown language: silent
        NoService,  // no speech service on this computer
    };

    static ReadAloud& instance();

    bool isOn() const { return on_; }
    // Turns reading aloud on or off, as the child or a parent chose it.
    void setOn(bool on);
    // Turns it on as the settings file asks at start-up: unless a screen
    // reader is running, which speaks the messages already, and would be
    // heard twice. Until the desktop has answered, nothing is said.
    void startAsStored(bool on);

    Voice voice() const { return voice_; }
    // The name of the voice that speaks, if any.
    QString voiceName() const;

    // Says text (lines joined by '\r') while shownIn shows it: it stops once
    // shownIn is hidden or gone, and a new text stops it too. An empty text
    // only stops. Nothing happens while reading aloud is off. The speech
    // itself goes on in a thread of its own, so this returns at once.
    void say(const QString& text, QWidget* shownIn);
    void stop();

    // Whether a speech service is installed at all; looks at the installed
    // engines' descriptions only, without loading one.
    static bool serviceInstalled();

    // The engine to speak through: the desktop's speech-dispatcher, unless a
    // test brings its own. The engine made so far goes; the next text makes
    // the new one.
    static void useEngine(const QString& name);

    // The words as spoken: each line a phrase, with a short pause between.
    static QString spokenText(const QString& text);

    // Waits until the speech thread has done all it was given and takes its
    // answers (the voice found): tests look at what was said after it.
    void waitForSpeech();

signals:
    // On or off, or what the voice can do, changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Speaker;
    ReadAloud() = default;
    // Asks the speech thread for the engine and the voice of the shown
    // language, when they were not asked for yet.
    void prepare();
    // The speech thread's answer.
    void setVoice(Voice voice, const QString& name);
    void askWhetherAScreenReaderRuns();
    // Hands work to the speech thread, which is started on first use.
    void inSpeechThread(std::function<void(Speaker&)> work);
    void endSpeechThread();

    bool on_ = false;
    // Set while the desktop is being asked about a screen reader.
    bool waitingForTheDesktop_ = false;
    Voice voice_ = Voice::Unknown;
    QString voiceName_;
    // The engine and language last asked of the speech thread.
    QString asked_;
    QThread* thread_ = nullptr;
    Speaker* speaker_ = nullptr;
    QPointer<QWidget> shownIn_;
    QString pending_;
};

// The frame's hook: says text, shown in shownIn, when reading aloud is on.
inline void readAloud(const QString& text, QWidget* shownIn) {
    ReadAloud::instance().say(text, shownIn);
}

}  // namespace zorbly
