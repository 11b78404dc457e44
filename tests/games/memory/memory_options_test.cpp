// The options dialogs of the memory games: the spin buttons' bounds, the
// colour rule of the Codebreaker dialog, and choices that take effect at once.

#include "games/memory/memory_options.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <random>

#include "app/game_registry.h"
#include "games/memory/codebreaker_game.h"
#include "games/memory/codebreaker_options.h"
#include "games/memory/concentration_game.h"
#include "games/memory/concentration_options.h"
#include "games/memory/simon_says_game.h"
#include "games/memory/simon_says_options.h"
#include "platform/spin_button.h"
#include "shell/game_window.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

// A bare frame on a memory game's descriptor, which loads that game's own
// dialog as the game's window does.
using MemoryGameWindow = GameWindow;

// The colour buttons as a string, one letter per button from 2 colours up:
// '*' selected, '-' greyed, 'o' free.
// Tab as the keyboard sends it, to whatever has the focus in window.
void tab(QWidget* window) {
    // With no focus widget, which is the case while none of the application's windows is active,
    // the key goes to the window itself, so the click has a target either way.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window, Qt::Key_Tab);
}

// Index i of optColors stands for i + 2 colours. Checked is tested before enabled, so a button
// that is both selected and greyed shows as '*' and the greying is not visible in the string.
QString colourButtons(const CodeOptionsDialog& dialog) {
    QString shown;
    for (QRadioButton* button : dialog.optColors)
        shown += button->isChecked() ? '*' : (button->isEnabled() ? 'o' : '-');
    return shown;
}

// Sends real mouse clicks in the order written, so a disabled button ignores its click just as it
// would for a player. Each word must begin with P, C or R, since any other letter leaves button
// null.
void clickAll(CodeOptionsDialog& dialog, const QString& clicks) {
    // "P5" five positions, "C3" three colours, "R0" no repeats, "R1" repeats.
    for (const QString& click : clicks.split(' ', Qt::SkipEmptyParts)) {
        // Positions and colours start at 2, so "P5" gives 5 - 2 = index 3 and "C3" gives index 1.
        // The repeat value is used as the index directly.
        const int value = click.mid(1).toInt();
        QRadioButton* button = nullptr;
        if (click[0] == 'P') button = dialog.optPositions[static_cast<std::size_t>(value - 2)];
        if (click[0] == 'C') button = dialog.optColors[static_cast<std::size_t>(value - 2)];
        if (click[0] == 'R') button = dialog.optRepeat[static_cast<std::size_t>(value)];
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests share one state, the settings behind options(): they fill it
// before a dialog is built, act on the dialog's widgets, then read it back.
class MemoryOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The dialogs write their choices straight
    // into the shared settings, so without this reset one row's clicks would become the next row's
    // starting values.
    void init() { options() = Settings{}; }

    // Builds each dialog through its descriptor's createOwnOptions rather than by class, so the
    // link from game to dialog is tested along with the looks.
    void dialogsHaveTheirCaptionsSizesAndMenus() {
        struct Row {
            const GameDescriptor& game;
            const char* name;
            const char* caption;
            QSize size;
        };
        // The rows hold references to the descriptors, not copies, so createOwnOptions is called
        // on the games' own objects.
        const Row rows[] = {
            {simonSaysGame(), "optSimon", "Simon Says Options", QSize(305, 153)},
            {concentrationGame(), "optConc", "Concentration Options", QSize(347, 129)},
            {codebreakerGame(), "optCode", "Codebreaker Options", QSize(456, 233)},
        };
        for (const Row& row : rows) {
            // The dialog is created without a parent, so the unique_ptr is its sole owner and
            // deletes it at the end of each pass.
            std::unique_ptr<OptionsDialogBase> dialog(row.game.createOwnOptions(nullptr));
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->objectName(), QString(row.name));
            QCOMPARE(dialog->windowTitle(), QString(row.caption));
            QCOMPARE(dialog->size(), row.size);
            QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            // Qt::WindowMinMaxButtonsHint combines the minimize and maximize bits, so having
            // either button would fail this check.
            QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
            QVERIFY(dialog->cmdOK->isDefault());
            QCOMPARE(dialog->cmdOK->text(), QString("&OK"));
        }
    }

    // The settings must be filled before the dialogs are constructed, because the buttons and
    // labels are checked straight after construction, with no separate load call.
    void loadShowsTheStoredValues() {
        options().of<SimonSaysOptions>().SimonItemType = 2;
        options().of<SimonSaysOptions>().SimonItemCount = 7;
        options().of<ConcentrationOptions>().ConcPlayers = 2;
        options().of<ConcentrationOptions>().ConcCards = 36;
        SimonOptionsDialog simon;
        // SimonItemType is itself the index of its button, so 2 means optType[2]. ConcPlayers
        // counts from 1, so 2 players means optPlayer[1].
        QVERIFY(simon.optType[2]->isChecked());
        QCOMPARE(simon.lblNumber->text(), QString("7"));
        ConcOptionsDialog conc;
        QVERIFY(conc.optPlayer[1]->isChecked());
        QCOMPARE(conc.lblNumber->text(), QString("36"));

        // OK is not pressed here, so the values read below can only have been stored by the clicks
        // themselves.
        QTest::mouseClick(simon.optType[1], Qt::LeftButton);
        QTest::mouseClick(conc.optPlayer[0], Qt::LeftButton);
        QCOMPARE(options().of<SimonSaysOptions>().SimonItemType, 1);
        QCOMPARE(options().of<ConcentrationOptions>().ConcPlayers, 1);
    }

    void spinButtonsStepAndStopAtTheirBounds_data() {
        QTest::addColumn<bool>("simon");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("shown");
        // Simon's count moves by 1 within 2 to 9, the cards by 2 within 2 to 52. Each row presses
        // at least once more after the bound is reached: 4 goes to 3, 2 and then stays at 2.
        QTest::newRow("Simon down to 2") << true << 4 << false << 3 << QStringList{"3", "2", "2"};
        QTest::newRow("Simon up to 9") << true << 7 << true << 3 << QStringList{"8", "9", "9"};
        QTest::newRow("cards down to 2") << false << 6 << false << 3 << QStringList{"4", "2", "2"};
        // From 48 the first two presses give 50 and 52, and the other two have to leave 52 in
        // place.
        QTest::newRow("cards up to 52")
            << false << 48 << true << 4 << QStringList{"50", "52", "52", "52"};
    }
    void spinButtonsStepAndStopAtTheirBounds() {
        QFETCH(bool, simon);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, presses);
        QFETCH(QStringList, shown);
        // Both games get the same start value, so that the last check can show that the other
        // game's number was left alone. A value such as 48 lies outside Simon's range, but it is
        // merely stored, as Simon's dialog isn't built in the card rows.
        options().of<SimonSaysOptions>().SimonItemCount = start;
        options().of<ConcentrationOptions>().ConcCards = start;
        std::unique_ptr<OptionsDialogBase> dialog(
            (simon ? simonSaysGame() : concentrationGame()).createOwnOptions(nullptr));
        dialog->show();
        // The children are looked up by object name, because the pointer has the base dialog's
        // type and both dialogs use the same two names. A renamed widget gives null and stops the
        // test at the check below.
        auto* spin = dialog->findChild<SpinButton*>("SpinButton1");
        auto* label = dialog->findChild<QLabel*>("lblNumber");
        QVERIFY(spin != nullptr && label != nullptr);
        // The arrows hold no value: every press reports, at the bounds too,
        // and the label shows the number again each time.
        QSignalSpy reported(spin, up ? &SpinButton::SpinUp : &SpinButton::SpinDown);
        // Keeps the label's text after every press, so a wrong step in the middle fails even when
        // the final number is right.
        QStringList seen;
        for (int i = 0; i < presses; ++i) {
            QTest::mouseClick(up ? spin->upArrow() : spin->downArrow(), Qt::LeftButton);
            seen << label->text();
        }
        QCOMPARE(reported.count(), presses);
        QCOMPARE(seen, shown);
        QCOMPARE(simon ? options().of<SimonSaysOptions>().SimonItemCount : options().of<ConcentrationOptions>().ConcCards, shown.last().toInt());
        // The game whose dialog was not opened must still hold start.
        QCOMPARE(simon ? options().of<ConcentrationOptions>().ConcCards : options().of<SimonSaysOptions>().SimonItemCount, start);
    }

    // Tab reaches each arrow; on either, the keys step the number as the
    // arrows do, within the same bounds.
    void spinArrowsAnswerTheKeyboard_data() {
        QTest::addColumn<bool>("simon");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");  // U Up, D Down, u PgUp, d PgDn, + and -
        QTest::addColumn<QStringList>("shown");
        // The ten keys turn 8 into 9, hold it at the bound for the second Up, then give 8, 9, 8,
        // 7, 6, 7, 6, 5. Page Up and Page Down move by the same single step as Up and Down.
        QTest::newRow("Simon") << true << 8 << "UUDuddd+--"
                               << QStringList{"9", "9", "8", "9", "8", "7", "6", "7", "6", "5"};
        QTest::newRow("cards") << false << 4 << "DDUud+-"
                               << QStringList{"2", "2", "4", "6", "4", "6", "4"};
    }
    void spinArrowsAnswerTheKeyboard() {
        QFETCH(bool, simon);
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        options().of<SimonSaysOptions>().SimonItemCount = start;
        options().of<ConcentrationOptions>().ConcCards = start;
        std::unique_ptr<OptionsDialogBase> dialog(
            (simon ? simonSaysGame() : concentrationGame()).createOwnOptions(nullptr));
        dialog->show();
        // Keyboard focus exists only in an active window. Without this wait
        // QApplication::focusWidget() could still be null and the Tab search below would have
        // nothing to follow.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* spin = dialog->findChild<SpinButton*>("SpinButton1");
        auto* label = dialog->findChild<QLabel*>("lblNumber");
        QVERIFY(spin != nullptr && label != nullptr);
        QWidget* reached = nullptr;
        // Ten Tabs are the limit, so a dialog whose arrows can't be reached fails with a message
        // instead of looping forever.
        for (int i = 0; i < 10 && reached == nullptr; ++i) {
            tab(dialog.get());
            QWidget* now = QApplication::focusWidget();
            if (now == spin->upArrow() || now == spin->downArrow()) reached = now;
        }
        QVERIFY2(reached != nullptr, "Tab never reached the spin arrows");
        QStringList seen;
        for (int i = 0; i < keys.size(); ++i) {
            // Even positions press the key on the up arrow, odd ones on the down arrow. The key
            // alone must set the direction: in the Simon row the third key, Down, is sent to the
            // up arrow and still takes 9 to 8.
            QWidget* on = i % 2 == 0 ? spin->upArrow() : spin->downArrow();
            on->setFocus();
            const QChar k = keys.at(i);
            // Any letter not listed ends up as Minus, so a typing error in a row's keys would step
            // the number down.
            const Qt::Key key = k == 'U'   ? Qt::Key_Up
                                : k == 'D' ? Qt::Key_Down
                                : k == 'u' ? Qt::Key_PageUp
                                : k == 'd' ? Qt::Key_PageDown
                                : k == '+' ? Qt::Key_Plus
                                           : Qt::Key_Minus;
            QTest::keyClick(on, key);
            seen << label->text();
        }
        QCOMPARE(seen, shown);
        QCOMPARE(simon ? options().of<SimonSaysOptions>().SimonItemCount : options().of<ConcentrationOptions>().ConcCards, shown.last().toInt());
    }

    // Tab into a frame of option buttons lands on its checked button, and
    // the arrow keys then move the choice.
    void tabLandsOnTheCheckedOption() {
        options().of<CodebreakerOptions>().CodePositions = 3;
        options().of<CodebreakerOptions>().CodeColors = 6;
        options().of<CodebreakerOptions>().CodeRepeat = 1;
        CodeOptionsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QList<QWidget*> stops;
        // Eight Tabs are more than the four expected stops, so the focus goes round the whole
        // dialog. Recording each widget once makes the size of the list the number of distinct
        // stops.
        for (int i = 0; i < 8; ++i) {
            tab(&dialog);
            if (!stops.contains(QApplication::focusWidget())) stops << QApplication::focusWidget();
        }
        // The stored 3 positions, 6 colours and repeats on select the buttons at index 1, 4 and 1.
        QVERIFY(stops.contains(dialog.optPositions[1]));
        QVERIFY(stops.contains(dialog.optColors[4]));
        QVERIFY(stops.contains(dialog.optRepeat[1]));
        QVERIFY(stops.contains(dialog.cmdOK));
        // Exactly four stops means that each of the three frames takes one Tab, however many
        // buttons it has, and OK takes the last.
        QCOMPARE(stops.size(), 4);

        dialog.optColors[4]->setFocus(Qt::TabFocusReason);
        // Down moves both focus and selection from 6 colours to 7, and the new choice is stored at
        // once, as with a click.
        QTest::keyClick(dialog.optColors[4], Qt::Key_Down);
        QCOMPARE(options().of<CodebreakerOptions>().CodeColors, 7);
        QCOMPARE(QApplication::focusWidget(), dialog.optColors[5]);
        // The choice made is now the frame's stop.
        QTest::keyClick(dialog.cmdOK, Qt::Key_Tab);
        stops.clear();
        // Repeated widgets are kept this time, since only presence and absence are checked: the
        // button for 7 colours must turn up and the one for 6 must not.
        for (int i = 0; i < 8; ++i) {
            tab(&dialog);
            stops << QApplication::focusWidget();
        }
        QVERIFY(stops.contains(dialog.optColors[5]));
        QVERIFY(!stops.contains(dialog.optColors[4]));
    }

    // Without repeats, a colour count below the number of positions is greyed, and a selection
    // below it rises to that number. The strings have seven places for 2 to 8 colours, so
    // "---*ooo" means that 2, 3 and 4 are greyed and 5 is selected.
    void colourChoicesFollowPositionsAndRepeats_data() {
        QTest::addColumn<int>("positions");
        QTest::addColumn<int>("colors");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("buttons");  // from 2 colours up
        QTest::addColumn<int>("codeColors");
        // The load applies the rule to stored values too.
        QTest::newRow("load: 5 positions with 3 colours moves to 5") << 5 << 3 << 0 << ""
                                                                     << "---*ooo" << 5;
        QTest::newRow("load: repeats allow fewer colours than positions") << 5 << 3 << 1 << ""
                                                                          << "o*ooooo" << 3;
        QTest::newRow("5 positions while 3 colours are selected") << 2 << 3 << 0 << "P5"
                                                                  << "---*ooo" << 5;
        // P5 has already raised 3 colours to 5, and allowing repeats afterwards frees the buttons
        // without bringing the 3 back.
        QTest::newRow("then Colors Can Repeat enables all and keeps 5") << 2 << 3 << 0 << "P5 R1"
                                                                        << "ooo*ooo" << 5;
        QTest::newRow("2 positions without repeats greys nothing") << 4 << 6 << 0 << "P2 C2"
                                                                   << "*oooooo" << 2;
        // Four positions grey 2 and 3 colours, while the selected 8 is enough and stays.
        QTest::newRow("more colours than positions are kept") << 2 << 8 << 0 << "P4"
                                                              << "--oooo*" << 8;
        // The order matters: C2 is accepted while repeats are allowed, and R0 then has to raise
        // the 2 colours to 5 by itself.
        QTest::newRow("Colors Cannot Repeat after fewer colours were chosen")
            << 2 << 2 << 1 << "P5 C2 R0"
            << "---*ooo" << 5;
        // With 3 positions just the button for 2 colours stays greyed. The 7 colours, at index 5,
        // remain selected, as a lower limit doesn't pull the choice down.
        QTest::newRow("fewer positions free the colour buttons again") << 5 << 7 << 0 << "P3"
                                                                       << "-oooo*o" << 7;
        // With 4 positions both clicks land on greyed buttons, so neither the selection nor the
        // stored value may change.
        QTest::newRow("a greyed colour button takes no click") << 4 << 4 << 0 << "C2 C3"
                                                               << "--*oooo" << 4;
    }
    void colourChoicesFollowPositionsAndRepeats() {
        QFETCH(int, positions);
        QFETCH(int, colors);
        QFETCH(int, repeat);
        QFETCH(QString, clicks);
        QFETCH(QString, buttons);
        QFETCH(int, codeColors);
        options().of<CodebreakerOptions>().CodePositions = positions;
        options().of<CodebreakerOptions>().CodeColors = colors;
        options().of<CodebreakerOptions>().CodeRepeat = repeat;
        // Constructed after the settings are filled, because the rule is also applied on loading.
        // The rows with no clicks test just that.
        CodeOptionsDialog dialog;
        dialog.show();
        clickAll(dialog, clicks);
        QCOMPARE(colourButtons(dialog), buttons);
        QCOMPARE(options().of<CodebreakerOptions>().CodeColors, codeColors);
    }

    // Random walk over all three frames, checking after every click that the buttons agree with
    // the settings and that the rule holds. The start of 5 positions with 2 colours is valid only
    // because repeats are allowed.
    void withoutRepeatsThereAreNeverFewerColoursThanPositions() {
        options().of<CodebreakerOptions>().CodeRepeat = 1;
        options().of<CodebreakerOptions>().CodePositions = 5;
        options().of<CodebreakerOptions>().CodeColors = 2;
        CodeOptionsDialog dialog;
        dialog.show();
        // The seed is fixed, so every run makes the same clicks, and the click number in a failure
        // message leads back to the same state.
        std::mt19937 draws(20240611);
        for (int i = 0; i < 300; ++i) {
            const int kind = static_cast<int>(draws() % 3);
            QRadioButton* button = kind == 0   ? dialog.optPositions[draws() % 4]
                                   : kind == 1 ? dialog.optColors[draws() % 7]
                                               : dialog.optRepeat[draws() % 2];
            QTest::mouseClick(button, Qt::LeftButton);
            // A reference to the live settings, taken after the click, so the checks read what the
            // dialog has just stored.
            const Settings& s = options();
            QVERIFY(
                dialog.optPositions[static_cast<std::size_t>(s.of<CodebreakerOptions>().CodePositions - 2)]->isChecked());
            QVERIFY(dialog.optColors[static_cast<std::size_t>(s.of<CodebreakerOptions>().CodeColors - 2)]->isChecked());
            QVERIFY(dialog.optRepeat[static_cast<std::size_t>(s.of<CodebreakerOptions>().CodeRepeat)]->isChecked());
            // Fewer colours than positions is a legal state while repeats are allowed, so the
            // comparison is made only when they are off.
            if (s.of<CodebreakerOptions>().CodeRepeat == 0)
                QVERIFY2(s.of<CodebreakerOptions>().CodeColors >= s.of<CodebreakerOptions>().CodePositions,
                         qPrintable(QString("click %1: %2 colours for %3 positions")
                                        .arg(i)
                                        .arg(s.of<CodebreakerOptions>().CodeColors)
                                        .arg(s.of<CodebreakerOptions>().CodePositions)));
            // Button c stands for c + 2 colours. With 4 positions and no repeats, c = 0 and 1 must
            // be greyed and c = 2 is the first one enabled.
            for (int c = 0; c < 7; ++c)
                QCOMPARE(dialog.optColors[static_cast<std::size_t>(c)]->isEnabled(),
                         s.of<CodebreakerOptions>().CodeRepeat == 1 || c + 2 >= s.of<CodebreakerOptions>().CodePositions);
        }
    }

    void choiceClosedThroughTheMenuIsKept_data() {
        QTest::addColumn<int>("game");
        QTest::newRow("optSimon") << simonSaysGame().number;
        QTest::newRow("optConc") << concentrationGame().number;
        QTest::newRow("optCode") << codebreakerGame().number;
    }
    // Opens the options twice through the window. The first time a choice is made and Esc closes
    // the dialog, which must destroy it but keep the choice. The second time Enter closes a newly
    // loaded dialog, which must stay in existence, hidden.
    void choiceClosedThroughTheMenuIsKept() {
        QFETCH(int, game);
        // Must be a reference to the registry's own descriptor, because the tests below tell the
        // games apart by comparing addresses.
        const GameDescriptor& id = *gameNumbered(allGames(), game);
        testing::WindowTestEnvironment env;
        MemoryGameWindow window(id);
        window.load();
        window.show();
        // Concentration's dialog waits for Options to be pressed; the others
        // come with the window.
        QCOMPARE(window.optionsDialog() == nullptr, &id == &concentrationGame());
        // A QPointer turns null when its dialog is deleted, which is how the test later sees that
        // closing destroyed it.
        QPointer<QDialog> first = window.loadOptionsDialog();
        QVERIFY(first && !first->isVisible());
        // Queued before cmdOptions_Click because that call is expected to hold until the dialog
        // closes. The clicks therefore have to come from the event loop running inside it.
        QTimer::singleShot(0, first, [first, id] {
            // Just one of the three casts succeeds, so each row carries out its own game's clicks
            // and then shares the Esc.
            if (auto* simon = qobject_cast<SimonOptionsDialog*>(first.data())) {
                QTest::mouseClick(simon->optType[2], Qt::LeftButton);
                QTest::mouseClick(simon->itemCountSpin->upArrow(), Qt::LeftButton);
            }
            if (auto* conc = qobject_cast<ConcOptionsDialog*>(first.data())) {
                QTest::mouseClick(conc->optPlayer[1], Qt::LeftButton);
                QTest::mouseClick(conc->cardCountSpin->downArrow(), Qt::LeftButton);
            }
            if (auto* code = qobject_cast<CodeOptionsDialog*>(first.data()))
                QTest::mouseClick(code->optPositions[3], Qt::LeftButton);
            // No Cancel: Esc closes the dialog as its close button does.
            (void)id;
            QTest::keyClick(first, Qt::Key_Escape);
        });
        window.cmdOptions_Click();
        // Keeps processing events until the dialog is gone, since its deletion may come later than
        // the return from cmdOptions_Click.
        QTRY_VERIFY(first.isNull());
        const Settings kept = options();
        // Starts from the defaults and changes only the fields of the game under test, so
        // comparing the whole Settings also shows that the other games' values were untouched. One
        // press up gives Simon 5 items, one press down gives 18 cards, and optPositions[3] gives 5
        // positions.
        Settings expected;
        expected.of<SimonSaysOptions>().SimonItemType = &id == &simonSaysGame() ? 2 : expected.of<SimonSaysOptions>().SimonItemType;
        expected.of<SimonSaysOptions>().SimonItemCount = &id == &simonSaysGame() ? 5 : expected.of<SimonSaysOptions>().SimonItemCount;
        expected.of<ConcentrationOptions>().ConcPlayers = &id == &concentrationGame() ? 2 : expected.of<ConcentrationOptions>().ConcPlayers;
        expected.of<ConcentrationOptions>().ConcCards = &id == &concentrationGame() ? 18 : expected.of<ConcentrationOptions>().ConcCards;
        expected.of<CodebreakerOptions>().CodePositions = &id == &codebreakerGame() ? 5 : expected.of<CodebreakerOptions>().CodePositions;
        expected.of<CodebreakerOptions>().CodeColors = &id == &codebreakerGame() ? 6 : expected.of<CodebreakerOptions>().CodeColors;
        QCOMPARE(kept, expected);

        // The next Options loads the dialog again; Enter presses OK and only
        // hides it.
        QTimer::singleShot(0, &window, [&window] {
            // The dialog is fetched inside the callback, because the first one has been deleted
            // and its replacement is loaded by the click that follows.
            QDialog* again = window.optionsDialog();
            QVERIFY(again != nullptr && again->isVisible());
            QTest::keyClick(again, Qt::Key_Return);
        });
        window.cmdOptions_Click();
        // A pointer that is still set, to a dialog no longer visible, separates OK's hiding from
        // the destruction that followed Esc.
        QVERIFY(window.optionsDialog() != nullptr && !window.optionsDialog()->isVisible());
        QCOMPARE(options(), expected);
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the class's slots.
QTEST_MAIN(MemoryOptionsTest)
#include "memory_options_test.moc"
