/*
 * Starts the program: sets the base folder, loads the settings, then shows the launcher and runs
 * the event loop until the launcher reports a status, which becomes the exit code. A failed read
 * ends the program with 1 before a launcher exists.
 */
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>

#include "platform/base_path.h"
#include "platform/startup_probe.h"
#include "shell/launcher.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorbly");
    QApplication::setWindowIcon(QIcon(":/pictures/zorbly_icon.svg"));
    // The game windows are hidden or shown, never the last one closed; the
    // program ends only through the launcher.
    QApplication::setQuitOnLastWindowClosed(false);

    // This is the folder the program was started from, and the settings path is built on it.
    zorbly::BasePath = QDir::currentPath().toStdString() + "/";
    const zorbly::SettingsResult read =
        zorbly::ReadSettings(zorbly::BasePath + "zorbly.ini", zorbly::options());
    if (!read.ok()) {
        std::fprintf(stderr, "zorbly: %s\n", read.error.c_str());
        QMessageBox::critical(nullptr, "Zorbly", QString::fromStdString(read.error));
        return 1;
    }

    zorbly::Launcher launcher;
    QObject::connect(&launcher, &zorbly::Launcher::finished, &app,
                     [](int status) { QCoreApplication::exit(status); });
    zorbly::installStartupProbe(&launcher);
    launcher.show();
    return app.exec();
}
