// Opens every game window from the launcher the way a child does, many times
// over in one process, and reports two things:
//   - how long each game takes from the release of its launcher button to its
//     window painted on screen (target: 50 ms for every game);
//   - the resident memory after the first round (each game once) and after
//     all rounds (target: within 1 MiB), which shows whether anything a window
//     makes is kept after it has gone.
// The games come from the launcher's own buttons, so every game the registry
// knows is measured, frame-only or finished.
//
// A high-density screen is measured against an ordinary one by running it
// twice: at scale 1 with --save FILE, which keeps each game's median opening
// there, then with QT_SCALE_FACTOR=2 and --against FILE, which holds every
// game's median at scale 2 against its median at scale 1. Four times the
// pixels make any window slower to open, a bare one of the same size and
// kind (opened after each game in the same way) two to three times, so the
// target is on the game's own time, its median less its bare window's: at
// scale 2 at most 1.1 times what it is at scale 1.
//
//     zorbly_windows_bench [--rounds N] [--save FILE | --against FILE]
//     (run from the staged folder, on X)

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
#include <map>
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
constexpr double kMemoryTargetMiB = 1.0;
constexpr double kScaleTarget = 1.1;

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

// The time from `since` until the window has painted its first frame; a
// negative time when it never does.
double paintedAfter(BenchApplication& app, QWindow* window, qint64 since) {
    app.watched = window;
    if (!window->isExposed() && !waitForPaint(app)) return -1;
    // Exposed and painted within the click already.
    if (!app.painted) app.paintedNs = app.clock.nsecsElapsed();
    app.watched = nullptr;
    return static_cast<double>(app.paintedNs - since) / 1e6;
}

// The yardstick of a game window: a bare window of its size and kind that
// paints its background and nothing else, opened and closed in the same way,
// which shows what opening any window of that size costs on this screen.
double openBareWindow(BenchApplication& app, QSize size, Qt::WindowFlags flags, QColor background) {
    app.watched = nullptr;
    app.painted = false;
    const qint64 start = app.clock.nsecsElapsed();
    QWidget bare(nullptr, flags);
    bare.setFixedSize(size);
    bare.setAutoFillBackground(true);
    QPalette palette = bare.palette();
    palette.setColor(QPalette::Window, background);
    bare.setPalette(palette);
    bare.show();
    const double ms =
        bare.windowHandle() != nullptr ? paintedAfter(app, bare.windowHandle(), start) : -1;
    bare.hide();
    return ms;
}

struct Openings {
    // Per game number: the times to painted, and those of its bare window.
    std::vector<std::vector<double>> game, bare;
    double afterFirstRound = 0, afterAll = 0;  // resident MiB
};

// Opens every game from its launcher button `rounds` times over, each time
// followed by its bare window. False, with the reason told, when a window did
// not behave.
bool openEveryGame(BenchApplication& app, zorbly::Launcher& launcher, int rounds,
                   Openings& openings) {
    const int games = static_cast<int>(openings.game.size()) - 1;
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
                return false;
            }
            const double ms = paintedAfter(app, window->windowHandle(), released);
            if (ms < 0) {
                std::fprintf(stderr, "windows bench: game %d never painted\n", index);
                return false;
            }
            openings.game[static_cast<std::size_t>(index)].push_back(ms);
            const QSize size = window->size();
            const Qt::WindowFlags flags = window->windowFlags();

            // Leave as the child does, with Exit in Idle; the launcher comes back.
            QTest::mouseClick(window->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
            if (!QTest::qWaitForWindowExposed(&launcher)) {
                std::fprintf(stderr, "windows bench: the launcher did not come back\n");
                return false;
            }
            // The window is deleted later; let that happen before measuring.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            const QColor background =
                zorbly::gameNumbered(zorbly::allGames(), index)->design.background;
            const double bareMs = openBareWindow(app, size, flags, background);
            if (bareMs < 0) {
                std::fprintf(stderr, "windows bench: the bare window never painted\n");
                return false;
            }
            openings.bare[static_cast<std::size_t>(index)].push_back(bareMs);
        }
        if (round == 0) openings.afterFirstRound = residentMiB();
    }
    openings.afterAll = residentMiB();
    return true;
}

struct Medians {
    double game, bare;
};

// Each game's median opening and its bare window's at scale 1, one "index
// game bare" line a game, as --save wrote them; empty when the file cannot be
// read.
std::map<int, Medians> readMedians(const char* file) {
    std::map<int, Medians> medians;
    std::ifstream in(file);
    int index = 0;
    Medians read{};
    while (in >> index >> read.game >> read.bare) medians[index] = read;
    return medians;
}

// Prints the table of openings with its targets; true when every one is met.
// With scale-1 medians, each game's median is held to them.
bool reportOpenings(const zorbly::Launcher& launcher, int rounds, const Openings& openings,
                    const std::map<int, Medians>& scaleOne, const char* save) {
    const int games = static_cast<int>(openings.game.size()) - 1;
    std::ofstream saved;
    if (save != nullptr) saved.open(save);
    bool met = true;
    bool scaleMet = true;
    std::printf(
        "\ngame windows at scale %g: %d rounds of all %d games, button release to painted;\n"
        "a bare window of the same size and kind after each, as the yardstick\n",
        launcher.devicePixelRatioF(), rounds, games);
    std::printf(
        "  %-16s %8s %8s %8s %8s%s\n", "game (button)", "first", "median", "worst", "bare",
        scaleOne.empty() ? "" : "   scale 1:  game     bare    ratio: game  bare  own time");
    for (int index = 1; index <= games; ++index) {
        const std::vector<double>& times = openings.game[static_cast<std::size_t>(index)];
        const double med = median(times);
        const double bare = median(openings.bare[static_cast<std::size_t>(index)]);
        const double worst = *std::max_element(times.begin(), times.end());
        const QString caption = launcher.cmdChoice[static_cast<std::size_t>(index)]->text();
        std::printf("  %-13s %2d %8.1f %8.1f %8.1f %8.1f ms", qPrintable(caption), index,
                    times.front(), med, worst, bare);
        if (const auto base = scaleOne.find(index); base != scaleOne.end()) {
            const double ratio = med / base->second.game;
            const double bareRatio = bare / base->second.bare;
            // The game's own time: what it takes beyond any window of its size.
            const double ownRatio = (med - bare) / (base->second.game - base->second.bare);
            std::printf("     %8.1f %8.1f ms   %6.2fx %5.2fx %7.2fx", base->second.game,
                        base->second.bare, ratio, bareRatio, ownRatio);
            if (ownRatio > kScaleTarget) scaleMet = false;
        }
        std::printf("\n");
        if (saved.is_open()) saved << index << ' ' << med << ' ' << bare << '\n';
        // The first opening is the one a child meets after start-up, with
        // nothing cached yet; the median is the usual one.
        if (times.front() > kOpenTargetMs || med > kOpenTargetMs) met = false;
    }
    std::printf("  target: first and median opening <= %.0f ms for every game: %s\n", kOpenTargetMs,
                met ? "met" : "NOT met");
    if (!scaleOne.empty()) {
        std::printf(
            "  target: every game's own time (its median less its bare window's) <= %.2fx its"
            " own time\n          at scale 1: %s\n",
            kScaleTarget, scaleMet ? "met" : "NOT met");
    }
    return met && scaleMet;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 60;
    const char* save = nullptr;
    const char* against = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--save") == 0) save = argv[i + 1];
        if (std::strcmp(argv[i], "--against") == 0) against = argv[i + 1];
    }

    BenchApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zorbly::BasePath = QDir::currentPath().toStdString() + "/";
    const zorbly::SettingsResult read = zorbly::ReadSettings(
        zorbly::programSettings(), zorbly::BasePath + "zorbly.ini", zorbly::options());
    if (!read.ok()) {
        std::fprintf(stderr, "windows bench: %s (run it from the staged folder)\n",
                     read.error.c_str());
        return 2;
    }
    const std::map<int, Medians> scaleOne =
        against != nullptr ? readMedians(against) : std::map<int, Medians>{};
    if (against != nullptr && scaleOne.empty()) {
        std::fprintf(stderr, "windows bench: no medians in %s\n", against);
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
    Openings openings;
    openings.game.resize(static_cast<std::size_t>(games + 1));
    openings.bare.resize(static_cast<std::size_t>(games + 1));
    if (!openEveryGame(app, launcher, rounds, openings)) return 2;
    const double afterFirstRound = openings.afterFirstRound;
    const double afterAll = openings.afterAll;

    const bool met = reportOpenings(launcher, rounds, openings, scaleOne, save);
    const double growth = afterAll - afterFirstRound;
    const bool memoryMet = growth <= kMemoryTargetMiB;
    std::printf("\nresident memory: %.1f MiB after %d windows, %.1f MiB after %d (%+.2f MiB)\n",
                afterFirstRound, games, afterAll, games * rounds, growth);
    std::printf("  target: growth <= %.0f MiB: %s\n", kMemoryTargetMiB,
                memoryMet ? "met" : "NOT met");
    return met && memoryMet ? 0 : 1;
}
