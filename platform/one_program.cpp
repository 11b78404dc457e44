#include "platform/one_program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <cerrno>
#include <utility>

namespace zorbly {
namespace {

constexpr const char* kObjectPath = "/org/zorbly/Zorbly";
constexpr const char* kInterface = "org.zorbly.Zorbly";
// An answer takes a moment at most; a program that hangs must not hold up
// the start that asked it.
constexpr int kAnswerMilliseconds = 2000;
// RequestName's flag for a name that is not to wait in a queue for its
// owner to leave, and its answer when the name is now ours.
constexpr uint kNameNotQueued = 4;
constexpr uint kPrimaryOwner = 1;

// The bus name of the program in folder: the program's own name with the
// folder's identity (its device and inode, so every spelling of its path is
// the same folder), since each folder may have a program of its own.
QString busName(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return {};
    return QStringLiteral("org.zorbly.Zorbly.Folder_%1_%2")
        .arg(static_cast<qulonglong>(info.st_dev), 0, 16)
        .arg(static_cast<qulonglong>(info.st_ino), 0, 16);
}

class Forward final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.zorbly.Zorbly")
public:
    Forward(QObject* parent, std::function<void()> comeForward)
        : QObject(parent), comeForward_(std::move(comeForward)) {}

public slots:
    Q_SCRIPTABLE void Raise() { comeForward_(); }

private:
    std::function<void()> comeForward_;
};

}  // namespace

bool takeFolder(const std::string& folder) {
    // Kept open, and so locked, until the process ends; never handed on to
    // a program it starts.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return !taken;
    }
    return true;
}

bool bringRunningProgramForward(const std::string& folder) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = busName(folder);
    if (!bus.isConnected() || name.isEmpty()) return false;
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(name, kObjectPath, kInterface, "Raise"),
                 QDBus::Block, kAnswerMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void answerRequestsToComeForward(QObject* context, const std::string& folder,
                                 std::function<void()> comeForward) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = busName(folder);
    if (!bus.isConnected() || name.isEmpty()) return;
    auto* forward = new Forward(context, std::move(comeForward));
    if (!bus.registerObject(kObjectPath, forward, QDBusConnection::ExportScriptableSlots)) {
        delete forward;
        return;
    }
    // The name is asked for without waiting for the bus's answer, which
    // would hold up the first window; a second start meanwhile finds the
    // folder taken already and says so.
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << name << kNameNotQueued;
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(request), forward);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, forward,
                     [forward](QDBusPendingCallWatcher* call) {
                         const QDBusPendingReply<uint> reply = *call;
                         call->deleteLater();
                         // Another program's name, or none: nobody is answered.
                         if (reply.isError() || reply.value() != kPrimaryOwner)
                             forward->deleteLater();
                     });
}

}  // namespace zorbly

#include "one_program.moc"
