// Concentration as a screen reader meets it on the desktop: the window
// opens, a game starts a moment later, card 1 is picked with the keys, and
// the help viewer opens beside it.
// a11y_bus_listener.py starts it and reads what reaches the accessibility bus.

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "games/memory/concentration_window.h"
#include "games/memory/concentration_options.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::WindowTestEnvironment env;
    options().of<ConcentrationOptions>().ConcCards = 4;
    options().of<ConcentrationOptions>().ConcPlayers = 1;
    ConcentrationWindow window;
    window.load();
    window.show();
    // Time for the listener to find the window before anything happens.
    QTimer::singleShot(1500, &window, [&window] {
        window.cmdNew_Click();
        window.cursor()->setFocus(Qt::TabFocusReason);
    });
    QTimer::singleShot(2500, &window, [&window] {
        QTest::keyClick(window.cursor(), Qt::Key_Space);
    });
    QTimer::singleShot(3000, &window, [&window] { window.cmdHelp_Click(); });
    // Never outlives a listener that has gone.
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return QApplication::exec();
}
