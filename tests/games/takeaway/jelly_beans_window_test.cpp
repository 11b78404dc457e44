/*
 * Drives the Jelly Beans window with real clicks and key presses and checks its message, sounds,
 * screen reader texts, pixels and bean count. Options are set first, then a Game is built around a
 * list of random draws, and New Game consumes those draws in a fixed order, so the jar, the limit
 * and the computer's moves are known beforehand. A click returns only after the resulting moves,
 * the computer's included, so the tests read the outcome straight away. The options outlive a
 * single test and are therefore reset before each one.
 */
#include "games/takeaway/jelly_beans_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "games/takeaway/jelly_beans_options.h"
#include "platform/palette.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using testing::WindowTestEnvironment;

// The jar's colour where no bean lies; the pixel checks take it as the sign of an empty place.
const QColor kBackground(128, 128, 255);

// The draws of New Game for this many beans and this MaxTake, the colours
// running through all six so that a bean drawn in the wrong place shows.
std::vector<double> newGameDraws(int beans, int maxTake) {
    // The order matters: bean count, MaxTake, then one colour per bean. The half puts a draw in
    // the middle of its slot, clear of rounding at the edges. For 20 beans and MaxTake 6 the first
    // two draws are 5.5 / 21 = 0.262 and 3.5 / 4 = 0.875. The formulas hold for 15 to 35 beans and
    // a MaxTake of 3 to 6.
    std::vector<double> draws{(beans - 15 + 0.5) / 21.0, (maxTake - 3 + 0.5) / 4.0};
    for (int i = 0; i < beans; ++i) draws.push_back((i % 6 + 0.5) / 6.0);
    return draws;
}

// A loaded, shown window whose next New Game sees exactly these draws.
struct Game {
    // Declared before the window, so that it is constructed first and destroyed last; the window
    // lives wholly inside the test environment.
    WindowTestEnvironment env;
    JellyBeansWindow window;

    explicit Game(std::vector<double> draws) {
        window.load();
        window.show();
        // Set after loading and showing, so that neither can use up a draw meant for New Game.
        window.setRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    }
    void newGame() { QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton); }
    // Takes the number on the button, 1 to 6, and turns it into an index from 0. A disabled button
    // ignores the click, which lets tests try forbidden numbers this way.
    void pick(int number) {
        QTest::mouseClick(window.cmdPick[static_cast<std::size_t>(number - 1)], Qt::LeftButton);
    }
    std::vector<std::string> sounds() { return env.audio().sounds(); }
};

// Call this before New Game is pressed. In the tests below, players 1 means a child against the
// computer, and first 1 lets the computer begin.
void setOptions(int players, int difficulty, int first) {
    options().of<JellyBeansOptions>().BeansPlayers = players;
    options().of<JellyBeansOptions>().BeansDifficulty = difficulty;
    options().of<JellyBeansOptions>().BeansFirst = first;
}

std::vector<std::string> repeated(const std::string& name, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), name);
}

}  // namespace

// QtTest runs the private slots as tests and calls a slot once for each row of the slot with the
// same name plus _data.
class JellyBeansWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this before every test and every data row, so options changed by one test don't
    // reach the next. The default is two players, where no computer move uses up a draw.
    void init() { setOptions(2, 4, 0); }

    void idleWindowIgnoresNumbersAndShowsAnEmptyJar() {
        Game game({});
        QCOMPARE(game.window.objectName(), QString("frmBeans"));
        QCOMPARE(game.window.message(), QString());
        QVERIFY(!game.window.cmdPick[3]->isEnabled());
        // Clicked before the log exists, so the single announcement checked below can come only
        // from the key.
        game.pick(1);
        testing::AccessibleLog log;
        QTest::keyClick(&game.window, '1');
        QVERIFY(game.sounds().empty());
        QCOMPARE(log.announcements(), QStringList{"No game is running. Press New Game to play."});
        const QImage shot = game.window.grab().toImage();
        QCOMPARE(shot.pixelColor(qRound(game.window.jar().centre(1).x),
                                 qRound(game.window.jar().centre(1).y)),
                 kBackground);
        QCOMPARE(shot.pixelColor(8, 200), QColor(255, 255, 0));  // the jar's left wall
    }

    void askingForMoreThanIsLeftPlaysUhOhAndChangesNothing() {
        Game game(newGameDraws(15, 3));
        game.newGame();
        // 15 - 4 * 3 = 3, and the pick of 1 then leaves 2, fewer than the 3 that MaxTake still
        // allows. The button for 3 therefore works, and the refusal has to come from the bean
        // count.
        for (int k = 0; k < 4; ++k) game.pick(3);
        game.pick(1);
        QCOMPARE(game.window.rules().BeanCount(), 2);
        const QString before = game.window.message();
        const int player = game.window.rules().CurrentPlayer();
        // Drops the sounds of the five good moves, so that the refused one stands alone.
        game.env.audio().clear();

        testing::AccessibleLog log;
        game.pick(3);
        QCOMPARE(game.sounds(), std::vector<std::string>{"uhoh.wav"});
        QCOMPARE(log.announcements(), QStringList{"Only 2 beans are left"});
        QCOMPARE(game.window.rules().BeanCount(), 2);
        QCOMPARE(game.window.rules().CurrentPlayer(), player);
        QCOMPARE(game.window.message(), before);
        QCOMPARE(game.window.gameRunning(), true);
    }

    void buttonsAndKeysFollowMaxTake_data() {
        QTest::addColumn<int>("maxTake");
        for (int m = 3; m <= 6; ++m) QTest::newRow(qPrintable(QString("MaxTake %1").arg(m))) << m;
    }
    void buttonsAndKeysFollowMaxTake() {
        QFETCH(int, maxTake);
        Game game(newGameDraws(35, maxTake));
        game.newGame();
        // Index k is the button for k + 1, so with MaxTake 3 the indices 0 to 2 are enabled.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(game.window.cmdPick[static_cast<std::size_t>(k)]->isEnabled(), k < maxTake);

        testing::AccessibleLog log;
        // Four keys but three announcements, because the letter is passed over in silence. The
        // last key is the first digit beyond the limit: '4' for MaxTake 3, and '7' a second time
        // for MaxTake 6.
        for (const char key : {'0', '7', 'a', static_cast<char>('1' + maxTake)}) {
            QTest::keyClick(&game.window, key);
        }
        // A digit without a button is no move, and is told so.
        const QString range = QString("Take 1 to %1 beans").arg(maxTake);
        QCOMPARE(log.announcements(), (QStringList{range, range, range}));
        // With MaxTake 6 there is no seventh button, and picking it would index past the end.
        if (maxTake < 6) game.pick(maxTake + 1);
        QCOMPARE(game.window.rules().BeanCount(), 35);
        QVERIFY(game.sounds().empty());

        // The largest permitted number is accepted from the keyboard, and one sound is heard for
        // each bean taken.
        QTest::keyClick(&game.window, static_cast<char>('0' + maxTake));
        QCOMPARE(game.window.rules().BeanCount(), 35 - maxTake);
        QCOMPARE(game.sounds(), repeated("laser2.wav", maxTake));
        QCOMPARE(game.window.message(), QString("\rPlayer 2's Turn"));
    }

    void theJarIsNamedAndTheComputersTakeTold() {
        testing::AccessibleLog log;
        setOptions(1, 4, 1);
        std::vector<double> draws = newGameDraws(15, 3);
        // The computer's draw goes after the colours, since its opening move comes once the jar is
        // filled.
        draws.push_back(0.5);
        Game game(draws);
        game.newGame();
        QCOMPARE(testing::childNames(game.window.jarCount()), QStringList{"Jar: 13 beans"});
        // The first script is used up by now; this one holds the single draw for the computer's
        // answer.
        game.window.setRandom(std::make_unique<ScriptedRandom>(std::initializer_list<double>{0.5}));
        QTest::keyClicks(&game.window, "1");
        QCOMPARE(testing::childNames(game.window.jarCount()), QStringList{"Jar: 9 beans"});
        QCOMPARE(log.announcements(),
                 (QStringList{"Jar: 15 beans Take 1 to 3 beans", "Computer's Turn Removing 2",
                              "Computer: 2 beans", "Jar: 13 beans Your Turn",
                              "Computer's Turn Removing 3", "Computer: 3 beans",
                              "Jar: 9 beans Your Turn"}));
        // The label's name changes once per move and not once per bean: 15 - 2 = 13, 13 - 1 = 12,
        // 12 - 3 = 9, with no 14, 11 or 10 in between.
        QStringList jar;
        for (const testing::AccessibleRecord& r : log.records())
            if (r.type == QAccessible::NameChanged && r.role == QAccessible::StaticText) jar << r.name;
        QCOMPARE(jar, (QStringList{"Jar: 13 beans", "Jar: 12 beans", "Jar: 9 beans"}));
    }

    void computerThatBeginsShowsItsMoveThenYourTurn() {
        setOptions(1, 4, 1);
        std::vector<double> draws = newGameDraws(15, 3);
        draws.push_back(0.5);  // the chance test: 14 beans, the computer takes 2
        Game game(draws);
        // What the child saw, and whether the numbers could be pressed, as
        // each sound started.
        QStringList seen;
        QList<bool> enabledPicks;
        // Runs while a move is still in progress, the one chance to see states that are gone when
        // the click returns. It must be set before New Game, because the computer moves within
        // that click.
        game.env.audio().onPlay = [&](const std::string&) {
            seen << game.window.message();
            enabledPicks << game.window.fraBeans->isEnabled();
        };

        game.newGame();
        // value(0) yields an empty string if no sound was played, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(seen.value(0), QString("\rComputer's Turn\rRemoving 2"));
        QCOMPARE(enabledPicks.value(0), false);
        QCOMPARE(game.window.message(), QString("\rYour Turn"));
        QCOMPARE(game.window.rules().BeanCount(), 13);
        QVERIFY(game.window.fraBeans->isEnabled());
        QCOMPARE(game.sounds(), repeated("laser2.wav", 2));
        // Each bean's sound is cut off once it has left the jar.
        QCOMPARE(game.env.audio().cutOff(), repeated("laser2.wav", 2));

        // The child's move is answered at once: 13 - 1 = 12 leaves the
        // computer (11 mod 4 = 3) taking 3.
        game.env.audio().clear();
        seen.clear();
        game.window.setRandom(std::make_unique<ScriptedRandom>(std::initializer_list<double>{0.5}));
        game.pick(1);
        // The first sound is the child's own bean, leaving while the message still names the
        // child; the second is the first of the computer's three.
        QCOMPARE(seen.value(0), QString("\rYour Turn"));
        QCOMPARE(seen.value(1), QString("\rComputer's Turn\rRemoving 3"));
        QCOMPARE(game.window.rules().BeanCount(), 9);
        QCOMPARE(game.window.message(), QString("\rYour Turn"));
    }

    void twoPlayersAlternate() {
        Game game(newGameDraws(15, 3));
        game.newGame();
        QCOMPARE(game.window.message(), QString("\rPlayer 1's Turn"));
        const QString expected[] = {"\rPlayer 2's Turn", "\rPlayer 1's Turn", "\rPlayer 2's Turn",
                                    "\rPlayer 1's Turn"};
        // Four picks of 3 leave 3 of the 15 beans, so the game is still running at the last check.
        for (const QString& message : expected) {
            game.pick(3);
            QCOMPARE(game.window.message(), message);
        }
    }

    // Counts left after each move, child first. In the first row: 12, 9, 6, 5, 2, 1, 0, the
    // computer using one draw a move. In the second: 13, 12, 9, 8, 5, 4, 1, 0; at 13, 9, 5 and 1
    // the computer needs a second draw for the number, hence the pairs of 0.5 and 0.
    void theOneWhoTakesTheLastBeanLoses_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QList<double>>("computerDraws");
        QTest::addColumn<QString>("result");
        // 15 beans, MaxTake 3, the computer at Difficult.
        QTest::newRow("the child takes the last bean")
            << 1 << QList<int>{3, 3, 3, 1} << QList<double>{0.5, 0.5, 0.5}
            << QString("\rGame Over\rComputer Wins!");
        // The child keeps the computer on counts of one more than a multiple
        // of four, where it moves at random (draw 0 takes 1).
        QTest::newRow("the computer takes the last bean")
            << 1 << QList<int>{2, 3, 3, 3} << QList<double>{0.5, 0, 0.5, 0, 0.5, 0, 0.5, 0}
            << QString("\rGame Over\rYou Win!");
        // Five picks of 3 make 15, and the odd picks are player 1's, so the fifth empties the jar.
        QTest::newRow("player 1 takes the last bean")
            << 2 << QList<int>{3, 3, 3, 3, 3} << QList<double>{}
            << QString("\rGame Over\rPlayer 2 Wins!");
        // 12 + 2 + 1 = 15 in six picks, which gives the last bean to player 2.
        QTest::newRow("player 2 takes the last bean")
            << 2 << QList<int>{3, 3, 3, 3, 2, 1} << QList<double>{}
            << QString("\rGame Over\rPlayer 1 Wins!");
    }
    void theOneWhoTakesTheLastBeanLoses() {
        QFETCH(int, players);
        QFETCH(QList<int>, picks);
        QFETCH(QList<double>, computerDraws);
        QFETCH(QString, result);
        setOptions(players, 4, 0);
        std::vector<double> draws = newGameDraws(15, 3);
        // Appended behind the colours, as the script is read strictly from front to back.
        draws.insert(draws.end(), computerDraws.begin(), computerDraws.end());
        Game game(draws);
        game.newGame();
        for (int n : picks) game.pick(n);

        QCOMPARE(game.window.message(), result);
        // The closing sound follows that of the last bean, so it must be the final entry.
        QCOMPARE(game.sounds().back(), std::string("tada.wav"));
        QCOMPARE(game.window.rules().BeanCount(), 0);
        QCOMPARE(game.window.gameRunning(), false);
        QCOMPARE(testing::frameState(game.window), QString("Idle"));
        QVERIFY(game.window.fraBeans->isEnabled());
        // A game over takes no more numbers.
        game.env.audio().clear();
        game.pick(1);
        QVERIFY(game.sounds().empty());
    }

    void stopShowsOnlyGameOverAndKeepsTheBeans() {
        setOptions(1, 4, 0);
        Game game(newGameDraws(20, 4));
        game.newGame();
        // During a game this button ends the game and leaves the window open to be read. No winner
        // is named, and the message stops after its second \r.
        QTest::mouseClick(testing::cmdExit(game.window), Qt::LeftButton);
        QCOMPARE(game.window.message(), QString("\rGame Over\r"));
        QVERIFY(game.sounds().empty());
        QCOMPARE(game.window.rules().BeanCount(), 20);
        QVERIFY2(game.window.cmdPick[3]->isEnabled(), "the buttons stay until the next game");
        // The buttons still look usable, but neither a click nor a key may take a bean once the
        // game has stopped.
        game.pick(1);
        QTest::keyClick(&game.window, '2');
        QCOMPARE(game.window.rules().BeanCount(), 20);
    }

    // Nothing of a stopped game lingers: not its beans in the jar, not its
    // number buttons.
    void newGameAfterStopStartsAfresh() {
        // One script serves both games. The first uses 2 + 20 = 22 draws and the pick between them
        // uses none, so the second game starts exactly at its own first draw.
        std::vector<double> draws = newGameDraws(20, 6);
        const std::vector<double> second = newGameDraws(15, 3);
        draws.insert(draws.end(), second.begin(), second.end());
        Game game(draws);
        game.newGame();
        game.pick(2);
        QTest::mouseClick(testing::cmdExit(game.window), Qt::LeftButton);
        game.newGame();

        QCOMPARE(game.window.message(), QString("\rPlayer 1's Turn"));
        QCOMPARE(game.window.rules().BeanCount(), 15);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(game.window.cmdPick[static_cast<std::size_t>(k)]->isEnabled(), k < 3);
        const QImage shot = game.window.grab().toImage();
        // Places 16 to 18 still held beans when the first game was stopped, and 19 and 20 were
        // emptied by the pick; all five must now be bare.
        for (int i = 1; i <= 20; ++i) {
            const JarGeometry::Point centre = game.window.jar().centre(i);
            const QColor expected =
                i <= 15 ? paletteColor(game.window.rules().BeanColour(i)) : kBackground;
            QCOMPARE(shot.pixelColor(qRound(centre.x), qRound(centre.y)), expected);
        }
        // 4 was allowed under the first game's MaxTake of 6 but is beyond this game's 3.
        QTest::keyClick(&game.window, '4');
        QCOMPARE(game.window.rules().BeanCount(), 15);
    }

    void coveringAndUncoveringShowsExactlyTheBeansLeft() {
        Game game(newGameDraws(20, 6));
        game.newGame();
        game.pick(6);
        game.pick(3);
        QCOMPARE(game.window.rules().BeanCount(), 11);
        // Hiding and showing makes the window paint itself anew from the state of the game: 20 - 6
        // - 3 = 11 beans.
        game.window.hide();
        game.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window));

        const QImage shot = game.window.grab().toImage();
        const JarGeometry& jar = game.window.jar();
        // Goes on past this game's 20 beans to the largest jar, so a bean painted in a place never
        // filled is found too.
        for (int i = 1; i <= JellyBeansRules::kMaxBeans; ++i) {
            const JarGeometry::Point centre = jar.centre(i);
            const QColor expected = i <= game.window.rules().BeanCount()
                                        ? paletteColor(game.window.rules().BeanColour(i))
                                        : kBackground;
            QCOMPARE(shot.pixelColor(qRound(centre.x), qRound(centre.y)), expected);
        }
        // The beans that flew out left no trace in their cells nor on the way
        // out (inside the walls, which are 3 pixels wide).
        for (int i = 12; i <= 20; ++i) {
            const JarGeometry::Block cell = jar.cell(i);
            // The scan stays 2 or 3 pixels inside the cell's edges. QFAIL leaves the test at once,
            // so only the first trace is reported.
            for (int y = cell.y + 2; y < cell.y + cell.height - 3; ++y) {
                for (int x = cell.x + 3; x < cell.x + cell.width - 2; ++x) {
                    if (shot.pixelColor(x, y) != kBackground)
                        QFAIL(
                            qPrintable(QString("trace of bean %1 at %2, %3").arg(i).arg(x).arg(y)));
                }
            }
        }
        for (int y = 0; y < 87; ++y) {
            for (int x = 83; x < 134; ++x) {
                if (shot.pixelColor(x, y) != kBackground)
                    QFAIL(qPrintable(QString("trace in the neck at %1, %2").arg(x).arg(y)));
            }
        }
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::JellyBeansWindowTest)
#include "jelly_beans_window_test.moc"
