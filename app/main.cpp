#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/command_line.h"
#include "app/game_registry.h"
#include "app/launcher.h"
#include "platform/base_path.h"
#include "platform/file_names.h"
#include "platform/fonts_ahead.h"
#include "platform/language.h"
#include "platform/pictures.h"
#include "platform/startup_probe.h"
#include "platform/watchdog.h"
#include "shell/settings.h"
#include "shell/settings_text.h"

namespace {

// The first-start settings of this program, for the advice on a damaged
// file, found from the program's own place: an installed program's are in its
// data folder, and a program in its build folder, or staged from it, has a
// copy in first-start/ beside it.
QString firstStartSettings() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(folder + "/" ZORBLY_FIRST_START_FROM_PROGRAM);
    if (QFileInfo(installed).isFile()) return installed;
    return QDir::cleanPath(folder + "/first-start/zorbly.ini");
}

}  // namespace

int main(int argc, char** argv) {
    zorbly::answerHelpOrVersion(argc, argv);
    const std::shared_future<void> fontsConfigured = zorbly::configureFontsAhead();
    QApplication app(argc, argv);
    // Before any window or message, the settings file's failure box included.
    zorbly::installTranslation(app);
    // A line it refuses ends the program at once, so no thread may be using
    // the application by then.
    zorbly::checkCommandLine(app);
    const std::jthread fontList = zorbly::listFontsAhead(fontsConfigured);
    QGuiApplication::setDesktopFileName("org.zorbly.Zorbly");
    QApplication::setWindowIcon(zorbly::programIcon());
    // The game windows are hidden or shown, never the last one closed; the
    // program ends only through the launcher.
    QApplication::setQuitOnLastWindowClosed(false);

    // The folder's name as the system's bytes, which need not be UTF-8.
    std::error_code noFolder;
    const std::filesystem::path folder = std::filesystem::current_path(noFolder);
    zorbly::BasePath = (noFolder ? std::string(".") : folder.string()) + "/";
    const zorbly::SettingsResult read = zorbly::ReadSettings(
        zorbly::programSettings(), zorbly::BasePath + "zorbly.ini", zorbly::options());
    // Either window that follows, the launcher or the failure box, sets text.
    zorbly::awaitFontsConfigured(fontsConfigured);
    if (!read.ok()) {
        QString advice;
        switch (read.fault) {
            case zorbly::SettingsFault::Missing:
                // Started from the wrong folder is the usual cause.
                advice = QCoreApplication::translate(
                    "zorbly::Start",
                    "Start Zorbly from its own folder, where zorbly.ini and its sounds are.");
                break;
            case zorbly::SettingsFault::Damaged:
                advice = QCoreApplication::translate(
                    "zorbly::Start",
                    "Mend the line named above, or start afresh: copy the zorbly.ini that came "
                    "with Zorbly (%1) over it. Every option then goes back to its first value "
                    "and the best scores are cleared.")
                             .arg(firstStartSettings());
                break;
            case zorbly::SettingsFault::Unreadable:
            case zorbly::SettingsFault::None:
                advice = QCoreApplication::translate(
                    "zorbly::Start",
                    "zorbly.ini must be a plain file that you may read and write.");
                break;
        }
        // The reader's own line names the file and the fault as the reader
        // found it; what to do about it is the program's to say.
        const QString why =
            zorbly::shownSettingsError(read) + "\n\n" +
            QCoreApplication::translate("zorbly::Start", "Zorbly cannot start without it.") + " " +
            advice;
        std::fprintf(stderr, "zorbly: %s\n", qPrintable(why));
        QMessageBox::critical(nullptr, "Zorbly", why);
        return 1;
    }

    zorbly::Launcher launcher;
    QObject::connect(&launcher, &zorbly::Launcher::finished, &app,
                     [](int status) { QCoreApplication::exit(status); });
    launcher.endWhenTheSystemAsks();
    zorbly::installStartupProbe(&launcher);
    zorbly::installWatchdog();
    launcher.show();
    return app.exec();
}
