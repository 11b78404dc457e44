#pragma once

// Records what the window tells a screen reader through the board cursor and
// the announcer: the event, the role and the name of the object it is for.

#include <QAccessible>
#include <QString>
#include <vector>

namespace zorbly::testing {

struct AccessibleRecord {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// Records every such event while it lives.
class AccessibleLog {
public:
    AccessibleLog();
    ~AccessibleLog();
    AccessibleLog(const AccessibleLog&) = delete;
    AccessibleLog& operator=(const AccessibleLog&) = delete;

    const std::vector<AccessibleRecord>& records() const;
    void clear();
    // The names of the events of one type, in order.
    QStringList names(QAccessible::Event type) const;
    // What the announcer was made to say, in order.
    QStringList announcements() const;
};

// The names of the accessible children of an object, in order.
QStringList childNames(QObject* object);
// The name of an object as a screen reader reads it.
QString accessibleName(QObject* object);

}  // namespace zorbly::testing
