// The sound player as the program has it (loaded from beside this executable,
// ended by the program's own way out), driven line by line from stdin so
// that a test can do things to the sound server in between:
//   sound_server_check WAVE_FOLDER [SOUND...]
// The sounds (tada.wav unless named) are read as a window reads its own.
// "play [N]" starts the Nth of them (the first) without waiting and answers
// "played MS" with the milliseconds PlaySound held the caller; "exit" (or
// SIGTERM) ends the run as Exit does. "ready" is said once the player is
// listening.

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names.emplace_back("tada.wav");
    const std::vector<zorbly::WaveData> sounds = zorbly::LoadSounds(names);
    if (sounds.front().empty()) {
        std::fprintf(stderr, "%s could not be read\n", names.front().c_str());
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
        for (std::size_t end; (end = line.find('\n')) != std::string::npos;
             line.erase(0, end + 1)) {
            const std::string command = line.substr(0, end);
            if (command.rfind("play", 0) == 0) {
                const std::size_t index = std::strtoul(command.c_str() + 4, nullptr, 10);
                QElapsedTimer held;
                held.start();
                zorbly::PlaySound(sounds.at(std::min(index, sounds.size() - 1)),
                                  zorbly::kSoundAsync);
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
