// The yardstick for Zorbly's start-up: the least a Qt Widgets program can do
// to put a window with one button on screen, measured by the same probe.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "platform/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    // The launcher's inner size, so both paint the same area.
    window.setFixedSize(463, 251);
    QPushButton button("Button", &window);
    button.setGeometry(16, 16, 137, 41);
    zorbly::installStartupProbe(&window);
    window.show();
    return app.exec();
}
