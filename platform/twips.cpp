#include "platform/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zorbly {
namespace {

// The frame the window system put around the last of our windows that was on
// screen: every window of the program gets the same kind of title bar and
// border from the desktop.
QMargins gLastFrame;

// Zero until the window system has framed the window.
QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void placeWithFrame(QWidget* window, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window->move(centredFramePosition(screen->geometry(), window->size(), frame));
}

// Waits, from the first showing of a window placed with a borrowed frame,
// for the window system to frame it, and places it again if its own frame
// differs. A window hidden before that (or shown again later) stays where it
// is.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QMargins& assumed)
        : QObject(window), window_(window), assumed_(assumed) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize: {
                const QMargins frame = frameOf(window_);
                if (frame.isNull()) break;
                gLastFrame = frame;
                if (frame != assumed_) placeWithFrame(window_, frame);
                finish();
                break;
            }
            case QEvent::Hide:
                finish();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void finish() {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    QMargins assumed_;
};

}  // namespace

QPoint centredFramePosition(const QRect& screen, const QSize& inner, const QMargins& frame) {
    const int outerWidth = inner.width() + frame.left() + frame.right();
    const int outerHeight = inner.height() + frame.top() + frame.bottom();
    return {screen.x() + static_cast<int>((screen.width() - outerWidth) * 0.5),
            screen.y() + static_cast<int>((screen.height() - outerHeight) * 0.5)};
}

void centreOnScreen(QWidget* window) {
    // A Wayland compositor places every window itself and tells a client
    // neither where its windows are nor how deep their frames are: there is
    // nothing to move, and no frame to wait for.
    if (QGuiApplication::platformName().startsWith("wayland")) return;
    // move() places a window's frame, or where the frame will go.
    const QMargins own = frameOf(window);
    if (!own.isNull()) {
        gLastFrame = own;
        placeWithFrame(window, own);
        return;
    }
    placeWithFrame(window, gLastFrame);
    if (!window->isVisible()) new FrameWatch(window, gLastFrame);
}

}  // namespace zorbly
