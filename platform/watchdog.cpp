/*
 * Aborts the program when its event loop stalls: a timer on the main thread records the time every
 * 100 ms, and a second thread compares that record with the clock.
 */
#include "platform/watchdog.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace zorbly {
namespace {

using Clock = std::chrono::steady_clock;

// Lives as a child of the application, so its thread is stopped and joined
// before the program's statics go away.
class Watchdog : public QObject {
public:
    Watchdog(QObject* parent, int seconds)
        : QObject(parent), limit_(std::chrono::seconds(seconds)) {
        // The first beat must precede the thread, which would otherwise measure from the initial
        // zero and could abort at once.
        beat();
        auto* heartbeat = new QTimer(this);
        QObject::connect(heartbeat, &QTimer::timeout, this, [this] { beat(); });
        heartbeat->start(100);
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() override {
        // The flag comes before the join, or watch() would never leave its loop; the join then
        // waits out at most about one sleep.
        stop_ = true;
        thread_.join();
    }

private:
    // Stored as a plain tick count in an atomic, as one thread writes it while the other reads.
    void beat() { lastBeat_ = Clock::now().time_since_epoch().count(); }

    void watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto last = Clock::time_point(Clock::duration(lastBeat_.load()));
            if (Clock::now() - last > limit_) {
                std::fprintf(stderr, "zorbly: the main thread has been busy for over %lld s\n",
                             static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::seconds limit_;
    std::atomic<Clock::rep> lastBeat_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

void installWatchdog() {
    const char* value = std::getenv(kWatchdogVariable);
    if (value == nullptr || QCoreApplication::instance() == nullptr) return;
    // Text that is not a number gives 0, which starts nothing.
    const int seconds = std::atoi(value);
    if (seconds <= 0) return;
    new Watchdog(QCoreApplication::instance(), seconds);
}

}  // namespace zorbly
