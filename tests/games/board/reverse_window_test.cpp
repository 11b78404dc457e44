/*
 * Drives a two-colour disc-turning board game through its window: clicks and keys go in, and the
 * rules object, pixels, labels, sounds and accessible announcements are checked afterwards. A test
 * sets the options, presses New, may replace the board, and scripts the random numbers before the
 * action that makes the computer move, because the reply runs inside that same click or key press.
 * Red is player 1, the child in a one-player game, and blue is player 2 or the computer. Rows and
 * columns count from 1, while the keyboard cursor's cells count from 0.
 */
#include "games/board/reverse_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "games/board/reverse_options.h"
#include "games/board/reverse_player.h"
#include "platform/surface.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/games/board/reverse_picture.h"
#include "tests/support/accessible_log.h"
#include "tests/support/paint_log.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using testing::BoardPicture;
using testing::drawPosition;
using testing::MessageLog;
using testing::pickOf;
using testing::picture;
using testing::position;
using testing::scoreDraws;

// A placed disc gives one of these sounds however many discs it turns, so the four starting discs
// give four. The end sound replaces it when a person's move decides the game.
const std::string kPlace = "skrplunk.wav";
const std::string kError = "uhoh.wav";
const std::string kEnd = "tada.wav";

// discAt results are compared with these for exact equality, so the painted colours must match to
// the last unit. Yellow is the colour at the centre of an empty square.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

}  // namespace

// Qt Test runs the private slots as tests. It calls init and cleanup around them, once per data
// row, and uses a slot ending in _data to fill the table for its namesake. The helpers sit in the
// plain private section so that they are not run as tests.
class ReverseWindowTest : public testing::GameWindowTest<ReverseWindow> {
    Q_OBJECT

private:

    QColor discAt(int row, int column) const {
        // The point from squareCentre serves here as a surface pixel and in clickSquare as a
        // position in the window, so both helpers rely on the two sharing one coordinate system.
        const QPoint centre = window_->squareCentre(row, column);
        return window_->findChild<Surface*>()->pixelAt(centre.x(), centre.y());
    }
    void clickSquare(int row, int column) {
        // The event is sent straight to the window widget and does not pass through the window
        // system; the double-click test takes that longer way on purpose.
        QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier,
                          window_->squareCentre(row, column));
    }
    // Starts a game and forgets the sounds of the starting discs.
    void newGame() {
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);
        env_->audio().clear();
    }
    // Writes the discs straight into the running game's rules, so no move is made and the turn
    // stays as newGame left it, which is red's when the child begins. showBoard is needed
    // afterwards because pixels and score labels are read from the window, not from the rules.
    void setPosition(const BoardPicture& rows) {
        drawPosition(window_->rules(), rows);
        window_->showBoard();
    }

private slots:
    void init() {
        options() = Settings{};
        // Starting point for the tests: one child against the computer, difficulty 4, and the
        // child moves first (ReverseFirst 1 lets the computer begin). Tests change these after the
        // window is open but before they press New, so the options must take effect at New.
        options().of<ReverseOptions>().ReversePlayers = 1;
        options().of<ReverseOptions>().ReverseDifficulty = 4;
        options().of<ReverseOptions>().ReverseFirst = 0;
        // If the window fails to open, QVERIFY leaves init and Qt Test skips the test body, so no
        // test runs on a missing window.
        QVERIFY(openWindow());
        // No draw is expected unless a test scripts it.
        script({});
    }
    void cleanup() {
        closeWindow();
    }

    void aFreshGameShowsTheStartingDiscsAndTheChildsTurn() {
        QCOMPARE(window_->objectName(), QString("frmRev"));
        QVERIFY(window_->cmdPass->isHidden());
        // New is pressed directly because newGame would clear the four starting sounds that are
        // checked next.
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);

        QCOMPARE(sounds(), std::vector<std::string>(4, kPlace));
        QCOMPARE(discAt(4, 4), kBlue);
        QCOMPARE(discAt(4, 5), kRed);
        QCOMPARE(discAt(5, 4), kRed);
        QCOMPARE(discAt(5, 5), kBlue);
        QCOMPARE(discAt(1, 1), kYellow);
        // The black rim, between 0.37 and 0.4 of a cell from the centre.
        const QPoint centre = window_->squareCentre(4, 4);
        // The grid lines are 40 pixels apart, so the rim runs from 14.8 to 16 pixels from the
        // centre and 15 falls inside it. The check asks for a dark value, not pure black, which
        // leaves room for smoothed edges.
        QVERIFY(window_->findChild<Surface*>()->pixelAt(centre.x() + 15, centre.y()).value() < 40);
        // The score labels are indexed by player number, 1 and 2, while the name labels below are
        // indexed from 0.
        QCOMPARE(window_->lblScore[1]->text(), QString("2"));
        QCOMPARE(window_->lblScore[2]->text(), QString("2"));
        QCOMPARE(testing::lblPlayer(*window_)[0]->text(), QString("You"));
        QCOMPARE(testing::lblPlayer(*window_)[1]->text(), QString("Computer"));
        QCOMPARE(window_->message(), QString("\rYour Turn\rClick Grid"));
        QVERIFY(window_->cmdPass->isVisible());
        QCOMPARE(testing::frameState(*window_), QString("Playing"));
    }

    void aWrongSquarePlaysUhOhAndKeepsTheTurn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("said");
        QTest::newRow("occupied") << 4 << 4 << "Row 4, column 4 is taken";
        // Turning nothing does not by itself make a square illegal: other tests here place red
        // beside its own disc without turning any. This corner neither closes a line nor touches a
        // disc in the opening position.
        QTest::newRow("closes nothing") << 1 << 1 << "Row 1, column 1 turns no disc";
    }
    void aWrongSquarePlaysUhOhAndKeepsTheTurn() {
        QFETCH(int, row);
        QFETCH(int, column);
        newGame();
        const std::string before = picture(window_->rules());
        // Created after newGame so that what is announced at the start stays out. Joining all
        // announcements with a bar makes an unexpected extra one fail the comparison too.
        testing::AccessibleLog log;
        clickSquare(row, column);
        QTEST(log.announcements().join('|'), "said");
        QCOMPARE(sounds(), std::vector<std::string>{kError});
        QCOMPARE(picture(window_->rules()), before);
        QCOMPARE(window_->message(), QString("\rYour Turn\rClick Grid"));
        QCOMPARE(window_->rules().CurrentPlayer(), 1);
        QCOMPARE(window_->lblScore[1]->text(), QString("2"));
    }

    void theComputerRepliesAfterTheChildsMove() {
        options().of<ReverseOptions>().ReverseDifficulty = 1;
        newGame();
        MessageLog log(testing::lblMessage(*window_));
        // After red takes row 3 column 4 the computer's random pick lands on
        // row 3 column 3, which turns red's disc at row 4 column 4 back.
        const ReverseRules afterChild = position({
            "........",
            "........",
            "...R....",
            "...RR...",
            "...RB...",
            "........",
            "........",
            "........",
        });
        // The pick is worked out from the board the computer will face, so afterChild must match
        // the position after the child's move exactly. The numbers have to be in place before the
        // click, since the reply comes before clickSquare returns.
        script({0.0, pickOf(afterChild, {3, 3})});
        clickSquare(3, 4);

        QCOMPARE(picture(window_->rules()), picture({
                                                "........",
                                                "........",
                                                "..BR....",
                                                "...BR...",
                                                "...RB...",
                                                "........",
                                                "........",
                                                "........",
                                            }));
        QCOMPARE(sounds(), (std::vector<std::string>{kPlace, kPlace}));
        // The computer's turn message is gone by the time the click returns, so it can be checked
        // only through the log of texts the label has shown.
        QCOMPARE(log.shown, (QStringList{"\rComputer's\rTurn", "\rYour Turn\rClick Grid"}));
        QCOMPARE(discAt(3, 3), kBlue);
        QCOMPARE(discAt(4, 4), kBlue);
        QCOMPARE(discAt(3, 4), kRed);
        // From 2 to 2, red's move adds one disc and turns one, giving 4 to 1. Blue's reply does
        // the same, giving 3 to 3.
        QCOMPARE(window_->lblScore[1]->text(), QString("3"));
        QCOMPARE(window_->lblScore[2]->text(), QString("3"));
        QVERIFY(window_->cmdPass->isVisible());
        QCOMPARE(window_->rules().CurrentPlayer(), 1);
    }

    void theComputerPassesWhenNothingScores() {
        newGame();
        // Red's move beside its own disc turns nothing; blue's only turn is
        // the X-square, which scores 0, so the computer passes.
        setPosition({
            "........",
            "........",
            "..R.....",
            "...B....",
            "........",
            "........",
            "........",
            "........",
        });
        // The disc can be set directly on this copy because the child's move turns nothing, so
        // there are no turned discs to reproduce. The copy supplies the scripted draws and is also
        // the expected final board, as the computer adds no disc.
        ReverseRules afterChild = window_->rules();
        afterChild.setSquare(3, 2, kReverseRed);
        script(scoreDraws(afterChild));
        MessageLog log(testing::lblMessage(*window_));
        clickSquare(3, 2);

        QCOMPARE(picture(window_->rules()), picture(afterChild));
        QCOMPARE(sounds(), std::vector<std::string>{kPlace});
        // The empty text is part of the expected sequence: the label is cleared between the pass
        // message and the child's next turn.
        QCOMPARE(log.shown, (QStringList{"\rComputer's\rTurn", "\rComputer\rPasses", "",
                                         "\rYour Turn\rClick Grid"}));
        QVERIFY(window_->cmdPass->isVisible());
    }

    void aComputerThatBeginsPlaysTheOpeningMove() {
        options().of<ReverseOptions>().ReverseFirst = 1;
        // The window has no game running yet, so the position the computer will score is built in
        // a separate rules object. The draws must be scripted before New, because the opening move
        // is made during that click.
        ReverseRules opening;
        opening.newGame();
        script(scoreDraws(opening));
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);

        // Four starting discs and the computer's own. Blue at row 6, column 4 closes the red disc
        // at row 5, column 4 against blue at row 4, column 4, so blue goes from 2 to 4 and red
        // from 2 to 1.
        QCOMPARE(sounds(), std::vector<std::string>(5, kPlace));
        QCOMPARE(window_->rules().Board(6, 4), kReverseBlue);
        QCOMPARE(window_->rules().Board(5, 4), kReverseBlue);
        QCOMPARE(window_->lblScore[1]->text(), QString("1"));
        QCOMPARE(window_->lblScore[2]->text(), QString("4"));
        QCOMPARE(window_->message(), QString("\rYour Turn\rClick Grid"));
        QCOMPARE(window_->rules().CurrentPlayer(), 1);
        QVERIFY(window_->cmdPass->isVisible());
    }

    void stopScoresTheBoardAsItStands_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("redAhead");
        QTest::addColumn<QString>("message");
        QTest::newRow("child ahead") << 1 << true << "\rGame Stopped\rYou Win!";
        QTest::newRow("computer ahead") << 1 << false << "\rGame Stopped\rComputer Wins!";
        QTest::newRow("player 1 ahead") << 2 << true << "\rGame Stopped\rPlayer 1 Wins!";
        QTest::newRow("player 2 ahead") << 2 << false << "\rGame Stopped\rPlayer 2 Wins!";
    }
    void stopScoresTheBoardAsItStands() {
        QFETCH(int, players);
        QFETCH(bool, redAhead);
        QFETCH(QString, message);
        options().of<ReverseOptions>().ReversePlayers = players;
        newGame();
        // Twenty discs of the leading colour against fifteen.
        if (redAhead) {
            setPosition({"RRRRRRRR", "RRRRRRRR", "RRRR....", "BBBBBBBB", "BBBBBBB.", "........",
                         "........", "........"});
        } else {
            setPosition({"BBBBBBBB", "BBBBBBBB", "BBBB....", "RRRRRRRR", "RRRRRRR.", "........",
                         "........", "........"});
        }
        QTest::mouseClick(testing::cmdExit(*window_), Qt::LeftButton);

        QCOMPARE(window_->message(), message);
        // Stopping names a winner but plays no end sound, unlike a game that is decided on the
        // board.
        QVERIFY(sounds().empty());
        QVERIFY(window_->cmdPass->isHidden());
        QCOMPARE(testing::frameState(*window_), QString("Idle"));
        // The board is still; a click on it is ignored.
        clickSquare(8, 8);
        // In a running game this square would be refused with the error sound, since no disc lies
        // beside it and it closes nothing. Silence therefore shows that the click was not treated
        // as a move at all.
        QVERIFY(sounds().empty());
    }

    void aDecidingMoveEndsTheGame_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("64th disc, equal counts") << "\rGame Over\rIt's A Draw!";
        QTest::newRow("blue wiped out") << "\rGame Over\rYou Win!";
    }
    void aDecidingMoveEndsTheGame() {
        QFETCH(QString, message);
        newGame();
        ReverseSquare move;
        // The position is chosen by the row's name, so renaming the first row without changing
        // this prefix would send it to the other branch.
        if (QByteArray(QTest::currentDataTag()).startsWith("64th")) {
            // Red closes row 7 column 7 from the corner: 30 + 1 + 1 against
            // 33 - 1.
            setPosition({"RRRRRRRR", "RRRRRRRR", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "RRRRRRRR",
                         "BRRRRRBR", "BBBBBBB."});
            // The blue discs along row 8 are not turned, because the line ends at the edge without
            // a red disc behind them. That leaves one turned disc and 32 each on a full board.
            move = {8, 8};
        } else {
            // Red at row 4, column 4 closes the single blue disc against red at column 6. Blue is
            // left with none, which ends the game with three discs on the board.
            setPosition({"........", "........", "........", "....BR..", "........", "........",
                         "........", "........"});
            move = {4, 4};
        }
        clickSquare(move.row, move.column);

        QCOMPARE(window_->message(), message);
        // The child's deciding move gives the end sound alone, without the placing sound before
        // it.
        QCOMPARE(sounds(), std::vector<std::string>{kEnd});
        QCOMPARE(window_->gameRunning(), false);
        QVERIFY(window_->cmdPass->isHidden());
        QVERIFY(testing::cmdNew(*window_)->isEnabled());
    }

    void twoPlayersBothKeepThePassButton() {
        options().of<ReverseOptions>().ReversePlayers = 2;
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);
        QCOMPARE(testing::lblPlayer(*window_)[0]->text(), QString("Player 1"));
        QCOMPARE(testing::lblPlayer(*window_)[1]->text(), QString("Player 2"));
        QCOMPARE(window_->message(), QString("\rPlayer 1's Turn\rClick Grid"));
        QVERIFY(window_->cmdPass->isVisible());

        clickSquare(3, 4);
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Grid"));
        QVERIFY(window_->cmdPass->isVisible());
        clickSquare(3, 3);
        QCOMPARE(window_->rules().Board(4, 4), kReverseBlue);
        QCOMPARE(window_->message(), QString("\rPlayer 1's Turn\rClick Grid"));

        // Both players pass in turn here. Two passes in a row do not end the game; the turn simply
        // comes back to player 1.
        QTest::mouseClick(window_->cmdPass, Qt::LeftButton);
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Grid"));
        QVERIFY(window_->cmdPass->isVisible());
        QTest::mouseClick(window_->cmdPass, Qt::LeftButton);
        QCOMPARE(window_->message(), QString("\rPlayer 1's Turn\rClick Grid"));
    }

    void clicksOnTheLinesBelongToTheCellLeftOrAbove_data() {
        // Pixels: the grid's outer lines are at x 8 and 328 and at y 16 and
        // 336, the first inner lines at x 48 and y 56.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("row");  // the square taken; 0 when the click is ignored
        QTest::addColumn<int>("column");
        // With cells of 40 pixels, x 48 is exactly one cell from the left line and still counts as
        // column 1, and x 328 is eight cells away and counts as column 8. The left and top outer
        // lines have no cell before them, so they go to the first one.
        QTest::newRow("top left corner of the grid") << QPoint(8, 16) << 1 << 1;
        QTest::newRow("on the left outer line") << QPoint(8, 30) << 1 << 1;
        QTest::newRow("on the top outer line") << QPoint(30, 16) << 1 << 1;
        QTest::newRow("on the first inner lines") << QPoint(48, 56) << 1 << 1;
        QTest::newRow("bottom right corner of the grid") << QPoint(328, 336) << 8 << 8;
        // Each of the ignored points lies one pixel beyond one edge while its other coordinate
        // stays inside the grid, so the four limits are tested separately.
        QTest::newRow("left of the grid") << QPoint(7, 30) << 0 << 0;
        QTest::newRow("above the grid") << QPoint(30, 15) << 0 << 0;
        QTest::newRow("right of the grid") << QPoint(329, 320) << 0 << 0;
        QTest::newRow("below the grid") << QPoint(320, 337) << 0 << 0;
    }
    void clicksOnTheLinesBelongToTheCellLeftOrAbove() {
        QFETCH(QPoint, point);
        QFETCH(int, row);
        QFETCH(int, column);
        // With two players no computer reply follows, so one click gives at most one disc and one
        // sound and needs no scripted draws.
        options().of<ReverseOptions>().ReversePlayers = 2;
        newGame();
        // The corners are legal for red beside its discs at row 2 column 2
        // and row 7 column 7; those squares themselves are occupied and would
        // play "uhoh.wav".
        window_->rules().setSquare(2, 2, kReverseRed);
        window_->rules().setSquare(7, 7, kReverseRed);
        QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, point);
        for (const ReverseSquare corner : {ReverseSquare{1, 1}, ReverseSquare{8, 8}}) {
            // For an ignored click the row and column are 0 and match neither corner, so both
            // corners must still be empty.
            const bool taken = corner == ReverseSquare{row, column};
            QCOMPARE(window_->rules().Board(corner.row, corner.column),
                     taken ? kReverseRed : kReverseEmpty);
        }
        QCOMPARE(sounds(),
                 row == 0 ? std::vector<std::string>{} : std::vector<std::string>{kPlace});
    }

    void aDoubleClickIsOneMove() {
        options().of<ReverseOptions>().ReversePlayers = 2;
        newGame();
        // Through the window system, as a real mouse reaches the board.
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           window_->squareCentre(3, 4));
        QCOMPARE(window_->rules().Board(3, 4), kReverseRed);
        // The second press falls on the square just filled. Taken as a move by player 2, it would
        // add the error sound, so a single placing sound shows that it was dropped.
        QCOMPARE(sounds(), std::vector<std::string>{kPlace});
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Grid"));
    }

    void aPassGivesTheComputerAMoveThatCanEndTheGame() {
        newGame();
        setPosition({"........", "........", "........", "...BR...", "........", "........",
                     "........", "........"});
        // A pass leaves the board unchanged, so the draws can be worked out from the current
        // position. Blue then takes column 6 and turns the red disc in column 5, leaving 3 to 0.
        script(scoreDraws(window_->rules()));
        MessageLog log(testing::lblMessage(*window_));
        QTest::mouseClick(window_->cmdPass, Qt::LeftButton);

        QCOMPARE(window_->rules().Board(4, 6), kReverseBlue);
        QCOMPARE(discAt(4, 5), kBlue);
        // When the computer decides the game, its disc is heard before the end sound; a person's
        // deciding move gives the end sound alone.
        QCOMPARE(sounds(), (std::vector<std::string>{kPlace, kEnd}));
        QCOMPARE(log.shown, (QStringList{"\rComputer's\rTurn", "\rGame Over\rComputer Wins!"}));
        QCOMPARE(window_->lblScore[1]->text(), QString("0"));
        QCOMPARE(window_->lblScore[2]->text(), QString("3"));
        QCOMPARE(window_->gameRunning(), false);
        QVERIFY(window_->cmdPass->isHidden());
    }

    void aComputerThatCannotOpenPassesToTheChild() {
        // Easiest, with every one of the 150 random picks on a corner that
        // closes nothing, and a 151st drawn but not tested.
        options().of<ReverseOptions>().ReverseFirst = 1;
        options().of<ReverseOptions>().ReverseDifficulty = 1;
        ReverseRules opening;
        opening.newGame();
        std::vector<double> draws{0.0};
        // Adds 151 equal picks after the leading 0.0, so 152 numbers are scripted in all. The
        // corner at row 1, column 1 closes nothing in the opening, so none of the picks can become
        // a move.
        draws.insert(draws.end(), kRandomPickLimit + 1, pickOf(opening, {1, 1}));
        script(draws);
        MessageLog log(testing::lblMessage(*window_));
        QTest::mouseClick(testing::cmdNew(*window_), Qt::LeftButton);

        QCOMPARE(picture(window_->rules()), picture(opening));
        QCOMPARE(sounds(), std::vector<std::string>(4, kPlace));
        // The log was attached before New and may hold texts from the start of the game, so the
        // comparison begins at the computer's turn message.
        QCOMPARE(log.shown.mid(log.shown.indexOf("\rComputer's\rTurn")),
                 (QStringList{"\rComputer's\rTurn", "\rComputer\rPasses", "",
                              "\rYour Turn\rClick Grid"}));
        QCOMPARE(window_->rules().CurrentPlayer(), 1);
        QVERIFY(window_->cmdPass->isVisible());
    }

    // Two children finish a board with the keys alone; the names tell it.
    void keysAlonePlayToTheEndReadByTheNames() {
        testing::AccessibleLog log;
        options().of<ReverseOptions>().ReversePlayers = 2;
        newGame();
        setPosition({"RRRRRRRR", "RRRRRRRR", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "RRRRRRRR",
                     "BRRRRRBR", "BBBBBB.."});
        BoardCursor* board = window_->cursor();
        QVERIFY(tabTo(board));
        auto names = [board](std::initializer_list<int> cells) {
            QStringList out;
            for (int cell : cells) out << board->cellName(cell);
            return out;
        };
        // Cells count from row 1, column 1 in reading order.
        const std::initializer_list<int> watched = {46, 47, 54, 55, 62, 63};
        QCOMPARE(names(watched),
                 (QStringList{"Row 6, column 7: red", "Row 6, column 8: red",
                              "Row 7, column 7: blue", "Row 7, column 8: red",
                              "Row 8, column 7: empty", "Row 8, column 8: empty"}));

        // Right at the last square stays there; a filled square is uh-oh.
        QTest::keyClick(board, Qt::Key_End);
        QTest::keyClick(board, Qt::Key_Right);
        // Up from row 8, column 8 reaches the red disc at row 7, column 8, so Space there is
        // refused and the turn stays with player 1.
        QTest::keyClick(board, Qt::Key_Up);
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(sounds(), std::vector<std::string>{kError});
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Left);
        QTest::keyClick(board, Qt::Key_Space);
        // Red at row 8, column 7 closes the blue disc above it against red at row 6, so red goes
        // from 30 to 32 and blue from 32 to 31.
        QCOMPARE(names(watched),
                 (QStringList{"Row 6, column 7: red", "Row 6, column 8: red",
                              "Row 7, column 7: red", "Row 7, column 8: red",
                              "Row 8, column 7: red", "Row 8, column 8: empty"}));
        QCOMPARE(window_->message(), QString("\rPlayer 2's Turn\rClick Grid"));

        QTest::keyClick(board, Qt::Key_Right);
        // Return places a disc just as Space does. Blue in the corner closes three lines: two
        // discs on the diagonal, two up the column and one to the left, so blue goes from 31 to 37
        // and red from 32 to 27.
        QTest::keyClick(board, Qt::Key_Return);
        QCOMPARE(names(watched),
                 (QStringList{"Row 6, column 7: red", "Row 6, column 8: blue",
                              "Row 7, column 7: blue", "Row 7, column 8: blue",
                              "Row 8, column 7: blue", "Row 8, column 8: blue"}));
        QCOMPARE(window_->gameRunning(), false);
        QCOMPARE(sounds(), (std::vector<std::string>{kError, kPlace, kEnd}));
        // The name was logged when the cursor arrived, before the disc was placed, so it still
        // says empty.
        QVERIFY(log.names(QAccessible::Focus).contains("Row 8, column 7: empty"));
        const QStringList told = log.announcements();
        QVERIFY(told.contains("Player 1: row 8, column 7. Turned: row 7, column 7. "
                              "Player 1: 32, Player 2: 31"));
        // The turned discs are listed line by line, diagonal, column, then row, and within a line
        // the one farthest from the new disc comes first.
        QVERIFY(told.contains("Player 2: row 8, column 8. Turned: row 6, column 6, row 7, column 7, "
                              "row 6, column 8, row 7, column 8, row 8, column 7. "
                              "Player 1: 27, Player 2: 37"));
        QVERIFY(told.contains("Row 7, column 8 is taken"));
        QCOMPARE(told.back(), QString("Game Over Player 2 Wins! Player 1: 27, Player 2: 37"));
        // A game that has ended takes no key.
        QTest::keyClick(board, Qt::Key_Left);
        QTest::keyClick(board, Qt::Key_Space);
        // Left would lead to a filled square, where Space in a running game adds an error sound.
        // The count staying at three shows that the key was ignored.
        QCOMPARE(sounds().size(), std::size_t{3});
    }

    // The computer's reply is told by the square it took, which then holds
    // its disc.
    void theComputersMoveIsToldWhereItWent() {
        testing::AccessibleLog log;
        options().of<ReverseOptions>().ReverseDifficulty = 1;
        newGame();
        QVERIFY(tabTo(window_->cursor()));
        // As with the mouse: after row 3, column 4 the computer's pick lands
        // on row 3, column 3.
        const ReverseRules afterChild = position({
            "........",
            "........",
            "...R....",
            "...RR...",
            "...RB...",
            "........",
            "........",
            "........",
        });
        script({0.0, pickOf(afterChild, {3, 3})});
        // Two steps down and three to the right reach row 3, column 4 only if the cursor starts at
        // row 1, column 1.
        for (int i = 0; i < 2; ++i) QTest::keyClick(window_->cursor(), Qt::Key_Down);
        for (int i = 0; i < 3; ++i) QTest::keyClick(window_->cursor(), Qt::Key_Right);
        QTest::keyClick(window_->cursor(), Qt::Key_Space);
        QCOMPARE(window_->cursor()->cellName(2 * 8 + 3), QString("Row 3, column 4: red"));
        QCOMPARE(window_->cursor()->cellName(2 * 8 + 2), QString("Row 3, column 3: blue"));
        QCOMPARE(window_->cursor()->cellName(3 * 8 + 3), QString("Row 4, column 4: blue"));
        // The child's own move is told by what it turned and the new counts, without the square.
        // With two players the square is told for both, as the keyboard game above checks.
        QVERIFY(log.announcements().contains("Turned: row 4, column 4. You: 4, Computer: 1"));
        QVERIFY(log.announcements().contains(
            "Computer: row 3, column 3. Turned: row 4, column 4. You: 3, Computer: 3"));
        QCOMPARE(testing::accessibleName(window_->lblScore[2]), QString("Computer's discs: 3"));
        QVERIFY(!log.announcements().join('|').contains("row 3, column 4"));
    }

    // The ring lies above the board's lasting picture: where it was, the
    // squares show again exactly as drawn, and a press on the board hides it.
    void theRingLeavesNoTraceOnTheBoard() {
        newGame();
        BoardCursor* board = window_->cursor();
        QVERIFY(tabTo(board));
        // The ring that coming in by Tab showed goes at a press, for a
        // picture of the board alone.
        clickSquare(4, 4);
        const QImage before = window_->grab().toImage();
        QTest::keyClick(board, Qt::Key_Right);
        QVERIFY(board->ringShown());
        // The rectangle is kept because the ring moves on later; the same area is compared with
        // the ring on it and after it has left.
        const QRect ring = board->ringRect();
        // Without this check the later comparisons would prove nothing, since a ring that was
        // never painted would pass them as well.
        QVERIFY(window_->grab(ring).toImage() != before.copy(ring));
        QTest::keyClick(board, Qt::Key_Left);
        // The ring is now on the neighbouring square, so this also requires that a ring does not
        // reach into the area of the one beside it.
        QCOMPARE(window_->grab(ring).toImage(), before.copy(ring));
        // A press on a filled square changes nothing on the board.
        clickSquare(4, 4);
        QVERIFY(!board->ringShown());
        QCOMPARE(window_->grab().toImage(), before);
        // Stop by its key leaves the board dead, and takes the ring off it.
        QTest::keyClick(board, Qt::Key_Right);
        // Right must bring the ring back to the same square as before, because the rectangle saved
        // earlier is used again.
        QVERIFY(window_->grab(ring).toImage() != before.copy(ring));
        QTest::keyClick(board, Qt::Key_Escape);
        QCOMPARE(window_->gameRunning(), false);
        // The comparison covers just the ring's area, as stopping also changes the message and
        // hides the Pass button elsewhere in the window.
        QCOMPARE(window_->grab(ring).toImage(), before.copy(ring));
    }
};

}  // namespace zorbly

// Supplies the main function that creates the application and runs the class. The generated moc
// source has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(zorbly::ReverseWindowTest)
#include "reverse_window_test.moc"
