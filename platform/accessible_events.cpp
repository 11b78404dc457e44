/*
 * Keeps one optional watcher in a function-local static; an empty function means none is set.
 * Sending calls the watcher before Qt, synchronously, so the event need only live until the call
 * returns.
 */
#include "platform/accessible_events.h"

namespace zorbly {
namespace {

std::function<void(QAccessibleEvent*)>& spy() {
    static std::function<void(QAccessibleEvent*)> instance;
    return instance;
}

}  // namespace

bool accessibleEventsHeard() { return QAccessible::isActive() || spy() != nullptr; }

void sendAccessibleEvent(QAccessibleEvent& event) {
    if (spy()) spy()(&event);
    QAccessible::updateAccessibility(&event);
}

void spyOnAccessibleEvent(QAccessibleEvent& event) {
    if (spy()) spy()(&event);
}

void setAccessibleEventSpy(std::function<void(QAccessibleEvent*)> watcher) {
    spy() = std::move(watcher);
}

}  // namespace zorbly
