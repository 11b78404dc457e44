#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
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

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray repeated(const QByteArray& open, int times, const QByteArray& inner,
                    const QByteArray& close) {
    return open.repeated(times) + inner + close.repeated(times);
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

    // Whatever is in the help file's place costs at most the help: the viewer
    // says what is wrong in its own words, and never waits on the file.
    void unusableFilesAreToldInTheViewer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder") << "folder" << "is not a file";
        QTest::newRow("a FIFO") << "fifo" << "is not a file";
        QTest::newRow("too large") << "large" << "is too large";
        QTest::newRow("tables nested 20 deep")
            << "tables" << "is too deeply nested to be shown";
        QTest::newRow("anything nested thousands deep")
            << "divs" << "is too deeply nested to be shown";
        QTest::newRow("thousands of tables") << "many tables" << "holds too many tables to be shown";
    }

    void unusableFilesAreToldInTheViewer() {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString path = dir.filePath("zorbly.hlp");
        if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("zorbly.hlp"));
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0644) == 0);
        } else if (kind == "large") {
            QFile file(path);  // sparse: no disk taken, and nothing to read
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024));
        } else if (kind == "tables") {
            writeFile(path, repeated("<table><tr><td>", 20, "x", "</td></tr></table>"));
        } else if (kind == "divs") {
            writeFile(path, repeated("<div><b>", 5000, "x", "</b></div>"));
        } else {
            writeFile(path, QByteArray("<table><tr><td>x</td></tr></table>").repeated(1500));
        }
        ::alarm(20);  // a read that blocks ends the test instead of hanging it
        ShowHelp(nullptr, path, kHelpContext, 5);
        ::alarm(0);
        const QString text = helpViewerBrowser()->toPlainText();
        QVERIFY2(text.contains(QString("The help file \"%1\" %2.").arg(QDir::toNativeSeparators(path), told)),
                 qPrintable(text));
    }

    // Ordinary pages with what HTML lets one leave out are not mistaken for
    // deep nesting.
    void pagesWithImplicitEndsAreShown() {
        QByteArray page = "<html><body><a name=\"topic5\"></a><h2>Jelly Beans</h2>";
        for (int i = 0; i < 300; ++i) page += "<p>A line<ul><li>one<li>two</ul>";
        page += "<table>";
        for (int i = 0; i < 300; ++i) page += "<tr><td>cell<td>cell";
        page += "</table><dl><dt>term<dd>meaning<dt>term<dd>meaning</dl></body></html>";
        QTemporaryDir dir;
        writeFile(dir.filePath("zorbly.hlp"), page);
        ShowHelp(nullptr, dir.filePath("zorbly.hlp"), kHelpContext, 5);
        QCOMPARE(topLine(helpViewerBrowser()), QString("Jelly Beans"));
    }

    void declaredEncodingsAreShownAsTheySay_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Latin-1 by meta charset")
            << QByteArray("<meta charset=\"ISO-8859-1\"><p>Zo\xEB \x80 5</p>");
        QTest::newRow("Windows-1252 by http-equiv")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                          "<p>Zo\xEB \x80 5</p>");
        QTest::newRow("UTF-8 without a word") << QByteArray("<p>Zo\xC3\xAB \xE2\x82\xAC 5</p>");
        const QString text = QStringLiteral("<p>Zo\u00EB \u20AC 5</p>");
        QByteArray utf16le("\xFF\xFE", 2);
        utf16le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with a byte-order mark") << utf16le;
    }

    void declaredEncodingsAreShownAsTheySay() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        writeFile(dir.filePath("zorbly.hlp"), bytes);
        ShowHelp(nullptr, dir.filePath("zorbly.hlp"), kHelpContents, 0);
        QCOMPARE(helpViewerBrowser()->toPlainText().trimmed(), QStringLiteral("Zo\u00EB \u20AC 5"));
    }

    // Pictures come only from small regular files in the help file's own
    // folder; everything else is a missing picture, read from nowhere.
    void picturesComeOnlyFromTheHelpFilesFolder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shown");
        QTest::newRow("beside the help file") << "bean.png" << true;
        QTest::newRow("the same as a file URL") << "FILE_URL" << true;
        QTest::newRow("in the folder above") << "../outside.png" << false;
        QTest::newRow("by absolute path outside") << "OUTSIDE_ABSOLUTE" << false;
        QTest::newRow("a link leading out") << "link.png" << false;
        QTest::newRow("in a folder below") << "sub/bean.png" << false;
        QTest::newRow("a FIFO") << "fifo.png" << false;
        QTest::newRow("a device") << "zero.png" << false;
        QTest::newRow("too large a file") << "large.png" << false;
        QTest::newRow("a system file") << "/etc/passwd" << false;
        QTest::newRow("a web address") << "http://example.com/bean.png" << false;
    }

    void picturesComeOnlyFromTheHelpFilesFolder() {
        QFETCH(QString, source);
        QFETCH(bool, shown);
        QTemporaryDir root;
        const QString folder = root.filePath("help");
        QVERIFY(QDir(root.path()).mkpath("help/sub"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder + "/bean.png"));
        QVERIFY(picture.save(folder + "/sub/bean.png"));
        QVERIFY(picture.save(root.filePath("outside.png")));
        QVERIFY(QFile::link(root.filePath("outside.png"), folder + "/link.png"));
        QVERIFY(QFile::link("/dev/zero", folder + "/zero.png"));
        QVERIFY(::mkfifo((folder + "/fifo.png").toLocal8Bit().constData(), 0644) == 0);
        QFile large(folder + "/large.png");
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(50 * 1024 * 1024));
        large.close();
        if (source == "FILE_URL") source = QUrl::fromLocalFile(folder + "/bean.png").toString();
        if (source == "OUTSIDE_ABSOLUTE") source = root.filePath("outside.png");

        writeFile(folder + "/zorbly.hlp",
                  "<p>Look:</p><img src=\"" + source.toUtf8() + "\"><img src=\"" + source.toUtf8() + "\">");
        // The program runs in the help file's folder, and relative names
        // must not reach the files there by another way.
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        ::alarm(20);
        ShowHelp(nullptr, folder + "/zorbly.hlp", kHelpContents, 0);
        QTextBrowser* browser = helpViewerBrowser();
        browser->viewport()->repaint();
        const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(source));
        ::alarm(0);
        QDir::setCurrent(before);
        const QImage image = resource.value<QImage>();
        QVERIFY(!image.isNull());  // a missing picture is shown as one
        QCOMPARE(image.pixelColor(3, 3) == QColor(Qt::red), shown);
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
