#include "platform/pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <deque>
#include <utility>

namespace zorbly {
namespace {

double gPaceFactor = 1.0;
int gPauseDepth = 0;
int gHandlerDepth = 0;
unsigned long gPausesWaited = 0;

struct HeldHandler {
    QPointer<QObject> context;
    bool hadContext;
    std::function<void()> handler;
};
std::deque<HeldHandler> gHeld;

}  // namespace

void setPaceFactor(double factor) { gPaceFactor = factor < 0 ? 0 : factor; }
double paceFactor() { return gPaceFactor; }
bool inPause() { return gPauseDepth > 0; }
unsigned long pausesWaited() { return gPausesWaited; }

void Delay(double seconds) {
    const double scaled = seconds * gPaceFactor;
    if (!(scaled > 0) || QCoreApplication::instance() == nullptr) return;

    ++gPauseDepth;
    ++gPausesWaited;
    // A monotonic clock: a pause across midnight or a clock change lasts as
    // long as any other.
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 total = static_cast<qint64>(std::ceil(scaled * 1000.0));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (elapsed.elapsed() < total) {
        timer.start(static_cast<int>(total - elapsed.elapsed()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // Only the timer ends this loop, unless the program is asked to quit:
        // then every wait returns at once, and waiting on would spin.
        if (timer.isActive()) break;
    }
    --gPauseDepth;
}

void runHandler(QObject* context, std::function<void()> handler) {
    if (gHandlerDepth > 0) {
        gHeld.push_back({QPointer<QObject>(context), context != nullptr, std::move(handler)});
        return;
    }
    ++gHandlerDepth;
    handler();
    while (!gHeld.empty()) {
        HeldHandler next = std::move(gHeld.front());
        gHeld.pop_front();
        if (next.hadContext && next.context.isNull()) continue;
        next.handler();
    }
    --gHandlerDepth;
}

void WindowHandlers::run(QObject* context, std::function<void()> handler) {
    runHandler(context, [this, handler = std::move(handler)] {
        if (closed_) return;
        ++depth_;
        const unsigned long outerPauses = pausesAtStart_;
        pausesAtStart_ = pausesWaited();
        handler();
        takeHeldInput();
        pausesAtStart_ = outerPauses;
        --depth_;
    });
}

void WindowHandlers::takeHeldInput() {
    // Input is held back only by a pause (or a wait for a sound, which is
    // one); without one there is nothing to take.
    if (depth_ == 0 || closed_ || pausesWaited() == pausesAtStart_) return;
    pausesAtStart_ = pausesWaited();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace zorbly
