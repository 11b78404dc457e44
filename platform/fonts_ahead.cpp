#include "platform/fonts_ahead.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>
#include <utility>

namespace zorbly {
namespace {

// On a single CPU a second thread has nothing to overlap but waits on the
// display server, which are too short to pay for starting it.
bool oneCpu() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    return sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) == 1;
}

}  // namespace

// A thread that cannot be had only costs the time saved: the painting thread
// then reads the fonts itself, as any Qt program does.
std::shared_future<void> configureFontsAhead() {
    if (oneCpu()) return {};
    try {
        // fontconfig sets its configuration up once for the process, safely
        // from any thread; Qt's own call later finds it made.
        return std::async(std::launch::async, [] { FcInit(); }).share();
    } catch (const std::system_error&) {
        return {};
    }
}

std::jthread listFontsAhead(std::shared_future<void> configured) {
    if (oneCpu()) return {};
    try {
        return std::jthread([configured = std::move(configured)] {
            // Two threads setting fontconfig up at once would each do all of it.
            if (configured.valid()) configured.wait();
            // Any query fills the whole list.
            QFontDatabase::families();
        });
    } catch (const std::system_error&) {
        return {};
    }
}

void awaitFontsConfigured(const std::shared_future<void>& configured) {
    if (configured.valid()) configured.wait();
}

}  // namespace zorbly
