#include "platform/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <utility>

namespace zorbly {
namespace {

// The self-pipe: the handler writes one byte, which is all a signal handler
// may safely do here; the notifier on the other end runs in the event loop.
int gPipe[2] = {-1, -1};

void wake(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void onQuitSignal(QObject* context, std::function<void()> onSignal) {
    static QSocketNotifier* notifier = nullptr;
    static QMetaObject::Connection connection;
    if (notifier == nullptr) {
        if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read);
        struct sigaction action {};
        action.sa_handler = wake;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGHUP, &action, nullptr);
    }
    QObject::disconnect(connection);
    connection = QObject::connect(notifier, &QSocketNotifier::activated, context,
                                  [handler = std::move(onSignal)] {
                                      char drained[16];
                                      while (::read(gPipe[0], drained, sizeof drained) > 0) {
                                      }
                                      handler();
                                  });
}

}  // namespace zorbly
