#include "platform/accessible_frame.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace zorbly {
namespace {

constexpr char kFrameProperty[] = "zorblyAccessibleFrame";
constexpr char kPanelProperty[] = "zorblyAccessiblePanel";

QAccessibleInterface* frameAccessible(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Asked first with the most derived class name, so this answer wins over
    // the plain widget that Qt would give.
    if (widget->isWindow() && widget->property(kFrameProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(kPanelProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(frameAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

void markAccessibleFrame(QWidget* window) {
    installFactory();
    window->setProperty(kFrameProperty, true);
}

void markAccessiblePanel(QWidget* widget) {
    installFactory();
    widget->setProperty(kPanelProperty, true);
}

bool enterPressesFocusedButton(QWidget* window, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (button == nullptr || !button->isEnabled() || button->window() != window) return false;
    event->accept();
    button->click();
    return true;
}

}  // namespace zorbly
