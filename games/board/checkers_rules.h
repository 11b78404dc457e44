#pragma once

// Checkers: one child against the computer on the 32 dark squares of an 8 x 8
// board.
//
// Squares are numbered 10 x row + column, rows 1..8 from the child's back row
// at the bottom, columns 1..8 from the left; the dark squares are those with
// row + column even (11, 13, ..., 88). One diagonal step is +-9 or +-11, a
// jump +-18 or +-22. Board holds every index 0..150: -99 outside the board,
// -1 on a light square, so the computer's look-ups up to two steps beyond a
// square (index 110 at most) read a sentinel instead of leaving the array.
//
// The child's side is a small state machine driven by presses exactly as the
// window receives them: pressSquare for a dark square and answerJumpAgain for
// Yes and No. The computer's side is ComputerMove (checkers_player.h). Both
// sides go through these calls alone, so a whole game can be played without
// a window, and the window only shows what they report.
//
// Invariants, asserted after every change in debug builds:
// - the sentinels are intact and every dark square holds 0..4;
// - no child's man stands on row 8 and no computer's man on row 1 (a man is
//   crowned the moment it arrives);
// - each side's pieces on the board plus the other side's captures make
//   twelve;
// - while the child builds a move, the piece it moves stands where the move
//   says it does.

#include <array>
#include <vector>

namespace zorbly {

class Random;

inline constexpr int kCheckersOutside = -99;
inline constexpr int kCheckersLight = -1;
inline constexpr int kCheckersEmpty = 0;
inline constexpr int kChildMan = 1;
inline constexpr int kChildKing = 2;
inline constexpr int kComputerMan = 3;
inline constexpr int kComputerKing = 4;

inline constexpr int kCheckersBoardSize = 151;  // indices 0..150
inline constexpr int kCheckersPieces = 12;

// CurrentPlayer: the child is 1 and the computer 2; 0 once the game is
// decided.
inline constexpr int kCheckersChild = 1;
inline constexpr int kCheckersComputer = 2;
inline constexpr int kCheckersNobody = 0;

// ComputerMove's result when the computer gives up.
inline constexpr int kComputerGivesUp = -1;

constexpr int checkersRow(int square) { return square / 10; }
constexpr int checkersColumn(int square) { return square % 10; }
constexpr bool isCheckersSquare(int square) {
    const int row = checkersRow(square);
    const int column = checkersColumn(square);
    return row >= 1 && row <= 8 && column >= 1 && column <= 8 && (row + column) % 2 == 0;
}
constexpr bool isChildPiece(int piece) { return piece == kChildMan || piece == kChildKing; }
constexpr bool isComputerPiece(int piece) {
    return piece == kComputerMan || piece == kComputerKing;
}

// Where the child is in building a move.
enum class CheckersClickStage {
    ChoosePiece = 1,     // a press picks the piece to move
    ChooseSquare = 2,    // a press gives its landing: a step or a jump
    ChooseNextJump = 3,  // after Yes to "Jump Again?": the landing of the next jump
};

// Where "Jump Again?" stands.
enum class CheckersQuestion {
    None = 0,      // not asked
    Asked = 1,     // waiting for Yes or No; presses on the board do nothing
    Answered = 2,  // answered, for the press that carries the answer out
};

// What a press of the child did, for the window to show and to sound.
enum class ChildAction {
    Ignored,       // the question is pending, or it is not the child's turn
    Picked,        // a piece is chosen: "Move Where?"
    Moved,         // a simple move; the computer's turn follows
    Jumped,        // a jump; "Jump Again?" follows unless it took the twelfth piece
    Rejected,      // not a choice at this stage: choose a piece again
    RejectedJump,  // a wrong landing during a multi-jump: "Jump Again?" again
    JumpAgain,     // the answer Yes: choose the landing of the next jump
    TurnOver,      // the answer No: the computer's turn follows
};

struct ChildPress {
    ChildAction action = ChildAction::Ignored;
    // The squares of a move or a jump (over is 0 for a simple move) and the
    // piece that now stands on to; from alone for a picked piece.
    int from = 0;
    int to = 0;
    int over = 0;
    int piece = 0;
};

// One step of the computer's move as the window shows it: the piece leaves
// from, lands on to (taking the child's piece on over, 0 for a simple move),
// and piece is what then stands on to.
struct CheckersStep {
    int from = 0;
    int to = 0;
    int over = 0;
    int piece = 0;
    bool operator==(const CheckersStep&) const = default;
};

struct CheckersTurn {
    int result = 0;  // kComputerGivesUp when the computer gives up
    // In the order they are made: one simple move, or a capture and the
    // captures that follow it.
    std::vector<CheckersStep> steps;
};

class CheckersRules {
public:
    // Every dark square empty, no captures, nobody to move.
    CheckersRules();

    // The starting position: the computer's men on rows 6 to 8, the child's
    // on rows 1 to 3; no captures, no question pending. The computer moves
    // first when computerFirst is set, otherwise the child chooses a piece.
    void newGame(bool computerFirst);

    // The starting squares in the order their pieces are put down.
    static const std::array<int, 32>& startingSquares();

    int Board(int square) const;
    // Puts piece (0..4) on a dark square: how tests set up a position. The
    // captures follow the board (twelve less the other side's pieces), so the
    // position reads as one reached in a real game. Whose turn it is stays.
    void setSquare(int square, int piece);
    // Hands the move to the child (choosing a piece) or to the computer.
    void setTurn(int player);

    int CurrentPlayer() const { return currentPlayer_; }
    CheckersClickStage ClickStage() const { return clickStage_; }
    CheckersQuestion QuestionState() const { return questionState_; }
    int MoveFrom() const { return moveFrom_; }
    int MovingPiece() const { return movingPiece_; }
    int PlayerCaptures() const { return playerCaptures_; }
    int ComputerCaptures() const { return computerCaptures_; }
    // A side has taken all twelve pieces, or the computer gave up.
    bool over() const { return decided_; }
    // Pieces of the child (1) or of the computer (2) on the board.
    int piecesOf(int player) const;

    // A press on the dark square.
    ChildPress pressSquare(int square);
    // The answer to "Jump Again?": 0 Yes, 1 No.
    ChildPress answerJumpAgain(int index);

private:
    friend CheckersTurn ComputerMove(CheckersRules& rules, double RandomMoveChance, Random& random);

    ChildPress reject();
    // The computer's piece on from goes to to, taking the child's piece on
    // over (0 for a simple move); a man reaching row 1 is crowned.
    CheckersStep computerStep(int from, int to, int over);
    // The computer's turn is over: the child chooses a piece, or the game is
    // decided.
    void endComputerTurn(bool gaveUp);
    void recount();
    void checkInvariants() const;

    std::array<int, kCheckersBoardSize> board_{};
    int currentPlayer_ = kCheckersNobody;
    bool decided_ = false;
    CheckersClickStage clickStage_ = CheckersClickStage::ChoosePiece;
    CheckersQuestion questionState_ = CheckersQuestion::None;
    int jumpAgainAnswer_ = 0;
    int moveFrom_ = 0;
    int moveTo_ = 0;
    int moveOver_ = 0;
    int movingPiece_ = 0;
    // Where the child's jumping piece stands; a rejected landing press
    // changes MoveTo but never this.
    int jumperAt_ = 0;
    int playerCaptures_ = 0;
    int computerCaptures_ = 0;
};

}  // namespace zorbly
