// The standard options dialog: choices take effect the moment they are made.

#include "shell/options_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "app/game_registry.h"
#include "games/board/awari_game.h"
#include "games/board/checkers_game.h"
#include "games/board/checkers_options.h"
#include "games/board/reverse_game.h"
#include "games/board/reverse_options.h"
#include "games/grid/drop_four_game.h"
#include "games/grid/drop_four_options.h"
#include "games/grid/row_of_five_game.h"
#include "games/takeaway/build_a_wall_game.h"
#include "games/takeaway/build_a_wall_options.h"
#include "games/takeaway/jelly_beans_game.h"
#include "games/takeaway/jelly_beans_options.h"
#include "shell/game_window.h"
#include "shell/settings.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

// Works for button arrays of any length, and an empty one would pass. Each pointer is followed
// unchecked, so the group must exist: Checkers, for one, leaves optPlayer[0] null.
bool noneChecked(const auto& buttons) {
    for (QRadioButton* b : buttons)
        if (b->isChecked()) return false;
    return true;
}

// A mixed group fails for true and for false alike, so the tests ask for the wanted state and do
// not negate the opposite one.
bool allEnabled(const auto& buttons, bool enabled) {
    for (QRadioButton* b : buttons)
        if (b->isEnabled() != enabled) return false;
    return true;
}

// The games whose descriptors bind the standard dialog.
std::vector<const GameDescriptor*> dialogGames() {
    // Holds pointers to the registry's own descriptors, not copies, in the order of allGames().
    std::vector<const GameDescriptor*> games;
    for (const GameDescriptor* game : allGames())
        if (game->standardOptions) games.push_back(game);
    return games;
}

// Where a frame's top line and caption and its first option button are drawn
// in a picture of the dialog, in pixels from the frame's top.
struct FrameRows {
    // The -1 doubles as "not found yet": frameRows tests for a value below 0 to take the first hit
    // and ignore later ones.
    double lineTop = -1, lineBottom = -1;        // the line, with its etched light line
    double captionTop = -1, captionBottom = -1;  // the caption's letters
    double buttonTop = -1;                       // the first option button's box
    double buttonInkTop = -1;                    // the first drawn pixel of that button
};

// Draws the dialog into a picture and scans its pixels, because the widgets' geometry does not
// tell where the style paints the line and the letters. Everything returned is in logical pixels
// relative to the frame's top, so one set of limits serves each screen scale.
FrameRows frameRows(QDialog& dialog, const QGroupBox& frame) {
    const QPixmap picture = dialog.grab();
    const QImage image = picture.toImage();
    const double dpr = picture.devicePixelRatio();
    // At scale 2 the picture has two pixels for each logical one. Positions go in through device()
    // and come back through logical(): with the frame's top at device row 20, row 30 gives (30 -
    // 20) / 2 = 5.
    auto device = [dpr](double logical) { return static_cast<int>(logical * dpr); };
    const QColor background = image.pixelColor(device(2), device(2));
    // A pixel counts as drawn when its three colour differences from the background add up to more
    // than 30: 10 in each channel does not count, 11 in each does.
    auto drawn = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue()) >
               30;
    };
    // Letters are picked out by darkness, since drawn() would also accept the frame's line behind
    // them.
    auto dark = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 60; };

    const QRect box = frame.geometry();
    const int top = device(box.top());
    FrameRows rows;
    auto logical = [&](int y) { return (y - top) / dpr; };
    // The line, at the frame's right, where no caption reaches.
    const int lineX = device(box.right() - 3);
    // The search goes down to the first drawn row, giving up at the frame's middle, and then
    // through the unbroken drawn rows. Afterwards y is the first row below the line, which the
    // button search below relies on.
    int y = top;
    while (y < device(box.center().y()) && !drawn(lineX, y)) ++y;
    rows.lineTop = logical(y);
    while (drawn(lineX, y)) ++y;
    rows.lineBottom = logical(y - 1);

    const int captionLeft = device(box.left() + 8);
    const int captionRight =
        device(box.left() + 8 + frame.fontMetrics().horizontalAdvance(frame.title()));
    // The searched band is as wide as the title and one font height tall. The first row with a
    // dark pixel fixes the top, and each later one moves the bottom down; one hit settles a row.
    for (int row = top; row < device(box.top() + frame.fontMetrics().height()); ++row)
        for (int x = captionLeft; x < captionRight; ++x)
            if (dark(x, row)) {
                if (rows.captionTop < 0) rows.captionTop = logical(row);
                rows.captionBottom = logical(row);
                break;
            }

    const QWidget* first = frame.findChildren<QRadioButton*>().first();
    // A child's own position is relative to its parent, while the picture shows the whole dialog,
    // hence the mapping.
    const QRect button(first->mapTo(&dialog, QPoint(0, 0)), first->size());
    rows.buttonTop = button.top() - box.top();
    // Starts below the line even if the button's box reaches up to it, so that the line is not
    // taken for the button's ink.
    for (int row = std::max(y, device(button.top()));
         row < device(button.bottom()) && rows.buttonInkTop < 0; ++row)
        for (int x = device(button.left()); x < device(button.right()); ++x)
            if (drawn(x, row)) {
                rows.buttonInkTop = logical(row);
                break;
            }
    return rows;
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function. The settings behind options() are shared and
    // the dialogs write to them at once, so without the reset a choice would leak into the next
    // test.
    void init() { options() = Settings{}; }

    void twoPlayersGreysAndEmptiesAndOnePlayerRestores() {
        options().of<JellyBeansOptions>().BeansDifficulty = 3;
        options().of<JellyBeansOptions>().BeansFirst = 1;
        OptionsDialog dialog(jellyBeansGame());
        dialog.show();
        // Stored difficulties count from 1 and the first mover from 0: 3 is optDiff[2], and 1 is
        // optFirst[1].
        QVERIFY(dialog.optDiff[2]->isChecked() && dialog.optFirst[1]->isChecked());

        QTest::mouseClick(dialog.optPlayer[1], Qt::LeftButton);
        QCOMPARE(options().of<JellyBeansOptions>().BeansPlayers, 2);
        QVERIFY(noneChecked(dialog.optDiff) && noneChecked(dialog.optFirst));
        QVERIFY(allEnabled(dialog.optDiff, false) && allEnabled(dialog.optFirst, false));
        // Emptying the greyed groups must not touch the stored values, because going back to one
        // player restores the buttons from them.
        QCOMPARE(options().of<JellyBeansOptions>().BeansDifficulty, 3);
        QCOMPARE(options().of<JellyBeansOptions>().BeansFirst, 1);

        QTest::mouseClick(dialog.optPlayer[0], Qt::LeftButton);
        QCOMPARE(options().of<JellyBeansOptions>().BeansPlayers, 1);
        QVERIFY(allEnabled(dialog.optDiff, true) && allEnabled(dialog.optFirst, true));
        QVERIFY(dialog.optDiff[2]->isChecked() && dialog.optFirst[1]->isChecked());
    }

    void storedTwoPlayersShowsTheGreyedGroupsAtOnce() {
        options().of<ReverseOptions>().ReversePlayers = 2;
        OptionsDialog dialog(reverseGame());
        QVERIFY(dialog.optPlayer[1]->isChecked());
        QVERIFY(noneChecked(dialog.optDiff) && noneChecked(dialog.optFirst));
        QVERIFY(allEnabled(dialog.optDiff, false));
        // Comparing the whole settings shows that building the dialog stores nothing, although it
        // leaves two groups without a choice.
        QCOMPARE(options(), [] {
            Settings s;
            s.of<ReverseOptions>().ReversePlayers = 2;
            return s;
        }());
    }

    void choiceTakesEffectAtOnceAlsoWhenClosedFromTheMenu() {
        testing::WindowTestEnvironment env;
        GameWindow window(buildAWallGame());
        window.load();
        auto* dialog = qobject_cast<OptionsDialog*>(window.optionsDialog());
        QVERIFY(dialog != nullptr);
        // Queued before the click, because the dialog is worked inside cmdOptions_Click: the check
        // right after that call already expects the new value. Button 3 stores difficulty 4.
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(dialog->optDiff[3], Qt::LeftButton);
            dialog->close();
        });
        window.cmdOptions_Click();
        QCOMPARE(options().of<BuildAWallOptions>().WallDifficulty, 4);
        // The dialog may be unloaded a little after the click returns, so this keeps processing
        // events until it is gone.
        QTRY_VERIFY(window.optionsDialog() == nullptr);

        // The next Options loads the dialog again, showing the stored value.
        QTimer::singleShot(0, &window, [&window] {
            auto* again = qobject_cast<OptionsDialog*>(window.optionsDialog());
            QVERIFY(again != nullptr && again->optDiff[3]->isChecked());
            QTest::keyClick(again, Qt::Key_Return);  // OK is the default button
        });
        window.cmdOptions_Click();
        // OK hides the dialog but leaves it loaded, unlike closing it, after which optionsDialog()
        // becomes null.
        QVERIFY(window.optionsDialog() != nullptr && !window.optionsDialog()->isVisible());

        // No Cancel: Esc closes it as the close button does, keeping the choice.
        QTimer::singleShot(0, &window, [&window] {
            auto* again = qobject_cast<OptionsDialog*>(window.optionsDialog());
            QTest::mouseClick(again->optDiff[1], Qt::LeftButton);
            QTest::keyClick(again, Qt::Key_Escape);
        });
        window.cmdOptions_Click();
        QCOMPARE(options().of<BuildAWallOptions>().WallDifficulty, 2);
        QTRY_VERIFY(window.optionsDialog() == nullptr);
    }

    // With Tab and Space alone: Tab reaches the chosen button of each frame,
    // Space steps the choice round its frame, past the greyed buttons, and
    // Esc closes even the dialog without a window menu, as OK does.
    void tabAndSpaceMakeEveryChoice() {
        options().of<DropFourOptions>().FourPlayers = 1;
        options().of<DropFourOptions>().FourDifficulty = 4;
        OptionsDialog dialog(dropFourGame());
        dialog.show();
        // A widget has keyboard focus only in an active window, and the hasFocus check below
        // depends on that.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.optDiff[3]->setFocus(Qt::TabFocusReason);
        // Difficulty 4 is the last button, so one Space wraps to the first and stores 1; the next
        // Space stores 2.
        QTest::keyClick(dialog.optDiff[3], Qt::Key_Space);  // round to the first
        QCOMPARE(options().of<DropFourOptions>().FourDifficulty, 1);
        QVERIFY(dialog.optDiff[0]->hasFocus());
        QTest::keyClick(dialog.optDiff[0], Qt::Key_Space);
        QCOMPARE(options().of<DropFourOptions>().FourDifficulty, 2);
        dialog.optPlayer[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.optPlayer[0], Qt::Key_Space);
        QCOMPARE(options().of<DropFourOptions>().FourPlayers, 2);
        QVERIFY(!dialog.optFirst[0]->isEnabled());
        QTest::keyClick(dialog.optPlayer[1], Qt::Key_Space);
        QCOMPARE(options().of<DropFourOptions>().FourPlayers, 1);
        QCOMPARE(dialog.optFirst[0]->accessibleName(), QString("You"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(options().of<DropFourOptions>().FourDifficulty, 2);
    }

    void dialogsHaveTheirCaptionsSizesAndMenus() {
        // The descriptor is held by reference, so each row uses the registry's own object.
        // Checkers, which has no players frame, is 40 pixels lower than the rest.
        struct Row {
            const GameDescriptor& game;
            const char* caption;
            bool menu;
            int height;
        };
        const Row rows[] = {
            {dropFourGame(), "Drop Four Options", false, 180},
            {rowOfFiveGame(), "Row of Five Options", true, 180},
            {reverseGame(), "Reverse Options", true, 180},
            {awariGame(), "Awari Options", true, 180},
            {jellyBeansGame(), "Jelly Beans Options", true, 180},
            {buildAWallGame(), "Build a Wall Options", true, 180},
            {checkersGame(), "Checkers Options", true, 140},
        };
        for (const Row& row : rows) {
            OptionsDialog dialog(row.game);
            QCOMPARE(dialog.windowTitle(), QString(row.caption));
            QCOMPARE(dialog.size(), QSize(299, row.height));
            QCOMPARE(bool(dialog.windowFlags() & Qt::WindowCloseButtonHint), row.menu);
            QVERIFY(dialog.cmdOK->isDefault());
        }
    }

    // Run at scale 1 and again at scale 2.
    void frameCaptionsSitOnTheLineClearOfTheFirstButton() {
        for (const GameDescriptor* game : dialogGames()) {
            OptionsDialog dialog(*game);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            for (QGroupBox* frame : {dialog.playersFrame, dialog.difficultyFrame, dialog.goesFirstFrame}) {
                // A dialog without players, such as that of Checkers, has no such frame.
                if (frame == nullptr) continue;
                const FrameRows rows = frameRows(dialog, *frame);
                const QString where = dialog.objectName() + " " + frame->title() +
                                      QString(": line %1-%2, caption %3-%4, button %5, ink %6")
                                          .arg(rows.lineTop)
                                          .arg(rows.lineBottom)
                                          .arg(rows.captionTop)
                                          .arg(rows.captionBottom)
                                          .arg(rows.buttonTop)
                                          .arg(rows.buttonInkTop);
                // The line must run through the letters: a caption at 2-10 with the line at 6-7
                // passes, while one wholly above or below the line fails.
                QVERIFY2(rows.captionTop < rows.lineTop && rows.lineBottom < rows.captionBottom,
                         qPrintable(where));
                QVERIFY2(rows.buttonTop > rows.lineBottom, qPrintable(where));
                // Measured to the first painted pixel, not the button's box, which may have an
                // empty margin at its top.
                QVERIFY2(rows.buttonInkTop - rows.lineBottom >= 4, qPrintable(where));
            }
        }
    }

    void dropFourClosesOnlyThroughOk() {
        OptionsDialog dialog(dropFourGame());
        dialog.show();
        // close() returns false when the dialog refuses it.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void checkersHasNoPlayersAndItsGroupsStayEnabled() {
        options().of<CheckersOptions>().CheckersDifficulty = 1;
        options().of<CheckersOptions>().CheckersFirst = 1;
        OptionsDialog dialog(checkersGame());
        dialog.show();
        // Buttons that are not made stay null, so a test must not touch optPlayer here.
        QVERIFY(dialog.playersFrame == nullptr && dialog.optPlayer[0] == nullptr);
        QVERIFY(dialog.optDiff[0]->isChecked() && dialog.optFirst[1]->isChecked());
        QTest::mouseClick(dialog.optDiff[2], Qt::LeftButton);
        QTest::mouseClick(dialog.optFirst[0], Qt::LeftButton);
        QCOMPARE(options().of<CheckersOptions>().CheckersDifficulty, 3);
        QCOMPARE(options().of<CheckersOptions>().CheckersFirst, 0);
        QVERIFY(allEnabled(dialog.optDiff, true) && allEnabled(dialog.optFirst, true));
    }
};

// Supplies main() with the application object that widgets need. The moc file included after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
