// The focus mark: two bands, white outside and black inside, on the focused
// control only, and there as soon as the window is up, before any key.

#include "platform/focus_mark.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace zorbly;

class FocusMarkTest : public QObject {
    Q_OBJECT
private slots:
    void markStandsAroundTheFocusedControlFromTheStart() {
        useFocusMark();
        QWidget window;
        window.resize(240, 160);
        auto* button = new QPushButton("New Game", &window);
        button->setGeometry(10, 10, 100, 34);
        auto* other = new QPushButton("Options", &window);
        other->setGeometry(120, 10, 100, 34);
        auto* option = new QRadioButton("One Player", &window);
        option->setGeometry(10, 60, 120, 26);
        auto* arrow = new QToolButton(&window);
        arrow->setArrowType(Qt::UpArrow);
        arrow->setGeometry(10, 100, 17, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const int band = kFocusBand;
        for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(arrow)}) {
            control->setFocus(Qt::OtherFocusReason);
            const QImage image = control->grab().toImage();
            QCOMPARE(QColor(image.pixel(band / 2, image.height() / 2)), QColor(Qt::white));
            QCOMPARE(QColor(image.pixel(band + band / 2, image.height() / 2)), QColor(Qt::black));
            QCOMPARE(QColor(image.pixel(image.width() / 2, band + band / 2)), QColor(Qt::black));
        }
        // Not on a control without the focus.
        const QImage unfocused = other->grab().toImage();
        QVERIFY(QColor(unfocused.pixel(band + band / 2, unfocused.height() / 2)) !=
                QColor(Qt::black));
        // An option button's mark goes round its caption, beside the circle.
        option->setFocus(Qt::OtherFocusReason);
        const QImage marked = option->grab().toImage();
        int black = 0;
        for (int x = 0; x < marked.width(); ++x)
            if (QColor(marked.pixel(x, band + band / 2)) == QColor(Qt::black)) ++black;
        QVERIFY2(black > marked.width() / 2, "no band along the caption");
    }
};

QTEST_MAIN(FocusMarkTest)
#include "focus_mark_test.moc"
