#pragma once

// The counting the take-away games share: a heap of Left items, each turn
// moves 1 to MaxMove of them for CurrentPlayer, and the last one moved
// decides the game: in Build a Wall whoever adds the last block wins, in
// Jelly Beans whoever takes the last bean loses. The games keep their own
// pictures, draws and names around it.
//
// Invariants (checked after every move in debug builds):
//   0 <= Left <= the heap at the start; MaxMove >= 1; CurrentPlayer is 1
//   or 2; LastMover is 0 while items are left, then CurrentPlayer, until
//   the end of the game has been shown (clearOutcome).

namespace zorbly {

class Random;

class TakeAwayRules {
public:
    // Who wins by moving the last item.
    enum class LastMove { Wins, Loses };

    explicit TakeAwayRules(LastMove last) : last_(last) {}

    // A new game of a heap of count, MaxMove most per turn; it draws
    // nothing. The child (1) or the computer (2) moves first.
    void newGame(int count, int maxMove, double randomMoveChance, int firstPlayer);

    enum class Result { Taken, TooMany, OutOfRange };
    // Moves n items for CurrentPlayer. On success either none are left and
    // LastMover is set, or the turn has passed to the other player. TooMany
    // (more than are left) and OutOfRange (outside 1..MaxMove) change nothing.
    Result take(int n);

    // The computer's count: the one that wins by force where there is one,
    // else (or by chance) a random count. Rnd is drawn for the chance test
    // every time, so that a game replays from the same draws, and again for
    // a random count.
    int computerChoice(Random& random) const;

    int left() const { return left_; }
    int start() const { return start_; }
    int maxMove() const { return maxMove_; }
    int CurrentPlayer() const { return currentPlayer_; }
    // The player who moved the last item, 0 while items are left.
    int lastMover() const { return lastMover_; }
    // The winner of a decided game, 0 while it goes on.
    int winner() const;
    double RandomMoveChance() const { return randomMoveChance_; }

    // The end of a game has been shown: the outcome is spent.
    void clearOutcome() { lastMover_ = 0; }

private:
    void checkInvariants() const;

    LastMove last_;
    int start_ = 0;
    int left_ = 0;
    int maxMove_ = 3;
    int currentPlayer_ = 1;
    int lastMover_ = 0;
    double randomMoveChance_ = 0;
};

}  // namespace zorbly
