#pragma once

class QCoreApplication;

namespace zorbly {

// The program's command line: --help and --version, through Qt's parser.
//
// Call answerHelpOrVersion before the QApplication exists: help and version
// must work without a display, which QApplication would abort without, so
// they are answered (and the program ended) there. Call checkCommandLine once
// the QApplication has taken its own options (-platform, -style ...) out of
// the arguments: anything else unknown then ends the program with Qt's
// message and status 1. Both give the application its name and version,
// which Qt's messages and the desktop use.
void answerHelpOrVersion(int argc, char** argv);
void checkCommandLine(const QCoreApplication& app);

}  // namespace zorbly
