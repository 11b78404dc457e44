#pragma once

// The twelve pits of Awari, sowing, capture and the end of the game, and the
// computer's choice of pit.
//
// Pits are numbered 1..12 in sowing order: 1..6 belong to player 2 (the
// computer with one player), 7..12 to player 1 (the child). After 12 comes 1,
// and pit 13 - k faces pit k across the board.
//
// Invariants, checked after every change in debug builds: no pit and no
// score is negative, the seeds in the pits plus both captures always add up
// to the seeds the position started with, and CurrentPlayer is 1 or 2.
//
// Both sides are driven through the same calls: mayPlay for CurrentPlayer,
// then play, which sows, tests the end of the game for the mover and hands
// the turn on; the computer's pit comes from ChooseComputerPit, which looks
// ahead with SowPit on a copy.

#include <array>
#include <vector>

namespace zorbly {

class Random;

inline constexpr int kAwariPits = 12;
inline constexpr int kAwariPitsPerSide = 6;

// The player who owns a pit.
constexpr int pitOwner(int pit) { return pit <= kAwariPitsPerSide ? 2 : 1; }
constexpr int oppositePit(int pit) { return kAwariPits + 1 - pit; }
constexpr int nextPit(int pit) { return pit == kAwariPits ? 1 : pit + 1; }

// One seed dropped while sowing: the pit that took it and its count after.
struct SownSeed {
    int pit = 0;
    int count = 0;
    bool operator==(const SownSeed&) const = default;
};

struct SowOutcome {
    int origin = 0;
    // Every seed in the order it was sown; the last one decides the capture.
    std::vector<SownSeed> seeds;
    // The seeds taken from the last pit, 0 when its opposite pit held seeds.
    int captured = 0;
    int lastPit() const { return seeds.empty() ? 0 : seeds.back().pit; }
};

class AwariRules {
public:
    // An empty board: no seeds, no captures.
    AwariRules() = default;

    // The start of a game: draws the seed colour (palette colour 9 to 14) and
    // returns it, then one count for each pair of facing sides, pits k and
    // k + 6, in the order k = 1..6. The captures start at 0, and firstPlayer
    // (1 or 2) moves first.
    int newGame(Random& random, int firstPlayer = 1);
    // The seeds a start draw r (1..10) puts into each of its two pits: 1 to 5
    // with the chances 0.1, 0.2, 0.3, 0.3, 0.1.
    static int startCount(int r);

    int Pits(int pit) const;
    // The score of player 1 or 2.
    int Captured(int player) const;
    // Seeds on player 1's or player 2's side.
    int sideTotal(int player) const;
    // The seeds of the pits and both captures together.
    int totalSeeds() const { return total_; }

    // Puts count seeds into a pit, and sets a player's captures: how tests
    // set up a position. The total follows.
    void setPit(int pit, int count);
    void setCaptured(int player, int count);

    // The player may sow the pit: it is the player's own and holds seeds.
    bool mayPlay(int pit, int player) const;

    // Empties the pit and sows its seeds one by one into the following pits,
    // the emptied pit itself included once twelve or more go round. When the
    // pit facing the last one is empty, the mover captures the last pit's
    // seeds, whichever side it is on.
    SowOutcome SowPit(int pit, int mover);

    // After mover's move: the other player has no seeds left, so the game is
    // over. Seeds left on the board count for nobody.
    bool CheckGameOver(int mover) const;

    // Whose move it is, 1 or 2; once the game is over, the player who
    // ended it.
    int CurrentPlayer() const { return currentPlayer_; }
    // The last move left the other side without seeds.
    bool GameOver() const { return gameOver_; }
    // A move of CurrentPlayer (the caller has asked mayPlay): SowPit, then
    // either the game is over or the turn passes to the other player.
    SowOutcome play(int pit);

    // 1 or 2 for the player with more captures, 0 for a draw.
    int leader() const;

private:
    void checkInvariants() const;

    std::array<int, kAwariPits + 1> pits_{};  // element 0 unused
    std::array<int, 3> captured_{};           // element 0 unused
    int total_ = 0;
    int currentPlayer_ = 1;
    bool gameOver_ = false;
};

// The computer's pit, always from 1..6. Draws, in this order: one number
// against RandomMoveChance; below it, one per random pick until a pick holds
// seeds. Otherwise it sows a copy of the board from each of its pits and
// takes the largest capture, ties to the lower pit; when nothing captures,
// random picks as above.
int ChooseComputerPit(const AwariRules& rules, double RandomMoveChance, Random& random);

// Where the seeds of a pit are drawn, in twips inside the seed picture.
// Large seeds, up to 10 in two rows of five, and small seeds, up to 15 in
// three rows; stepX and stepY are the picture's width / 5 and height / 2.
inline constexpr int kLargeSeedSlots = 10;
inline constexpr int kSeedSlots = 15;

struct SeedSlot {
    int x = 0;
    int y = 0;
    int radius = 0;
    bool operator==(const SeedSlot&) const = default;
};

// slot 1..kSeedSlots.
SeedSlot seedSlot(int slot, bool small, int stepX, int stepY);

}  // namespace zorbly
