// The turn cycle of the two-sided games, on a window whose game is a heap
// that each move takes one from: the last one taken ends the game.

#include "shell/turn_cycle.h"

#include <QPushButton>
#include <QtTest>

#include "games/takeaway/build_a_wall_game.h"
#include "shell/game_window.h"
#include "tests/support/window_test.h"

using namespace zorbly;

namespace {

// Stands in for a real game window: the click on cmdNew leads to startGame, childMove plays the
// child's side, and the TurnCycle calls back through turnSteps for the rest. Each callback writes
// to log, so one list shows both what ran and in what order.
class HeapWindow : public GameWindow {
public:
    HeapWindow(int players, int first, int heap)
        : GameWindow(buildAWallGame()), players_(players), first_(first), heap_(heap) {
        controls = new QWidget(this);
        turns_.setBusy(controls);
    }

    // The child's move, as a press on the board makes it.
    void childMove() {
        // The move must be applied before next(), because the over and mover steps read left_ and
        // mover_ as take() leaves them.
        take();
        turns_.next();
    }

    QWidget* controls = nullptr;
    QStringList log;

protected:
    void startGame() override {
        // The side that begins comes from seat(), not straight from first_: with two players and
        // first_ 1, the game still begins with player 1. Both fields must be set before start(),
        // since left_ is 0 until then and the over step would report a finished game.
        mover_ = turns_.seat(players_, first_);
        left_ = heap_;
        turns_.start();
    }
    void finishGame() override { log << "finish"; }

private:
    void take() {
        log << QString("move %1").arg(mover_);
        // Sides are 1 and 2, so 3 - mover_ swaps them. Taking the last one leaves mover_ alone, so
        // afterEnd names the side that took it as the winner.
        if (--left_ > 0) mover_ = 3 - mover_;
    }
    // What the computer does, and whether the controls were closed to the child.
    void computer(const QString& what) {
        // The enabled state is read before take(), so the entry shows how the controls stood as
        // the computer's turn began.
        log << what + (controls->isEnabled() ? "" : " (busy)");
        take();
    }
    TurnCycle::Steps turnSteps() {
        return {
            .over = [this] { return left_ == 0; },
            .mover = [this] { return mover_; },
            .childTurn = [this](int side) { log << turns_.seats().turnMessage(side, "turn: "); },
            .computerReply = [this] { computer("reply"); },
            .opening = [this] { computer("opening"); },
            .beforeEnd = [this] { log << "before end"; },
            .afterEnd = [this] { log << "after end " + turns_.seats().winnerText(mover_); },
        };
    }

    int players_;
    int first_;
    int heap_;
    int mover_ = 1;
    int left_ = 0;
    // Declared last, so the other fields are initialized before it and outlive it; the steps
    // capture this and read those fields when called.
    TurnCycle turns_{*this, turnSteps()};
};

}  // namespace

class TurnCycleTest : public QObject {
    Q_OBJECT
private slots:
    void eachMoveEndsTheGameAsksTheChildOrRunsTheComputer_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("heap");
        QTest::addColumn<int>("childMoves");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("two children take turns; a move that decides ends the game")
            << 2 << 0 << 3 << 3
            << QStringList{"turn: Player 1's Turn",
                           "move 1",
                           "turn: Player 2's Turn",
                           "move 2",
                           "turn: Player 1's Turn",
                           "move 1",
                           "before end",
                           "finish",
                           "after end Player 1 Wins!"};
        QTest::newRow("two children always begin with player 1")
            << 2 << 1 << 1 << 1
            << QStringList{"turn: Player 1's Turn", "move 1", "before end", "finish",
                           "after end Player 1 Wins!"};
        // A heap of 4 goes 3, 2, 1, 0 with child and computer alternating, so two child moves are
        // enough and side 2 takes the last one.
        QTest::newRow("the computer answers every move, and its last one ends the game")
            << 1 << 0 << 4 << 2 << QStringList{"turn: Your Turn",
                                               "move 1",
                                               "reply (busy)",
                                               "move 2",
                                               "turn: Your Turn",
                                               "move 1",
                                               "reply (busy)",
                                               "move 2",
                                               "before end",
                                               "finish",
                                               "after end Computer Wins!"};
        // The opening takes the heap from 2 to 1 before the child has moved, leaving the child the
        // last one.
        QTest::newRow("a computer that begins opens, then the child moves")
            << 1 << 1 << 2 << 1
            << QStringList{"opening (busy)", "move 2", "turn: Your Turn",   "move 1",
                           "before end",     "finish", "after end You Win!"};
    }
    void eachMoveEndsTheGameAsksTheChildOrRunsTheComputer() {
        QFETCH(int, players);
        QFETCH(int, first);
        QFETCH(int, heap);
        QFETCH(int, childMoves);
        QFETCH(QStringList, log);
        testing::WindowTestEnvironment env;
        HeapWindow window(players, first, heap);
        window.load();
        auto* newGame = window.findChild<QPushButton*>("cmdNew");
        QTest::mouseClick(newGame, Qt::LeftButton);
        // Nothing waits between moves, so a reply must be logged before next() returns. childMoves
        // has to empty the heap exactly: one more would take left_ to -1, which the over step
        // doesn't match.
        for (int k = 0; k < childMoves; ++k) window.childMove();
        QCOMPARE(window.log, log);
        // The end went through the frame's end path, and the controls the
        // computer's turn closed are open again.
        QVERIFY(newGame->isEnabled());
        QVERIFY(window.controls->isEnabled());
    }
};

QTEST_MAIN(TurnCycleTest)
#include "turn_cycle_test.moc"
