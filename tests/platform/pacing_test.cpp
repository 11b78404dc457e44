// A pause must hold every handler the child can start until the running one
// has ended, keep painting, and not burn the CPU while it waits.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/clock_random.h"
#include "platform/pacing.h"
#include "tests/support/scripted_random.h"

using namespace zorbly;

namespace {

// Gives user plus system time of the whole process, threads included, so only the difference
// between two readings says what a pause cost. Dividing by 1e6 keeps the fraction: 1 s and 250000
// µs give 1.25.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class PacingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { setPaceFactor(1); }

    void inputDuringPauseIsHandledAfterItInOrder() {
        QWidget window;
        auto* button = new QPushButton("go", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList log;
        QObject::connect(button, &QPushButton::clicked, &window, [&] {
            runHandler(&window, [&] { log << "click"; });
        });
        auto key = [&] { runHandler(&window, [&] { log << "key"; }); };

        QTimer::singleShot(20, &window, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        QTimer::singleShot(40, &window, key);
        // The log is compared as soon as this call returns, with no event loop run in between, so
        // the held click and key must already have run by then, in the order they arrived.
        runHandler(&window, [&] {
            log << "start";
            // Long enough that both timers fire inside it even on a busy machine.
            Delay(0.8);
            QVERIFY(inPause() == false);
            log << "end";
        });
        QCOMPARE(log, (QStringList{"start", "end", "click", "key"}));
    }

    void heldHandlerOfAWindowThatIsGoneIsDropped() {
        QStringList log;
        auto* context = new QObject;
        // The inner call comes while the outer handler is still running, so it is held even
        // without a pause. Its context is deleted before the outer one ends, which is when it
        // would have had its turn.
        runHandler(nullptr, [&] {
            runHandler(context, [&] { log << "held"; });
            delete context;
        });
        QVERIFY(log.isEmpty());
    }

    void widgetUpdatedBeforeThePauseIsPaintedDuringIt() {
        CountingWidget widget;
        widget.resize(50, 50);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Works off paints left over from showing the window, so that they count in `before` and
        // not as paints made by the pause.
        QCoreApplication::processEvents();
        const int before = widget.paints;
        // Only schedules a paint. Nothing but the pause handles events before the check, so a
        // higher count must come from it.
        widget.update();
        Delay(0.3);
        QVERIFY(widget.paints > before);
    }

    void pauseWaitsWithoutBurningTheCpu() {
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = cpuSeconds();
        Delay(1.0);
        const double cpuUsed = cpuSeconds() - cpuBefore;
        QVERIFY(wall.elapsed() >= 1000);
        // A pause that spun in a loop would use close to a full second here.
        QVERIFY2(cpuUsed < 0.25, qPrintable(QString("CPU used: %1 s").arg(cpuUsed)));
    }

    void pauseEndsAtOnceWhenTheProgramIsAskedToQuit() {
        // A pause running when the program is told to end (a signal, the
        // session ending), and one begun after it, in the program's own loop.
        qint64 endedAfterQuit = -1;
        qint64 laterPause = -1;
        double cpu = 0;
        QElapsedTimer sinceQuit;
        QTimer::singleShot(0, [&] {
            runHandler(nullptr, [&] {
                Delay(10);
                endedAfterQuit = sinceQuit.elapsed();
                const double cpuBefore = cpuSeconds();
                QElapsedTimer clock;
                clock.start();
                Delay(5);
                laterPause = clock.elapsed();
                cpu = cpuSeconds() - cpuBefore;
            });
        });
        // Fires inside the ten-second pause, so the exit is asked for while that handler is still
        // on the stack.
        QTimer::singleShot(100, [&] {
            sinceQuit.start();
            QCoreApplication::exit(0);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY2(endedAfterQuit >= 0 && endedAfterQuit < 1000,
                 qPrintable(QString::number(endedAfterQuit)));
        QVERIFY2(laterPause >= 0 && laterPause < 1000, qPrintable(QString::number(laterPause)));
        QVERIFY(cpu < 0.5);
    }

    void shuffleDrawsAsPrescribedAndReachesEveryPermutation() {
        // i = 3: Int(0.9 * 3) + 1 = 3 (stay); i = 2: Int(0.1 * 2) + 1 = 1 (swap 2 and 1).
        ScriptedRandom scripted{0.9, 0.1};
        QCOMPARE(Shuffle(3, scripted), (std::vector<int>{2, 1, 3}));
        // Two draws are enough for three items, as the last place left has no choice.
        QCOMPARE(scripted.remaining(), std::size_t{0});

        ClockRandom random(12345);
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i) {
            QString key;
            for (int v : Shuffle(4, random)) key += QString::number(v);
            seen.insert(key);
        }
        // 4! = 24 orders, each expected about 83 times in 2000 shuffles, so a missing one is
        // hardly chance.
        QCOMPARE(seen.size(), 24);
        QCOMPARE(Shuffle(1, random), std::vector<int>{1});
    }
};

QTEST_MAIN(PacingTest)
#include "pacing_test.moc"
