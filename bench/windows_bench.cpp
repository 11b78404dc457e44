// Opens every game window from the launcher the way a child does, many times
// over in one process, and reports two things:
//   - how long each game takes from the release of its launcher button to its
//     window painted on screen (target: 50 ms for every game);
//   - the resident memory after the first round (each game once) and after
//     all rounds (target: within 2 MB), which shows whether anything a window
//     makes is kept after it has gone.
// The games come from the launcher's own buttons, so every game the registry
// knows is measured, frame-only or finished.
//
//     zorbly_windows_bench [--rounds N]   (run from the staged folder, on X)

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "app/launcher.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "shell/game_window.h"
#include "shell/settings.h"

namespace {

constexpr double kOpenTargetMs = 50.0;
// 2 MB, the stricter reading of it.
constexpr double kMemoryTargetMiB = 2e6 / (1024.0 * 1024.0);

// Notes when a window's expose has been handled: the widget tree is painted
// and flushed to the server synchronously inside that expose, so this is the
// moment the first frame is on screen.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    QWindow* watched = nullptr;
    bool painted = false;
    qint64 paintedNs = 0;
    QElapsedTimer clock;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool expose = event->type() == QEvent::Expose && receiver == watched;
        const bool result = QApplication::notify(receiver, event);
        if (expose && !painted && watched->isExposed()) {
            painted = true;
            paintedNs = clock.nsecsElapsed();
        }
        return result;
    }
};

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Runs events until the window has painted its first frame, or gives up.
bool waitForPaint(BenchApplication& app) {
    QElapsedTimer limit;
    limit.start();
    while (!app.painted && limit.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return app.painted;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(2, std::atoi(argv[i + 1]));
    }

    BenchApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zorbly::BasePath = QDir::currentPath().toStdString() + "/";
    const zorbly::SettingsResult read =
        zorbly::ReadSettings(zorbly::programSettings(), zorbly::BasePath + "zorbly.ini", zorbly::options());
    if (!read.ok()) {
        std::fprintf(stderr, "windows bench: %s (run it from the staged folder)\n",
                     read.error.c_str());
        return 2;
    }
    app.clock.start();

    zorbly::Launcher launcher;
    launcher.show();
    if (!QTest::qWaitForWindowExposed(&launcher)) {
        std::fprintf(stderr, "windows bench: the launcher was not shown\n");
        return 2;
    }

    const int games = static_cast<int>(zorbly::allGames().size());
    std::vector<std::vector<double>> openMs(static_cast<std::size_t>(games + 1));
    double afterFirstRound = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int index = 1; index <= games; ++index) {
            QPushButton* button = launcher.cmdChoice[static_cast<std::size_t>(index)];
            QTest::mousePress(button, Qt::LeftButton);
            app.watched = nullptr;
            app.painted = false;
            const qint64 released = app.clock.nsecsElapsed();
            // The click runs on the release: the window is made, loaded and
            // shown before this returns.
            QTest::mouseRelease(button, Qt::LeftButton);
            zorbly::GameWindow* window = launcher.gameWindow();
            if (window == nullptr || window->windowHandle() == nullptr) {
                std::fprintf(stderr, "windows bench: button %d opened no window\n", index);
                return 2;
            }
            app.watched = window->windowHandle();
            if (!window->windowHandle()->isExposed() && !waitForPaint(app)) {
                std::fprintf(stderr, "windows bench: game %d never painted\n", index);
                return 2;
            }
            if (!app.painted) {
                // Exposed and painted within the click already.
                app.paintedNs = app.clock.nsecsElapsed();
            }
            openMs[static_cast<std::size_t>(index)].push_back(
                static_cast<double>(app.paintedNs - released) / 1e6);
            app.watched = nullptr;

            // Leave as the child does, with Exit in Idle; the launcher comes back.
            QTest::mouseClick(window->cmdExit, Qt::LeftButton);
            if (!QTest::qWaitForWindowExposed(&launcher)) {
                std::fprintf(stderr, "windows bench: the launcher did not come back\n");
                return 2;
            }
            // The window is deleted later; let that happen before measuring.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        if (round == 0) afterFirstRound = residentMiB();
    }
    const double afterAll = residentMiB();

    bool met = true;
    std::printf("\ngame windows: %d rounds of all %d games, button release to painted\n", rounds,
                games);
    std::printf("  %-16s %8s %8s %8s\n", "game (button)", "first", "median", "worst");
    for (int index = 1; index <= games; ++index) {
        const std::vector<double>& times = openMs[static_cast<std::size_t>(index)];
        const double med = median(times);
        const double worst = *std::max_element(times.begin(), times.end());
        const QString caption = launcher.cmdChoice[static_cast<std::size_t>(index)]->text();
        std::printf("  %-13s %2d %8.1f %8.1f %8.1f ms\n", qPrintable(caption), index, times.front(),
                    med, worst);
        // The first opening is the one a child meets after start-up, with
        // nothing cached yet; the median is the usual one.
        if (times.front() > kOpenTargetMs || med > kOpenTargetMs) met = false;
    }
    std::printf("  target: first and median opening <= %.0f ms for every game: %s\n", kOpenTargetMs,
                met ? "met" : "NOT met");

    const double growth = afterAll - afterFirstRound;
    const bool memoryMet = growth <= kMemoryTargetMiB;
    std::printf("\nresident memory: %.1f MiB after %d windows, %.1f MiB after %d (%+.2f MiB)\n",
                afterFirstRound, games, afterAll, games * rounds, growth);
    std::printf("  target: growth <= 2 MB (%.2f MiB): %s\n", kMemoryTargetMiB,
                memoryMet ? "met" : "NOT met");
    return met && memoryMet ? 0 : 1;
}
