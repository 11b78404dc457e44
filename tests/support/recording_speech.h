#pragma once

// A speech engine of the tests' own, in place of the desktop's speech
// service: it records what it is asked to say and in which locale, and keeps
// "speaking" each text until the test lets it finish or a stop cuts it off.
// Built into the test program as a static Qt TextToSpeech plugin named
// kRecordingSpeechEngine. It runs in the program's speech thread: look at
// what it recorded after ReadAloud::waitForSpeech().

#include <QList>
#include <QLocale>
#include <QString>
#include <vector>

namespace zorbly::testing {

inline constexpr const char* kRecordingSpeechEngine = "zorbly-recording";

struct Utterance {
    QString text;
    QLocale locale;
    // Stopped before it finished.
    bool cut = false;
};

class RecordingSpeech {
public:
    // Everything said since the last clear, in order.
    static std::vector<Utterance>& said();
    static QStringList texts();
    // The locales the engine has voices for (English, German, French and
    // Spanish unless a test says otherwise).
    static QList<QLocale>& locales();
    // Whether the engine cannot reach its service, as speech-dispatcher's
    // cannot when the service is not there: it is made in its error state.
    static bool& unreachable();
    // How many engines have been made so far.
    static int& enginesMade();
    // The text being spoken comes to its end.
    static void finish();
    // Forgets what was said, gives back every locale and the service.
    static void reset();
};

}  // namespace zorbly::testing
