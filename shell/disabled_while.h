#pragma once

// Disables a group of controls while it lives (the number buttons during
// the computer's turn) and then gives the focus back to the control of the
// group that had it. Qt takes the focus from a control that is disabled and
// leaves it nowhere when nothing after it may take it, so a keyboard or
// switch child would otherwise have to find its place again every turn.

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zorbly {

class DisabledWhile {
public:
    explicit DisabledWhile(QWidget* group) : group_(group) {
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && group->isAncestorOf(focus)) focus_ = focus;
        group->setEnabled(false);
    }
    ~DisabledWhile() {
        if (group_.isNull()) return;
        group_->setEnabled(true);
        if (!focus_.isNull() && focus_->isEnabled() && focus_->isVisible()) focus_->setFocus();
    }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    QPointer<QWidget> group_;
    QPointer<QWidget> focus_;
};

}  // namespace zorbly
