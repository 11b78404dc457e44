/*
 * Plays the pair-matching card game with mouse presses and keys, and checks geometry, pictures,
 * sounds, messages and accessible names. The scripted draws leave the deal in order, so cards 1
 * and 2 match, as do 3 and 4, and a test knows beforehand which picks are a match or a miss.
 * newGame sets options and draws before it clicks New Game, and press turns a position into a
 * point on the table. Judging a pair includes a pause; tests that look at the table during it
 * raise the pace factor, and cleanup puts it back to 0.
 */
#include "games/memory/concentration_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>

#include "games/memory/concentration_options.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;

// Draws that leave the deal unshuffled (position p holds value p, so the
// table reads A A 2 2 3 3 ...), then the back colour and hatch.
std::unique_ptr<ScriptedRandom> unshuffled(int cards, double colour = 0.0, double hatch = 0.0) {
    auto random = std::make_unique<ScriptedRandom>();
    // For i = 6 the draw is 5.5 / 6 = 0.917; times 6 that is 5.5, which rounds down to 5, so card
    // 6 is swapped with itself. Being in the middle of its share, the draw cannot slip to a
    // neighbour by rounding.
    for (int i = cards; i >= 2; --i) random->push((i - 0.5) / i);
    // These two must follow the shuffle's draws, in this order, because the deal takes them so.
    random->push(colour);
    random->push(hatch);
    return random;
}

// The direction of a hatch's lines, read off a card back's pixels: whether
// a black pixel continues to the right (across), below (upright), to the
// lower right or to the lower left.
struct HatchLines {
    // More than one can be set: a cross is both across and upright.
    bool across = false, upright = false, downRight = false, downLeft = false;
};
// A direction counts as found when one run of four black pixels goes that way anywhere inside the
// back. Shorter runs are not taken as lines, since crossing diagonals also put a few black pixels
// side by side.
HatchLines hatchLines(const QImage& back) {
    HatchLines lines;
    const auto black = [&](int x, int y) { return back.pixelColor(x, y) == QColor(Qt::black); };
    // Inside the border and the rounded corners.
    for (int y = 10; y < back.height() - 11; ++y) {
        // The margins also leave room for the three pixels looked ahead, to the left as well as to
        // the right, so no read leaves the image.
        for (int x = 10; x < back.width() - 11; ++x) {
            if (!black(x, y)) continue;
            const bool right = black(x + 1, y) && black(x + 2, y) && black(x + 3, y);
            const bool below = black(x, y + 1) && black(x, y + 2) && black(x, y + 3);
            const bool dr = black(x + 1, y + 1) && black(x + 2, y + 2) && black(x + 3, y + 3);
            const bool dl = black(x - 1, y + 1) && black(x - 2, y + 2) && black(x - 3, y + 3);
            lines.across |= right;
            lines.upright |= below;
            lines.downRight |= dr;
            lines.downLeft |= dl;
        }
    }
    return lines;
}

}  // namespace

// Positions count from 1, thirteen to a row. The numbers given to shpCard, imgCard and lblCard are
// 1 or 2, for the first or second card turned, not positions; only shpBack takes a position. With
// two players lblMatch(2) shows the second player's matches, with one player the guesses.
class ConcentrationWindowTest : public testing::GameWindowTest<ConcentrationWindow> {
    Q_OBJECT

private:


    void newGame(int cards, int players, double colour = 0.0, double hatch = 0.0) {
        options().of<ConcentrationOptions>().ConcCards = cards;
        options().of<ConcentrationOptions>().ConcPlayers = players;
        // A new script for each game, made for its number of cards, because a deal uses its draws
        // up.
        window().setRandom(unshuffled(cards, colour, hatch));
        QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton);
        QCOMPARE(window().gameRunning(), true);
    }
    // With cards of 40 x 65 from (8, 8), position 14 starts at (8, 73) and its centre is (28,
    // 105). It also works for places without a card, which tests use to press on empty table.
    QPoint centreOf(int position) {
        const ConcTable& t = window().table();
        return {t.cardLeft(position) + t.cardWidth / 2, t.cardTop(position) + t.cardHeight / 2};
    }
    void press(int position) { pressAt(centreOf(position)); }
    // The press goes to the window itself in its own coordinates, not to the widget of the card
    // that lies there.
    void pressAt(QPoint at) { QTest::mouseClick(&window(), Qt::LeftButton, {}, at); }

private slots:
    void init() {
        // Undoes the two players of an earlier test. The keyboard test sets only the number of
        // cards and relies on this.
        options().of<ConcentrationOptions>().ConcPlayers = 1;
        QVERIFY(openWindow());
    }
    void cleanup() {
        // Done here as well as in the test, because a failed check returns at once and would leave
        // the longer pauses on for the tests that follow.
        setPaceFactor(0);
        closeWindow();
    }

    void theTableSpansTheScreensWidth() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window().width(), screen.width());
        QCOMPARE(window().x(), screen.x());
        const ConcTable& t = window().table();
        // Thirteen columns between margins of 8 pixels. The division rounds down: a screen 1024
        // wide gives 1008 / 13 = 77, and the 7 pixels left over stay free at the right.
        QCOMPARE(t.cardWidth, (screen.width() - 16) / 13);
        QCOMPARE(t.cardHeight, 65);
        newGame(52, 1);
        // Every card at its own place, touching its neighbours, nothing drifting.
        for (int p = 1; p <= 52; ++p) {
            QWidget* back = window().shpBack(p);
            QVERIFY(back != nullptr);
            // Position 27 is in column 26 % 13 = 0 and row 26 / 13 = 2, so it starts at (8, 138).
            // Each place is computed from the corner, so a rounding error would grow along the row
            // and be caught here.
            QCOMPARE(back->geometry(), QRect(8 + ((p - 1) % 13) * t.cardWidth,
                                             8 + ((p - 1) / 13) * 65, t.cardWidth, 65));
        }
        QCOMPARE(window().lblP(2)->text(), QString("\nGuesses"));
        // The carriage return divides the message into lines. The first one names the player when
        // there are two, and is empty with one.
        QCOMPARE(window().message(), QString("\rPick a Card"));
    }

    void theBacksShowTheGamesColourAndHatch_data() {
        QTest::addColumn<double>("hatchDraw");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<bool>("downRight");
        QTest::addColumn<bool>("downLeft");
        // The draws are the lower ends of the four quarters, which pick the four hatches in turn.
        // A line that rises to the right is found by going down to the left, so the upward
        // diagonal sets downLeft.
        QTest::newRow("upward diagonal") << 0.0 << false << false << false << true;
        QTest::newRow("downward diagonal") << 0.25 << false << false << true << false;
        QTest::newRow("cross") << 0.5 << true << true << false << false;
        QTest::newRow("diagonal cross") << 0.75 << false << false << true << true;
    }
    void theBacksShowTheGamesColourAndHatch() {
        QFETCH(double, hatchDraw);
        // 0.2 x 5 = 1 picks the second of the five back colours.
        newGame(2, 1, 0.2 /* blue */, hatchDraw);
        const QImage back = window().shpBack(1)->grab().toImage();
        const HatchLines lines = hatchLines(back);
        // QTEST compares with the value of the named column in the current data row.
        QTEST(lines.across, "across");
        QTEST(lines.upright, "upright");
        QTEST(lines.downRight, "downRight");
        QTEST(lines.downLeft, "downLeft");
        int blue = 0;
        for (int y = 10; y < back.height() - 10; ++y)
            for (int x = 10; x < back.width() - 10; ++x)
                blue += back.pixelColor(x, y) == paletteColor(9);
        // Only the inside is counted but it is held against the whole back, so more than a third
        // means that blue is the ground and the black lines are thin on it.
        QVERIFY(blue > back.width() * back.height() / 3);
    }

    void aTurnedCardShowsItsRankAndSuitCentred() {
        // A deal of 28 is the smallest with a club and a heart: values 27 and 28 are their aces.
        newGame(28, 1);
        press(27);  // the ace of clubs
        QCOMPARE(window().lblCard(1)->text(), QString("A"));
        QVERIFY(window().shpCard(1)->isVisible());
        QVERIFY(window().imgCard(1)->isVisible());
        // The back of a turned card is hidden but still exists, since a miss has to show it again.
        // A matched card's back is gone altogether.
        QVERIFY(!window().shpBack(27)->isVisible());
        const QRect card = window().shpCard(1)->geometry();
        QCOMPARE(card.topLeft(),
                 QPoint(window().table().cardLeft(27), window().table().cardTop(27)));
        const QRect suit = window().imgCard(1)->geometry();
        QCOMPARE(suit.size(), QSize(32, 32));
        QCOMPARE(suit.top(), card.top() + 2);
        // QRect::center rounds to a whole pixel, so two rectangles with the same middle can differ
        // by one.
        QVERIFY(qAbs(suit.center().x() - card.center().x()) <= 1);
        const QRect rank = window().lblCard(1)->geometry();
        QVERIFY(qAbs(rank.center().x() - card.center().x()) <= 1);
        // QRect::bottom is the last row inside the picture, so the first 1 steps to the row below
        // it and the second is a gap of one pixel.
        QCOMPARE(rank.top(), suit.bottom() + 1 + 1);
        // The club picture is black, drawn in the middle of the picture.
        const QImage shown = window().grab().toImage();
        QCOMPARE(shown.pixelColor(suit.center()), QColor(Qt::black));
        QCOMPARE(window().message(), QString("\rPick Another Card"));
        // With one player each card turned counts as a guess, so the first card of a pair already
        // shows here.
        QCOMPARE(window().lblMatch(2)->text(), QString("1"));
    }

    void aTurnedCardShowsItsSuitsPicture_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("picture");
        // Unshuffled 28 cards: 1 and 2 the aces of spades and diamonds, 27 and
        // 28 those of clubs and hearts.
        QTest::newRow("spade") << 1 << ":/pictures/suit_spade.svg";
        QTest::newRow("diamond") << 2 << ":/pictures/suit_diamond.svg";
        QTest::newRow("club") << 27 << ":/pictures/suit_club.svg";
        QTest::newRow("heart") << 28 << ":/pictures/suit_heart.svg";
    }
    void aTurnedCardShowsItsSuitsPicture() {
        QFETCH(int, position);
        QFETCH(QString, picture);
        // The smallest deal that holds all four aces, so one deal serves each row of the data.
        newGame(28, 1);
        press(position);
        // Drawn from the picture at the screen's own resolution, so that it
        // is as crisp at 64 pixels on a high-density screen as at 32.
        const QImage shown = window()
                                 .grab(window().imgCard(1)->geometry())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Made as large as the grab in real pixels and in the same format, so that only the
        // drawing can differ.
        QImage expected(shown.size(), QImage::Format_RGB32);
        // White stands for the card's face, on which the picture lies.
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        // Painted while the image still has a pixel ratio of 1, so the rectangle is in real pixels
        // and fills it.
        QSvgRenderer(picture).render(&painter, QRectF(QPointF(0, 0), shown.size()));
        painter.end();
        // Set only after painting, since a ratio set earlier would scale the drawing. It is needed
        // because comparing images also compares their ratios.
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        QCOMPARE(shown, expected);
    }

    void aMatchAndAMissWithTheirSoundsAndThePause() {
        newGame(6, 2);  // A A 2 2 3 3
        // While a pair is judged both cards stay up for the pause, and its
        // sound has started before it.
        setPaceFactor(0.2);
        bool bothUpInThePause = false;
        Sounds soundsInThePause;
        // The second press returns only when the pause is over, so the look into it has to be
        // queued beforehand. The timer fires from the events handled during the pause, 100 ms from
        // here.
        QTimer::singleShot(100, this, [&] {
            bothUpInThePause =
                inPause() && window().shpCard(1)->isVisible() && window().shpCard(2)->isVisible();
            soundsInThePause = audio().sounds();
        });
        press(1);
        // An ace and a two, a miss: both cards go face down again and the turn passes.
        press(3);
        QVERIFY(bothUpInThePause);
        QCOMPARE(soundsInThePause, Sounds{"boing.wav"});
        setPaceFactor(0);
        QCOMPARE(audio().sounds(), Sounds{"boing.wav"});
        QCOMPARE(audio().events().back().flags, kSoundAsync);
        QVERIFY(!window().shpCard(1)->isVisible());
        QVERIFY(window().shpBack(1)->isVisible());
        QVERIFY(window().shpBack(3)->isVisible());
        QCOMPARE(window().message(), QString("Player 2\rPick a Card"));

        audio().clear();
        setPaceFactor(0.2);
        // Cleared again, or the result of the first pause could pass for that of the second.
        bothUpInThePause = false;
        QTimer::singleShot(100, this, [&] {
            bothUpInThePause =
                inPause() && window().shpCard(1)->isVisible() && window().shpCard(2)->isVisible();
            soundsInThePause = audio().sounds();
        });
        press(1);
        // Two aces, a match: both cards leave the table.
        press(2);
        QVERIFY(bothUpInThePause);
        QCOMPARE(soundsInThePause, Sounds{"conwin.wav"});
        setPaceFactor(0);
        QCOMPARE(audio().sounds(), Sounds{"conwin.wav"});
        // A null pointer means that no card lies at the position any more.
        QCOMPARE(window().shpBack(1), nullptr);
        QCOMPARE(window().shpBack(2), nullptr);
        // The match goes to player 2, who had the turn after the miss, and the turn stays there.
        QCOMPARE(window().lblMatch(2)->text(), QString("1"));
        QCOMPARE(window().lblMatch(1)->text(), QString("0"));
        QCOMPARE(window().message(), QString("Player 2\rPick Again"));

        // A removed card, an empty place and a place past the deal do nothing.
        audio().clear();
        press(1);
        press(7);
        press(40);
        // Still 1, waiting for the first card of a pair, so none of the three presses was taken.
        QCOMPARE(window().rules().PickSlot(), 1);
        QCOMPARE(audio().sounds(), Sounds{});
    }

    void onePlayerCountsEveryCardAsAGuess() {
        newGame(4, 1);
        testing::AccessibleLog log;
        press(1);
        press(1);  // the first card again: ignored, not a guess
        QCOMPARE(log.announcements().back(),
                 QString("Card 1 is face up already. Choose a card that is face down."));
        // An ace and a two: a miss, which costs two guesses. Both cards can be picked again.
        press(3);
        QCOMPARE(window().lblMatch(2)->text(), QString("2"));
        QCOMPARE(window().message(), QString("\rPick a Card"));
        press(1);
        press(2);
        QCOMPARE(window().lblMatch(2)->text(), QString("4"));
        QCOMPARE(window().lblMatch(1)->text(), QString("1"));
        QCOMPARE(testing::accessibleName(window().lblMatch(2)), QString("Guesses: 4"));
        QCOMPARE(testing::accessibleName(window().lblMatch(1)), QString("Player 1 Matches: 1"));
        // After a match the message is written with a capital A, unlike the one after a miss; the
        // comparison is exact.
        QCOMPARE(window().message(), QString("\rPick A Card"));
        audio().clear();
        press(3);
        press(4);
        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(window().message(), QString("\rGame Over\r"));
        // Three pairs of picks, one miss and two matches, make six guesses. The refused press on
        // card 1 is not among them.
        QCOMPARE(log.announcements().back(), QString("Game Over 2 matches, 6 guesses"));
        QCOMPARE(audio().sounds(), (Sounds{"conwin.wav", "tada.wav"}));
        // The fanfare is played with kSoundWait, unlike the sounds for a match or a miss.
        QCOMPARE(audio().events().back().flags, kSoundWait);
    }

    void theEndNamesTheWinnerOrATie_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QVector<int>>("picks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("score");
        QTest::newRow("player 1") << 4 << QVector<int>{1, 2, 3, 4} << "Game Over\rPlayer 1 Wins!"
                                  << "Player 1: 2 matches, Player 2: 0 matches";
        // The picks 1 and 3 miss and hand the turn to player 2, who then takes both pairs.
        QTest::newRow("player 2") << 4 << QVector<int>{1, 3, 1, 2, 3, 4}
                                  << "Game Over\rPlayer 2 Wins!"
                                  << "Player 1: 0 matches, Player 2: 2 matches";
        // Player 1 takes two pairs, misses with 5 and 7, and player 2 takes the other two.
        QTest::newRow("tie") << 8 << QVector<int>{1, 2, 3, 4, 5, 7, 5, 6, 7, 8}
                             << "Game Over\rIt's a Tie!" << "Player 1: 2 matches, Player 2: 2 matches";
    }
    void theEndNamesTheWinnerOrATie() {
        QFETCH(int, cards);
        QFETCH(QVector<int>, picks);
        newGame(cards, 2);
        testing::AccessibleLog log;
        // The game has ended, its result shown, when the fanfare starts.
        QString messageAtTada;
        // The text is kept only if the game has already ended. Otherwise it stays empty and the
        // comparison below fails.
        audio().onPlay = [&](const std::string& name) {
            if (name == "tada.wav" && !window().gameRunning()) messageAtTada = window().message();
        };
        for (int p : picks) press(p);
        // Removed before messageAtTada goes out of scope, since the hook refers to it.
        audio().onPlay = nullptr;
        QTEST(window().message(), "message");
        QTEST(messageAtTada, "message");
        QFETCH(QString, message);
        QFETCH(QString, score);
        // The announcement is one line: the message with its line breaks turned into spaces, then
        // the score.
        QCOMPARE(log.announcements().back(), QString(message).replace('\r', ' ') + " " + score);
        QCOMPARE(audio().sounds().back(), std::string("tada.wav"));
    }

    void aDoubleClickPicksACardOnce() {
        newGame(4, 1);  // A A 2 2
        press(1);
        // Through the window system, as a real mouse reaches the table.
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(3));
        // One guess for card 1 and one for card 3. After the miss card 3 is free again, so a
        // double click taken as two picks would turn it as the first card of the next pair, giving
        // 3 guesses and slot 2.
        QCOMPARE(window().rules().GuessCount(), 2);
        QCOMPARE(window().rules().PickSlot(), 1);
        QVERIFY(window().shpBack(3)->isVisible());
        QCOMPARE(window().message(), QString("\rPick a Card"));
    }

    void pressesOnTheTablesFarEdgesAreIgnored() {
        // With all 52 places filled, only the table's edges can be the reason for refusing a
        // press.
        newGame(52, 1);
        const ConcTable& t = window().table();
        // The pixel right of the last column, and the line below the last row.
        pressAt({t.left + 13 * t.cardWidth, t.top + 10});
        pressAt({t.left + 10, t.top + 4 * t.cardHeight});
        QCOMPARE(window().rules().GuessCount(), 0);
        // One pixel further in on both axes is the last pixel of card 52, and that counts.
        pressAt({t.left + 13 * t.cardWidth - 1, t.top + 4 * t.cardHeight - 1});
        QCOMPARE(window().rules().TurnedCard(1), 52);
    }

    void stopLeavesTheTableAsItIsWithoutAWinner() {
        newGame(6, 2);
        // A pair taken and a third card turned: the stop below comes in the middle of player 1's
        // next pair.
        press(1);
        press(2);
        press(3);
        audio().clear();
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        // Player 1 leads by one match to none, but a stopped game names no winner.
        QCOMPARE(window().message(), QString("\rGame Over\r"));
        QCOMPARE(audio().sounds(), Sounds{});
        QVERIFY(window().shpCard(1)->isVisible());  // the card turned stays up
        QVERIFY(window().shpBack(4)->isVisible());
        press(4);
        // Still 2, as the game left it when card 3 was turned: the press on card 4 was not taken.
        QCOMPARE(window().rules().PickSlot(), 2);
    }

    void keysAlonePlayAMatchAndAMissReadByTheNames() {
        testing::AccessibleLog log;
        options().of<ConcentrationOptions>().ConcCards = 6;
        // Set up by hand instead of through newGame, which would start the game with the mouse.
        window().setRandom(unshuffled(6));
        window().activateWindow();
        // Keyboard focus is only given within the active window, so the focus checks below depend
        // on this.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        testing::cmdNew(window())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(testing::cmdNew(window()), Qt::Key_Space);
        QCOMPARE(window().gameRunning(), true);
        BoardCursor* cards = window().cursor();
        // Eight Tabs are more than enough to try; the limit makes an unreachable table fail the
        // check below and not loop for ever.
        for (int tab = 0; tab < 8 && !cards->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(cards->hasFocus());
        const QStringList faceDown = {"Card 1: face down", "Card 2: face down",
                                      "Card 3: face down", "Card 4: face down",
                                      "Card 5: face down", "Card 6: face down"};
        QCOMPARE(testing::childNames(cards), faceDown);

        // The unshuffled deal reads ace, ace, two, two, three, three.
        QTest::keyClick(cards, Qt::Key_Space);
        QCOMPARE(testing::childNames(cards).at(0), QString("Card 1: ace of spades"));
        QCOMPARE(testing::childNames(cards).at(1), QString("Card 2: face down"));
        // Moving onto a card does not turn it; Return does, just as Space did for the first one.
        QTest::keyClick(cards, Qt::Key_Right);
        QTest::keyClick(cards, Qt::Key_Return);
        QCOMPARE(testing::childNames(cards).mid(0, 3),
                 (QStringList{"Card 1: taken", "Card 2: taken", "Card 3: face down"}));
        // A taken card takes no press: Enter on it changes nothing.
        QTest::keyClick(cards, Qt::Key_Return);
        // Still the two guesses of the matched pair.
        QCOMPARE(window().rules().GuessCount(), 2);

        QTest::keyClick(cards, Qt::Key_Right);
        QTest::keyClick(cards, Qt::Key_Space);
        QCOMPARE(testing::childNames(cards).at(2), QString("Card 3: two of spades"));
        QTest::keyClick(cards, Qt::Key_Down);  // no second row: stays on card 3
        // End goes to card 6, a three, which does not match the two on card 3.
        QTest::keyClick(cards, Qt::Key_End);
        QTest::keyClick(cards, Qt::Key_Space);
        QCOMPARE(testing::childNames(cards).mid(2),
                 (QStringList{"Card 3: face down", "Card 4: face down", "Card 5: face down",
                              "Card 6: face down"}));
        // Two guesses for the match and two for the miss; the refused Enter and the moves of the
        // cursor cost nothing.
        QCOMPARE(window().rules().GuessCount(), 4);
        QCOMPARE(window().message(), QString("\rPick a Card"));
        // The whole game as it is spoken, in order. Moving onto a face-down card adds no
        // announcement; it is reported through the focus event checked below.
        QCOMPARE(log.announcements(),
                 (QStringList{"Pick a Card", "Card 1: ace of spades", "Pick Another Card",
                              "Card 2: ace of diamonds", "A match! 1 match, 2 guesses. Pick A Card",
                              "Card 2: taken. Choose a card that is face down.",
                              "Card 3: two of spades", "Pick Another Card",
                              "Bottom edge, Card 3: two of spades", "Card 6: three of diamonds",
                              "No match. 1 match, 4 guesses. Pick a Card"}));
        QVERIFY(log.names(QAccessible::Focus).contains("Card 6: face down"));
    }
};

}  // namespace zorbly

// The widgets need the QApplication that this main creates. The include below it brings in the
// generated code for the Q_OBJECT class above, which has to be compiled where that class is
// declared.
QTEST_MAIN(zorbly::ConcentrationWindowTest)
#include "concentration_window_test.moc"
