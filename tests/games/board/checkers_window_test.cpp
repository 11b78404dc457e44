/*
 * Plays the checkers window with real mouse presses and keys, and checks the messages, squares,
 * sounds and screen reader words that result. Each test gets a freshly opened window at difficulty
 * 4 with the child to begin; a test may then start a game, put its own position on the board and
 * script the random draws. The computer's reply runs inside the press that hands it the turn, so
 * its draws must be scripted before that press, and its results can be checked right after it.
 * ShownLog puts messages, squares and sounds into one list for the tests where their order
 * matters.
 */
#include "games/board/checkers_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "games/board/checkers_options.h"
#include "games/board/checkers_player.h"
#include "platform/palette.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/games/board/checkers_picture.h"
#include "tests/support/accessible_log.h"
#include "tests/support/recording_audio_output.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using testing::CheckersPicture;
using testing::drawOfSquare;
using testing::drawPosition;
using testing::picture;

using Sounds = std::vector<std::string>;

// Sounds for the child's piece both when it is picked and when it is put down, so a complete step
// gives two of these.
const std::string kMove = "mtlbong.wav";
// Sounds once for each step of the computer's move, so a double jump plays it twice.
const std::string kComputer = "hibong.wav";
// This one and kEnd are expected with the flag kSoundWait, the two above with kSoundAsync.
const std::string kError = "uhoh.wav";
const std::string kEnd = "tada.wav";

// Everything the child saw change, in order: each text lblMessage showed
// ("msg" and the text), each look of a square when it was painted (its
// number, "blue" or "red", and the letter of its piece), and each sound as
// it started ("play" and its name).
class ShownLog : public QObject {
public:
    // Takes the present look of everything as the starting point, so create the log after the
    // position is set and just before the action to be watched. It also takes over audio.onPlay: a
    // test that sets its own handler afterwards gets no more "play" entries in the log.
    ShownLog(CheckersWindow& window, RecordingAudioOutput& audio) : window_(window) {
        watch(testing::lblMessage(window));
        for (int n = 11; n <= 88; ++n) {
            // Numbers that are no dark square, such as 12, have no picBox to watch.
            if (window.picBox(n) != nullptr) watch(window.picBox(n));
        }
        audio.onPlay = [this](const std::string& name) {
            entries.push_back(QString("play %1").arg(QString::fromStdString(name)));
        };
    }
    QStringList entries;

protected:
    // Runs before the widget handles its own paint event and notes the state that is about to be
    // drawn. It returns false on both paths so that the widget still gets the event; returning
    // true would leave it unpainted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        // A widget painted again as it was (the neighbours of a square
        // overlap it by their border) shows nothing new.
        const QString entry = lookOf(watched);
        // A reference into the map, so the assignment below updates what is remembered for this
        // widget. Since looks are compared only at paint time, a change that is undone before the
        // next paint leaves no entry.
        QString& last = last_[watched];
        if (last != entry) entries.push_back(entry);
        last = entry;
        return false;
    }

private:
    void watch(QObject* widget) {
        // The look is stored before the filter is installed; otherwise the first repaint of an
        // unchanged widget would be logged as something new.
        last_[widget] = lookOf(widget);
        widget->installEventFilter(this);
    }
    QString lookOf(QObject* widget) const {
        if (widget == testing::lblMessage(window_)) return "msg " + window_.message();
        // This cast holds only because the constructor watches nothing but lblMessage and the
        // squares. Another kind of widget needs its own branch before this line.
        auto* square = static_cast<CheckersSquare*>(widget);
        // Blue is the colour of a flash and red that of a square at rest. Any other colour gives
        // "?", which no expected list contains.
        const QString colour = square->background() == paletteColor(9)    ? "blue"
                               : square->background() == paletteColor(12) ? "red"
                                                                          : "?";
        // Dropping the first six letters of a name such as picBox33 leaves the number 33.
        return QString("%1 %2 %3")
            .arg(square->objectName().mid(6), colour)
            .arg(testing::letterOf(square->piece()));
    }

    CheckersWindow& window_;
    // The look last seen of each watched widget, in the same words as the log entries.
    std::map<QObject*, QString> last_;
};

// The three flashes of a square, showing piece.
QStringList flashes(int square, char piece) {
    QStringList entries;
    // Each flash is blue and then red, so the square ends in its resting colour. For 68 and 'c'
    // the list is "68 blue c", "68 red c", three times over.
    for (int i = 0; i < 3; ++i) {
        entries << QString("%1 blue %2").arg(square).arg(piece)
                << QString("%1 red %2").arg(square).arg(piece);
    }
    return entries;
}

// What ShowComputerMove shows of one step, and the sound and pictures that
// follow it.
QStringList shownStep(const QString& prefix, int from, int to, int over, char piece) {
    // The order is the point here: both squares flash while the pieces still stand as before, then
    // the sound starts, and only then do the pieces change. The from square flashes with a man's
    // letter whatever piece is, so a step made by a king would need another letter there.
    QStringList entries;
    entries << "msg " + prefix + "\rFrom Here" << flashes(from, 'c')
            << "msg " + prefix + "\rTo Here" << flashes(to, '.') << "play hibong.wav"
            << QString("%1 red %2").arg(to).arg(piece) << QString("%1 red .").arg(from);
    // A plain step has 0 here and no third square to repaint; after a jump the taken piece's
    // square is the last to change.
    if (over != 0) entries << QString("%1 red .").arg(over);
    return entries;
}

// kChain: the child's man on 33 can jump the computer's man on 44 to 55, and
// on from there over 66 to 77; the computer's man on 66 takes it back from
// 55 when the child says No. A second man of the child's, on 11, keeps the
// game going after that.
const CheckersPicture kJump = testing::redrawn(testing::kChain, 7, "y . . . ");
// clang-format off

// The last computer piece on 44 for the child's man on 33 to jump; the
// child's last man on 31, which the computer's man on 53 takes once it has
// stepped to 42.
const std::vector<CheckersPicture> kEndings = {
    {
        " . . . .",
        ". . . . ",
        " . . . .",
        ". . . . ",
        " . c . .",
        ". y . . ",
        " . . . .",
        "y . . . ",
    },
    {
        " . . . c",
        ". . . . ",
        " . . . .",
        ". c . . ",
        " . . . .",
        "y . . . ",
        " . . . .",
        ". . . . ",
    },
};
// clang-format on

}  // namespace

// QtTest runs init and cleanup around every test function and every row of its data, so no row
// sees the window, settings or draws of another. The private helpers above the slots act on the
// window of the current row, and those that draw a position expect a game to be running.
class CheckersWindowTest : public testing::GameWindowTest<CheckersWindow> {
    Q_OBJECT

private:
    // A real press through the window system, so that it reaches whatever
    // lies at the point.
    void pressAt(QPoint point) {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }
    // The centre is turned into window coordinates, which is what pressAt needs to find the target
    // by its place.
    void press(QWidget* widget) { pressAt(widget->mapTo(&window(), widget->rect().center())); }
    void pressSquares(std::initializer_list<int> squares) {
        for (int n : squares) press(window().picBox(n));
    }
    // 0 stands for Yes.
    void pressSquareOrYes(int n) {
        // Free to use as a mark for Yes, because square numbers start at 11.
        if (n == 0) {
            press(window().cmdAnswer[0]);
        } else {
            press(window().picBox(n));
        }
    }
    // The names of dark squares as a screen reader reads them.
    QStringList namesOf(std::initializer_list<int> squares) const {
        QStringList names;
        // The names come back in the order asked for, not in the order of the cells. A square that
        // has no cell adds nothing, which makes the list too short and fails the comparison.
        for (int square : squares) {
            for (int cell = 0; cell < window().cursor()->count(); ++cell)
                if (CheckersWindow::cellSquare(cell) == square)
                    names << window().cursor()->cellName(cell);
        }
        return names;
    }
    void keys(std::initializer_list<Qt::Key> presses) {
        // The keys are sent straight to the cursor whether or not it has the focus, which is why
        // jumpWithKeys checks separately that Tab can reach it.
        for (Qt::Key key : presses) QTest::keyClick(window().cursor(), key);
    }
    // The jump of kJump, 33 over 44 to 55, picked and put with the keys.
    void jumpWithKeys() {
        // Leaves the question Jump Again? open, with the man and the cursor both on 55, and the
        // tests that call it go on from there.
        newGame();
        setPosition(kJump);
        QVERIFY(tabTo(window().cursor()));
        QCOMPARE(namesOf({33, 44, 55, 66}),
                 (QStringList{"Row 3, column 3: your man", "Row 4, column 4: computer's man",
                              "Row 5, column 5: empty", "Row 6, column 6: computer's man"}));
        // Cells read from the top row down: 82 first, 31 on the sixth row.
        keys({Qt::Key_Home, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
              Qt::Key_Down, Qt::Key_Right, Qt::Key_Space});
        QCOMPARE(window().message(), QString("\rMove Where?"));
        // Up keeps the place within the row. 33 is the second dark square of its row, so two steps
        // up pass 44 and reach 53, the second of row 5, and Right then goes to 55.
        keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return});
        QCOMPARE(sounds(), (Sounds{kMove, kMove}));
        QCOMPARE(window().message(), QString("\rJump Again?"));
        QCOMPARE(namesOf({33, 44, 55}),
                 (QStringList{"Row 3, column 3: empty", "Row 4, column 4: empty",
                              "Row 5, column 5: your man"}));
    }
    // Goes through the button, so the computer's opening move is made here too when it is the one
    // to begin. Draws for that move have to be scripted before this call.
    void newGame() {
        QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton);
        QCOMPARE(window().gameRunning(), true);
    }
    // A position for the child to move in.
    void setPosition(const CheckersPicture& rows) {
        // Changes the rules' board behind the window's back, so showBoard has to follow or the
        // squares would still show the old pieces. Call this after newGame, which sets up a board
        // of its own.
        drawPosition(window().rules(), rows);
        window().rules().setTurn(kCheckersChild);
        window().showBoard();
    }
    // The pieces the squares show, as a picture.
    std::string shownBoard() {
        // Reads the squares and not the rules, so comparing the result with picture(rules) finds a
        // square that was not brought up to date. The top row comes first and light squares become
        // spaces, to match the layout of picture.
        std::string text;
        for (int row = 8; row >= 1; --row) {
            for (int column = 1; column <= 8; ++column) {
                const CheckersSquare* square = window().picBox(10 * row + column);
                text += square == nullptr ? ' ' : testing::letterOf(square->piece());
            }
            text += '\n';
        }
        return text;
    }
    // The answers stand inside the message box: they are there only while
    // their question is, so the box's lower lines are free for the rest.
    bool answersEnabled() const {
        // isVisibleTo asks whether the button would show whenever the window does, so the result
        // depends on the button and the box around it and not on the window itself.
        for (const QPushButton* answer : window_->cmdAnswer)
            if (!answer->isEnabled() || !answer->isVisibleTo(window_.get())) return false;
        return true;
    }
    // Stricter than the opposite of answersEnabled: both buttons must be disabled and hidden,
    // where the opposite would already hold with only one of them gone.
    bool answersDisabled() const {
        for (const QPushButton* answer : window_->cmdAnswer)
            if (answer->isEnabled() || answer->isVisibleTo(window_.get())) return false;
        return true;
    }

private slots:
    void init() {
        // Fresh settings go in before the window is opened, so a level or first player chosen by
        // an earlier test cannot carry over.
        options() = Settings{};
        options().of<CheckersOptions>().CheckersDifficulty = 4;
        // 0 lets the child begin and 1 the computer.
        options().of<CheckersOptions>().CheckersFirst = 0;
        QVERIFY(openWindow());
        // No draw is expected unless a test scripts it.
        script({});
    }
    void cleanup() { closeWindow(); }

    void aManIsPickedAndMovedAndTheComputerReplies() {
        QCOMPARE(window().objectName(), QString("frmCheck"));
        QCOMPARE(testing::lblPlayer(window())[0]->text(), QString("You"));
        QCOMPARE(testing::lblPlayer(window())[1]->text(), QString("Computer"));
        newGame();
        QCOMPARE(window().message(), QString("\rYour Turn\rClick Checker"));
        QCOMPARE(shownBoard(), picture(window().rules()));
        QCOMPARE(window().picBox(11)->piece(), kChildMan);
        QCOMPARE(window().picBox(88)->piece(), kComputerMan);
        QVERIFY(answersDisabled());
        QVERIFY(sounds().empty());

        press(window().picBox(33));
        QCOMPARE(sounds(), Sounds{kMove});
        QCOMPARE(window().message(), QString("\rMove Where?"));

        // The first safe step of the scan, 68 to 57, with the draw 0.
        script({0.5, 0.0});
        press(window().picBox(44));
        // The third sound is already there when press returns, because the computer has made its
        // whole reply by then.
        QCOMPARE(sounds(), (Sounds{kMove, kMove, kComputer}));
        for (const RecordingAudioOutput::Event& event : audio().events()) {
            QCOMPARE(event.flags, kSoundAsync);
        }
        QCOMPARE(window().rules().Board(44), kChildMan);
        QCOMPARE(window().rules().Board(57), kComputerMan);
        QCOMPARE(window().rules().Board(68), kCheckersEmpty);
        QCOMPARE(shownBoard(), picture(window().rules()));
        // After a reply the text is "Your Move", while a game that has just begun says "Your
        // Turn".
        QCOMPARE(window().message(), QString("\rYour Move\rClick Checker"));
    }

    void aDoubleClickIsOnePress() {
        newGame();
        // Through the window system, as a real mouse reaches the square: the
        // second press would otherwise be a wrong destination.
        const CheckersSquare* square = window().picBox(33);
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           square->mapTo(&window(), square->rect().center()));
        // One sound means that the second half of the double click was dropped. Taken as a press,
        // it would name 33 itself as the destination, and an occupied square is refused with
        // kError.
        QCOMPARE(sounds(), Sounds{kMove});
        QCOMPARE(window().message(), QString("\rMove Where?"));

        // On a light square, one uh-oh.
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           twipsPoint(3240 + 600 + 300, 4320 + 300));
        QCOMPARE(sounds(), (Sounds{kMove, kError}));
    }

    void aRejectedPressPlaysUhOh_data() {
        QTest::addColumn<bool>("jumping");
        QTest::addColumn<QList<int>>("presses");  // squares; 0 answers Yes
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("message");
        QTest::newRow("an empty square for a piece")
            << false << QList<int>{44} << QStringList{"uhoh.wav"}
            << "\rYour Move\rClick on Checker";
        // On the opening board 62 is in the lowest of the computer's three rows.
        QTest::newRow("the computer's piece") << false << QList<int>{62} << QStringList{"uhoh.wav"}
                                              << "\rYour Move\rClick on Checker";
        // 53 is empty and dark but stands straight above 33, on neither of its diagonals.
        QTest::newRow("a square the man cannot reach")
            << false << QList<int>{33, 53} << QStringList{"mtlbong.wav", "uhoh.wav"}
            << "\rYour Move\rClick on Checker";
        // 64 is a single step from 55, and after a first jump only another jump will do. The turn
        // is not lost: the question simply comes back.
        QTest::newRow("a wrong landing during a multi-jump")
            << true << QList<int>{33, 55, 0, 64}
            << QStringList{"mtlbong.wav", "mtlbong.wav", "uhoh.wav"} << "\rJump Again?";
    }
    void aRejectedPressPlaysUhOh() {
        QFETCH(bool, jumping);
        QFETCH(QList<int>, presses);
        QFETCH(QStringList, played);
        QFETCH(QString, message);
        newGame();
        if (jumping) setPosition(kJump);
        const std::string before = picture(window().rules());
        for (int n : presses) pressSquareOrYes(n);
        QStringList heard;
        for (const std::string& name : sounds()) heard << QString::fromStdString(name);
        QCOMPARE(heard, played);
        QCOMPARE(audio().events().back().flags, kSoundWait);
        QCOMPARE(window().message(), message);
        // Only a refused landing in a multi-jump opens the question again, so here the answers are
        // expected exactly when jumping is set.
        QCOMPARE(answersEnabled(), jumping);
        if (!jumping) {
            // Left out for the multi-jump, where the accepted jump from 33 to 55 has already
            // changed the board.
            QCOMPARE(picture(window().rules()), before);
            // Back to choosing a piece.
            press(window().picBox(33));
            QCOMPARE(window().message(), QString("\rMove Where?"));
        }
    }

    void onlyTheBackgroundAndTheLightSquaresAnswerAPress_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("uhOh");
        QTest::newRow("a light square") << "light" << Qt::LeftButton << true;
        QTest::newRow("the background") << "background" << Qt::LeftButton << true;
        QTest::newRow("the background, right button") << "background" << Qt::RightButton << true;
        QTest::newRow("the message") << "lblMessage" << Qt::LeftButton << false;
        QTest::newRow("a player label") << "lblPlayer1" << Qt::LeftButton << false;
        QTest::newRow("a legend picture") << "picCheck3" << Qt::LeftButton << false;
        QTest::newRow("a legend picture, right button") << "picCheck3" << Qt::RightButton << false;
        // The right button on a square stays silent, although the same button on the bare
        // background brings an uh-oh.
        QTest::newRow("a red square, right button") << "picBox33" << Qt::RightButton << false;
        // Without a question the answers are hidden as well as disabled, so this press lands on
        // whatever lies at that place and must still do nothing.
        QTest::newRow("Yes while disabled") << "cmdAnswer0" << Qt::LeftButton << false;
        QTest::newRow("New Game while disabled") << "cmdNew" << Qt::LeftButton << false;
    }
    void onlyTheBackgroundAndTheLightSquaresAnswerAPress() {
        QFETCH(QString, where);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, uhOh);
        const auto pressIt = [&] {
            QPoint point;
            // picBox has no widget for a light square that could be asked for its centre, so the
            // point is given by its place in the window.
            if (where == "light") {
                // Row 1, column 2.
                point = twipsPoint(3240 + 600 + 300, 4320 + 300);
            } else if (where == "background") {
                point = twipsPoint(3000, 2000);
            } else {
                const QWidget* widget = window().findChild<QWidget*>(where);
                point = widget->mapTo(&window(), widget->rect().center());
            }
            QTest::mouseClick(window().windowHandle(), button, Qt::NoModifier, point);
        };
        // Only the rows that answer during a game are tried before one; for the rest, silence
        // would prove nothing new.
        if (uhOh) {
            // In Idle nothing answers.
            pressIt();
            QVERIFY(sounds().empty());
        }
        newGame();
        pressIt();
        QCOMPARE(sounds(), uhOh ? Sounds{kError} : Sounds{});
        // A stray press costs nothing: the message and the stage are still those of a game just
        // begun.
        QCOMPARE(window().message(), QString("\rYour Turn\rClick Checker"));
        QCOMPARE(window().rules().ClickStage(), CheckersClickStage::ChoosePiece);
    }

    void aJumpAsksJumpAgainAndNoHandsTheTurnOver() {
        newGame();
        setPosition(kJump);
        pressSquares({33, 55});
        QCOMPARE(sounds(), (Sounds{kMove, kMove}));
        QCOMPARE(window().message(), QString("\rJump Again?"));
        QVERIFY(answersEnabled());
        QCOMPARE(window().picBox(44)->piece(), kCheckersEmpty);
        QCOMPARE(window().picBox(55)->piece(), kChildMan);
        // A square waits for the answer.
        press(window().picBox(77));
        QCOMPARE(sounds(), (Sounds{kMove, kMove}));
        QCOMPARE(window().message(), QString("\rJump Again?"));

        // Enter answers No; the computer takes the man back, 66 over 55 to 44.
        ShownLog log(window(), audio());
        // A single draw is scripted because the computer has a capture to make. Where it can only
        // step, the tests give it a second draw for the choice of the step.
        script({0.5});
        QTest::keyClick(&window(), Qt::Key_Return);
        QVERIFY(answersDisabled());
        QCOMPARE(log.entries.first(), QString("msg Computer's\rMove"));
        QCOMPARE(log.entries.last(), QString("msg \rYour Move\rClick Checker"));
        QCOMPARE(window().rules().Board(44), kComputerMan);
        QCOMPARE(window().rules().Board(55), kCheckersEmpty);
        QCOMPARE(shownBoard(), picture(window().rules()));
        // Enter means nothing once the question is answered.
        QTest::keyClick(&window(), Qt::Key_Return);
        QCOMPARE(window().message(), QString("\rYour Move\rClick Checker"));
    }

    void yesGoesOnWithTheSamePiece() {
        newGame();
        setPosition(kJump);
        pressSquares({33, 55});
        press(window().cmdAnswer[0]);
        QVERIFY(answersDisabled());
        QCOMPARE(window().message(), QString("\rMove Where?"));
        press(window().picBox(77));
        // Three sounds for the pick and the two landings; the press on Yes has none of its own.
        QCOMPARE(sounds(), (Sounds{kMove, kMove, kMove}));
        QCOMPARE(window().picBox(66)->piece(), kCheckersEmpty);
        QCOMPARE(window().picBox(77)->piece(), kChildMan);
        // The question follows this jump too, although the man on 77 has nothing left to take:
        // behind the piece on 88 the board ends.
        QCOMPARE(window().message(), QString("\rJump Again?"));
        QVERIFY(answersEnabled());
    }

    void theComputersMoveFlashesFromAndToBeforeThePiecesMove() {
        newGame();
        // After the child's step 17 to 28 the computer takes 64 and 42 in
        // one move: 75 to 53 to 31.
        setPosition({
            " . . . .",
            ". . c . ",
            " . y . .",
            ". . . . ",
            " y . . .",
            ". . . . ",
            " . . . .",
            ". . . y ",
        });
        // Picked before the log is made, so that the log starts with the step itself.
        press(window().picBox(17));
        script({0.5});
        ShownLog log(window(), audio());
        press(window().picBox(28));

        const QString prefix = "Computer's\rMove";
        // The child's own step comes first: its sound, the square it reaches, the square it
        // leaves, and then the message that announces the computer.
        QStringList expected{"play mtlbong.wav", "28 red y", "17 red .", "msg " + prefix};
        // Both jumps are shown in full, one after the other, and the second starts from 53, where
        // the first one ended.
        expected << shownStep(prefix, 75, 53, 64, 'c') << shownStep(prefix, 53, 31, 42, 'c')
                 << "msg \rYour Move\rClick Checker";
        QCOMPARE(log.entries, expected);
        QCOMPARE(shownBoard(), picture(window().rules()));
    }

    void theComputerCanOpen() {
        // The choice takes effect when a game starts, so it can still be set after init has opened
        // the window.
        options().of<CheckersOptions>().CheckersFirst = 1;
        ShownLog log(window(), audio());
        // The first safe step of the scan on the opening board, 68 to 57.
        script({0.5, 0.0});
        newGame();
        const QString prefix = "Computer's\rTurn";
        // Starting the game also repaints the board for the opening position. Those entries are
        // cut off, since only the computer's move from its first message onwards is being
        // compared.
        const QStringList tail = log.entries.mid(log.entries.indexOf("msg " + prefix));
        QStringList expected{"msg " + prefix};
        expected << shownStep(prefix, 68, 57, 0, 'c') << "msg \rYour Turn\rClick Checker";
        QCOMPARE(tail, expected);
        QCOMPARE(window().rules().CurrentPlayer(), kCheckersChild);
        QCOMPARE(shownBoard(), picture(window().rules()));
    }

    void aComputerThatCannotOpenGivesUp() {
        // Easiest, and every one of the 300 random draws misses.
        options().of<CheckersOptions>().CheckersFirst = 1;
        options().of<CheckersOptions>().CheckersDifficulty = 1;
        std::vector<double> draws{0.0};
        // The 0.0 before these sends the computer to its random tries. Each try then draws the
        // number 1, which is no square of the board, until all kCheckersRandomTries of them are
        // used up.
        draws.insert(draws.end(), kCheckersRandomTries, drawOfSquare(1));
        script(draws);
        QStringList shownAtEnd;
        // Called as the sound starts, so it catches the message that is on show at that moment.
        audio().onPlay = [&](const std::string&) { shownAtEnd << window().message(); };
        // The button is clicked directly because newGame also checks that a game is running, and
        // this one is already over when the click returns.
        QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton);
        QCOMPARE(sounds(), Sounds{kEnd});
        QCOMPARE(shownAtEnd, QStringList{"Computer's\rTurn"});
        QCOMPARE(window().message(), QString("\rGame Over\rComputer Gives Up!"));
        QCOMPARE(window().gameRunning(), false);
        QVERIFY(testing::cmdNew(window())->isEnabled());
        QVERIFY(answersDisabled());
    }

    void theGameEndsWithTadaBeforeTheResult_data() {
        QTest::addColumn<int>("board");  // in kEndings; -1 for the starting position
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("result");
        QTest::newRow("the child's twelfth capture")
            << 0 << QList<int>{33, 55} << QStringList{"mtlbong.wav", "mtlbong.wav", "tada.wav"}
            << "\rGame Over\rYou Win!";
        // The man steps from 31 to 42 and is taken from 53. The computer's own sound therefore
        // comes between the child's two and the end.
        QTest::newRow("the computer's twelfth capture")
            << 1 << QList<int>{31, 42}
            << QStringList{"mtlbong.wav", "mtlbong.wav", "hibong.wav", "tada.wav"}
            << "\rGame Over\rComputer Wins!";
        // No hibong.wav here, since the computer never gets to move a piece.
        QTest::newRow("the computer gives up")
            << -1 << QList<int>{33, 44} << QStringList{"mtlbong.wav", "mtlbong.wav", "tada.wav"}
            << "\rGame Over\rComputer Gives Up!";
    }
    void theGameEndsWithTadaBeforeTheResult() {
        QFETCH(int, board);
        QFETCH(QList<int>, presses);
        QFETCH(QStringList, played);
        QFETCH(QString, result);
        // Giving up takes the easiest level, where the computer can be sent to its random tries;
        // the two captures are played at level 4.
        options().of<CheckersOptions>().CheckersDifficulty = board < 0 ? 1 : 4;
        newGame();
        if (board >= 0) {
            setPosition(kEndings[static_cast<std::size_t>(board)]);
            script({0.5});
        } else {
            // Easiest, and all 300 random draws miss.
            std::vector<double> draws{0.0};
            draws.insert(draws.end(), kCheckersRandomTries, drawOfSquare(1));
            script(draws);
        }
        QStringList shownAtEnd;
        audio().onPlay = [&](const std::string& name) {
            if (name == kEnd) shownAtEnd << window().message();
        };
        for (int n : presses) press(window().picBox(n));
        QStringList heard;
        for (const std::string& name : sounds()) heard << QString::fromStdString(name);
        QCOMPARE(heard, played);
        QCOMPARE(audio().events().back().flags, kSoundWait);
        // The end sound plays exactly once, and while it starts the result must not be on show
        // yet.
        QCOMPARE(shownAtEnd.size(), 1);
        QVERIFY(!shownAtEnd.first().contains("Game Over"));
        QCOMPARE(window().message(), result);
        QCOMPARE(window().gameRunning(), false);
        QVERIFY(answersDisabled());
        QCOMPARE(testing::frameState(window()), QString("Idle"));
    }

    void stopEndsTheGameAtEveryStage_data() {
        QTest::addColumn<QList<int>>("presses");  // squares on the jump board; 0 answers Yes
        QTest::newRow("choosing a piece") << QList<int>{};
        QTest::newRow("choosing its square") << QList<int>{33};
        QTest::newRow("Jump Again? asked") << QList<int>{33, 55};
        QTest::newRow("choosing the next landing") << QList<int>{33, 55, 0};
    }
    void stopEndsTheGameAtEveryStage() {
        QFETCH(QList<int>, presses);
        newGame();
        setPosition(kJump);
        for (int n : presses) pressSquareOrYes(n);
        // Forgets the sounds of the presses so far, so the silence checked below counts from the
        // press on cmdExit.
        audio().clear();
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        // The third line stays empty, because a game that was stopped has no result to tell.
        QCOMPARE(window().message(), QString("\rGame Over\r"));
        QVERIFY(sounds().empty());
        QVERIFY(answersDisabled());
        QCOMPARE(window().gameRunning(), false);
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        press(window().picBox(33));
        // If the question had outlived the game, Enter would answer No to it and set the computer
        // moving.
        QTest::keyClick(&window(), Qt::Key_Return);
        QVERIFY(sounds().empty());
        QCOMPARE(window().message(), QString("\rGame Over\r"));

        // The next game starts afresh, with no question pending.
        newGame();
        QCOMPARE(window().message(), QString("\rYour Turn\rClick Checker"));
        QVERIFY(answersDisabled());
        QCOMPARE(window().rules().QuestionState(), CheckersQuestion::None);
        QCOMPARE(shownBoard(), picture(window().rules()));
        press(window().picBox(33));
        QCOMPARE(window().message(), QString("\rMove Where?"));
    }

    void stopDuringTheComputersMoveActsAfterIt() {
        newGame();
        press(window().picBox(33));
        script({0.5, 0.0});
        ShownLog log(window(), audio());
        bool stopped = false;
        // Replaces the handler set by the log, so from here the log holds only messages and
        // squares.
        audio().onPlay = [&](const std::string& name) {
            if (name != kComputer) return;
            // Clicked from inside the computer's sound, that is, in the middle of its move.
            QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
            // Noted at once, because after the move the game is over in any case and the
            // difference could no longer be seen.
            stopped = !window().gameRunning();
        };
        press(window().picBox(44));
        QVERIFY(!stopped);
        QCOMPARE(window().rules().Board(57), kComputerMan);
        QCOMPARE(shownBoard(), picture(window().rules()));
        // The move runs to its normal end, with its own closing message, and only then does the
        // stop take effect.
        QCOMPARE(log.entries.mid(log.entries.size() - 2),
                 (QStringList{"msg \rYour Move\rClick Checker", "msg \rGame Over\r"}));
        QCOMPARE(window().gameRunning(), false);
    }

    void theFourPiecesAreToldApartOnRedAndOnBlue() {
        // Any two pictures, and each against an empty square, differ clearly
        // in a good part of the square, on either background.
        const auto shown = [&](int piece, QColor background) {
            // Draws the piece on the real square and returns the pixels, so the comparison is
            // between what a child would see and not between piece numbers.
            window().rules().setSquare(44, piece);
            window().showBoard();
            CheckersSquare* square = window().picBox(44);
            square->setBackground(background);
            return square->grab().toImage();
        };
        for (const QColor background : {paletteColor(12), paletteColor(9)}) {
            std::vector<QImage> images;
            // Counts from the empty square up to the last piece, which relies on these values
            // being consecutive numbers.
            for (int piece = kCheckersEmpty; piece <= kComputerKing; ++piece) {
                images.push_back(shown(piece, background));
            }
            for (std::size_t a = 0; a < images.size(); ++a) {
                // Starting at a + 1 compares each pair once and no picture with itself: five
                // pictures make ten pairs on each background.
                for (std::size_t b = a + 1; b < images.size(); ++b) {
                    int differing = 0;
                    for (int y = 0; y < images[a].height(); ++y) {
                        for (int x = 0; x < images[a].width(); ++x) {
                            const QColor ca = images[a].pixelColor(x, y);
                            const QColor cb = images[b].pixelColor(x, y);
                            const int dr = ca.red() - cb.red();
                            const int dg = ca.green() - cb.green();
                            const int db = ca.blue() - cb.blue();
                            // Takes the straight-line distance between the two colours and
                            // compares squares to avoid a root. A change of 100 in two channels
                            // gives 20000 and counts, being over 14400; the same change in one
                            // channel gives 10000 and does not.
                            if (dr * dr + dg * dg + db * db > 120 * 120) ++differing;
                        }
                    }
                    const int area = images[a].width() * images[a].height();
                    // More than a tenth of the pixels must differ. Multiplying avoids the rounding
                    // of a division: of 1600 pixels, 160 are not enough and 161 are.
                    QVERIFY2(differing * 10 > area,
                             qPrintable(QString("pieces %1 and %2").arg(a).arg(b)));
                }
            }
        }
    }

    void keysJumpAndJumpAgainAsClicksDo() {
        jumpWithKeys();
        // The access key presses Yes a moment later, as it does every button.
        QTest::keyClick(&window(), Qt::Key_Y, Qt::AltModifier);
        QTRY_COMPARE(window().message(), QString("\rMove Where?"));
        // Up to 66, on to 75 and across to 77.
        keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Space});
        QCOMPARE(sounds(), (Sounds{kMove, kMove, kMove}));
        QCOMPARE(namesOf({55, 66, 77}),
                 (QStringList{"Row 5, column 5: empty", "Row 6, column 6: empty",
                              "Row 7, column 7: your man"}));
        QCOMPARE(window().message(), QString("\rJump Again?"));
    }

    void enterAnswersNoAndTheComputersMoveIsTold() {
        jumpWithKeys();
        // Created after the child's jump, so it holds only what is told from the answer onwards.
        testing::AccessibleLog log;
        script({0.5});
        // The same key on the cursor has just put the man on 55. While the question is open it
        // means No instead, even with the board in focus.
        QTest::keyClick(window().cursor(), Qt::Key_Return);
        QVERIFY(answersDisabled());
        QCOMPARE(namesOf({44, 55, 66}),
                 (QStringList{"Row 4, column 4: computer's man", "Row 5, column 5: empty",
                              "Row 6, column 6: empty"}));
        QVERIFY(log.announcements().contains("Computer: from row 6, column 6 to row 4, column 4, "
                                             "taking your man on row 5, column 5"));
        QCOMPARE(window().message(), QString("\rYour Move\rClick Checker"));
        // The words for a screen reader differ from the label, which says Click Checker.
        QCOMPARE(log.announcements().back(), QString("Your Move Choose a Checker"));
        // The flashes' words are for the eye only.
        QVERIFY(!log.announcements().join('|').contains("Here"));
    }

    void jumpsAndCrowningsAreTold() {
        newGame();
        // The chain, and a man of the child's on 71, a step from its crowning.
        setPosition(testing::redrawn(testing::kChain, 1, "y . . . "));
        testing::AccessibleLog log;
        pressSquares({33, 55});
        // The first announcement belongs to the pick of 33 and is left out.
        QCOMPARE(log.announcements().mid(1),
                 (QStringList{"You: from row 3, column 3 to row 5, column 5, taking computer's man "
                              "on row 4, column 4",
                              "Jump Again?"}));
        script({0.5, 0.5, 0.5, 0.5});
        press(window().cmdAnswer[1]);
        // Emptied so that the positions used below count from the next press.
        log.clear();
        script({0.5, 0.5, 0.5, 0.5});
        pressSquares({71, 82});
        // Just the one entry after the pick, because the computer's reply is announced behind it.
        QCOMPARE(log.announcements().mid(1, 1),
                 QStringList{"You: from row 7, column 1 to row 8, column 2, crowned king"});
        // A wrong square says why, beside the sound.
        log.clear();
        // 84 is in the same row as 82, where not even a king can go.
        pressSquares({82, 84});
        QCOMPARE(log.announcements().back(), QString("That is no move Choose a Checker"));
    }

    // To a screen reader the board is the cursor's 32 named squares alone,
    // and a legend picture is a picture.
    void theTreeHoldsNoSquareTwice() {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window().cursor());
        QAccessibleInterface* tray = board->parent();
        // The cursor is the board's only child here, so the square widgets beneath it do not
        // appear a second time.
        QCOMPARE(tray->childCount(), 1);
        QCOMPARE(tray->child(0)->object(), static_cast<QObject*>(window().cursor()));
        QCOMPARE(tray->text(QAccessible::Name), QString("Board"));
        QCOMPARE(board->childCount(), 32);
        QAccessibleInterface* legend = QAccessible::queryAccessibleInterface(window().picCheck[3]);
        QCOMPARE(legend->role(), QAccessible::Graphic);
        QCOMPARE(legend->text(QAccessible::Name), QString("Computer's man"));
    }
};

}  // namespace zorbly

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(zorbly::CheckersWindowTest)
#include "checkers_window_test.moc"
