"""Awari against the computer by keys alone, played from what Orca says: the
pit under the cursor on entry, every pit's seeds as the cursor reaches it,
the computer's pit, a capture with both scores, and the result. The test
keeps the board as a child would from what it heard, sowing by the rules,
and checks every pit Orca names against it. It plays until a capture, or to
the end of the game where ZORBLY_ORCA_WHOLE_GAME is set."""

import os
import re
import sys

from game_play import base_with, clean, numbers, start_game, until, write_transcript
from orca_driver import Zorbly

PIT = re.compile(r"Pit (\d+): (\d+) seeds?")


def sow(pits, pit):
    """The rules' sowing; the seeds captured."""
    seeds, pits[pit] = pits[pit], 0
    at = pit
    for _ in range(seeds):
        at = at % 12 + 1
        pits[at] += 1
    if pits[13 - at] == 0:
        captured, pits[at] = pits[at], 0
        return captured
    return 0


def heard_pits(said):
    return {int(m.group(1)): int(m.group(2)) for line in said for m in PIT.finditer(line)}


class Board:
    def __init__(self, z):
        self.z = z
        self.at = 12  # the cursor comes in at the top of the left column
        self.pits = {}

    def go_to(self, pit):
        """Up or down the child's column; Orca names the pit reached."""
        keys = ["Down" if pit < self.at else "Up"] * abs(pit - self.at)
        self.at = pit
        said = self.z.press(*keys, quiet=0.6) if keys else []
        for number, seeds in heard_pits(said).items():
            if self.pits and self.pits[number] != seeds:
                self.z.fail("pit %d said %d seeds, the board holds %d" %
                            (number, seeds, self.pits[number]))
        return said

    def choose(self):
        """A capturing pit of the child's where there is one, else the first
        pit with seeds."""
        best, most = None, -1
        for pit in range(12, 6, -1):
            if self.pits[pit] == 0:
                continue
            trial = dict(self.pits)
            captured = sow(trial, pit)
            if captured > most:
                best, most = pit, captured
        return best


with Zorbly(sys.argv[1], base_with(sys.argv[2], {13: "1,4,0"})) as z:
    whole = bool(os.environ.get("ZORBLY_ORCA_WHOLE_GAME"))
    said = start_game(z, "Awari", "Your Turn", "Choose a Pit on the left",
                      board="Pits panel", cell="Pit 12:")
    board = Board(z)
    # The start is the same on both sides: the child's column tells all.
    left = heard_pits(said)
    for pit in range(11, 6, -1):
        left.update(heard_pits(board.go_to(pit)))
    if sorted(left) != list(range(7, 13)):
        z.fail("the child's pits were not all named: %r" % left)
    board.pits = {p: left[p] for p in range(7, 13)}
    board.pits.update({p: left[p + 6] for p in range(1, 7)})
    # Across the board from pit 7 lies the computer's pit 6: no move, and
    # Orca says why.
    z.expect(z.press("Right"), "Pit 6: %d seed" % board.pits[6])
    z.expect(z.press("space"), "Pit 6 is the computer's")
    z.expect(z.press("Left"), "Pit 7:")

    captures = 0
    while True:
        pit = board.choose()
        board.go_to(pit)
        said = until(z, "Your Turn", "Game Over", keys=("space",))
        if sow(board.pits, pit):
            captures += 1
            z.expect(said, "captured from pit", "You: ")
        for (computer,) in numbers(r"Computer: pit (\d+)", said):
            if sow(board.pits, computer):
                captures += 1
                z.expect(said, "captured from pit", "Computer: ")
        if any("Game Over" in line for line in said):
            z.expect(said, "You: ", "Computer: ")
            break
        if captures and not whole:
            said = until(z, "Game Stopped", keys=("Escape",))
            break
    z.expect(z.everything(), "captured")
    clean(z)
    write_transcript(z, "awari")
