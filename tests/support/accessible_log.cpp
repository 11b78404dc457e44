/*
 * Keeps the accessibility events of the process in one list while an AccessibleLog lives. The
 * constructor empties the list and sets record as the spy, which appends to it, and the readers
 * filter it by event type. The list and the spy are shared by all logs, so destroying one also
 * ends the recording of another.
 */
#include "tests/support/accessible_log.h"

#include "platform/accessible_events.h"

namespace zorbly::testing {
namespace {

std::vector<AccessibleRecord>& store() {
    static std::vector<AccessibleRecord> records;
    return records;
}

void record(QAccessibleEvent* event) {
    // Tested first because an announcement carries its own text; it is stored with no role.
    if (auto* told = dynamic_cast<AnnouncementEvent*>(event)) {
        store().push_back({told->type(), QAccessible::NoRole, told->text()});
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    // An event whose object has no accessible interface has no role or name to note, so it is
    // dropped.
    if (iface == nullptr) return;
    store().push_back({event->type(), iface->role(), iface->text(QAccessible::Name)});
}

}  // namespace

AccessibleLog::AccessibleLog() {
    store().clear();
    setAccessibleEventSpy(record);
}

AccessibleLog::~AccessibleLog() {
    setAccessibleEventSpy(nullptr);
    store().clear();
}

const std::vector<AccessibleRecord>& AccessibleLog::records() const { return store(); }

void AccessibleLog::clear() { store().clear(); }

QStringList AccessibleLog::names(QAccessible::Event type) const {
    QStringList out;
    for (const AccessibleRecord& r : store())
        if (r.type == type) out << r.name;
    return out;
}

QStringList AccessibleLog::announcements() const {
    QStringList out;
    for (const AccessibleRecord& r : store())
        if (r.type == QAccessible::Alert) out << r.name;
    return out;
}

QStringList childNames(QObject* object) {
    QStringList out;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) return out;
    // A child without a name still adds an empty entry, so positions match the child indexes.
    for (int i = 0; i < iface->childCount(); ++i) out << iface->child(i)->text(QAccessible::Name);
    return out;
}

QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

}  // namespace zorbly::testing
