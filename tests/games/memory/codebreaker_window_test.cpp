/*
 * Plays the code-breaking game through mouse clicks and key presses, then checks the painted
 * pixels, the sounds, the spoken announcements and the rules object against each other. Qt Test
 * calls init and cleanup around each test, so each one starts on a freshly opened window. newGame
 * turns a list of colour numbers into options and scripted draws and only then clicks New Game,
 * which makes the hidden code known to the test. From there click and type place pegs, and
 * pegShown and scoreShown read the result back from a grab of the window.
 */
#include "games/memory/codebreaker_window.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <array>
#include <cmath>

#include "games/memory/codebreaker_options.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/recording_audio_output.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;

// Colours 1, 2 and 3 of the game, so the code {3, 1, 2} reads blue, red, yellow. They are compared
// with grabbed pixels exactly, without tolerance.
const QColor kRed = paletteColor(12);
const QColor kYellow = paletteColor(14);
const QColor kBlue = paletteColor(9);

}  // namespace

// Rows, places and colours count from 1. Guesses fill rows 1 to 20, and row 21 is where the
// solution is drawn.
class CodebreakerWindowTest : public testing::GameWindowTest<CodebreakerWindow> {
    Q_OBJECT

private:


    // A game whose code is the given colour numbers (repeats on, so each
    // peg takes one draw).
    void newGame(std::vector<int> code, int colors = 6) {
        // The length of the list sets the number of places. The options have to be written before
        // the click below, because a running board does not follow them.
        options().of<CodebreakerOptions>().CodePositions = static_cast<int>(code.size());
        options().of<CodebreakerOptions>().CodeColors = colors;
        options().of<CodebreakerOptions>().CodeRepeat = 1;
        auto random = std::make_unique<ScriptedRandom>();
        // The half puts each draw in the middle of its colour's share, away from rounding trouble
        // at the edges. Colour 3 of 6 gives 2.5 / 6 = 0.417; times 6 that is 2.5, which rounds
        // down to 2, the third colour counted from 0.
        for (int c : code) random->push((c - 0.5) / colors);
        window().setRandom(std::move(random));
        QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton);
        // A failed QCOMPARE returns from this helper only. The calling test runs on, but is
        // already marked as failed.
        QCOMPARE(window().gameRunning(), true);
    }
    void click(int colour) { QTest::mouseClick(window().lblColor(colour), Qt::LeftButton); }
    // Sent to the window itself, whichever child has the focus.
    void type(char key) { QTest::keyClicks(&window(), QString(QChar(key))); }
    // The point is in window coordinates and is used directly as an image pixel, so this relies on
    // one image pixel for each window pixel.
    QColor shown(QPointF at) { return window().grab().toImage().pixelColor(at.toPoint()); }
    // A peg's colour, read below the letter at its centre.
    QColor pegShown(int row, int position) {
        // The letter test below allows at most 10 pixels of height and 1.5 off centre, so a letter
        // ends by 6.5 pixels under the centre. Eight pixels down is past it and still inside the
        // peg.
        return shown(window().pegCentre(row, position) + QPointF(0, 8));
    }
    // Whether anything white is written where row r's score goes.
    bool scoreShown(int row) {
        // One grab serves the whole 40 x 32 search. Only pure white counts, so a grey, smoothed
        // edge alone would not pass for a score.
        const QImage image = window().grab().toImage();
        const QPoint origin = window().scoreOrigin(row).toPoint();
        for (int y = origin.y(); y < origin.y() + 32; ++y)
            for (int x = origin.x(); x < origin.x() + 40; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::white)) return true;
        return false;
    }

private slots:
    void init() {
        QVERIFY(openWindow());
    }
    void cleanup() {
        closeWindow();
    }

    void lettersOfEitherCasePlaceTheirColourAndOnlyOfferedOnes() {
        type('r');  // no game: nothing
        // A placed peg is heard as a pop, so an empty list shows that the key placed nothing.
        QCOMPARE(audio().sounds(), Sounds{});
        newGame({1, 2, 3, 4}, 4);
        QVERIFY(!window().lblColor(5)->isVisible());
        QVERIFY(window().lblColor(4)->isVisible());
        type('r');
        type('R');
        type('w');  // white is colour 5, not offered
        type('x');
        // CurrentPos is the next free place in the row: two accepted letters move it from 1 to 3,
        // and the two refused ones leave it there.
        QCOMPARE(window().rules().CurrentPos(), 3);
        QCOMPARE(window().rules().Board(1, 1), 1);
        QCOMPARE(window().rules().Board(1, 2), 1);
        QCOMPARE(pegShown(1, 1), kRed);
        QCOMPARE(pegShown(1, 2), kRed);
        QCOMPARE(audio().sounds(), (Sounds{"corkpop.wav", "corkpop.wav"}));
        for (const RecordingAudioOutput::Event& event : audio().events())
            QCOMPARE(event.flags, kSoundAsync);
    }

    // Each peg carries its colour's letter, small and centred, black on the
    // light colours and white on blue; no two colours' letters look alike.
    void pegsCarryTheirColoursLetter() {
        // Five places let the eight colours fit in two rows. The code is all red, so the first
        // row, which holds five different colours, cannot win and end the game early.
        newGame({1, 1, 1, 1, 1}, 8);
        QSet<QString> masks;
        for (int colour = 1; colour <= 8; ++colour) {
            // Colours 1 to 5 fill row 1 and 6 to 8 start row 2. Colour 7, for example, gives 6 / 5
            // + 1 = 2 and 6 % 5 + 1 = 2: row 2, place 2.
            const int row = (colour - 1) / 5 + 1;
            const int position = (colour - 1) % 5 + 1;
            click(colour);
            const QColor peg = paletteColor(std::array{12, 14, 9, 10, 15, 13, 7, 11}[colour - 1]);
            const QColor letter = colour == 3 ? QColor(Qt::white) : QColor(Qt::black);
            const QImage image = window().grab().toImage();
            const QPointF centre = window().pegCentre(row, position);
            // The sum of the three channel differences. A smoothed pixel is a mix of letter and
            // peg, and counts as ink when it is nearer to the letter's colour.
            const auto distance = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue());
            };
            QString mask;
            QRectF ink;
            // The scanned box is 13 pixels wide and 25 high, the same for each colour, so the
            // masks have equal length and can be compared as strings.
            for (int dy = -12; dy <= 12; ++dy) {
                for (int dx = -6; dx <= 6; ++dx) {
                    const QPoint at = (centre + QPointF(dx, dy)).toPoint();
                    // A QPoint names the pixel's top left corner; the half moves to its middle,
                    // where its distance from the peg's centre is measured.
                    const QPointF off = QPointF(at) + QPointF(0.5, 0.5) - centre;
                    // Only well inside the peg: its rim is smoothed into the
                    // black of the window.
                    const bool inside =
                        std::pow(off.x() / 5.5, 2) + std::pow(off.y() / 12.0, 2) < 1;
                    const QColor seen = image.pixelColor(at);
                    const bool isInk = inside && distance(seen, letter) < distance(seen, peg);
                    mask += isInk ? '#' : '.';
                    // Uniting with a one-pixel square grows ink into the bounding box of the
                    // letter. The first union, with an empty rectangle, gives just that square.
                    if (isInk) ink |= QRectF(QPointF(at), QSizeF(1, 1));
                }
            }
            QVERIFY2(!ink.isEmpty(), qPrintable(QString("no letter on colour %1").arg(colour)));
            QVERIFY2(std::abs(ink.center().x() - centre.x()) <= 1.5 &&
                         std::abs(ink.center().y() - centre.y()) <= 1.5,
                     qPrintable(QString("colour %1 letter off centre").arg(colour)));
            QVERIFY(ink.width() <= 11 && ink.height() <= 10);
            masks.insert(mask);
        }
        // The set keeps equal masks once, so two letters of the same shape would leave fewer than
        // 8.
        QCOMPARE(masks.size(), 8);
    }

    void aDoubleClickOnASquarePlacesTwoPegs() {
        // Three places, so that two pegs do not fill the row and the position can still be read in
        // row 1.
        newGame({2, 2, 3});
        // Through the window system, as a real mouse reaches the square.
        QWidget* square = window().lblColor(2);
        // Qt reports the second press of a double click as a double-click event, not as a press. A
        // square that handled plain presses only would place one peg here. The event goes to the
        // whole window, so the square's centre has to be mapped into its coordinates.
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           square->mapTo(&window(), square->rect().center()));
        QCOMPARE(window().rules().CurrentPos(), 3);
        QCOMPARE(window().rules().Board(1, 2), 2);
    }

    void eraseClearsTheRowsPegsAndStartsItAgain() {
        newGame({1, 2, 3, 4});
        // Read before the first peg is placed, to have the empty board's own colour to compare
        // with.
        const QColor background = pegShown(1, 1);
        click(3);
        click(3);
        QCOMPARE(pegShown(1, 2), kBlue);
        QTest::mouseClick(window().cmdErase, Qt::LeftButton);
        // Nothing of the two pegs is left, not even their tips: every pixel
        // that a peg of 200 x 400 twips and its outline touched is background
        // (read with the row's yellow outline out of the way).
        window().shpGuess(1)->hide();
        const QImage image = window().grab().toImage();
        window().shpGuess(1)->show();
        for (int p = 1; p <= 2; ++p) {
            // Half the peg's width and height in pixels, plus half a pixel for the outline.
            // toAlignedRect below rounds outwards, so pixels that were only partly covered are
            // checked as well.
            const QPointF reach(100.0 / kTwipsPerPixel + 0.5, 200.0 / kTwipsPerPixel + 0.5);
            const QPointF centre = window().pegCentre(1, p);
            const QRect box = QRectF(centre - reach, centre + reach).toAlignedRect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    QCOMPARE(image.pixelColor(x, y), background);
        }
        // The next peg lands in place 1 again, not in place 3 where the row had stopped.
        click(2);
        QCOMPARE(window().rules().Board(1, 1), 2);
        QCOMPARE(pegShown(1, 1), kYellow);
    }

    void aWrongFullRowIsScoredAndTheNextRowShows() {
        newGame({1, 1, 2, 2});
        QVERIFY(!window().shpGuess(2)->isVisible());
        // Drops whatever New Game played, so that the list below holds this row's sounds alone.
        audio().clear();
        for (int c : {1, 2, 1}) click(c);
        // Three of the four pegs are in: an unfinished row has no score.
        QVERIFY(!scoreShown(1));
        // The score is written before "uhoh.wav", the next row shown after it.
        bool scoredAtUhOh = false, nextRowAtUhOh = true;
        // The hook runs inside the click on the fourth peg, at the moment a sound starts, which is
        // the only time the order can be seen. Both flags start with the wrong answer, so the test
        // fails if the hook never runs.
        audio().onPlay = [&](const std::string& name) {
            if (name != "uhoh.wav") return;
            scoredAtUhOh = scoreShown(1);
            nextRowAtUhOh = window().shpGuess(2)->isVisible();
        };
        click(3);
        // The hook refers to local variables of this test and has to be gone before they are.
        audio().onPlay = nullptr;
        QVERIFY(scoredAtUhOh);
        QVERIFY(!nextRowAtUhOh);
        QVERIFY(scoreShown(1));
        // Places 6 and 7 of a row hold its score. The guess 1, 2, 1, 3 against 1, 1, 2, 2 has
        // colour 1 in the right place; of the rest, 2 and 1 occur elsewhere in the code and 3 does
        // not, so the score is 1 and 2.
        QCOMPARE(window().rules().Board(1, 6), 1);
        QCOMPARE(window().rules().Board(1, 7), 2);
        QCOMPARE(audio().sounds(),
                 (Sounds{"corkpop.wav", "corkpop.wav", "corkpop.wav", "corkpop.wav", "uhoh.wav"}));
        // The pops are played with kSoundAsync, but the judging sound with kSoundWait.
        QCOMPARE(audio().events().back().flags, kSoundWait);
        QVERIFY(window().shpGuess(2)->isVisible());
        QCOMPARE(window().message(), QString("Colors Can Repeat"));
        QVERIFY(window().shpBack()->isVisible());
    }

    void aWinPlaysTadaAndUncoversTheSolution() {
        newGame({3, 1, 2});
        audio().clear();
        // The fanfare plays first, with the solution still covered; then
        // the game ends.
        bool coveredAtTada = false;
        // Looks at the window while the fanfare starts; after the click the solution is uncovered
        // and the order could no longer be told.
        audio().onPlay = [&](const std::string& name) {
            if (name == "tada.wav")
                coveredAtTada = window().gameRunning() && window().shpBack()->isVisible();
        };
        for (int c : {3, 1, 2}) click(c);
        audio().onPlay = nullptr;
        QVERIFY(coveredAtTada);
        QCOMPARE(audio().sounds(),
                 (Sounds{"corkpop.wav", "corkpop.wav", "corkpop.wav", "tada.wav"}));
        QCOMPARE(audio().events().back().flags, kSoundWait);
        QCOMPARE(window().gameRunning(), false);
        QVERIFY(!window().shpBack()->isVisible());
        // The uncovered row shows the code 3, 1, 2 in its order.
        QCOMPARE(pegShown(21, 1), kBlue);
        QCOMPARE(pegShown(21, 2), kRed);
        QCOMPARE(pegShown(21, 3), kYellow);
        QVERIFY(!window().cmdErase->isEnabled());
        QCOMPARE(window().message(), QString("Colors Can Repeat"));
        // The game is over: neither a key nor a square nor Erase does anything.
        audio().clear();
        type('r');
        click(1);
        QTest::mouseClick(window().cmdErase, Qt::LeftButton);
        QCOMPARE(audio().sounds(), Sounds{});
    }

    void theTwentiethWrongGuessUncoversTheSolutionWithoutTada() {
        // The guess 3, 3 shares no colour with the code 1, 2, so each of the twenty rows is wrong
        // and the game runs to its last row.
        newGame({1, 2});
        testing::AccessibleLog log;
        for (int row = 1; row <= 20; ++row) {
            click(3);
            click(3);
        }
        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(log.announcements().back(), QString("The code was not broken. Solution: red, yellow"));
        // The last row sounds like any other wrong one, and nothing is played after it.
        QCOMPARE(audio().sounds().back(), std::string("uhoh.wav"));
        QVERIFY(!window().shpBack()->isVisible());
        QCOMPARE(pegShown(21, 1), kRed);
        // The last row is scored too, although the game ends with it.
        QVERIFY(scoreShown(20));
    }

    void stopUncoversTheSolutionSilentlyAndTheBoardStaysAsPlayed() {
        newGame({1, 2, 3, 4, 5});
        for (int c : {1, 1, 1, 1, 1}) click(c);  // row 1 scored, 1|0
        click(2);                                // one peg in row 2
        // Kept from the running game, to show below that neither stopping nor a changed option
        // resizes the row.
        const int width = window().shpGuess(1)->width();
        audio().clear();
        // While a game runs this button stops it and leaves the window open.
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(audio().sounds(), Sounds{});
        QVERIFY(!window().shpBack()->isVisible());
        QCOMPARE(pegShown(21, 5), paletteColor(15));

        // Fewer places chosen in the options: the old board shows unchanged.
        options().of<CodebreakerOptions>().CodePositions = 2;
        // Paints at once, so that any drawing that followed the changed option would show in the
        // grabs below.
        window().repaint();
        QCOMPARE(window().shpGuess(1)->width(), width);
        QCOMPARE(pegShown(1, 5), kRed);
        QCOMPARE(pegShown(2, 1), kYellow);
        // Place 5 lies outside the two places now chosen, yet it is still drawn.
        QCOMPARE(pegShown(21, 5), paletteColor(15));
        QVERIFY(scoreShown(1));
    }

    void optionsShowAtTheNextNewGame() {
        options().of<CodebreakerOptions>().CodeRepeat = 0;
        options().of<CodebreakerOptions>().CodeColors = 8;
        testing::cmdExit(window())->click();  // leaves; load again as the launcher would
        // The old window is destroyed by the assignment, so references taken from window() before
        // this line must not be used after it.
        window_ = std::make_unique<CodebreakerWindow>();
        window().load();
        QCOMPARE(window().message(), QString("Colors Cannot Repeat"));
        // isHidden asks whether the square itself was hidden, whatever the state of its window;
        // isVisible would also need the window to be shown.
        QVERIFY(!window().lblColor(8)->isHidden());
        // newGame overwrites the options set above: three colours, repeats on.
        newGame({1, 2}, 3);
        QVERIFY(window().lblColor(8)->isHidden());
        QCOMPARE(window().shpGuess(1)->width(), window().shpGuess(21)->width());
        QCOMPARE(window().shpGuess(1)->width(), 735 / kTwipsPerPixel);
    }

    // With Tab, Shift+Tab and Space alone: the colours are a stop of their
    // own, named once each, and Space places the colour under the cursor.
    void theColoursArePlayedWithSwitches() {
        newGame({1, 2, 3}, 4);
        BoardCursor* colours = window().colours();
        // Four colours are offered, so the list ends at green; the squares that are not offered
        // have no cell.
        QCOMPARE(testing::childNames(colours),
                 (QStringList{"Red (R)", "Yellow (Y)", "Blue (B)", "Green (G)"}));
        QVERIFY(tabTo(colours));
        // The cursor starts on red. Two Tabs take it to blue and one Shift+Tab back to yellow, so
        // the row becomes 1, 3, 2. That differs from the code 1, 2, 3, so it does not win.
        QTest::keyClick(colours, Qt::Key_Space);
        QTest::keyClick(colours, Qt::Key_Tab);
        QTest::keyClick(colours, Qt::Key_Tab);
        QTest::keyClick(colours, Qt::Key_Space);
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, not as Key_Tab with a modifier.
        QTest::keyClick(colours, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(colours, Qt::Key_Space);
        QCOMPARE(window().rules().Board(1, 1), 1);
        QCOMPARE(window().rules().Board(1, 2), 3);
        QCOMPARE(window().rules().Board(1, 3), 2);
        // The squares and their name labels are the cells, not objects again.
        QAccessibleInterface* tray = QAccessible::queryAccessibleInterface(colours)->parent();
        QCOMPARE(tray->childCount(), 1);
    }

    void keysThatPlaceNothingSayWhy() {
        // Created before the first key, so that the refusal without a game is recorded too.
        testing::AccessibleLog log;
        type('r');
        QCOMPARE(log.announcements(), QStringList{"No game is running. Press New Game to play."});
        newGame({1, 2, 3}, 6);
        log.clear();
        // X belongs to no colour at all, while Q belongs to one that six colours do not include;
        // the two get different answers.
        type('x');
        type('q');
        QTest::mouseClick(window().cmdErase, Qt::LeftButton);
        QCOMPARE(window().rules().CurrentPos(), 1);
        QCOMPARE(log.announcements(),
                 (QStringList{"No color has the letter X", "Aqua (Q) is not in this game",
                              "There is nothing to erase"}));
    }

    void theRowsAndTheSolutionAreNamedAndTheScoresAnnounced() {
        testing::AccessibleLog log;
        newGame({1, 1, 2, 2}, 4);
        QObject* board = window().board();
        // Only the solution and the row in play are listed. The next row joins when the one before
        // it has been scored.
        QCOMPARE(testing::childNames(board), (QStringList{"Solution: covered", "Guess 1: empty"}));
        type('r');
        type('y');
        QCOMPARE(testing::childNames(board),
                 (QStringList{"Solution: covered", "Guess 1: red, yellow"}));
        // The guess 1, 2, 3, 3 against 1, 1, 2, 2: red is in its place, yellow is in the code but
        // elsewhere, and blue is not in it, so the score is 1 and 1.
        type('b');
        type('b');
        QCOMPARE(testing::childNames(board),
                 (QStringList{"Solution: covered",
                              "Guess 1: red, yellow, blue, blue; 1 right place, 1 right colour",
                              "Guess 2: empty"}));
        for (char key : {'r', 'r', 'y', 'y'}) type(key);
        QCOMPARE(testing::childNames(board),
                 (QStringList{"Solution: red, red, yellow, yellow",
                              "Guess 1: red, yellow, blue, blue; 1 right place, 1 right colour",
                              "Guess 2: red, red, yellow, yellow; 4 right place, 0 right colour"}));
        // Single pegs are not announced, only whole rows with their score; the winning row is read
        // before the result.
        QCOMPARE(log.announcements(),
                 (QStringList{"Colors Can Repeat",
                              "Guess 1: red, yellow, blue, blue; 1 right place, 1 right colour",
                              "Guess 2: red, red, yellow, yellow; 4 right place, 0 right colour",
                              "You broke the code! Solution: red, red, yellow, yellow"}));
        // Until it was uncovered the solution was never named.
        const QStringList renamed = log.names(QAccessible::NameChanged);
        const auto uncovered = renamed.indexOf("Solution: red, red, yellow, yellow");
        // Looks at each name change before the uncovering. Names of guess rows may pass, but the
        // solution may only have been called covered.
        for (qsizetype i = 0; i < uncovered; ++i)
            QVERIFY(!renamed[i].startsWith("Solution:") || renamed[i] == "Solution: covered");
    }
};

}  // namespace zorbly

// Supplies a main that creates the QApplication widgets need. The .moc include below it is
// required because a Q_OBJECT class declared in a .cpp file has its generated code compiled here.
QTEST_MAIN(zorbly::CodebreakerWindowTest)
#include "codebreaker_window_test.moc"
