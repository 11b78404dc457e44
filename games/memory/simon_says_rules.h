#pragma once

// Simon Says: each turn the pattern grows by one randomly chosen box and is
// played back; the child repeats it by clicking the boxes in the same order.
// A correct repetition scores the pattern's length, the first wrong click
// ends the game.
//
// A game moves through four phases: no game; waiting for See Pattern;
// playing the pattern back; waiting for the clicks of the repetition. Clicks
// count only in the last one, so a tap made while the pattern plays, or
// between turns, is not taken as part of the repetition.
//
// Invariants, asserted after every change in debug builds:
// - 0 <= ClickCount <= PatternLength <= kSimonLongestPattern;
// - every entry of the pattern in use is a box 1..itemCount;
// - Score is the length of the last pattern repeated in full (so it is
//   PatternLength or PatternLength - 1 while a game runs).

#include <array>

namespace zorbly {

class Random;

inline constexpr int kSimonBoxes = 9;
inline constexpr int kSimonLongestPattern = 200;

// The colour numbers of the nine items in colour mode, and of the shape
// colour in shape mode.
inline constexpr std::array<int, kSimonBoxes + 1> kSimonItemColors = {0,  15, 14, 13, 12,
                                                                      11, 10, 9,  8,  7};

enum class SimonPhase { NoGame, WaitingForSee, Playing, WaitingForClicks };

enum class SimonTurn {
    Play,     // the pattern grew by one: play it back, then wait for clicks
    TooGood,  // the 201st turn: the game ends with the score reached
};

enum class SimonClick {
    Ignored,   // no repetition is being waited for
    Wrong,     // the game is lost: play the pattern again and end
    Right,     // the next box of the pattern; more are to come
    Complete,  // the whole pattern: Score is its length
};

class SimonSaysRules {
public:
    // New Game: the flash colour, the item of each box, the common shape and
    // the common colour, drawn in that order (eleven draws).
    void newGame(int itemCount, Random& random);

    // See Pattern: the pattern grows by one box, or the game is over.
    SimonTurn nextTurn(Random& random);
    // The playback has ended: clicks now count.
    void startRepetition();
    // A click on box 1..9 while a repetition is awaited.
    SimonClick click(int box);
    // Stop or the end of the game; the score stays.
    void endGame() { phase_ = SimonPhase::NoGame; }

    SimonPhase phase() const { return phase_; }
    int itemCount() const { return itemCount_; }
    // 9 (blue) or 12 (red), for the whole game.
    int FlashColor() const { return flashColor_; }
    // The item 1..9 shown by box 1..9.
    int ItemOrder(int box) const { return itemOrder_.at(static_cast<std::size_t>(box)); }
    int CommonShape() const { return commonShape_; }
    int CommonColor() const { return commonColor_; }
    int PatternLength() const { return patternLength_; }
    // Entry 1..PatternLength.
    int Pattern(int k) const { return pattern_.at(static_cast<std::size_t>(k)); }
    int ClickCount() const { return clickCount_; }
    int Score() const { return score_; }

private:
    void checkInvariants() const;

    SimonPhase phase_ = SimonPhase::NoGame;
    int itemCount_ = 4;
    int flashColor_ = 9;
    std::array<int, kSimonBoxes + 1> itemOrder_{};
    int commonShape_ = 1;
    int commonColor_ = 1;
    // Entries 1..kSimonLongestPattern; 0 is unused.
    std::array<int, kSimonLongestPattern + 1> pattern_{};
    int patternLength_ = 0;
    int clickCount_ = 0;
    int score_ = 0;
};

}  // namespace zorbly
