// How quickly a board answers the keyboard, per game with a keyboard cursor:
//   - from a cursor key to the moved ring painted;
//   - from Enter to the board painted, before any pause the game then makes.
// Target: 16 ms at the median for both, one frame at 60 Hz. Every pause runs
// at zero length, so the game moves on as fast as it can.
//
// A game slots in with one row in boards(): how to open its window, where
// its cursor is, and how to put the cursor on a cell where Enter acts.
//
//     zorbly_cursor_bench [--presses N]   (run from the staged folder, on X)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/game_registry.h"
#include "games/board/awari_options.h"
#include "games/board/awari_window.h"
#include "games/board/checkers_options.h"
#include "games/board/checkers_window.h"
#include "games/board/reverse_options.h"
#include "games/board/reverse_window.h"
#include "games/grid/drop_four_options.h"
#include "games/grid/drop_four_window.h"
#include "games/grid/row_of_five_options.h"
#include "games/grid/row_of_five_window.h"
#include "games/memory/concentration_options.h"
#include "games/memory/concentration_window.h"
#include "games/memory/simon_says_options.h"
#include "games/memory/simon_says_window.h"
#include "platform/audio_backend.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"

namespace {

constexpr double kTargetMs = 16.0;

// Notes the first paint of the window after a key: of the ring (the cursor
// widget) or of anything else on the board.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    QWidget* window = nullptr;
    QWidget* ring = nullptr;
    qint64 ringPaintNs = -1;
    qint64 boardPaintNs = -1;
    QElapsedTimer clock;

    void reset() { ringPaintNs = boardPaintNs = -1; }

    bool notify(QObject* receiver, QEvent* event) override {
        const bool result = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && window != nullptr && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window() == window) {
            qint64& at = receiver == ring ? ringPaintNs : boardPaintNs;
            if (at < 0) at = clock.nsecsElapsed();
        }
        return result;
    }
};

struct Board {
    const char* name;
    std::function<zorbly::GameWindow*()> open;
    std::function<zorbly::BoardCursor*(zorbly::GameWindow*)> cursor;
    // Puts the cursor on a cell where Enter acts now; false if there is none.
    std::function<bool(zorbly::GameWindow*, zorbly::BoardCursor*)> aim;
};

// Puts the cursor on the next cell after it where takes(cell) holds.
bool aimAtNext(zorbly::BoardCursor* c, const std::function<bool(int)>& takes) {
    for (int step = 1; step <= c->count(); ++step) {
        const int cell = (c->current() + step) % c->count();
        if (takes(cell)) {
            c->setCurrent(cell);
            return true;
        }
    }
    return false;
}

std::vector<Board> boards() {
    using namespace zorbly;
    return {
        {"Drop Four",
         [] {
             options().of<DropFourOptions>().FourPlayers = 2;
             return new DropFourWindow;
         },
         [](GameWindow* w) { return static_cast<DropFourWindow*>(w)->cursor(); },
         [](GameWindow* w, BoardCursor* c) {
             const DropFourRules& rules = static_cast<DropFourWindow*>(w)->rules();
             return aimAtNext(c, [&](int cell) { return !rules.columnFull(cell + 1); });
         }},
        {"Row of Five",
         [] {
             options().of<RowOfFiveOptions>().FivePlayers = 2;
             return new RowOfFiveWindow;
         },
         [](GameWindow* w) { return static_cast<RowOfFiveWindow*>(w)->cursor(); },
         [](GameWindow* w, BoardCursor* c) {
             const RowOfFiveRules& rules = static_cast<RowOfFiveWindow*>(w)->rules();
             return aimAtNext(c, [&](int cell) {
                 return rules.isEmpty(cell % kFiveSize + 1, cell / kFiveSize + 1);
             });
         }},
        {"Concentration",
         [] {
             options().of<ConcentrationOptions>().ConcCards = 52;
             options().of<ConcentrationOptions>().ConcPlayers = 1;
             return new ConcentrationWindow;
         },
         [](GameWindow* w) { return static_cast<ConcentrationWindow*>(w)->cursor(); },
         [](GameWindow*, BoardCursor* c) {
             for (int step = 1; step <= c->count(); ++step) {
                 const int cell = (c->current() + step) % c->count();
                 if (c->cells().enabled(cell)) {
                     c->setCurrent(cell);
                     return true;
                 }
             }
             return false;
         }},
        {"Simon Says",
         [] {
             options().of<SimonSaysOptions>().SimonItemCount = 9;
             return new SimonSaysWindow;
         },
         [](GameWindow* w) { return static_cast<SimonSaysWindow*>(w)->cursor(); },
         [](GameWindow* w, BoardCursor* c) {
             auto* simon = static_cast<SimonSaysWindow*>(w);
             if (simon->rules().phase() == SimonPhase::WaitingForSee) simon->cmdSee_Click();
             if (simon->rules().phase() != SimonPhase::WaitingForClicks) return false;
             c->setCurrent(simon->rules().Pattern(simon->rules().ClickCount() + 1) - 1);
             return true;
         }},
        {"Reverse",
         [] {
             options().of<ReverseOptions>().ReversePlayers = 1;
             options().of<ReverseOptions>().ReverseFirst = 0;
             return new ReverseWindow;
         },
         [](GameWindow* w) { return static_cast<ReverseWindow*>(w)->cursor(); },
         [](GameWindow* w, BoardCursor* c) {
             // The first square where the child may put a disc.
             ReverseRules& rules = static_cast<ReverseWindow*>(w)->rules();
             for (int cell = 0; cell < c->count(); ++cell) {
                 const int row = cell / kReverseSize + 1;
                 const int column = cell % kReverseSize + 1;
                 ReverseRules trial = rules;
                 if (rules.Board(row, column) == kReverseEmpty &&
                     trial.play(column, row).MoveResult != kMoveRejected) {
                     c->setCurrent(cell);
                     return true;
                 }
             }
             return false;
         }},
        {"Checkers",
         [] {
             options().of<CheckersOptions>().CheckersFirst = 0;
             return new CheckersWindow;
         },
         [](GameWindow* w) { return static_cast<CheckersWindow*>(w)->cursor(); },
         [](GameWindow* w, BoardCursor* c) {
             // One of the child's pieces: Enter picks it (and the next Enter
             // on it puts it down again).
             CheckersRules& rules = static_cast<CheckersWindow*>(w)->rules();
             for (int cell = 0; cell < c->count(); ++cell) {
                 if (isChildPiece(rules.Board(CheckersWindow::cellSquare(cell)))) {
                     c->setCurrent(cell);
                     return true;
                 }
             }
             return false;
         }},
        {"Awari",
         [] {
             options().of<AwariOptions>().AwariPlayers = 1;
             options().of<AwariOptions>().AwariFirst = 0;
             return new AwariWindow;
         },
         [](GameWindow* w) { return static_cast<AwariWindow*>(w)->cursor(); },
         [](GameWindow* w, BoardCursor* c) {
             auto* awari = static_cast<AwariWindow*>(w);
             for (int cell = 0; cell < c->count(); ++cell) {
                 if (awari->rules().mayPlay(AwariWindow::cellPit(cell), 1)) {
                     c->setCurrent(cell);
                     return true;
                 }
             }
             return false;
         }},
    };
}

// A key that moves the ring on: along the row, down at its end (a board of
// one column has only Up and Down), and home from the last cell.
Qt::Key nextKey(const zorbly::BoardCursor& cursor) {
    const int columns = std::max(1, cursor.cells().columns);
    const int at = cursor.current();
    if (at + 1 >= cursor.count()) return Qt::Key_Home;
    if (cursor.cells().wrap || at % columns < columns - 1) return Qt::Key_Right;
    return Qt::Key_Down;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double ms(qint64 from, qint64 to) { return to < 0 ? -1 : static_cast<double>(to - from) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    int presses = 40;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--presses") == 0) presses = std::max(3, std::atoi(argv[i + 1]));

    BenchApplication app(argc, argv);
    zorbly::setAudioBackend(zorblyAudioBackend());
    zorbly::BasePath = QDir::currentPath().toStdString() + "/";
    const zorbly::SettingsResult read =
        zorbly::ReadSettings(zorbly::programSettings(), zorbly::BasePath + "zorbly.ini", zorbly::options());
    if (!read.ok()) {
        std::fprintf(stderr, "cursor bench: %s (run it from the staged folder)\n",
                     read.error.c_str());
        return 2;
    }
    zorbly::setPaceFactor(0);
    app.clock.start();

    bool met = true;
    std::printf("\nkeyboard cursor: %d presses each, median and worst\n", presses);
    std::printf("  %-14s %20s %20s\n", "game", "key to ring", "Enter to board");
    for (const Board& board : boards()) {
        std::unique_ptr<zorbly::GameWindow> window(board.open());
        window->load();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "cursor bench: %s was not shown\n", board.name);
            return 2;
        }
        window->cmdNew_Click();
        zorbly::BoardCursor* cursor = board.cursor(window.get());
        cursor->setFocus(Qt::TabFocusReason);
        app.window = window.get();
        app.ring = cursor;

        std::vector<double> ring, enter;
        for (int i = 0; i < presses && window->gameRunning(); ++i) {
            app.reset();
            const qint64 start = app.clock.nsecsElapsed();
            QTest::keyClick(cursor, nextKey(*cursor));
            QCoreApplication::processEvents();
            if (app.ringPaintNs >= 0) ring.push_back(ms(start, app.ringPaintNs));

            if (!board.aim(window.get(), cursor)) continue;
            QCoreApplication::processEvents();
            app.reset();
            const qint64 pressed = app.clock.nsecsElapsed();
            QTest::keyClick(cursor, Qt::Key_Return);
            if (app.boardPaintNs >= 0) enter.push_back(ms(pressed, app.boardPaintNs));
        }
        app.window = nullptr;
        const double ringMedian = median(ring);
        const double enterMedian = median(enter);
        const double ringWorst = ring.empty() ? 0 : *std::max_element(ring.begin(), ring.end());
        const double enterWorst = enter.empty() ? 0 : *std::max_element(enter.begin(), enter.end());
        std::printf("  %-14s %8.2f %8.2f ms   %8.2f %8.2f ms\n", board.name, ringMedian, ringWorst,
                    enterMedian, enterWorst);
        std::fflush(stdout);
        if (ring.empty() || enter.empty() || ringMedian > kTargetMs || enterMedian > kTargetMs)
            met = false;
        // Left running: Stop would end in the game's own dialogs (a best score).
    }
    std::printf("  target: median <= %.0f ms for both, every game: %s\n", kTargetMs,
                met ? "met" : "NOT met");
    return met ? 0 : 1;
}
