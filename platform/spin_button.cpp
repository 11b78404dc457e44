/*
 * Two tool buttons stacked in one widget turn clicks and keys into the SpinUp and SpinDown
 * signals, and the number itself changes only when the owner calls setReading. A factory gives
 * each marked arrow its own accessible interface, which reads caption, value and bounds from the
 * parent SpinButton whenever it is asked. So a press travels out as a signal, and the new number
 * comes back through setReading, which also notifies the screen reader.
 */
#include "platform/spin_button.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/accessible_factory.h"

namespace zorbly {
namespace {

constexpr char kArrowProperty[] = "zorblySpinArrow";

class ArrowInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ArrowInterface(QToolButton* arrow) : QAccessibleWidget(arrow, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // With two base classes the value part sits at its own address, so the pointer must be
        // cast to that base before it becomes a void pointer.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // Until the owner has given a caption, the arrow goes by its own "up" or "down".
                return spin()->caption().isEmpty() ? widget()->accessibleName() : spin()->caption();
            case QAccessible::Value:
                return QString::number(spin()->value());
            case QAccessible::Description:
                return widget()->accessibleName();
            default:
                return QAccessibleWidget::text(t);
        }
    }
    QVariant currentValue() const override { return spin()->value(); }
    // A reader cannot set the number here, because it belongs to the owner.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast is unchecked: it holds because makeArrow is given the SpinButton as parent, and an
    // arrow must not be moved to another one.
    const SpinButton* spin() const { return static_cast<SpinButton*>(widget()->parentWidget()); }
};

QAccessibleInterface* arrowAccessible(const QString&, QObject* object) {
    // Asked also while an arrow is being destroyed, when it is one no more.
    auto* arrow = qobject_cast<QToolButton*>(object);
    if (arrow == nullptr || !arrow->property(kArrowProperty).toBool()) return nullptr;
    return new ArrowInterface(arrow);
}

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType type, const QString& name) {
    // Before anything asks for the arrow's interface, or Qt keeps its own.
    addAccessibleFactory(arrowAccessible);
    auto* arrow = new QToolButton(parent);
    // The mark comes before the other setters, since the factory turns down a button without it.
    arrow->setProperty(kArrowProperty, true);
    arrow->setArrowType(type);
    arrow->setObjectName(name);
    // The untranslated word serves as object name and as lookup key; its context must match the
    // one in the constructor's QT_TRANSLATE_NOOP.
    arrow->setAccessibleName(QCoreApplication::translate("zorbly::SpinButton", name.toUtf8()));
    arrow->setAutoRepeat(true);
    // Tab reaches it; a click leaves the focus where it was, as before.
    arrow->setFocusPolicy(Qt::TabFocus);
    return arrow;
}

}  // namespace

// The up arrow is created first, which also puts it first in the tab order.
SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(makeArrow(this, Qt::UpArrow, QT_TRANSLATE_NOOP("zorbly::SpinButton", "up"))),
      down_(makeArrow(this, Qt::DownArrow, QT_TRANSLATE_NOOP("zorbly::SpinButton", "down"))) {
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
    up_->installEventFilter(this);
    down_->installEventFilter(this);
}

void SpinButton::setReading(const QString& caption, int value, int minimum, int maximum) {
    caption_ = caption;
    minimum_ = minimum;
    maximum_ = maximum;
    if (value == value_) return;
    // Stored before the event goes out, as a reader answering it asks the interface, which reads
    // value_.
    value_ = value;
    // The reader follows the value of the arrow it is on.
    for (QToolButton* arrow : {up_, down_}) {
        if (!arrow->hasFocus()) continue;
        QAccessibleValueChangeEvent changed(arrow, value);
        QAccessible::updateAccessibility(&changed);
    }
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_Plus:
            emit SpinUp();
            // Returning true keeps the key from the button, so one press counts once.
            return true;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Minus:
            emit SpinDown();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    // The lower arrow takes the odd pixel: a height of 41 gives 20 above and 21 below, with no
    // gap.
    down_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace zorbly
