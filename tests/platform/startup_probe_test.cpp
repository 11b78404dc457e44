/*
 * Runs the startup probe through the real application loop. A test names a target file in the
 * environment variable, installs the probe on a window, shows the window and then lets the loop
 * run until the probe ends it. The exit code tells the outcome: 0 once the report is written, 1
 * when the target cannot be written. The variable is removed after each test, so one test's target
 * never reaches the next.
 */
#include "platform/startup_probe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <ctime>

namespace {

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs the application's own loop, as main() does, until the probe ends it,
// or gives up with -1. (A local QEventLoop would not do: once exit() has been
// called it returns at once until the application loop runs again.)
int runUntilProbeQuits() {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // The code -1 differs from both codes the tests expect, so a probe that never fires fails the
    // comparison after ten seconds instead of hanging the run.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    giveUp.start(10'000);
    return QCoreApplication::exec();
}

}  // namespace

class StartupProbeTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { qunsetenv(zorbly::kStartupProbeVariable); }

    void reportsOnceTheWindowIsDrawnAndQuits() {
        QTemporaryDir dir;
        const QString target = dir.filePath("probe.txt");
        qputenv(zorbly::kStartupProbeVariable, QFile::encodeName(target));

        PaintCounter window;
        window.resize(200, 100);
        zorbly::installStartupProbe(&window);
        // Taken before show() and again after the loop ends, so the two readings bracket the
        // moment the probe reports.
        const long long before = monotonicNow();
        window.show();
        QCOMPARE(runUntilProbeQuits(), 0);
        const long long after = monotonicNow();
        QVERIFY(window.paints >= 1);

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 2);  // one line, newline-terminated
        QVERIFY(lines[1].isEmpty());
        const QList<QByteArray> fields = lines[0].split(' ');
        QCOMPARE(fields.size(), 2);
        QVERIFY(fields[0].startsWith("shown_ns="));
        QVERIFY(fields[1].startsWith("peak_rss_kib="));
        bool ok = false;
        // Skips the 9 characters of "shown_ns="; the 13 skipped below are "peak_rss_kib=".
        const long long shown = fields[0].mid(9).toLongLong(&ok);
        QVERIFY(ok);
        QVERIFY(shown >= before && shown <= after);
        const long long rss = fields[1].mid(13).toLongLong(&ok);
        QVERIFY(ok);
        QVERIFY(rss > 1024);  // any Qt program holds more than a MiB
    }

    void unwritableTargetEndsWithFailure() {
        QTemporaryDir dir;
        // The directory "missing" is never created, so the file cannot be opened there.
        qputenv(zorbly::kStartupProbeVariable,
                QFile::encodeName(dir.filePath("missing/probe.txt")));
        QWidget window;
        zorbly::installStartupProbe(&window);
        window.show();
        QCOMPARE(runUntilProbeQuits(), 1);
    }

    void withoutTheVariableNothingIsInstalled() {
        QWidget window;
        zorbly::installStartupProbe(&window);
        // A plain QWidget starts without children, so a child here could only come from the
        // install call.
        QVERIFY(window.children().isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(StartupProbeTest)
#include "startup_probe_test.moc"
