#include "platform/late_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include "platform/accessible_events.h"

namespace zorbly {
namespace {

class LateReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        // A window activated after this moment is told as ever; only one
        // that is active already was activated unheard.
        if (!active || QApplication::activeWindow() == nullptr) return;
        // The bridge tells its watchers before it has made its own objects
        // on the bus, so what is sent at once would still be lost.
        QMetaObject::invokeMethod(qApp, &tellOfTheActiveWindow, Qt::QueuedConnection);
    }
};

}  // namespace

void tellLateReadersOfTheActiveWindow() {
    static LateReaderWatch watch;
    static const bool installed = (QAccessible::installActivationObserver(&watch), true);
    (void)installed;
}

void tellOfTheActiveWindow() {
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr) return;
    QAccessible::State active;
    active.active = true;
    sendAccessibleEvent(QAccessibleStateChangeEvent(window, active));
    QWidget* focus = QApplication::focusWidget();
    sendAccessibleEvent(QAccessibleEvent(focus != nullptr ? focus : window, QAccessible::Focus));
}

}  // namespace zorbly
