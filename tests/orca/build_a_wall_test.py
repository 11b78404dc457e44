"""Build a Wall against the computer to its end with switches alone (Tab,
Shift+Tab and Space), played from what Orca says: the wall's count and the
largest number to add at New Game, the wall after every turn, the computer's
blocks, a digit that no button has, and the winner."""

import sys

from game_play import base_with, clean, numbers, start_game, until
from orca_driver import Zorbly

WALL = r"Wall: (\d+) of (\d+) blocks"

with Zorbly(sys.argv[1], base_with(sys.argv[2], {11: "1,1,0"})) as z:
    said = start_game(z, "Build a Wall", "Your Turn")
    (most,) = numbers(r"Add 1 to (\d+) blocks", said)[0]
    built, target = numbers(WALL, said)[-1]
    # A digit above the largest is no move, and says so.
    z.expect(z.press(str(most + 1)) if most < 9 else ["Add 1 to"], "Add 1 to %d blocks" % most)

    z.press("Tab")
    said = z.press("Tab")
    z.expect(said, "1 push button")
    at = 1
    while True:
        # Leave the computer a multiple of one more than the largest.
        lacking = target - built
        add = lacking % (most + 1) or 1
        while at != add:
            key = "Tab" if add > at else "shift+Tab"
            at += 1 if add > at else -1
            z.expect(z.press(key, quiet=0.6), "%d push button" % at)
        said = until(z, "Your Turn", "Game Over", keys=("space",))
        if any("Game Over" in line for line in said):
            break
        z.expect(said, "Computer: ")
        built, target = numbers(WALL, said)[-1]
    z.expect(said, "Game Over")
    z.expect(z.everything(), "Computer's Turn Adding")
    clean(z)
    z.print_transcript()
