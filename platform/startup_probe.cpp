#include "platform/startup_probe.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

namespace zorbly {
namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

long long peakRssKib() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
    return usage.ru_maxrss;  // KiB on Linux
}

void report(const std::string& target) {
    // Both values are taken before anything is opened or written, so the
    // report itself is not part of what it measures.
    const long long shown = monotonicNanoseconds();
    const long long rss = peakRssKib();
    const bool toStdout = target.empty() || target == "1" || target == "-";
    FILE* out = toStdout ? stdout : std::fopen(target.c_str(), "w");
    if (out != nullptr) {
        std::fprintf(out, "shown_ns=%lld peak_rss_kib=%lld\n", shown, rss);
        std::fflush(out);
        if (!toStdout) std::fclose(out);
    } else {
        std::fprintf(stderr, "%s: cannot write %s\n", kStartupProbeVariable, target.c_str());
    }
    QCoreApplication::exit(out != nullptr ? 0 : 1);
}

// Watches the top-level widget and, once it has a native window, that window
// too. The first frame is painted while the expose event is being handled, so
// the report is queued behind it: it runs when the window is on screen with
// its contents drawn, for the bare benchmark window and for the launcher alike.
class StartupProbe : public QObject {
public:
    StartupProbe(QWidget* window, std::string target)
        : QObject(window), window_(window), target_(std::move(target)) {
        window->installEventFilter(this);
        watchNativeWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (fired_) return false;
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::WinIdChange:
                if (watched == window_) watchNativeWindow();
                break;
            case QEvent::Expose:
                if (watched == nativeWindow_ && nativeWindow_->isExposed()) fire();
                break;
            case QEvent::Paint:
                // Some platforms paint without a separate expose the filter sees.
                if (watched == window_) fire();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void watchNativeWindow() {
        QWindow* handle = window_->windowHandle();
        if (handle == nullptr || handle == nativeWindow_) return;
        nativeWindow_ = handle;
        handle->installEventFilter(this);
    }

    void fire() {
        fired_ = true;
        QMetaObject::invokeMethod(
            this, [target = target_] { report(target); }, Qt::QueuedConnection);
    }

    QWidget* window_;
    QWindow* nativeWindow_ = nullptr;
    std::string target_;
    bool fired_ = false;
};

}  // namespace

void installStartupProbe(QWidget* window) {
    if (window == nullptr || !qEnvironmentVariableIsSet(kStartupProbeVariable)) return;
    new StartupProbe(window, qgetenv(kStartupProbeVariable).toStdString());
}

}  // namespace zorbly
