"""Checkers against the computer by keys alone, played from what Orca says:
the square under the cursor on entry, the computer's moves in words before
its flashes (never "From Here" or "To Here"), and a jump with the piece it
took. The test keeps the board from what it heard and plays towards a jump:
its own where it has one, else a step that offers the computer one, which
at Difficult it always takes."""

import re
import sys

from game_play import base_with, clean, start_game, until
from orca_driver import Zorbly

MOVE = re.compile(r"(Computer|You): from row (\d), column (\d) to row (\d), column (\d)"
                  r"(?:, taking [\w' ]+ on row (\d), column (\d))?")


def dark(square):
    row, column = divmod(square, 10)
    return 1 <= row <= 8 and 1 <= column <= 8 and (row + column) % 2 == 0


def cell(square):
    row, column = divmod(square, 10)
    return 4 * (8 - row) + (column - (1 if row % 2 else 2)) // 2


class Board:
    def __init__(self, z):
        self.z = z
        self.at = 0
        self.men = {}  # square: "y" for the child's, "c" for the computer's
        for square in range(11, 89):
            if dark(square):
                row = square // 10
                if row <= 3:
                    self.men[square] = "y"
                elif row >= 6:
                    self.men[square] = "c"

    def empty(self, square):
        return dark(square) and square not in self.men

    def go_to(self, square):
        target = cell(square)
        rows = target // 4 - self.at // 4
        keys = ["Down" if rows > 0 else "Up"] * abs(rows)
        columns = target % 4 - self.at % 4
        keys += ["Right" if columns > 0 else "Left"] * abs(columns)
        self.at = target
        said = self.z.press(*keys, quiet=0.6) if keys else []
        return said

    def apply(self, said):
        """Moves the pieces as the spoken moves say."""
        for m in MOVE.finditer(" ".join(said)):
            start = 10 * int(m.group(2)) + int(m.group(3))
            end = 10 * int(m.group(4)) + int(m.group(5))
            self.men[end] = self.men.pop(start)
            if m.group(6):
                del self.men[10 * int(m.group(6)) + int(m.group(7))]

    def choose(self):
        ours = sorted(s for s, who in self.men.items() if who == "y")
        for s in ours:
            for d in (9, 11):
                if self.men.get(s + d) == "c" and self.empty(s + 2 * d):
                    return s, s + 2 * d
        offers, steps = [], []
        for s in reversed(ours):
            for d in (9, 11):
                t = s + d
                if not self.empty(t):
                    continue
                steps.append((s, t))
                for e in (9, 11):
                    landing = t - e
                    if self.men.get(t + e) == "c" and (landing == s or self.empty(landing)):
                        offers.append((s, t))
        return (offers or steps)[0]


with Zorbly(sys.argv[1], base_with(sys.argv[2], {17: "4,0"})) as z:
    start_game(z, "Checkers", "Your Turn", "Choose a Checker",
               board="Squares panel", cell="Row 8, column 2: computer's man")
    board = Board(z)
    for move in range(8):
        start, end = board.choose()
        z.expect(board.go_to(start) or ["your man"], "your man")
        z.expect(until(z, "Move Where?", keys=("space",)), "Move Where?")
        board.go_to(end)
        said = until(z, "Your Move", "Jump Again", "Game Over", keys=("space",))
        if abs(end - start) > 11:
            board.men[end] = board.men.pop(start)
            del board.men[(start + end) // 2]
            z.expect(said, "You: from row", "taking computer's man")
            # No more jumps: Enter answers No, and the computer moves.
            said = until(z, "Your Move", "Game Over", keys=("Return",))
        else:
            board.men[end] = board.men.pop(start)
        board.apply(said)
        if any("taking" in line for line in z.everything()):
            break
    z.expect(z.everything(), "Computer: from row", "taking")
    z.refuse(z.everything(), "From Here", "To Here")
    said = until(z, "Game Over", keys=("Escape",))
    clean(z)
    z.print_transcript()
