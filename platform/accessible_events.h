#pragma once

// The one way the shell's own accessible objects (the board cursor's cells,
// the announcer) tell a screen reader that something changed. Every event
// also goes to a spy when one is set, so the window tests can see them on
// the offscreen platform, where Qt drops them unseen.

#include <QAccessible>
#include <QString>
#include <functional>

namespace zorbly {

// Whether anybody hears the events: a screen reader on the bus, or the spy.
bool accessibleEventsHeard();
void sendAccessibleEvent(QAccessibleEvent& event);
inline void sendAccessibleEvent(QAccessibleEvent&& event) { sendAccessibleEvent(event); }

// Sees every event that the cursor and the announcer send, also where no
// screen reader listens. Null to stop.
void setAccessibleEventSpy(std::function<void(QAccessibleEvent*)> spy);
// Shows an event to the spy alone.
void spyOnAccessibleEvent(QAccessibleEvent& event);

// The moment a window says a text (which the announcer hands to the reader
// a little later, with others): seen by the spy only.
class AnnouncementEvent : public QAccessibleEvent {
public:
    AnnouncementEvent(QObject* window, QString text)
        : QAccessibleEvent(window, QAccessible::Alert), text_(std::move(text)) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace zorbly
