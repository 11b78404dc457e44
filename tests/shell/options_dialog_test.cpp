// The standard options dialog: choices take effect the moment they are made.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "shell/game_window.h"
#include "shell/options_dialog.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

bool noneChecked(const auto& buttons) {
    for (QRadioButton* b : buttons)
        if (b->isChecked()) return false;
    return true;
}

bool allEnabled(const auto& buttons, bool enabled) {
    for (QRadioButton* b : buttons)
        if (b->isEnabled() != enabled) return false;
    return true;
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { options() = Settings{}; }

    void twoPlayersGreysAndEmptiesAndOnePlayerRestores() {
        options().BeansDifficulty = 3;
        options().BeansFirst = 1;
        OptionsDialog dialog(GameId::JellyBeans);
        dialog.show();
        QVERIFY(dialog.optDiff[2]->isChecked() && dialog.optFirst[1]->isChecked());

        QTest::mouseClick(dialog.optPlayer[1], Qt::LeftButton);
        QCOMPARE(options().BeansPlayers, 2);
        QVERIFY(noneChecked(dialog.optDiff) && noneChecked(dialog.optFirst));
        QVERIFY(allEnabled(dialog.optDiff, false) && allEnabled(dialog.optFirst, false));
        QCOMPARE(options().BeansDifficulty, 3);
        QCOMPARE(options().BeansFirst, 1);

        QTest::mouseClick(dialog.optPlayer[0], Qt::LeftButton);
        QCOMPARE(options().BeansPlayers, 1);
        QVERIFY(allEnabled(dialog.optDiff, true) && allEnabled(dialog.optFirst, true));
        QVERIFY(dialog.optDiff[2]->isChecked() && dialog.optFirst[1]->isChecked());
    }

    void storedTwoPlayersShowsTheGreyedGroupsAtOnce() {
        options().ReversePlayers = 2;
        OptionsDialog dialog(GameId::Reverse);
        QVERIFY(dialog.optPlayer[1]->isChecked());
        QVERIFY(noneChecked(dialog.optDiff) && noneChecked(dialog.optFirst));
        QVERIFY(allEnabled(dialog.optDiff, false));
        QCOMPARE(options(), [] {
            Settings s;
            s.ReversePlayers = 2;
            return s;
        }());
    }

    void choiceTakesEffectAtOnceAlsoWhenClosedFromTheMenu() {
        testing::WindowTestEnvironment env;
        GameWindow window(GameId::BuildAWall);
        window.load();
        auto* dialog = qobject_cast<OptionsDialog*>(window.optionsDialog());
        QVERIFY(dialog != nullptr);
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
            dialog->close();
        });
        window.cmdOptions_Click();
        QCOMPARE(options().WallDifficulty, 4);
        QTRY_VERIFY(window.optionsDialog() == nullptr);

        // The next Options loads the dialog again, showing the stored value.
        QTimer::singleShot(0, &window, [&window] {
            auto* again = qobject_cast<OptionsDialog*>(window.optionsDialog());
            QVERIFY(again != nullptr && again->optDiff[3]->isChecked());
            QTest::keyClick(again, Qt::Key_Escape);  // no Cancel: stays open
            QVERIFY(again->isVisible());
            QTest::keyClick(again, Qt::Key_Return);  // OK is the default button
        });
        window.cmdOptions_Click();
        QVERIFY(window.optionsDialog() != nullptr && !window.optionsDialog()->isVisible());
    }

    void dialogsHaveTheirCaptionsSizesAndMenus() {
        struct Row {
            GameId id;
            const char* caption;
            bool menu;
            int height;
        };
        const Row rows[] = {
            {GameId::DropFour, "Drop Four Options", false, 180},
            {GameId::RowOfFive, "Row of Five Options", true, 180},
            {GameId::Reverse, "Reverse Options", true, 180},
            {GameId::Awari, "Awari Options", true, 180},
            {GameId::JellyBeans, "Jelly Beans Options", true, 180},
            {GameId::BuildAWall, "Build a Wall Options", true, 180},
            {GameId::Checkers, "Checkers Options", true, 140},
        };
        for (const Row& row : rows) {
            OptionsDialog dialog(row.id);
            QCOMPARE(dialog.windowTitle(), QString(row.caption));
            QCOMPARE(dialog.size(), QSize(299, row.height));
            QCOMPARE(bool(dialog.windowFlags() & Qt::WindowCloseButtonHint), row.menu);
            QVERIFY(dialog.cmdOK->isDefault());
        }
    }

    void dropFourClosesOnlyThroughOk() {
        OptionsDialog dialog(GameId::DropFour);
        dialog.show();
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void checkersHasNoPlayersAndItsGroupsStayEnabled() {
        options().CheckersDifficulty = 1;
        options().CheckersFirst = 1;
        OptionsDialog dialog(GameId::Checkers);
        dialog.show();
        QVERIFY(dialog.Frame2 == nullptr && dialog.optPlayer[0] == nullptr);
        QVERIFY(dialog.optDiff[0]->isChecked() && dialog.optFirst[1]->isChecked());
        QTest::mouseClick(dialog.optDiff[2], Qt::LeftButton);
        QTest::mouseClick(dialog.optFirst[0], Qt::LeftButton);
        QCOMPARE(options().CheckersDifficulty, 3);
        QCOMPARE(options().CheckersFirst, 0);
        QVERIFY(allEnabled(dialog.optDiff, true) && allEnabled(dialog.optFirst, true));
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
