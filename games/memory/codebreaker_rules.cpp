/*
 * Plays one game of Codebreaker without any drawing: newGame draws the code and clears the board,
 * placePeg fills the current row from the left, and the last peg of a row has it scored by
 * scoreGuess and the game decided. currentRow_, currentPos_ and won_ say how far play has come,
 * and over() follows from them. newGame must run before the first peg, since code_ starts out as
 * zeros.
 */
#include "games/memory/codebreaker_rules.h"

#include <cassert>
#include <cctype>

#include "platform/random.h"

namespace zorbly {

CodeScore scoreGuess(std::span<const int> code, std::span<const int> guess) {
    assert(code.size() == guess.size() && code.size() <= kCodeMaxPositions);
    const std::size_t n = code.size();
    std::array<bool, kCodeMaxPositions> usedCode{}, usedGuess{};
    CodeScore score;
    for (std::size_t i = 0; i < n; ++i) {
        if (guess[i] == code[i]) {
            ++score.exact;
            usedCode[i] = usedGuess[i] = true;
        }
    }
    // A peg is used up once matched. Code 1 1 2 3 against guess 1 2 1 4 has one exact peg; then
    // the second code peg takes the third guess peg and the third code peg the second guess peg,
    // so the score is 1 and 2.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (!usedCode[i] && !usedGuess[j] && guess[j] == code[i]) {
                ++score.colourOnly;
                usedCode[i] = usedGuess[j] = true;
            }
        }
    }
    return score;
}

int colourOfKey(char key, std::string_view keys) {
    // toupper is undefined for a negative char, hence the cast to unsigned char first.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    const std::size_t found = upper != '\0' ? keys.find(upper) : std::string_view::npos;
    return found != std::string_view::npos && found < static_cast<std::size_t>(kCodeMaxColors)
               ? static_cast<int>(found) + 1
               : 0;
}

char keyOfColour(int colour, std::string_view keys) {
    assert(colour >= 1 && colour <= kCodeMaxColors && keys.size() >= kCodeMaxColors);
    return keys[static_cast<std::size_t>(colour - 1)];
}

void CodebreakerRules::newGame(int positions, int colors, bool repeat, Random& random) {
    assert(positions >= 2 && positions <= kCodeMaxPositions);
    assert(colors >= 2 && colors <= kCodeMaxColors);
    // The options dialog never offers fewer colours than places without
    // repeats, but a hand-edited settings file can: such a code could not be
    // filled from distinct colours, so its colours may repeat.
    if (colors < positions) repeat = true;
    positions_ = positions;
    colors_ = colors;
    for (auto& row : board_) row.fill(0);
    currentRow_ = 1;
    currentPos_ = 1;
    won_ = false;
    code_.fill(0);
    if (repeat) {
        // A draw of 0.5 with 6 colours gives Int(3.0) + 1 = 4.
        for (int i = 0; i < positions; ++i) code_[i] = Int(random.Rnd() * colors) + 1;
    } else {
        // The whole shuffle is kept, which code_ has room for, but scoring reads only its first
        // positions_ entries.
        const std::vector<int> order = Shuffle(colors, random);
        for (int i = 0; i < colors; ++i) code_[i] = order[i];
    }
    checkInvariants();
}

CodebreakerRules::PegResult CodebreakerRules::placePeg(int colour) {
    assert(!over() && colour >= 1 && colour <= colors_);
    PegResult result;
    result.row = currentRow_;
    result.position = currentPos_;
    auto& row = board_[currentRow_ - 1];
    row[currentPos_ - 1] = colour;
    if (currentPos_ < positions_) {
        ++currentPos_;
        checkInvariants();
        return result;
    }
    result.score = scoreGuess(std::span(code_).first(positions_), std::span(row).first(positions_));
    // Indices 5 and 6 are entries 6 and 7 of Board(), after the five places.
    row[5] = result.score.exact;
    row[6] = result.score.colourOnly;
    if (result.score.exact == positions_) {
        won_ = true;
        result.outcome = Peg::Won;
    } else {
        // A win leaves currentRow_ on the winning row; a wrong twentieth row moves it to 21, which
        // makes over() true.
        ++currentRow_;
        currentPos_ = 1;
        result.outcome = currentRow_ > kCodeRows ? Peg::Lost : Peg::Scored;
    }
    checkInvariants();
    return result;
}

void CodebreakerRules::erase() {
    if (over()) return;
    board_[currentRow_ - 1].fill(0);
    currentPos_ = 1;
    checkInvariants();
}

void CodebreakerRules::checkInvariants() const {
#ifndef NDEBUG
    for (int r = 1; r <= kCodeRows; ++r) {
        const auto& row = board_[r - 1];
        const bool scored = r < currentRow_ || (won_ && r == currentRow_);
        for (int p = 1; p <= kCodeMaxPositions; ++p) {
            const bool filled =
                p <= positions_ && (scored || (r == currentRow_ && p < currentPos_));
            assert((row[p - 1] != 0) == filled);
        }
        if (!scored) assert(row[5] == 0 && row[6] == 0);
    }
#endif
}

}  // namespace zorbly
