#include "platform/accessible_frame.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include "platform/accessible_factory.h"

namespace zorbly {
namespace {

constexpr char kFrameProperty[] = "zorblyAccessibleFrame";
constexpr char kPanelProperty[] = "zorblyAccessiblePanel";

QAccessibleInterface* frameAccessible(const QString&, QObject* object) {
    // Asked also while a widget is being destroyed, when it is one no more.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    // Asked first with the most derived class name, so this answer wins over
    // the plain widget that Qt would give.
    if (widget->isWindow() && widget->property(kFrameProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(kPanelProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void markAccessibleFrame(QWidget* window) {
    addAccessibleFactory(frameAccessible);
    window->setProperty(kFrameProperty, true);
}

void markAccessiblePanel(QWidget* widget) {
    addAccessibleFactory(frameAccessible);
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
