#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <csignal>
#include <climits>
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
#include "platform/late_reader.h"
#include "platform/one_program.h"
#include "platform/pictures.h"
#include "platform/plain_message.h"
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

// What the user can do about a settings file the program cannot start with.
QString advice(zorbly::SettingsFault fault) {
    switch (fault) {
        case zorbly::SettingsFault::Missing:
            // Started from the wrong folder is the usual cause.
            return QCoreApplication::translate(
                "zorbly::Start",
                "Start Zorbly from its own folder, where zorbly.ini and its sounds are.");
        case zorbly::SettingsFault::Damaged:
            return QCoreApplication::translate(
                       "zorbly::Start",
                       "Mend the line named above, or start afresh: copy the zorbly.ini that came "
                       "with Zorbly (%1) over it. Every option then goes back to its first value "
                       "and the best scores are cleared.")
                .arg(firstStartSettings());
        case zorbly::SettingsFault::TooLarge:
            return QCoreApplication::translate(
                       "zorbly::Start",
                       "Start afresh: copy the zorbly.ini that came with Zorbly (%1) over it. "
                       "Every option then goes back to its first value and the best scores are "
                       "cleared.")
                .arg(firstStartSettings());
        case zorbly::SettingsFault::BrokenLink:
            return QCoreApplication::translate(
                       "zorbly::Start",
                       "Put the settings file back where the link points, or replace the link "
                       "with a copy of the zorbly.ini that came with Zorbly (%1).")
                .arg(firstStartSettings());
        case zorbly::SettingsFault::Unreadable:
        case zorbly::SettingsFault::None:
            break;
    }
    return QCoreApplication::translate(
        "zorbly::Start", "zorbly.ini must be a plain file that you may read and write.");
}

// The folder every file is opened from, as the system's bytes (a folder's
// name need not be UTF-8). A folder so deep that its full path and a file
// name pass the system's limit on a path is named relative to itself, as
// the system can still open files there that way.
std::string basePath() {
    std::error_code noFolder;
    const std::filesystem::path folder = std::filesystem::current_path(noFolder);
    if (noFolder || folder.native().size() + 64 >= PATH_MAX) return "./";
    return folder.native() + "/";
}

// A second start in a folder brings the first program forward and ends.
// True when another program has the folder.
bool runningAlready() {
    if (zorbly::takeFolder(zorbly::BasePath)) return false;
    QString folder = zorbly::shownFileName(zorbly::BasePath);
    if (folder.size() > 1) folder.chop(1);  // BasePath ends in '/'

    const QString said =
        zorbly::bringRunningProgramForward(zorbly::BasePath)
            ? QCoreApplication::translate("zorbly::Start",
                                          "Zorbly is already running in %1; it is brought to the "
                                          "front.")
                  .arg(folder)
            : QCoreApplication::translate("zorbly::Start",
                                          "Zorbly is already running in %1. Only one may run in a "
                                          "folder, so that neither writes over the other's "
                                          "settings.")
                  .arg(folder);
    std::fprintf(stderr, "zorbly: %s\n", qPrintable(said));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit would otherwise kill the program at its first write
    // past it, the settings lost without a word; ignored, the write fails
    // with "File too large" and is told like any other.
    std::signal(SIGXFSZ, SIG_IGN);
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

    zorbly::BasePath = basePath();
    if (runningAlready()) return 0;
    zorbly::Settings stored;
    const zorbly::SettingsResult read =
        zorbly::ReadSettings(zorbly::programSettings(), zorbly::BasePath + "zorbly.ini", stored);
    // Either window that follows, the launcher or the failure box, sets text.
    zorbly::awaitFontsConfigured(fontsConfigured);
    if (!read.ok()) {
        // The reader's own line names the file and the fault as the reader
        // found it; what to do about it is the program's to say.
        const QString why =
            zorbly::shownSettingsError(read) + "\n\n" +
            QCoreApplication::translate("zorbly::Start", "Zorbly cannot start without it.") + " " +
            advice(read.fault);
        std::fprintf(stderr, "zorbly: %s\n", qPrintable(why));
        zorbly::showPlainMessage(why);
        return 1;
    }
    zorbly::options() = stored;

    zorbly::Launcher launcher;
    QObject::connect(&launcher, &zorbly::Launcher::finished, &app,
                     [](int status) { QCoreApplication::exit(status); });
    launcher.endWhenTheSystemAsks();
    zorbly::answerRequestsToComeForward(&launcher, zorbly::BasePath,
                                        [&launcher] { launcher.comeForward(); });
    zorbly::installStartupProbe(&launcher);
    zorbly::installWatchdog();
    zorbly::tellLateReadersOfTheActiveWindow();
    launcher.show();
    return app.exec();
}
