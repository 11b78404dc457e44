#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "platform/language.h"

namespace zorbly {
namespace {

void describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("Zorbly");
    QCoreApplication::setApplicationVersion(ZORBLY_VERSION);
    parser.setApplicationDescription(QCoreApplication::translate(
        "zorbly::CommandLine",
        "Ten small strategy and memory games for children.\n"
        "It keeps its settings, sounds and help file in the folder it runs in; the installed\n"
        "zorbly command runs it in each user's own $XDG_DATA_HOME/zorbly\n"
        "(~/.local/share/zorbly)."));
    // Qt's own help option would add --help-all, which promises Qt's options
    // and lists none of the ones a window program takes.
    parser.addOption(QCommandLineOption(
        {"h", "help"}, QCoreApplication::translate("zorbly::CommandLine", "Displays this help.")));
    parser.addVersionOption();
}

}  // namespace

void answerHelpOrVersion(int argc, char** argv) {
    QCommandLineParser parser;
    describe(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // A line that does not parse may hold Qt's own options; it waits for
    // checkCommandLine.
    if (!parser.parse(arguments)) return;
    if (parser.isSet("help") || parser.isSet("version")) {
        QCoreApplication core(argc, argv);
        // Described again once the translation is in, in the user's language.
        installTranslation(core);
        QCommandLineParser translated;
        describe(translated);
        translated.process(core);  // prints the version and exits
        translated.showHelp(0);
    }
}

void checkCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
}

}  // namespace zorbly
