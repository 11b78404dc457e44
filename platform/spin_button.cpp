/*
 * Stacks two arrow buttons and turns their clicks and certain keys into SpinUp and SpinDown. The
 * widget filters the events of both buttons, so it sees a key before the focused arrow does.
 */
#include "platform/spin_button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace zorbly {
namespace {

// The name serves twice: untranslated as the object name, and as the source text for the
// translated accessible name.
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType type, const QString& name) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setObjectName(name);
    arrow->setAccessibleName(QCoreApplication::translate("zorbly::SpinButton", name.toUtf8()));
    arrow->setAutoRepeat(true);
    // Tab reaches it; a click leaves the focus where it was, as before.
    arrow->setFocusPolicy(Qt::TabFocus);
    return arrow;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(makeArrow(this, Qt::UpArrow, QT_TRANSLATE_NOOP("zorbly::SpinButton", "up"))),
      down_(makeArrow(this, Qt::DownArrow, QT_TRANSLATE_NOOP("zorbly::SpinButton", "down"))) {
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
    up_->installEventFilter(this);
    down_->installEventFilter(this);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_Plus:
            emit SpinUp();
            // Returning true keeps the key from the button, so one press is reported once. Other
            // keys pass on, which lets Space click the focused arrow.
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
    // The lower arrow takes the odd pixel: a height of 25 splits into 12 and 13.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace zorbly
