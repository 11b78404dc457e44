#pragma once

// Concentration: up to 52 cards face down in rows of thirteen; a turn turns
// two of them, two of one rank are a match and leave the table, any other
// pair goes face down again. One child plays against the count of cards
// turned, two children play for matches and a match keeps the turn.
//
// Positions run 1..52, row by row from the top left. A card value 1..52 reads
// as a rank and a suit so that values 1..26 are the spades and diamonds of
// every rank and 27..52 add the clubs and hearts, lowest ranks first: a deal
// of N cards always holds whole pairs of each rank it has.
//
// Invariants, asserted after every pick in debug builds:
// - `CardsLeft` is the number of cards still on the table, and the matches
//   found account for the others: CardsLeft + 2 x (Matches(1) + Matches(2))
//   is the number of cards dealt;
// - a position is `Blocked` when it holds no card, holds a removed card or
//   holds the first card of the turn.

#include <array>
#include <string>

namespace zorbly {

class Random;

inline constexpr int kConcMaxCards = 52;
inline constexpr int kConcColumns = 13;
inline constexpr int kConcRows = 4;

// The suits as the card faces show them: 0 spade and 2 club black,
// 1 diamond and 3 heart red.
enum CardSuitKind : int { kSpade = 0, kDiamond = 1, kClub = 2, kHeart = 3 };

struct CardFace {
    int rank = 0;  // 1 ace .. 13 king
    int suit = 0;  // CardSuitKind
};

// The rank and suit of card value 1..52.
CardFace decodeCard(int value);
// "A", "2" .. "10", "J", "Q", "K".
std::string rankText(int rank);

// The table's place on the window, in one unit (pixels in the window): its
// top left corner and the size of one card. positionAt turns a press into a
// position 1..52, or 0 when the press is outside the thirteen by four cards.
struct ConcTable {
    int left = 0, top = 0, cardWidth = 0, cardHeight = 0;

    int positionAt(int x, int y) const;
    // The top left corner of the card at position 1..52.
    int cardLeft(int position) const { return left + ((position - 1) % kConcColumns) * cardWidth; }
    int cardTop(int position) const { return top + ((position - 1) / kConcColumns) * cardHeight; }
};

class ConcentrationRules {
public:
    enum class Pick {
        Ignored,  // blocked or outside the deal: nothing happens, nothing counts
        First,    // the first card of the turn is up
        Match,    // the second card matches: the pair leaves the table
        Miss,     // the second card does not match: both go face down again
    };

    // New Game: N (even, 2..52) cards, one or two players. Draws the deal
    // (the N - 1 draws of the shared shuffle), then the back colour, then the
    // hatch, in that order.
    void deal(int cards, int players, Random& random);

    // A press on position p (1..52) while a game runs. A second card's
    // outcome is applied at once: the counts, the turn and the blocked
    // positions are those after the pair has been judged.
    Pick pick(int position);

    int DealOrder(int position) const { return dealOrder_.at(position - 1); }
    int CardRank(int position) const { return face_.at(position - 1).rank; }
    int CardSuit(int position) const { return face_.at(position - 1).suit; }
    bool Blocked(int position) const { return blocked_.at(position - 1); }
    // The positions of the turn's first and second card (slot 1 or 2).
    int TurnedCard(int slot) const { return turned_.at(slot - 1); }
    // 1 when the next pick is the first card of a turn, 2 for the second.
    int PickSlot() const { return pickSlot_; }
    int CurrentPlayer() const { return currentPlayer_; }
    int Matches(int player) const { return matches_.at(player - 1); }
    int GuessCount() const { return guessCount_; }
    int CardsLeft() const { return cardsLeft_; }
    int cardCount() const { return cards_; }
    int players() const { return players_; }

    // The look of every back in this game: a palette colour (red 12, blue 9,
    // green 10, magenta 13 or yellow 14) and a hatch kind 4..7 (upward
    // diagonal, downward diagonal, cross, diagonal cross).
    int backColor() const { return backColor_; }
    int backHatch() const { return backHatch_; }

    // With two players and the table cleared: 1 or 2 for the player with
    // more matches, 0 for a tie.
    int winner() const;

private:
    void checkInvariants() const;

    int cards_ = 0;
    int players_ = 1;
    std::array<int, kConcMaxCards> dealOrder_{};
    std::array<CardFace, kConcMaxCards> face_{};
    std::array<bool, kConcMaxCards> blocked_{};
    std::array<bool, kConcMaxCards> removed_{};
    std::array<int, 2> turned_{};
    std::array<int, 2> matches_{};
    int pickSlot_ = 1;
    int currentPlayer_ = 1;
    int guessCount_ = 0;
    int cardsLeft_ = 0;
    int backColor_ = 12;
    int backHatch_ = 4;
};

}  // namespace zorbly
