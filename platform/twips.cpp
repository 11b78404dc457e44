#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zorbly {

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    window->move(area.x() + static_cast<int>((area.width() - window->width()) * 0.5),
                 area.y() + static_cast<int>((area.height() - window->height()) * 0.5));
}

}  // namespace zorbly
