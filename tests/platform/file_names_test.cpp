// A base folder whose name is not UTF-8: every file the program opens from
// it (settings, sounds, help) is found by the folder's own bytes.

#include "platform/file_names.h"

#include <sys/stat.h>

#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>

#include "app/game_registry.h"
#include "platform/base_path.h"
#include "platform/help.h"
#include "platform/sound.h"
#include "shell/settings.h"

using namespace zorbly;

class FileNamesTest : public QObject {
    Q_OBJECT
private slots:
    void filesAreFoundInAFolderWithALatin1Name() {
        QTemporaryDir temporary;
        const std::string folder = QFile::encodeName(temporary.path()).toStdString() + "/caf\xE9";
        QVERIFY(::mkdir(folder.c_str(), 0755) == 0);
        for (const char* name : {"zorbly.ini", "tada.wav"}) {
            std::filesystem::copy_file(std::string(ZORBLY_TEST_BASE) + name, folder + "/" + name);
        }
        // A help file in other letters, as a copy from another system may be.
        std::filesystem::copy_file(std::string(ZORBLY_TEST_BASE) + "zorbly.hlp",
                                   folder + "/Zorbly.hlp");
        BasePath = folder + "/";

        Settings settings;
        QVERIFY(ReadSettings(programSettings(), BasePath + "zorbly.ini", settings).ok());
        QVERIFY(WriteSettings(programSettings(), BasePath + "zorbly.ini", settings).ok());
        QVERIFY(!LoadSound("tada.wav").empty());

        // Qt shows the name with a replacement character; the bytes come back.
        const QString shown = shownFileName(BasePath) + "zorbly.hlp";
        QCOMPARE(systemFileName(shown), BasePath + "zorbly.hlp");
        // The windows ask for zorbly.hlp and the launcher for zorbly.HLP: a
        // spelling that is not there is looked up case-blind by its bytes.
        for (const char* asked : {"zorbly.hlp", "zorbly.HLP"}) {
            ShowHelp(nullptr, shownFileName(BasePath) + asked, 3, 0);
            QVERIFY(helpViewerBrowser() != nullptr);
            const QString text = helpViewerBrowser()->toPlainText();
            QVERIFY2(!text.contains("could not be found") && !text.contains("not a file") &&
                         !text.isEmpty(),
                     qPrintable(QString(asked) + ": " + text));
        }
    }
};

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
