/*
 * Keeps the board and carries out the moves of both sides on it. The child's presses go through
 * pressSquare, which picks a piece, then takes a landing; a jump raises a question, and
 * answerJumpAgain feeds the reply back into pressSquare. The computer's turn is a run of
 * computerStep calls closed by endComputerTurn, which hands the move back or ends the game. Both
 * capture counts must change together with the board, as checkInvariants compares them after each
 * change.
 */
#include "games/board/checkers_rules.h"

#include <cassert>
#include <cstdlib>

namespace zorbly {
namespace {

constexpr int kChildCrownRow = 8;
constexpr int kComputerCrownRow = 1;

// Tests row and column apart, since a number in range can still lie outside: 19 has column 9 and
// 20 has column 0.
bool onBoard(int square) {
    return checkersRow(square) >= 1 && checkersRow(square) <= 8 && checkersColumn(square) >= 1 &&
           checkersColumn(square) <= 8;
}

}  // namespace

CheckersRules::CheckersRules() {
    // Everything starts as outside and the loop then overwrites the 64 real squares, so the border
    // and the indices up to 150 keep the sentinel.
    board_.fill(kCheckersOutside);
    for (int n = 0; n < kCheckersBoardSize; ++n) {
        if (onBoard(n)) board_[n] = isCheckersSquare(n) ? kCheckersEmpty : kCheckersLight;
    }
    // With no piece down this sets both capture counts to twelve, which the sum test in
    // checkInvariants needs.
    recount();
    checkInvariants();
}

// newGame reads the side from the position in this list, so the three groups must keep their order
// and their sizes of 12, 8 and 12.
const std::array<int, 32>& CheckersRules::startingSquares() {
    static const std::array<int, 32> squares{
        82, 84, 86, 88, 71, 73, 75, 77, 62, 64, 66, 68,  // the computer's men
        51, 53, 55, 57, 42, 44, 46, 48,                  // empty
        31, 33, 35, 37, 22, 24, 26, 28, 11, 13, 15, 17,  // the child's men
    };
    return squares;
}

void CheckersRules::newGame(bool computerFirst) {
    const std::array<int, 32>& squares = startingSquares();
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // Only dark squares are written; light squares and sentinels stay as the constructor left
        // them.
        board_[static_cast<std::size_t>(squares[i])] = i < 12   ? kComputerMan
                                                       : i < 20 ? kCheckersEmpty
                                                                : kChildMan;
    }
    playerCaptures_ = 0;
    computerCaptures_ = 0;
    decided_ = false;
    questionState_ = CheckersQuestion::None;
    jumpAgainAnswer_ = 0;
    moveFrom_ = moveTo_ = moveOver_ = movingPiece_ = jumperAt_ = 0;
    clickStage_ = CheckersClickStage::ChoosePiece;
    currentPlayer_ = computerFirst ? kCheckersComputer : kCheckersChild;
    checkInvariants();
}

int CheckersRules::Board(int square) const {
    assert(square >= 0 && square < kCheckersBoardSize);
    return board_[static_cast<std::size_t>(square)];
}

// A man put on its own crowning row, or a thirteenth piece of one side, fails an assertion in
// debug builds.
void CheckersRules::setSquare(int square, int piece) {
    assert(isCheckersSquare(square));
    assert(piece >= kCheckersEmpty && piece <= kComputerKing);
    board_[static_cast<std::size_t>(square)] = piece;
    recount();
    checkInvariants();
}

// The game must not be decided: decided_ is left alone, and checkInvariants then accepts nobody to
// move.
void CheckersRules::setTurn(int player) {
    assert(player == kCheckersChild || player == kCheckersComputer);
    currentPlayer_ = player;
    clickStage_ = CheckersClickStage::ChoosePiece;
    questionState_ = CheckersQuestion::None;
    checkInvariants();
}

int CheckersRules::piecesOf(int player) const {
    int count = 0;
    for (int piece : board_) {
        if (player == kCheckersChild ? isChildPiece(piece) : isComputerPiece(piece)) ++count;
    }
    return count;
}

// The counts cross over: with 5 child's pieces left, the computer has 7 captures.
void CheckersRules::recount() {
    const int child = piecesOf(kCheckersChild);
    const int computer = piecesOf(kCheckersComputer);
    assert(child <= kCheckersPieces && computer <= kCheckersPieces);
    computerCaptures_ = kCheckersPieces - child;
    playerCaptures_ = kCheckersPieces - computer;
}

ChildPress CheckersRules::pressSquare(int square) {
    if (currentPlayer_ != kCheckersChild || questionState_ == CheckersQuestion::Asked) return {};
    // This branch must stay ahead of the dark square assertion, because answerJumpAgain arrives
    // here with square 0.
    if (questionState_ == CheckersQuestion::Answered) {
        // The answer has just been given.
        questionState_ = CheckersQuestion::None;
        if (jumpAgainAnswer_ == 0) {
            currentPlayer_ = kCheckersComputer;
            checkInvariants();
            return {ChildAction::TurnOver};
        }
        // After a jump moveFrom_ still names the square the piece left, so it has to move on to
        // the landing square before the next jump is measured.
        moveFrom_ = jumperAt_;
        clickStage_ = CheckersClickStage::ChooseNextJump;
        checkInvariants();
        return {ChildAction::JumpAgain, moveFrom_, 0, 0, movingPiece_};
    }
    assert(isCheckersSquare(square));
    const std::size_t s = static_cast<std::size_t>(square);

    if (clickStage_ == CheckersClickStage::ChoosePiece) {
        if (!isChildPiece(board_[s])) return reject();
        moveFrom_ = square;
        movingPiece_ = board_[s];
        clickStage_ = CheckersClickStage::ChooseSquare;
        checkInvariants();
        return {ChildAction::Picked, moveFrom_, 0, 0, movingPiece_};
    }

    moveTo_ = square;
    if (board_[s] != kCheckersEmpty) return reject();
    // Both ends are dark squares, so the difference alone tells the move: from 33, +9 is 42, +11
    // is 44, +18 is 51 and +22 is 55. A man going down gets a negative reach, which matches none
    // of the tests below.
    const int d = moveTo_ - moveFrom_;
    // A man goes only up the board; a king either way.
    const int reach = movingPiece_ == kChildMan ? d : std::abs(d);
    // Changes movingPiece_ before it is written to the board, so the two agree, and a man crowned
    // by a jump goes on jumping as a king.
    const auto crown = [this] {
        if (checkersRow(moveTo_) == kChildCrownRow) movingPiece_ = kChildKing;
    };

    // A plain step counts only as the first landing; during a multi-jump it falls through to the
    // jump test and is rejected.
    if (clickStage_ == CheckersClickStage::ChooseSquare && (reach == 11 || reach == 9)) {
        crown();
        board_[s] = movingPiece_;
        board_[static_cast<std::size_t>(moveFrom_)] = kCheckersEmpty;
        currentPlayer_ = kCheckersComputer;
        checkInvariants();
        return {ChildAction::Moved, moveFrom_, moveTo_, 0, movingPiece_};
    }
    if (reach != 22 && reach != 18) return reject();
    // The square jumped over is the midpoint: 33 to 55 passes 44.
    moveOver_ = (moveFrom_ + moveTo_) / 2;
    if (!isComputerPiece(board_[static_cast<std::size_t>(moveOver_)])) return reject();

    ++playerCaptures_;
    crown();
    board_[s] = movingPiece_;
    board_[static_cast<std::size_t>(moveFrom_)] = kCheckersEmpty;
    board_[static_cast<std::size_t>(moveOver_)] = kCheckersEmpty;
    jumperAt_ = moveTo_;
    // The twelfth capture ends the game at once, so no question is left pending.
    if (playerCaptures_ == kCheckersPieces) {
        decided_ = true;
        currentPlayer_ = kCheckersNobody;
    } else {
        // Asked after every jump, whether or not another one exists.
        questionState_ = CheckersQuestion::Asked;
    }
    checkInvariants();
    return {ChildAction::Jumped, moveFrom_, moveTo_, moveOver_, movingPiece_};
}

// The board is untouched here. A wrong first landing drops the chosen piece, even when the press
// was on another of the child's own pieces. In a multi-jump the question comes back instead, so
// the child can still answer No and end the turn.
ChildPress CheckersRules::reject() {
    ChildPress press{ChildAction::Rejected};
    if (clickStage_ == CheckersClickStage::ChooseNextJump) {
        questionState_ = CheckersQuestion::Asked;
        press.action = ChildAction::RejectedJump;
    } else {
        clickStage_ = CheckersClickStage::ChoosePiece;
    }
    checkInvariants();
    return press;
}

ChildPress CheckersRules::answerJumpAgain(int index) {
    if (currentPlayer_ != kCheckersChild || questionState_ != CheckersQuestion::Asked) return {};
    assert(index == 0 || index == 1);
    jumpAgainAnswer_ = index == 0 ? 1 : 0;
    // No check may run between this line and the next, since checkInvariants refuses the Answered
    // state on the child's turn.
    questionState_ = CheckersQuestion::Answered;
    return pressSquare(0);
}

CheckersStep CheckersRules::computerStep(int from, int to, int over) {
    assert(currentPlayer_ == kCheckersComputer);
    assert(isComputerPiece(Board(from)) && Board(to) == kCheckersEmpty);
    assert(over == 0 || isChildPiece(Board(over)));
    // A reference, so that crowning below changes the board itself.
    auto& landing = board_[static_cast<std::size_t>(to)];
    landing = board_[static_cast<std::size_t>(from)];
    board_[static_cast<std::size_t>(from)] = kCheckersEmpty;
    if (over != 0) {
        board_[static_cast<std::size_t>(over)] = kCheckersEmpty;
        ++computerCaptures_;
    }
    // Crowned before the step returns, so a capture chain that reads the landing square next
    // already finds a king with four directions.
    if (checkersRow(to) == kComputerCrownRow) landing = kComputerKing;
    checkInvariants();
    return {from, to, over, landing};
}

void CheckersRules::endComputerTurn(bool gaveUp) {
    assert(currentPlayer_ == kCheckersComputer);
    if (gaveUp || computerCaptures_ == kCheckersPieces) {
        decided_ = true;
        currentPlayer_ = kCheckersNobody;
    } else {
        currentPlayer_ = kCheckersChild;
        // The stage is still the one from the child's last move; without this reset the next press
        // would be read as a landing.
        clickStage_ = CheckersClickStage::ChoosePiece;
    }
    checkInvariants();
}

void CheckersRules::checkInvariants() const {
#ifndef NDEBUG
    // What each index holds for good: outside, light, or a dark square.
    static const std::array<int, kCheckersBoardSize> kKind = [] {
        std::array<int, kCheckersBoardSize> kind{};
        for (int n = 0; n < kCheckersBoardSize; ++n) {
            kind[static_cast<std::size_t>(n)] = !onBoard(n)           ? kCheckersOutside
                                                : isCheckersSquare(n) ? kCheckersEmpty
                                                                      : kCheckersLight;
        }
        return kind;
    }();
    int child = 0;
    int computer = 0;
    for (std::size_t n = 0; n < board_.size(); ++n) {
        const int piece = board_[n];
        if (kKind[n] != kCheckersEmpty) {
            assert(piece == kKind[n]);
            continue;
        }
        assert(piece >= kCheckersEmpty && piece <= kComputerKing);
        if (isChildPiece(piece)) {
            ++child;
            assert(!(piece == kChildMan && checkersRow(static_cast<int>(n)) == kChildCrownRow));
        } else if (isComputerPiece(piece)) {
            ++computer;
            assert(
                !(piece == kComputerMan && checkersRow(static_cast<int>(n)) == kComputerCrownRow));
        }
    }
    assert(child + computerCaptures_ == kCheckersPieces);
    assert(computer + playerCaptures_ == kCheckersPieces);
    assert(!decided_ || currentPlayer_ == kCheckersNobody);
    if (currentPlayer_ == kCheckersChild) {
        assert(questionState_ != CheckersQuestion::Answered);
        // Between jumps the piece is looked up at jumperAt_, because moveFrom_ is already empty by
        // then.
        if (questionState_ == CheckersQuestion::Asked) assert(Board(jumperAt_) == movingPiece_);
        if (questionState_ == CheckersQuestion::None && clickStage_ != CheckersClickStage::ChoosePiece) assert(Board(moveFrom_) == movingPiece_);
    }
    (void)child;
    (void)computer;
#endif
}

}  // namespace zorbly
