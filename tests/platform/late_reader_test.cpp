// A screen reader whose bridge joins after the first window was activated
// hears of that window as if it had just been activated; one that joins
// before any window is active hears nothing twice.

#include "platform/late_reader.h"

#include <QPushButton>
#include <QtTest>

#include "tests/support/accessible_log.h"

using namespace zorbly;
using zorbly::testing::AccessibleLog;

class LateReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        tellLateReadersOfTheActiveWindow();
        tellLateReadersOfTheActiveWindow();  // a second call adds no second watch
    }
    void cleanup() { QAccessible::setActive(false); }

    void aReaderJoiningLateHearsTheActiveWindowThenItsFocus() {
        QWidget window;
        window.setWindowTitle("Zorbly");
        window.resize(200, 100);
        auto* first = new QPushButton("Concentration", &window);
        auto* second = new QPushButton("Checkers", &window);
        second->move(0, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);
        AccessibleLog log;
        QAccessible::setActive(true);
        // Not at once: the bridge is not yet on the bus as it tells its watchers.
        QVERIFY(log.records().empty());
        QTRY_COMPARE(log.records().size(), std::size_t{2});
        QCOMPARE(log.records()[0].type, QAccessible::StateChanged);
        QCOMPARE(log.records()[0].name, QString("Zorbly"));
        QCOMPARE(log.records()[1].type, QAccessible::Focus);
        QCOMPARE(log.records()[1].name, QString("Concentration"));
        // The bridge leaving tells nothing.
        log.clear();
        QAccessible::setActive(false);
        QTest::qWait(50);
        QVERIFY(log.records().empty());
    }

    void aReaderJoiningBeforeAnyWindowHearsNothingMore() {
        QWidget window;
        AccessibleLog log;
        QAccessible::setActive(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::qWait(50);
        QVERIFY(log.records().empty());
    }
};

QTEST_MAIN(LateReaderTest)
#include "late_reader_test.moc"
