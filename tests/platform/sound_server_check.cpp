// The sound player as the program has it (loaded from beside this executable,
// ended by the program's own way out), driven line by line from stdin so
// that a test can do things to the sound server in between:
//   sound_server_check WAVE_FOLDER
// "play" starts tada.wav without waiting and answers "played MS" with the
// milliseconds PlaySound held the caller; "exit" (or SIGTERM) ends the run
// as Exit does. "ready" is said once the player is listening.

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <cstdio>
#include <string>

#include "platform/base_path.h"
#include "platform/quit_signals.h"
#include "platform/sound.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_server_check WAVE_FOLDER\n");
        return 2;
    }
    zorbly::BasePath = std::string(argv[1]) + "/";
    const zorbly::WaveData tada = zorbly::LoadSound("tada.wav");
    if (tada.empty()) {
        std::fprintf(stderr, "tada.wav could not be read\n");
        return 2;
    }
    zorbly::onQuitSignal(&app, [] { QApplication::quit(); });

    std::string line;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        line.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1)) {
            const std::string command = line.substr(0, end);
            if (command == "play") {
                QElapsedTimer held;
                held.start();
                zorbly::PlaySound(tada, zorbly::kSoundAsync);
                std::printf("played %lld\n", static_cast<long long>(held.elapsed()));
            } else if (command == "exit") {
                QApplication::quit();
            }
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
