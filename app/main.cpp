#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>

#include "app/command_line.h"
#include "app/launcher.h"
#include "platform/base_path.h"
#include "platform/pictures.h"
#include "platform/startup_probe.h"
#include "platform/watchdog.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
    zorbly::answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    zorbly::checkCommandLine(app);
    QGuiApplication::setDesktopFileName("org.zorbly.Zorbly");
    QApplication::setWindowIcon(zorbly::programIcon());
    // The game windows are hidden or shown, never the last one closed; the
    // program ends only through the launcher.
    QApplication::setQuitOnLastWindowClosed(false);

    zorbly::BasePath = QDir::currentPath().toStdString() + "/";
    const zorbly::SettingsResult read =
        zorbly::ReadSettings(zorbly::BasePath + "zorbly.ini", zorbly::options());
    if (!read.ok()) {
        // Started from the wrong folder is the usual cause: say so.
        const QString why = QString::fromStdString(read.error) +
                            "\n\nZorbly cannot start without it. Start Zorbly from its own "
                            "folder, where zorbly.ini and its sounds are.";
        std::fprintf(stderr, "zorbly: %s\n", qPrintable(why));
        QMessageBox::critical(nullptr, "Zorbly", why);
        return 1;
    }

    zorbly::Launcher launcher;
    QObject::connect(&launcher, &zorbly::Launcher::finished, &app,
                     [](int status) { QCoreApplication::exit(status); });
    zorbly::installStartupProbe(&launcher);
    zorbly::installWatchdog();
    launcher.show();
    return app.exec();
}
