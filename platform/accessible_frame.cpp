#include "platform/accessible_frame.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace zorbly {
namespace {

constexpr char kFrameProperty[] = "zorblyAccessibleFrame";

QAccessibleInterface* frameAccessible(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Asked first with the most derived class name, so this answer wins over
    // the plain widget that Qt would give.
    if (widget->isWindow() && widget->property(kFrameProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void markAccessibleFrame(QWidget* window) {
    static const bool installed = [] {
        QAccessible::installFactory(frameAccessible);
        return true;
    }();
    (void)installed;
    window->setProperty(kFrameProperty, true);
}

}  // namespace zorbly
