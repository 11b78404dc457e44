#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include "platform/help.h"
#include "platform/language.h"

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

// Resident memory of this process, from /proc.
qint64 residentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// The anchors of the shown document, each with the text of its block (a
// heading), and the links, each with its text where it is first used (the
// contents list comes first).
struct AnchorsAndLinks {
    QMap<QString, QString> anchors;
    QMap<QString, QString> links;
};

AnchorsAndLinks anchorsAndLinks(const QTextDocument* document) {
    AnchorsAndLinks found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QMap<QString, QString> links;  // of this block: a link may span fragments
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                found.anchors.insert(name, block.text().trimmed());
            const QString href = format.anchorHref();
            if (!href.isEmpty()) links[href] += it.fragment().text();
        }
        for (auto it = links.cbegin(); it != links.cend(); ++it) {
            if (!found.links.contains(it.key())) found.links.insert(it.key(), it.value().trimmed());
        }
    }
    return found;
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
        const AnchorsAndLinks found = anchorsAndLinks(first->document());
        for (const QString& link : found.links.keys()) {
            QVERIFY2(link.startsWith('#') && found.anchors.contains(link.mid(1)), qPrintable(link));
        }
        for (int n = 1; n <= 10; ++n) QVERIFY(found.links.contains(QString("#topic%1").arg(n)));

        // Following a link jumps there, and "Back to the contents" comes back.
        emit first->anchorClicked(QUrl("#topic4"));
        QCOMPARE(topLine(first), QString("Build a Wall"));
        emit first->anchorClicked(QUrl("#contents"));
        QCOMPARE(topLine(first), QString("Contents"));
    }

    // Each language's help file beside the English one: valid UTF-8 as it
    // declares, shown whole, with exactly the English file's anchors and
    // links, and every topic headed by the name the contents give it.
    void translatedFilesMatchTheEnglishOne_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
        QTest::newRow("Spanish") << "es";
        QTest::newRow("Italian") << "it";
        QTest::newRow("Brazilian Portuguese") << "pt_BR";
    }

    void translatedFilesMatchTheEnglishOne() {
        QFETCH(QString, language);
        const QString path = QString(ZORBLY_SOURCE_DIR "/assets/zorbly.%1.hlp").arg(language);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.left(200).contains("<meta charset=\"utf-8\">"));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(bytes);
        QVERIFY2(!utf8.hasError() && !decoded.contains(QChar::ReplacementCharacter),
                 qPrintable(path));

        ShowHelp(nullptr, kHelpFile, kHelpContents, 0);
        const AnchorsAndLinks english = anchorsAndLinks(helpViewerBrowser()->document());
        ShowHelp(nullptr, path, kHelpContents, 0);
        QTextBrowser* browser = helpViewerBrowser();
        QVERIFY2(!browser->toPlainText().contains("The help file"),
                 qPrintable(browser->toPlainText().left(200)));
        const AnchorsAndLinks translated = anchorsAndLinks(browser->document());
        QCOMPARE(translated.anchors.keys(), english.anchors.keys());
        QCOMPARE(translated.links.keys(), english.links.keys());

        for (const QString& anchor : translated.anchors.keys()) {
            const bool topic = anchor.startsWith("topic");
            ShowHelp(nullptr, path, topic ? kHelpContext : kHelpContents,
                     topic ? anchor.mid(5).toInt() : 0);
            QCOMPARE(topLine(browser), translated.anchors.value(anchor));
            if (topic)
                QCOMPARE(translated.links.value('#' + anchor), translated.anchors.value(anchor));
        }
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

    // The help in the program's language, beside the English file; English
    // where that language has none, and the same guards for its file.
    void helpFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translated");  // what lies beside zorbly.hlp
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de" << "zorbly.de.hlp" << "Vier in einer Reihe";
        QTest::newRow("any letter case") << "de" << "ZORBLY.DE.HLP" << "Vier in einer Reihe";
        QTest::newRow("none for French") << "fr" << "zorbly.de.hlp" << "Drop Four";
        QTest::newRow("English") << "" << "zorbly.de.hlp" << "Drop Four";
        QTest::newRow("a folder in its place") << "de" << "folder" << "is not a file";
    }

    void helpFollowsTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, translated);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(kHelpFile, dir.filePath("zorbly.hlp")));
        if (translated == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("zorbly.de.hlp"));
        } else {
            writeFile(dir.filePath(translated),
                      "<html><body><a name=\"topic7\"></a><h2>Vier in einer Reihe</h2>");
        }
        setChosenLanguage(language);
        ShowHelp(nullptr, dir.filePath("zorbly.hlp"), kHelpContext, 7);
        setChosenLanguage(QString());
        QTextBrowser* browser = helpViewerBrowser();
        QVERIFY2(topLine(browser) == shown || browser->toPlainText().contains(shown),
                 qPrintable(browser->toPlainText().left(300)));
        if (translated == "folder")
            QVERIFY(browser->toPlainText().contains(
                QDir::toNativeSeparators(dir.filePath("zorbly.de.hlp"))));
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
        // Asked as the launcher spells it, it is named as the file is named.
        ShowHelp(nullptr, dir.filePath("zorbly.HLP"), kHelpContents, 0);
        QVERIFY2(browser->toPlainText().contains(
                     QString("The help file \"%1\" could not be found.").arg(QDir::toNativeSeparators(missing))),
                 qPrintable(browser->toPlainText()));

        // The program goes on, and a file that is there again is shown.
        ShowHelp(nullptr, kHelpFile, kHelpContext, 5);
        QCOMPARE(topLine(browser), QString("Jelly Beans"));
    }

    // Whatever is in the help file's place costs at most the help: the viewer
    // says what is wrong in its own words, and never waits on the file.
    void unusableFilesAreToldInTheViewer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("asked");
        QTest::newRow("a folder") << "folder" << "is not a file" << "zorbly.hlp";
        QTest::newRow("a FIFO") << "fifo" << "is not a file" << "zorbly.hlp";
        // The launcher asks for "zorbly.HLP"; the message names the file as
        // it is.
        QTest::newRow("a folder, asked in upper case") << "folder" << "is not a file" << "zorbly.HLP";
        QTest::newRow("a FIFO, asked in upper case") << "fifo" << "is not a file" << "zorbly.HLP";
        QTest::newRow("too large") << "large" << "is too large" << "zorbly.hlp";
        QTest::newRow("tables nested 20 deep")
            << "tables" << "is too deeply nested to be shown" << "zorbly.hlp";
        QTest::newRow("anything nested thousands deep")
            << "divs" << "is too deeply nested to be shown" << "zorbly.hlp";
        QTest::newRow("thousands of tables")
            << "many tables" << "holds too many tables to be shown" << "zorbly.hlp";
    }

    void unusableFilesAreToldInTheViewer() {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QFETCH(QString, asked);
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
        ShowHelp(nullptr, dir.filePath(asked), kHelpContext, 5);
        ::alarm(0);
        const QString text = helpViewerBrowser()->toPlainText();
        QVERIFY2(text.contains(QString("The help file \"%1\" %2.").arg(QDir::toNativeSeparators(path), told)),
                 qPrintable(text));
    }

    // Whatever the file holds, the program answers within 2 seconds: it shows
    // the page or tells why it cannot. Each of these once held it for 18 s
    // to minutes.
    void hostileFilesAnswerWithinTwoSeconds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");   // empty: the page is shown
        QTest::addColumn<QString>("shown");  // text the page holds when shown
        QTest::newRow("a 1 MB word")
            << "<p>" + QByteArray(1000000, 'a') << "holds a word too long to be shown" << "";
        QByteArray noise(500 * 1024, 0);
        quint32 seed = 22;
        for (char& c : noise) {
            seed = seed * 1664525u + 1013904223u;
            c = static_cast<char>(seed >> 24);
        }
        QTest::newRow("500 KB of random bytes")
            << noise << "is too deeply nested to be shown" << "";
        QTest::newRow("500 KB of random bytes that open no tag")
            << QByteArray(noise).replace('<', ' ') << "holds too much text to be shown" << "";
        QTest::newRow("a 15,000-row table")
            << "<table>" + QByteArray("<tr><td>x</td><td>y</td></tr>").repeated(15000) + "</table>"
            << "holds too many elements to be shown" << "";
        QTest::newRow("a table of 2,500 rows, fewer elements but too many cells")
            << "<table>" + QByteArray("<tr><td>x<td>y").repeated(2500) + "</table>"
            << "holds too much text to be shown" << "";
        // Qt alone would take "< div>" for a tag and nest 20,000 deep; it is
        // text, as in a browser.
        QTest::newRow("20,000 spaced tags") << QByteArray("< div>").repeated(20000) + "end"
                                            << "" << "< div>< div>";
        // A stray quote in a tag hides nothing that follows.
        QTest::newRow("a stray quote before deep nesting")
            << "<p =\">" + repeated("<div><b>", 5000, "x", "</b></div>")
            << "is too deeply nested to be shown" << "";
        QTest::newRow("a stray quote in an ordinary page")
            << QByteArray("<p =\"><a name=\"topic5\"></a><h2>Jelly Beans</h2><p>\"quoted\"</p>")
            << "" << "Jelly Beans";
    }

    void hostileFilesAnswerWithinTwoSeconds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath("zorbly.hlp");
        writeFile(path, bytes);
        QElapsedTimer clock;
        clock.start();
        ShowHelp(nullptr, path, kHelpContext, 5);
        QTextBrowser* browser = helpViewerBrowser();
        browser->viewport()->repaint();
        browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
        browser->viewport()->repaint();
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed < 2000, qPrintable(QString("%1 ms").arg(elapsed)));
        const QString text = browser->toPlainText();
        const QString message = QString("The help file \"%1\" ").arg(QDir::toNativeSeparators(path));
        if (told.isEmpty()) {
            QVERIFY2(!text.contains(message) && text.contains(shown), qPrintable(text.left(200)));
        } else {
            QVERIFY2(text.contains(message + told + "."), qPrintable(text.left(200)));
        }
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

    // One picture under many addresses is read and decoded once, and the
    // pictures of one page together decode to at most 64 MiB; past that a
    // picture is missing, and the next page starts afresh.
    void onePictureUnderManyAddressesIsDecodedOnce() {
        QTemporaryDir dir;
        QImage big(4096, 4096, QImage::Format_RGB32);  // 64 MiB decoded
        big.fill(Qt::red);
        QVERIFY(big.save(dir.filePath("big.png")));
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(dir.filePath("small.png")));
        QByteArray page = "<p>Look:</p>";
        for (int n = 1; n <= 32; ++n) page += "<img src=\"big.png?" + QByteArray::number(n) + "\">";
        page += "<img src=\"./big.png\"><img src=\"small.png\">";
        writeFile(dir.filePath("zorbly.hlp"), page);

        const qint64 before = residentBytes();
        QElapsedTimer clock;
        clock.start();
        ShowHelp(nullptr, dir.filePath("zorbly.hlp"), kHelpContents, 0);
        QTextBrowser* browser = helpViewerBrowser();
        browser->viewport()->repaint();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
        QVERIFY2(residentBytes() - before < 512 * 1024 * 1024,
                 qPrintable(QString("%1 MiB more").arg((residentBytes() - before) >> 20)));

        auto picture = [browser](const char* source) {
            return browser->document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
        };
        const QImage first = picture("big.png?1");
        QCOMPARE(first.size(), QSize(4096, 4096));
        for (const char* other : {"big.png?2", "big.png?32", "./big.png"}) {
            QCOMPARE(picture(other).constBits(), first.constBits());  // one decoded copy
        }
        QCOMPARE(picture("small.png").size(), QSize(16, 16));  // over the budget: missing

        writeFile(dir.filePath("zorbly.hlp"), "<img src=\"small.png\">");
        ShowHelp(nullptr, dir.filePath("zorbly.hlp"), kHelpContents, 0);
        helpViewerBrowser()->viewport()->repaint();
        QCOMPARE(picture("small.png").pixelColor(3, 3), QColor(Qt::red));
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
