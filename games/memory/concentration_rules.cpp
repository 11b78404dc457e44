/*
 * Keeps the state of a Concentration game without any drawing. deal() must come first: it fills
 * the table and resets the turn, and pick() then judges each press, moving between first and
 * second card through pickSlot_. A press in coordinates becomes a position through positionAt(),
 * whose 0 for a miss pick() ignores.
 */
#include "games/memory/concentration_rules.h"

#include <cassert>

#include "platform/random.h"

namespace zorbly {

CardFace decodeCard(int value) {
    int suitBase = 0;
    // Each half of 26 holds two suits per rank. Value 30 becomes 4 with base 2, giving rank 3 / 2
    // + 1 = 2 and suit 3 - 2 + 2 = 3, the two of hearts.
    if (value > 26) {
        value -= 26;
        suitBase = 2;
    }
    CardFace face;
    face.rank = (value - 1) / 2 + 1;
    face.suit = value - 1 - 2 * (face.rank - 1) + suitBase;
    return face;
}

std::string rankText(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

int ConcTable::positionAt(int x, int y) const {
    // The table's right and bottom edges belong to nothing: the line just
    // past the last row or column would otherwise read as a fifth row or a
    // fourteenth column, beyond the deal or wrapped into the next row.
    if (x < left || y < top) return 0;
    if (x >= left + kConcColumns * cardWidth || y >= top + kConcRows * cardHeight) return 0;
    const int row = (y - top) / cardHeight + 1;
    const int column = (x - left) / cardWidth + 1;
    // Row 2, column 3 gives 3 + 13 = 16.
    return column + kConcColumns * (row - 1);
}

void ConcentrationRules::deal(int cards, int players, Random& random) {
    assert(cards >= 2 && cards <= kConcMaxCards && cards % 2 == 0);
    cards_ = cards;
    players_ = players;
    // Positions past the deal keep this block, so a press on an empty place is ignored.
    blocked_.fill(true);
    removed_.fill(false);
    dealOrder_.fill(0);
    face_.fill({});
    const std::vector<int> order = Shuffle(cards, random);
    for (int i = 0; i < cards; ++i) {
        dealOrder_[i] = order[i];
        face_[i] = decodeCard(order[i]);
        blocked_[i] = false;
    }
    static constexpr std::array<int, 5> kBackColors{12, 9, 10, 13, 14};
    // The index fits the five colours only while Rnd() stays below 1.
    backColor_ = kBackColors[Int(random.Rnd() * 5)];
    backHatch_ = Int(random.Rnd() * 4) + 4;
    turned_ = {0, 0};
    matches_ = {0, 0};
    pickSlot_ = 1;
    currentPlayer_ = 1;
    guessCount_ = 0;
    cardsLeft_ = cards;
    checkInvariants();
}

ConcentrationRules::Pick ConcentrationRules::pick(int position) {
    // The range test must come first, since Blocked() throws outside 1..52.
    if (position < 1 || position > kConcMaxCards || Blocked(position)) return Pick::Ignored;
    ++guessCount_;
    if (pickSlot_ == 1) {
        turned_[0] = position;
        blocked_[position - 1] = true;
        pickSlot_ = 2;
        checkInvariants();
        return Pick::First;
    }
    turned_[1] = position;
    pickSlot_ = 1;
    const int first = turned_[0];
    if (CardRank(first) == CardRank(position)) {
        cardsLeft_ -= 2;
        // The first card has been blocked since its own pick. The player is left unchanged, so a
        // match keeps the turn.
        blocked_[position - 1] = true;
        removed_[first - 1] = removed_[position - 1] = true;
        ++matches_[currentPlayer_ - 1];
        checkInvariants();
        return Pick::Match;
    }
    // turned_ keeps both positions after the pair is judged, until the next first pick overwrites
    // slot 1.
    blocked_[first - 1] = blocked_[position - 1] = false;
    // 3 - 1 is 2 and 3 - 2 is 1, so this swaps the players.
    if (players_ == 2) currentPlayer_ = 3 - currentPlayer_;
    checkInvariants();
    return Pick::Miss;
}

int ConcentrationRules::winner() const {
    if (matches_[0] > matches_[1]) return 1;
    if (matches_[1] > matches_[0]) return 2;
    return 0;
}

void ConcentrationRules::checkInvariants() const {
#ifndef NDEBUG
    int onTable = 0;
    for (int i = 0; i < kConcMaxCards; ++i) {
        const bool dealt = i < cards_;
        if (dealt && !removed_[i]) ++onTable;
        const bool firstOfTurn = pickSlot_ == 2 && turned_[0] == i + 1;
        assert(blocked_[i] == (!dealt || removed_[i] || firstOfTurn));
    }
    assert(onTable == cardsLeft_);
    // With 20 cards dealt and 3 matches, 14 + 6 = 20.
    assert(cardsLeft_ + 2 * (matches_[0] + matches_[1]) == cards_);
#endif
}

}  // namespace zorbly
