#include "games/board/checkers_player.h"

#include <array>
#include <cassert>
#include <utility>

#include "platform/random.h"

namespace zorbly {
namespace {

// MoveDirection(1..4): down-left, down-right, up-right, up-left. The
// computer's man uses the first two, its king all four, always in this order.
constexpr std::array<int, 5> MoveDirection{0, -11, -9, 11, 9};

constexpr int kFirstSquare = 11;
constexpr int kLastSquare = 88;

// A man that reaches row 2 crowns with its next step; these are tried in
// this order before any other simple move.
constexpr std::array<std::pair<int, int>, 7> kCrowningMoves{{
    {22, 11},
    {22, 13},
    {24, 13},
    {24, 15},
    {26, 15},
    {26, 17},
    {28, 17},
}};

int directionsOf(int piece) { return piece == kComputerMan ? 2 : 4; }

bool withinScan(int square) { return square >= kFirstSquare && square <= kLastSquare; }

// A step to the empty square t is held safe when no child's piece stands
// diagonally below it, ready to jump it, and no child's king diagonally above
// it, nor one on each of the two squares two rows up.
bool isSafe(const CheckersRules& rules, int t) {
    const auto child = [&rules](int n) { return isChildPiece(rules.Board(n)); };
    const auto king = [&rules](int n) { return rules.Board(n) == kChildKing; };
    return !child(t - 11) && !child(t - 9) && !king(t + 9) && !(king(t + 22) && king(t + 18)) &&
           !king(t + 11);
}

// CandidateMoves entries: 100 x start square + direction number + 20.
int encodeMove(int start, int k) { return 100 * start + k + 20; }

// Takes the child's piece on over, landing on landing, and goes on taking
// from each new landing square while a capture is there. Only ComputerMove
// may move the computer's pieces; step is its way of doing so.
void captureChain(CheckersRules& rules, CheckersTurn& turn, int from, int over, int landing,
                  auto step) {
    for (;;) {
        turn.steps.push_back(step(from, landing, over));
        if (rules.ComputerCaptures() == kCheckersPieces) return;
        const int l = landing;
        const int piece = rules.Board(l);
        bool found = false;
        for (int k = 1; k <= directionsOf(piece) && !found; ++k) {
            // Directions whose landing is off the board are passed over up to
            // direction 4, past a man's own two: so a man on row 2 looks
            // upward once, and may take a piece behind it.
            while (k <= 3 && !withinScan(l + 2 * MoveDirection[static_cast<std::size_t>(k)])) ++k;
            const int d = MoveDirection[static_cast<std::size_t>(k)];
            if (isChildPiece(rules.Board(l + d)) && rules.Board(l + 2 * d) == kCheckersEmpty) {
                from = l;
                over = l + d;
                landing = l + 2 * d;
                found = true;
            }
        }
        if (!found) return;
    }
}

}  // namespace

CheckersTurn ComputerMove(CheckersRules& rules, double RandomMoveChance, Random& random) {
    assert(rules.CurrentPlayer() == kCheckersComputer);
    CheckersTurn turn;
    const auto step = [&rules](int from, int to, int over) {
        return rules.computerStep(from, to, over);
    };
    const auto simpleMove = [&](int from, int to) {
        turn.steps.push_back(step(from, to, 0));
        rules.endComputerTurn(false);
        return turn;
    };

    // Index 0 is unused, as the counter points at the entry last written.
    std::array<int, kCheckersCandidates + 1> CandidateMoves{};
    int count = 0;

    if (random.Rnd() >= RandomMoveChance) {
        for (int f = kLastSquare; f >= kFirstSquare; --f) {
            const int piece = rules.Board(f);
            if (!isComputerPiece(piece)) continue;
            for (int k = 1; k <= directionsOf(piece); ++k) {
                const int d = MoveDirection[static_cast<std::size_t>(k)];
                const int t = f + d;
                // The first step off the board ends this piece's directions,
                // so a king on row 1 is never moved by the scan.
                if (!withinScan(t)) break;
                const int victim = rules.Board(t);
                // Upward the scan takes only a child's king.
                if (((victim == kChildMan && k <= 2) || victim == kChildKing) &&
                    rules.Board(t + d) == kCheckersEmpty) {
                    captureChain(rules, turn, f, t, t + d, step);
                    rules.endComputerTurn(false);
                    return turn;
                }
                if (victim == kCheckersEmpty && isSafe(rules, t)) {
                    if (count < kCheckersCandidates) ++count;
                    CandidateMoves[static_cast<std::size_t>(count)] = encodeMove(f, k);
                }
            }
        }
        // A crowning step comes first; with every crowning square taken, the
        // safe steps follow.
        for (const auto& [from, to] : kCrowningMoves) {
            if (rules.Board(from) == kComputerMan && rules.Board(to) == kCheckersEmpty) {
                return simpleMove(from, to);
            }
        }
        if (count > 0) {
            const int index = Int(random.Rnd() * count) + 1;
            const int code = CandidateMoves[static_cast<std::size_t>(index)];
            const int start = code / 100;
            const int k = code - 100 * start - 20;
            return simpleMove(start, start + MoveDirection[static_cast<std::size_t>(k)]);
        }
    }

    // The random move: never a capture, and no safety test.
    for (int tries = 0; tries < kCheckersRandomTries; ++tries) {
        const int f = Int(random.Rnd() * kLastSquare) + 1;
        const int piece = rules.Board(f);
        if (!isComputerPiece(piece)) continue;
        for (int k = 1; k <= directionsOf(piece); ++k) {
            const int t = f + MoveDirection[static_cast<std::size_t>(k)];
            if (withinScan(t) && rules.Board(t) == kCheckersEmpty) return simpleMove(f, t);
        }
    }
    turn.result = kComputerGivesUp;
    rules.endComputerTurn(true);
    return turn;
}

}  // namespace zorbly
