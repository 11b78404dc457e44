#pragma once

// What a widget showed the child, paint by paint: a window test installs a
// log on a widget that changes inside a handler's pauses (the message label,
// a flashing bowl) and reads afterwards every state that was painted.

#include <QEvent>
#include <QLabel>
#include <QList>
#include <QObject>
#include <functional>

namespace zorbly::testing {

// The value read gives at each paint of the widget; a paint that shows the
// same value again adds nothing.
template <typename T>
class PaintLog : public QObject {
public:
    PaintLog(QWidget* widget, std::function<T(const QWidget*)> read)
        : widget_(widget), read_(std::move(read)) {
        widget->installEventFilter(this);
    }
    QList<T> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            T value = read_(widget_);
            if (shown.isEmpty() || shown.back() != value) shown.push_back(std::move(value));
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<T(const QWidget*)> read_;
};

// Every text the message label showed, lines joined by '\r' as the games set
// them.
class MessageLog : public PaintLog<QString> {
public:
    explicit MessageLog(QLabel* label)
        : PaintLog<QString>(label, [](const QWidget* widget) {
              QString text = static_cast<const QLabel*>(widget)->text();
              return text.replace('\n', '\r');
          }) {}
};

}  // namespace zorbly::testing
