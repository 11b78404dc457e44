// Reads one message aloud through the desktop's own speech service, as the
// program does: prints the voices the service has for each of Zorbly's
// languages, then the moment the message is shown ("shown <ns>", on the
// steady clock), and keeps running while it is spoken. read_aloud_heard.sh
// listens on the sound server for it.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextToSpeech>
#include <chrono>
#include <cstdio>

#include "games/takeaway/jelly_beans_window.h"
#include "platform/read_aloud.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

void printVoices() {
    QTextToSpeech speech("speechd");
    for (const char* language : {"en", "de", "fr", "es"}) {
        QStringList found;
        for (const QLocale& locale : speech.availableLocales()) {
            if (locale.language() != QLocale(language).language()) continue;
            speech.setLocale(locale);
            QStringList voices;
            // espeak-ng's variants ("+Adam", "+whisper" ...) of each voice
            // are counted, not listed.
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
    testing::WindowTestEnvironment env;
    options() = Settings{};
    options().BeansPlayers = 2;
    ReadAloud::instance().setOn(true);
    if (ReadAloud::instance().voice() != ReadAloud::Voice::Speaking) {
        std::printf("no English voice from the speech service\n");
        return 1;
    }
    JellyBeansWindow window;
    window.load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // Quiet before the message, so that the listener hears where it begins.
    QTest::qWait(500);
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    QTest::mouseClick(window.cmdNew, Qt::LeftButton);
    std::printf("shown %lld\n", static_cast<long long>(std::chrono::nanoseconds(shown).count()));
    std::printf("message \"%s\"\n", qPrintable(ReadAloud::spokenText(window.message())));
    std::fflush(stdout);
    QTest::qWait(3000);
    printVoices();
    return 0;
}
