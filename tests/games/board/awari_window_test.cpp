/*
 * Drives the Awari window through real mouse and key events and checks what a player sees and
 * hears: seed pictures, pit names, scores, messages, announcements and sounds. Most tests start a
 * game with scripted random draws, put their own position into the rules and have the window show
 * it, then click a pit and read the result straight after. Pits 1 to 6 belong to the computer or
 * player 2, pits 7 to 12 to the child or player 1, and pits whose numbers add up to 13 face each
 * other. Options must be set before New is clicked, and draws for the computer's reply after the
 * position is set up. The last tests play whole random games and compare the display with the
 * rules after each click.
 */
#include "games/board/awari_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "games/board/awari_options.h"
#include "platform/clock_random.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "shell/board_cursor.h"
#include "shell/seats.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/paint_log.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using testing::MessageLog;
using testing::PaintLog;

// The three sounds the tests tell apart: one bubble for each seed dropped, one for a click that is
// refused, and one for the end of a game.
const std::string kSeed = "lgbubble.wav";
const std::string kError = "uhoh.wav";
const std::string kEnd = "tada.wav";

using Pits = std::array<int, kAwariPits>;

// The draws of New Game that give the seed colour (palette 9..14) and then
// the count of each pair of pits, 1 to 5.
std::vector<double> startDraws(int colour, std::array<int, kAwariPitsPerSide> counts) {
    // The smallest start draw r for each count.
    constexpr std::array<int, 6> firstDraw{0, 1, 2, 4, 7, 10};
    // Half a step past the lower bound, so that rounding cannot tip the draw into the next colour.
    // Colour 14 gives 5.5 / 6, about 0.917, and six times that, cut to 5, plus 9 is 14 again.
    std::vector<double> draws{(colour - 9 + 0.5) / 6};
    for (int count : counts) {
        // Ten equal steps choose a count, and the first step that yields the count is aimed at its
        // middle. Count 4 starts at step 7, so the draw is 6.5 / 10 = 0.65. Entry 0 of the table
        // only fills the place of a count that does not occur.
        draws.push_back((firstDraw[static_cast<std::size_t>(count)] - 1 + 0.5) / 10);
    }
    // The order matters, since New Game takes the colour first and then one count for pits 1 and
    // 7, one for 2 and 8, and so on: seven draws in all.
    return draws;
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and feeds a
// slot from the one of the same name ending in _data. The helpers therefore stand in the plain
// private part, where they are not taken for tests.
class AwariWindowTest : public testing::GameWindowTest<AwariWindow> {
    Q_OBJECT

private:

    // The pictures are indexed by the pit number itself, unlike a Pits array, which holds pit 1 at
    // index 0.
    Surface* seeds(int pit) const { return window_->picSeeds[static_cast<std::size_t>(pit)]; }
    // A pit's name as a screen reader reads it from the cursor's cells.
    QString nameOf(int pit) const {
        // The cursor's cells run row by row across both columns, so a cell's index is not its pit
        // number and the cell has to be searched for. An empty string comes back if no cell stands
        // for the pit.
        BoardCursor* board = window_->cursor();
        for (int cell = 0; cell < board->count(); ++cell)
            if (AwariWindow::cellPit(cell) == pit) return board->cellName(cell);
        return {};
    }
    // Clicks the middle of the picture. In a one-player game the computer's reply is over by the
    // time this returns, so tests can check both moves at once.
    void clickPit(int pit) { QTest::mouseClick(seeds(pit), Qt::LeftButton); }
    // The pixel at a point of a seed picture given in twips.
    QColor pixel(int pit, int xTwips, int yTwips) const {
        // Seed positions are reckoned in twips but the picture is read in pixels, hence the
        // division.
        return seeds(pit)->pixelAt(xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel);
    }
    // The colour at the centre of a seed slot of a pit.
    QColor slotColour(int pit, int slot, bool small) const {
        // Uses the window's own steps, so the point follows the picture's layout. The caller must
        // say which size is drawn, as the two sizes have different rows: large slot 6 is centred
        // at (122, 372), small slot 6 at (122, 246).
        const SeedSlot at = seedSlot(slot, small, window_->SeedStepX(), window_->SeedStepY());
        return pixel(pit, at.x, at.y);
    }
    // The counts as the rules hold them. What the window shows is checked separately, through
    // nameOf and slotColour, so that a display that lags behind the rules is noticed.
    Pits pits() const {
        Pits counts{};
        for (int pit = 1; pit <= kAwariPits; ++pit) {
            counts[static_cast<std::size_t>(pit - 1)] = window_->rules().Pits(pit);
        }
        return counts;
    }
    // A game in blue seeds, every pit holding one, and the sounds forgotten;
    // then the position of the test.
    void newGameAt(const Pits& position, int captured1 = 0, int captured2 = 0) {
        // New must be clicked first, because it starts play and would overwrite a position set
        // earlier. In a one-player game this relies on AwariFirst being 0, as a computer that
        // begins would want draws beyond these seven.
        script(startDraws(9, {1, 1, 1, 1, 1, 1}));
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);
        for (int pit = 1; pit <= kAwariPits; ++pit) {
            window_->rules().setPit(pit, position[static_cast<std::size_t>(pit - 1)]);
        }
        window_->rules().setCaptured(1, captured1);
        window_->rules().setCaptured(2, captured2);
        // The counts were written straight into the rules, so the window has to be told to show
        // them before a test looks at a picture, a name or a score.
        window_->showBoard();
        env_->audio().clear();
        // Leaves no draws scripted. A test in which the computer replies must script its draws
        // after this call, or they would be replaced here.
        script({});
    }

private slots:
    void init() {
        // The options outlive a single test, so they go back to their defaults before the window
        // opens. The tests then start from one player, the child first, and difficulty 4, whose
        // chance of a random move is 0.
        options() = Settings{};
        options().of<AwariOptions>().AwariPlayers = 1;
        options().of<AwariOptions>().AwariDifficulty = 4;
        options().of<AwariOptions>().AwariFirst = 0;
        QVERIFY(openWindow());
        script({});
    }
    void cleanup() {
        closeWindow();
    }

    void aNewGameDrawsTheSymmetricStart() {
        QCOMPARE(window_->objectName(), QString("frmAwari"));
        // The steps come from a seed picture of 1215 by 495 twips with five slots across and two
        // large rows: 1215 / 5 = 243, and 495 / 2 = 247.5, rounded to 248.
        QCOMPARE(window_->SeedStepX(), 243);
        QCOMPARE(window_->SeedStepY(), 248);
        QCOMPARE(nameOf(4), QString("Pit 4: 0 seeds"));
        // Yellow seeds, pairs of 1, 2, 3, 4, 5 and 2.
        script(startDraws(14, {1, 2, 3, 4, 5, 2}));
        // Opened after the draws are set and just before the click, so that it holds only what New
        // itself causes.
        testing::AccessibleLog log;
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);
        // Each pit is named once, with its seeds at the end: a name for
        // every seed dropped in would flood the reader.
        QStringList named = log.names(QAccessible::NameChanged).filter(QRegularExpression("^Pit "));
        QStringList final;
        for (int pit = 1; pit <= kAwariPits; ++pit) final << nameOf(pit);
        // Both lists are sorted because the order in which the pits are renamed does not matter. A
        // pit renamed twice would still fail, by making the first list longer than twelve.
        named.sort();
        final.sort();
        QCOMPARE(named, final);

        QCOMPARE(window_->SeedColour(), 14);
        QCOMPARE(pits(), (Pits{1, 2, 3, 4, 5, 2, 1, 2, 3, 4, 5, 2}));
        QVERIFY(sounds().empty());
        const QColor yellow = paletteColor(14);
        for (int pit : {5, 11}) {
            QCOMPARE(nameOf(pit), QString("Pit %1: 5 seeds").arg(pit));
            QCOMPARE(slotColour(pit, 5, false), yellow);
            // Five seeds fill the first row, so slot 6 must show bare background. That proves no
            // seed too many was drawn.
            QCOMPARE(slotColour(pit, 6, false), QColor(Qt::white));
        }
        QCOMPARE(nameOf(1), QString("Pit 1: 1 seed"));
        QCOMPARE(window_->lblScore[1]->text(), QString("0"));
        QCOMPARE(window_->lblScore[2]->text(), QString("0"));
        // The name labels are indexed from 0, while the score labels above are indexed by player
        // number, 1 and 2.
        QCOMPARE(testing::lblPlayer(*window_)[0]->text(), QString("You"));
        QCOMPARE(testing::lblPlayer(*window_)[1]->text(), QString("Computer"));
        QCOMPARE(window_->message(), QString("\rYour Turn\rClick Pit"));
        QCOMPARE(testing::frameState(*window_), QString("Playing"));
    }

    void aWrongPitPlaysUhOhAndChangesNothing_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("player");  // whose turn it is
        QTest::addColumn<int>("pit");
        QTest::addColumn<QString>("said");
        QTest::newRow("the child's empty pit") << 1 << 1 << 8 << "Pit 8 is empty";
        QTest::newRow("the computer's pit") << 1 << 1 << 3 << "Pit 3 is the computer's";
        QTest::newRow("player 1 on player 2's pit") << 2 << 1 << 3 << "Pit 3 is player 2's";
        QTest::newRow("player 2 on player 1's pit") << 2 << 2 << 10 << "Pit 10 is player 1's";
        QTest::newRow("player 2's empty pit") << 2 << 2 << 5 << "Pit 5 is empty";
    }
    void aWrongPitPlaysUhOhAndChangesNothing() {
        QFETCH(int, players);
        QFETCH(int, player);
        QFETCH(int, pit);
        options().of<AwariOptions>().AwariPlayers = players;
        const Pits position{2, 2, 2, 2, 0, 2, 2, 0, 2, 2, 2, 2};
        newGameAt(position);
        if (player == 2) {
            // A legal move that only hands the turn to player 2. The two seeds of pit 7 go to 8
            // and 9, and pit 4, facing 9, holds seeds, so nothing is captured and pits 5 and 10
            // stay as the rows expect.
            clickPit(7);
            env_->audio().clear();
        }
        const Pits before = pits();
        const QString message = window_->message();
        const QImage picture = seeds(pit)->snapshot();
        // Started after the set-up move, so the joined announcements are those of the refused
        // click alone.
        testing::AccessibleLog log;
        clickPit(pit);

        QTEST(log.announcements().join('|'), "said");
        QCOMPARE(sounds(), std::vector<std::string>{kError});
        expectAllSoundsWaited();
        QCOMPARE(pits(), before);
        QCOMPARE(seeds(pit)->snapshot(), picture);
        QCOMPARE(window_->message(), message);
        QCOMPARE(window_->rules().CurrentPlayer(), player);
    }

    void aSowingShowsEachSeedWithItsBubble() {
        options().of<AwariOptions>().AwariPlayers = 2;
        // Pit 11's three seeds go to 12, 1 and 2; pit 2 then faces the
        // emptied pit 11, so player 1 captures its 3 + 1.
        newGameAt({1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1});
        // What the child saw as each bubble started: the counts, and the
        // newest seed drawn with the slot after it still empty.
        const QColor blue = paletteColor(9);
        // The pit each seed falls into and its count afterwards. The count is also the slot the
        // newest seed is drawn in: pit 2 goes from 3 to 4, so its slot 4 must be blue and slot 5
        // still white.
        const std::array<SownSeed, 3> sown{{{12, 2}, {1, 2}, {2, 4}}};
        QStringList seen;
        QList<bool> seedShown;
        // Runs as each sound starts, which is the only moment the steps between the click and the
        // finished move can be seen. The number of results so far picks the seed to expect, and a
        // fourth sound would make at() throw.
        env_->audio().onPlay = [&](const std::string&) {
            seen << QString("%1|%2|%3|%4").arg(nameOf(11), nameOf(12), nameOf(1), nameOf(2));
            const SownSeed seed = sown.at(static_cast<std::size_t>(seedShown.size()));
            seedShown << (slotColour(seed.pit, seed.count, false) == blue &&
                          slotColour(seed.pit, seed.count + 1, false) == QColor(Qt::white));
        };
        clickPit(11);
        // The callback refers to local variables of this test, so it is taken off before they go
        // out of scope.
        env_->audio().onPlay = nullptr;

        QCOMPARE(sounds(), std::vector<std::string>(3, kSeed));
        QCOMPARE(seen, (QStringList{
                           "Pit 11: 0 seeds|Pit 12: 2 seeds|Pit 1: 1 seed|Pit 2: 3 seeds",
                           "Pit 11: 0 seeds|Pit 12: 2 seeds|Pit 1: 2 seeds|Pit 2: 3 seeds",
                           "Pit 11: 0 seeds|Pit 12: 2 seeds|Pit 1: 2 seeds|Pit 2: 4 seeds",
                       }));
        QCOMPARE(seedShown, (QList<bool>{true, true, true}));
        QCOMPARE(slotColour(11, 1, false), QColor(Qt::white));
        // The capture empties pit 2 and scores for the mover.
        QCOMPARE(nameOf(2), QString("Pit 2: 0 seeds"));
        QCOMPARE(slotColour(2, 1, false), QColor(Qt::white));
        QCOMPARE(pits(), (Pits{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
        QCOMPARE(window_->lblScore[1]->text(), QString("4"));
        QCOMPARE(window_->lblScore[2]->text(), QString("0"));
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Pit"));
    }

    void aCaptureScoresForTheMover_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("score1");
        QTest::addColumn<QString>("score2");
        QTest::addColumn<QString>("said");
        QTest::newRow("player 1") << 1 << "4"
                                  << "5" << "1 seed captured from pit 10. Player 1: 4, Player 2: 5";
        // After player 1's capture from pit 12 into 1.
        QTest::newRow("player 2") << 2 << "4"
                                  << "6" << "1 seed captured from pit 5. Player 1: 4, Player 2: 6";
    }
    void aCaptureScoresForTheMover() {
        QFETCH(int, player);
        QFETCH(QString, score1);
        QFETCH(QString, score2);
        options().of<AwariOptions>().AwariPlayers = 2;
        // Player 1's pits 9 and 12 and player 2's pit 4 each sow one seed
        // into an empty pit that faces an empty pit.
        newGameAt({0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1}, 3, 5);
        // Pit 12's seed lands in pit 1, facing the emptied 12, and is captured: 3 + 1 = 4. Pit 4's
        // seed then lands in 5, facing the empty 8, which takes player 2 from 5 to 6.
        if (player == 2) clickPit(12);
        testing::AccessibleLog log;
        clickPit(player == 1 ? 9 : 4);
        QCOMPARE(window_->lblScore[1]->text(), score1);
        QCOMPARE(window_->lblScore[2]->text(), score2);
        // The capture is the second announcement after the click, so index 1 is read.
        QTEST(log.announcements().at(1), "said");
        // Each score box is named by whose score it is.
        QCOMPARE(testing::accessibleName(window_->lblScore[1]), "Player 1's score: " + score1);
        QCOMPARE(testing::accessibleName(window_->lblScore[2]), "Player 2's score: " + score2);
        QCOMPARE(window_->rules().CurrentPlayer(), 3 - player);
    }

    void theEleventhSeedRedrawsThePitSmall() {
        options().of<AwariOptions>().AwariPlayers = 2;
        // Pit 8's seed is pit 9's eleventh; pit 4 opposite holds seeds, so
        // nothing is captured.
        newGameAt({0, 0, 0, 1, 0, 0, 0, 1, 10, 1, 1, 1});
        const QColor blue = paletteColor(9);
        QCOMPARE(slotColour(9, 10, false), blue);
        // Inside the first large seed, outside every small one.
        QCOMPARE(pixel(9, 200, 124), blue);
        // The point at (200, 124) lies 78 twips right of the first large seed's centre, within its
        // radius of 112. The first small seed is centred at (122, 82) with a radius of 67, and the
        // point is about 89 away, so it turns white only if the large seeds were wiped.
        clickPit(8);

        QCOMPARE(window_->SeedSize(9), 1);
        QCOMPARE(nameOf(9), QString("Pit 9: 11 seeds"));
        for (int slot = 1; slot <= 11; ++slot) QCOMPARE(slotColour(9, slot, true), blue);
        QCOMPARE(slotColour(9, 12, true), QColor(Qt::white));
        QCOMPARE(pixel(9, 200, 124), QColor(Qt::white));
        // The small seed's black outline, a radius from its centre.
        const SeedSlot first = seedSlot(1, true, window_->SeedStepX(), window_->SeedStepY());
        // Only darkness is asked for, not exact black, since a point on the edge of a circle may
        // be blended with its surroundings.
        QVERIFY(pixel(9, first.x + first.radius, first.y).value() < 128);
    }

    void seedsPastTheFifteenthAreCountedButNotDrawn() {
        options().of<AwariOptions>().AwariPlayers = 2;
        newGameAt({0, 0, 0, 1, 0, 0, 0, 1, 15, 1, 1, 1});
        // Taken with all fifteen slots filled. The sixteenth seed has no slot, so the picture must
        // stay the same to the pixel while the name and the bubble still report it.
        const QImage full = seeds(9)->snapshot();
        QCOMPARE(slotColour(9, 15, true), paletteColor(9));
        clickPit(8);
        QCOMPARE(nameOf(9), QString("Pit 9: 16 seeds"));
        QCOMPARE(seeds(9)->snapshot(), full);
        QCOMPARE(sounds(), std::vector<std::string>{kSeed});
    }

    void theComputerFlashesItsBowlThenSows() {
        // The child's seed from pit 7 lands in 8, facing pit 5. The
        // computer then takes the largest capture: pit 3's seed into 4,
        // facing the empty 9.
        newGameAt({0, 0, 1, 0, 1, 0, 1, 0, 0, 2, 2, 2});
        // One draw is used to decide between a random and a reckoned move even when the chance is
        // 0, and 0.5 is not below 0. Pit 5 could also take one seed, into 6 facing the emptied 7,
        // but a tie goes to the lower pit, so pit 3 plays.
        script({0.5});
        MessageLog messages(testing::lblMessage(*window_));
        PaintLog<QColor> bowl(window_->shpBowl[3], &AwariWindow::bowlColour);
        // Starts at -1 so that a second bubble that never sounds cannot be mistaken for one that
        // came before any flash.
        qsizetype flashesBeforeSowing = -1;
        env_->audio().onPlay = [&](const std::string&) {
            // The first bubble is the child's seed and the second the computer's. All six colour
            // changes must have been painted by then, which shows that the flashing is over before
            // the sowing begins.
            if (sounds().size() == 2) flashesBeforeSowing = bowl.shown.size();
        };
        clickPit(7);
        env_->audio().onPlay = nullptr;

        const QColor red = paletteColor(12);
        const QColor white = paletteColor(15);
        QCOMPARE(bowl.shown, (QList<QColor>{red, white, red, white, red, white}));
        QCOMPARE(flashesBeforeSowing, 6);
        QCOMPARE(sounds(), std::vector<std::string>(2, kSeed));
        QCOMPARE(pits(), (Pits{0, 0, 0, 0, 1, 0, 0, 1, 0, 2, 2, 2}));
        QCOMPARE(window_->lblScore[2]->text(), QString("1"));
        QCOMPARE(messages.shown, (QStringList{"\rComputer's\rTurn", "\rYour Turn\rClick Pit"}));
        QCOMPARE(window_->rules().CurrentPlayer(), 1);
    }

    void aComputerThatBeginsSowsBeforeTheChild() {
        options().of<AwariOptions>().AwariFirst = 1;
        options().of<AwariOptions>().AwariDifficulty = 1;
        // All pits 1; the random pick lands on pit 1, whose seed goes to 2.
        std::vector<double> draws = startDraws(10, {1, 1, 1, 1, 1, 1});
        // The computer moves within the click on New, so its draws must follow the seven of the
        // start in the same script. The first 0.0 is below difficulty 1's chance of 1.0 and calls
        // for a random move; the second picks pit 1.
        draws.insert(draws.end(), {0.0, 0.0});
        script(draws);
        MessageLog messages(testing::lblMessage(*window_));
        PaintLog<QColor> bowl(window_->shpBowl[1], &AwariWindow::bowlColour);
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);

        QCOMPARE(pits(), (Pits{0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        QCOMPARE(sounds(), std::vector<std::string>{kSeed});
        QCOMPARE(bowl.shown.size(), 6);
        // Messages shown while the game is being set up are skipped, and the comparison starts at
        // the computer's turn.
        QCOMPARE(messages.shown.mid(messages.shown.indexOf("\rComputer's\rTurn")),
                 (QStringList{"\rComputer's\rTurn", "\rYour Turn\rClick Pit"}));
        QCOMPARE(window_->rules().CurrentPlayer(), 1);
    }

    void theEndTellsTheWinner_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("captured1");
        QTest::addColumn<int>("captured2");
        QTest::addColumn<QString>("message");
        // Player 1's seed from pit 7 into the empty 8, facing the empty 5,
        // adds 1 and leaves player 2 without seeds.
        QTest::newRow("you win") << 1 << 4 << 4 << "\rGame Over\rYou Win!";
        // The last capture makes it 3 to 4. If the six seeds left in pit 12 were added to the
        // child's score, the child would win 9 to 4, so this row also guards the rule that they
        // count for nobody.
        QTest::newRow("the computer wins") << 1 << 2 << 4 << "\rGame Over\rComputer Wins!";
        QTest::newRow("a draw") << 1 << 3 << 4 << "\rGame Over\rIt's A Draw!";
        QTest::newRow("player 1 wins") << 2 << 9 << 0 << "\rGame Over\rPlayer 1 Wins!";
        QTest::newRow("player 2 wins") << 2 << 0 << 9 << "\rGame Over\rPlayer 2 Wins!";
        QTest::newRow("two players draw") << 2 << 5 << 6 << "\rGame Over\rIt's A Draw!";
    }
    void theEndTellsTheWinner() {
        QFETCH(int, players);
        QFETCH(int, captured1);
        QFETCH(int, captured2);
        QFETCH(QString, message);
        options().of<AwariOptions>().AwariPlayers = players;
        // Seeds left on the board count for nobody.
        newGameAt({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 6}, captured1, captured2);
        testing::AccessibleLog log;
        clickPit(7);

        QCOMPARE(window_->message(), message);
        // The outcome is heard with both scores.
        const QStringList names = players == 1 ? QStringList{"You", "Computer"}
                                               : QStringList{"Player 1", "Player 2"};
        // The line breaks of the message become spaces and the scores follow, with the last
        // capture counted: the first row gives "Game Over You Win! You: 5, Computer: 4".
        QCOMPARE(log.announcements().back(),
                 QString(message).replace('\r', ' ').trimmed() +
                     QString(" %1: %2, %3: %4").arg(names[0]).arg(captured1 + 1).arg(names[1]).arg(captured2));
        QCOMPARE(sounds(), (std::vector<std::string>{kSeed, kEnd}));
        expectAllSoundsWaited();
        QCOMPARE(window_->gameRunning(), false);
        QCOMPARE(testing::frameState(*window_), QString("Idle"));
        env_->audio().clear();
        // Pit 12 still holds six seeds, so the click would sow if the game were running. Once it
        // is over there is not even the error sound.
        clickPit(12);
        QVERIFY(sounds().empty());
    }

    void theComputersMoveCanEndTheGame() {
        // The child's last seed goes from 12 into 1, facing the emptied 12,
        // and is captured; the computer's last seed goes from 6 into 7,
        // facing the emptied 6, and leaves the child with nothing to sow.
        newGameAt({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, 2, 4);
        // For the computer's reply, which still takes its one draw though pit 6 is the only pit it
        // can play.
        script({0.5});
        clickPit(12);

        QCOMPARE(window_->message(), QString("\rGame Over\rComputer Wins!"));
        QCOMPARE(sounds(), (std::vector<std::string>{kSeed, kSeed, kEnd}));
        QCOMPARE(window_->lblScore[1]->text(), QString("3"));
        QCOMPARE(window_->lblScore[2]->text(), QString("5"));
    }

    void stopShowsGameStopped() {
        newGameAt({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, 7, 0);
        // The same button leaves the window when no game is running, but stops the game while one
        // is. Stopping names no winner, even at 7 to 0, and plays no end sound.
        QTest::mouseClick(testing::cmdExit(*window_), Qt::LeftButton);

        QCOMPARE(window_->message(), QString("\rGame Stopped\r"));
        QVERIFY(sounds().empty());
        QCOMPARE(window_->gameRunning(), false);
        QCOMPARE(testing::frameState(*window_), QString("Idle"));
        clickPit(12);
        QVERIFY(sounds().empty());
        QCOMPARE(window_->rules().Pits(12), 1);
    }

    void twoPlayersTakeTurns() {
        options().of<AwariOptions>().AwariPlayers = 2;
        script(startDraws(11, {2, 2, 2, 2, 2, 2}));
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);
        QCOMPARE(testing::lblPlayer(*window_)[0]->text(), QString("Player 1"));
        QCOMPARE(testing::lblPlayer(*window_)[1]->text(), QString("Player 2"));
        QCOMPARE(window_->message(), QString("\rPlayer 1's Turn\rClick Pit"));
        // The seeds go to pits 1 and 2, and pit 11, facing 2, holds two, so nothing is captured.
        // Pit 6 then sows into 7 and 8 in the same way, with pit 5 facing 8.
        clickPit(12);
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Pit"));
        QCOMPARE(window_->rules().CurrentPlayer(), 2);
        clickPit(6);
        QCOMPARE(window_->message(), QString("\rPlayer 1's Turn\rClick Pit"));
        QCOMPARE(pits(), (Pits{3, 3, 2, 2, 2, 0, 3, 3, 2, 2, 2, 0}));
    }

    // Each row also names the chance of a random move its difficulty must give, from 1.0 for
    // Easiest down to 0.0 for Difficult.
    void wholeGamesPlayToTheirEnd_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("first");
        QTest::addColumn<double>("chance");
        QTest::newRow("Easiest") << 1 << 1 << 0 << 1.0;
        QTest::newRow("Simple") << 1 << 2 << 0 << 0.5;
        QTest::newRow("Hard") << 1 << 3 << 0 << 0.25;
        QTest::newRow("Difficult") << 1 << 4 << 0 << 0.0;
        QTest::newRow("Difficult, the computer first") << 1 << 4 << 1 << 0.0;
        QTest::newRow("two players") << 2 << 4 << 1 << 0.0;
    }
    void wholeGamesPlayToTheirEnd() {
        QFETCH(int, players);
        QFETCH(int, difficulty);
        QFETCH(int, first);
        QFETCH(double, chance);
        options().of<AwariOptions>().AwariPlayers = players;
        options().of<AwariOptions>().AwariDifficulty = difficulty;
        options().of<AwariOptions>().AwariFirst = first;
        for (std::uint64_t game = 1; game <= 5; ++game) {
            const QByteArray trace = QByteArray::number(game);
            window_->setRandom(std::make_unique<ClockRandom>(game));
            // The child's picks come from a generator of their own, so they use up none of the
            // window's draws. Fixed seeds for both make a failing game repeat exactly, and the
            // game number is reported with the failure.
            ClockRandom child(1000 + game);
            QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);
            QCOMPARE(window_->RandomMoveChance(), chance);
            // The captures are counted as well because a computer that goes first has already
            // moved when New returns and may have taken seeds.
            int total = window_->rules().Captured(1) + window_->rules().Captured(2);
            for (int pit = 1; pit <= kAwariPits; ++pit) total += window_->rules().Pits(pit);
            env_->audio().clear();

            for (int moves = 0; window_->gameRunning(); ++moves) {
                // Turns a game that does not end into a failure instead of a test that hangs.
                QVERIFY2(moves < 2000, trace.constData());
                const int player = window_->rules().CurrentPlayer();
                QCOMPARE(window_->message(), players == 2
                                                 ? "\r" + Seats(2).turnLine(player) + "\rClick Pit"
                                                 : QString("\rYour Turn\rClick Pit"));
                int pit = 0;
                // Picks until a pit of the mover's own side holds seeds. This ends because a
                // running game means the player to move has some: play stops as soon as the next
                // player's side is empty.
                do pit = Int(child.Rnd() * kAwariPitsPerSide) + (player == 1 ? 7 : 1);
                while (window_->rules().Pits(pit) == 0);
                clickPit(pit);

                // What the pictures, their names and the scores show is the
                // board, and no seed was lost or made.
                int seeds = window_->rules().Captured(1) + window_->rules().Captured(2);
                for (int k = 1; k <= kAwariPits; ++k) {
                    const int count = window_->rules().Pits(k);
                    seeds += count;
                    QCOMPARE(
                        nameOf(k),
                        QString("Pit %1: %2 seed%3").arg(k).arg(count).arg(count == 1 ? "" : "s"));
                    if (count > 0 && count <= kSeedSlots) {
                        // Checking the newest seed is enough to show that the picture kept up.
                        // Above kLargeSeedSlots the seeds are looked for in their small places,
                        // and counts above kSeedSlots are passed over because those seeds are not
                        // drawn.
                        QCOMPARE(slotColour(k, count, count > kLargeSeedSlots),
                                 paletteColor(window_->SeedColour()));
                    }
                }
                QCOMPARE(seeds, total);
                for (int side : {1, 2}) {
                    QCOMPARE(window_->lblScore[static_cast<std::size_t>(side)]->text(),
                             QString::number(window_->rules().Captured(side)));
                }
            }

            // One empty side is enough, since the other player's seeds stay on the board at the
            // end.
            QVERIFY(window_->rules().sideTotal(1) == 0 || window_->rules().sideTotal(2) == 0);
            const int leader = window_->rules().leader();
            QCOMPARE(window_->message(),
                     "\rGame Over\r" + (leader == 0 ? QString("It's A Draw!")
                                                    : Seats(players).winnerText(leader)));
            std::vector<std::string> played = sounds();
            QCOMPARE(played.back(), kEnd);
            played.pop_back();
            QVERIFY(!played.empty());
            // With the end sound taken off, only bubbles may remain. An error sound here would
            // mean that a pit the rules allow was refused.
            QCOMPARE(played, std::vector<std::string>(played.size(), kSeed));
            expectAllSoundsWaited();
        }
    }

    void aDoubleClickIsOneMove() {
        options().of<AwariOptions>().AwariPlayers = 2;
        newGameAt({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        const QPoint centre = seeds(8)->mapTo(window_.get(), seeds(8)->rect().center());
        // Sent to the native window, so Qt finds the picture under the point itself, which is why
        // the centre is given in window coordinates. If the second press counted as a move, it
        // would fall on player 1's pit in player 2's turn and add the error sound.
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(sounds(), std::vector<std::string>{kSeed});
        QCOMPARE(window_->rules().Pits(9), 2);
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Pit"));
    }

    void keysSowAsClicksDoReadByTheNames_data() {
        const QString seed = QString::fromStdString(kSeed);
        const QString error = QString::fromStdString(kError);
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("position");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("keys");
        // Names of the pits of the first list, after the keys.
        QTest::addColumn<QList<int>>("watched");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("sounded");
        // The cursor's first cell after the move: pit 12, whoever is to move.
        QTest::addColumn<QString>("cursorTop");

        // Cells run row by row: pit 12 beside pit 1 at the top, 7 beside 6 at
        // the bottom.
        QTest::newRow("a child's capture, two players")
            << 2 << QList<int>{1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1} << QList<double>{}
            << QList<int>{Qt::Key_Home, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space}
            << QList<int>{11, 12, 1, 2}
            << QStringList{"Pit 11: 0 seeds", "Pit 12: 2 seeds", "Pit 1: 2 seeds",
                           "Pit 2: 0 seeds"}
            << QStringList{"Player 1: pit 11"} << QStringList{seed, seed, seed}
            << "Pit 12: 2 seeds";
        // End and Left reach pit 7, and Down on the bottom row stays there. Return sows its seed
        // into 8, then the computer answers from pit 3. Only the computer's move is expected among
        // the announced moves.
        QTest::newRow("the computer's capture")
            << 1 << QList<int>{0, 0, 1, 0, 1, 0, 1, 0, 0, 2, 2, 2} << QList<double>{0.5}
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return}
            << QList<int>{7, 8, 3, 4}
            << QStringList{"Pit 7: 0 seeds", "Pit 8: 1 seed", "Pit 3: 0 seeds", "Pit 4: 0 seeds"}
            << QStringList{"Computer: pit 3"} << QStringList{seed, seed} << "Pit 12: 2 seeds";
        QTest::newRow("an empty pit")
            << 1 << QList<int>{0, 0, 1, 0, 1, 0, 1, 0, 0, 2, 2, 2} << QList<double>{}
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_Space}
            << QList<int>{8, 7}
            << QStringList{"Pit 8: 0 seeds", "Pit 7: 1 seed"} << QStringList{}
            << QStringList{error} << "Pit 12: 2 seeds";
    }
    void keysSowAsClicksDoReadByTheNames() {
        QFETCH(int, players);
        QFETCH(QList<int>, position);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, watched);
        QFETCH(QStringList, names);
        QFETCH(QStringList, told);
        QFETCH(QStringList, sounded);
        QFETCH(QString, cursorTop);
        options().of<AwariOptions>().AwariPlayers = players;
        Pits pitsAtStart{};
        // The array has room for twelve numbers, so each row must give exactly that many.
        std::copy(position.begin(), position.end(), pitsAtStart.begin());
        newGameAt(pitsAtStart);
        BoardCursor* board = window_->cursor();
        // The keys go to the board only while it has the focus, so it is reached by Tab first, as
        // a player without a mouse would.
        QVERIFY(tabTo(board));
        testing::AccessibleLog log;
        script(std::vector<double>(draws.begin(), draws.end()));
        for (int key : keys) QTest::keyClick(board, static_cast<Qt::Key>(key));

        QStringList now;
        for (int pit : watched) now << nameOf(pit);
        QCOMPARE(now, names);
        QStringList moves;
        // Keeps the lines that tell a move, such as "Computer: pit 3". A capture reads "from pit
        // 10" with no colon before it and is dropped, as are the turn messages.
        for (const QString& text : log.announcements())
            if (text.contains(": pit ")) moves << text;
        QCOMPARE(moves, told);
        QStringList heard;
        for (const std::string& name : sounds()) heard << QString::fromStdString(name);
        QCOMPARE(heard, sounded);
        QCOMPARE(board->cellName(0), cursorTop);
        // The cells name all twelve pits once.
        QStringList all = testing::childNames(board);
        all.sort();
        QCOMPARE(all.size(), kAwariPits);
        // removeDuplicates returns how many entries it took out, so 0 together with the size of
        // twelve means that no two cells share a name.
        QCOMPARE(all.removeDuplicates(), 0);
    }
};

}  // namespace zorbly

// Supplies the main function that runs the test class. The .moc file has to be included after it
// because a class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(zorbly::AwariWindowTest)
#include "awari_window_test.moc"
