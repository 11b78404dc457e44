// Reads one message aloud through the desktop's own speech service, as the
// program does, in the language given (en, de, fr or es): prints the voice
// that speaks it, the moment the message is shown ("shown <ns>", on the
// steady clock) and how long the handler that showed it took, and keeps
// running while it is spoken. With "voices" it prints the voices the service
// has for each of Zorbly's languages instead. read_aloud_heard.sh listens on
// the sound server.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextToSpeech>
#include <QVoice>
#include <chrono>
#include <cstdio>

#include "games/takeaway/jelly_beans_window.h"
#include "games/takeaway/jelly_beans_options.h"
#include "platform/read_aloud.h"
#include "shell/settings.h"
#include "tests/support/in_language.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

long long now() {
    return static_cast<long long>(
        std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void printVoices() {
    QTextToSpeech speech("speechd");
    for (const char* language : {"en", "de", "fr", "es"}) {
        QStringList found;
        for (const QLocale& locale : speech.availableLocales()) {
            if (locale.language() != QLocale(language).language()) continue;
            speech.setLocale(locale);
            // espeak-ng's variants ("+Adam", "+whisper" ...) of each voice
            // are counted, not listed.
            QStringList voices;
            int variants = 0;
            for (const QVoice& voice : speech.availableVoices()) {
                if (voice.name().contains('+'))
                    ++variants;
                else
                    voices << voice.name();
            }
            found << QString("%1: %2 (and %3 variants)")
                         .arg(locale.name(), voices.join(", "))
                         .arg(variants);
        }
        std::printf("voices %s: %s\n", language, qPrintable(found.join("; ")));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString language = argc > 1 ? QString(argv[1]) : QString("en");
    if (language == "voices") {
        printVoices();
        return 0;
    }
    testing::InLanguage in(language);
    if (!in.loaded(language)) return 1;
    testing::WindowTestEnvironment env;
    options() = Settings{};
    options().of<JellyBeansOptions>().BeansPlayers = 2;
    const long long asked = now();
    ReadAloud::instance().setOn(true);
    std::printf("turned on in %.1f ms\n", (now() - asked) / 1e6);
    // The speech thread meanwhile makes the engine and finds the voice.
    ReadAloud::instance().waitForSpeech();
    std::printf("voice ready after %.0f ms\n", (now() - asked) / 1e6);
    if (ReadAloud::instance().voice() != ReadAloud::Voice::Speaking) {
        std::printf("no voice for %s from the speech service\n", qPrintable(language));
        return 1;
    }
    std::printf("voice %s\n", qPrintable(ReadAloud::instance().voiceName()));
    JellyBeansWindow window;
    window.load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // Quiet before the message, so that the listener hears where it begins.
    QTest::qWait(300);
    const long long shown = now();
    QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
    const long long handled = now();
    std::printf("shown %lld\n", shown);
    std::printf("handler %.1f ms\n", (handled - shown) / 1e6);
    std::printf("message \"%s\"\n", qPrintable(ReadAloud::spokenText(window.message())));
    std::fflush(stdout);
    QTest::qWait(1000);
    // Nothing left sounding into the next language's round.
    ReadAloud::instance().stop();
    return 0;
}
