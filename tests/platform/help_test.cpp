#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include "platform/help.h"

namespace zorbly {
namespace {

const QString kHelpFile = QStringLiteral(ZORBLY_SOURCE_DIR "/assets/zorbly.hlp");

// The heading the reader sees first: the line at the top of the pane.
QString topLine(QTextBrowser* browser) {
    return browser->cursorForPosition(QPoint(8, 4)).block().text().trimmed();
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void contextShowsTheGamesTopic_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("heading");
        const char* games[] = {"Concentration", "Simon Says", "Codebreaker", "Build a Wall",
                               "Jelly Beans",   "Awari",      "Drop Four",   "Row of Five",
                               "Reverse",       "Checkers"};
        for (int n = 1; n <= 10; ++n) {
            QTest::newRow(games[n - 1]) << n << QString(games[n - 1]);
        }
    }

    void contextShowsTheGamesTopic() {
        QFETCH(int, context);
        QFETCH(QString, heading);
        ShowHelp(nullptr, kHelpFile, kHelpContext, context);
        QTextBrowser* browser = helpViewerBrowser();
        QVERIFY(browser != nullptr);
        QVERIFY(browser->window()->isVisible());
        QCOMPARE(browser->window()->windowTitle(), QString("Zorbly Help"));
        QCOMPARE(topLine(browser), heading);
    }

    void contentsAndLinksLeadToEveryTopic() {
        // Scrolled away first, so that showing the contents has to move.
        ShowHelp(nullptr, kHelpFile, kHelpContext, 10);
        QTextBrowser* const first = helpViewerBrowser();
        ShowHelp(nullptr, kHelpFile, kHelpContents, 0);
        QCOMPARE(helpViewerBrowser(), first);  // one viewer, reused
        QCOMPARE(topLine(first), QString("Contents"));

        // Every link of the file names an anchor that exists, and every topic
        // is linked from somewhere.
        QSet<QString> anchors;
        QSet<QString> links;
        for (QTextBlock block = first->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames()) anchors.insert(name);
                if (!format.anchorHref().isEmpty()) links.insert(format.anchorHref());
            }
        }
        for (const QString& link : links) {
            QVERIFY2(link.startsWith('#') && anchors.contains(link.mid(1)), qPrintable(link));
        }
        for (int n = 1; n <= 10; ++n) QVERIFY(links.contains(QString("#topic%1").arg(n)));

        // Following a link jumps there, and "Back to the contents" comes back.
        emit first->anchorClicked(QUrl("#topic4"));
        QCOMPARE(topLine(first), QString("Build a Wall"));
        emit first->anchorClicked(QUrl("#contents"));
        QCOMPARE(topLine(first), QString("Contents"));
    }

    void fileNameCaseDoesNotMatter_data() {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("launcher's spelling") << "zorbly.hlp" << "zorbly.HLP";
        QTest::newRow("upper case on disk") << "ZORBLY.HLP" << "zorbly.hlp";
    }

    void fileNameCaseDoesNotMatter() {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(kHelpFile, dir.filePath(onDisk)));
        ShowHelp(nullptr, dir.filePath(asked), kHelpContext, 7);
        QCOMPARE(topLine(helpViewerBrowser()), QString("Drop Four"));
    }

    void missingFileIsToldInTheViewer() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("zorbly.hlp");
        ShowHelp(nullptr, missing, kHelpContext, 5);
        QTextBrowser* browser = helpViewerBrowser();
        QVERIFY(browser->window()->isVisible());
        const QString text = browser->toPlainText();
        QVERIFY2(text.contains("could not be found") && text.contains(QDir::toNativeSeparators(missing)),
                 qPrintable(text));

        // The program goes on, and a file that is there again is shown.
        ShowHelp(nullptr, kHelpFile, kHelpContext, 5);
        QCOMPARE(topLine(browser), QString("Jelly Beans"));
    }

    void reopeningAClosedViewerBringsItBack() {
        ShowHelp(nullptr, kHelpFile, kHelpContents, 0);
        QWidget* window = helpViewerBrowser()->window();
        window->close();
        QVERIFY(!window->isVisible());
        ShowHelp(nullptr, kHelpFile, kHelpContext, 2);
        QCOMPARE(helpViewerBrowser()->window(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(topLine(helpViewerBrowser()), QString("Simon Says"));
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::HelpTest)
#include "help_test.moc"
