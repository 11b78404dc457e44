"""Drop Four for two children to a win, with switches alone (Tab, Shift+Tab
and Space): the column under the cursor on entry, each drop told, the turn
in words without the mouse, and the winner."""

import sys

from game_play import base_with, clean, start_game, until
from orca_driver import Zorbly

with Zorbly(sys.argv[1], base_with(sys.argv[2], {14: "2,1,0"})) as z:
    start_game(z, "Drop Four", "Player 1's Turn", "Choose a Column",
               board="Columns panel", cell="Column 1: 6 free")
    # Before the first column Shift+Tab leaves the board; Tab comes back in
    # at the first column.
    z.expect(z.press("shift+Tab"), "Stop push button")
    z.expect(z.press("Tab"), "Columns panel", "Column 1: 6 free")

    # Player 1 down column 1, player 2 down column 2 beside it.
    for ball in range(4):
        said = until(z, "Turn", "Game Over", keys=("space",))
        z.expect(said, "Player 1: column 1")
        if ball == 3:
            break
        z.expect(said, "Player 2's Turn Choose a Column")
        z.expect(z.press("Tab"), "Column 2:")
        said = until(z, "Turn", keys=("space",))
        z.expect(said, "Player 2: column 2", "Player 1's Turn Choose a Column")
        z.expect(z.press("shift+Tab"), "Column 1: orange")
    z.expect(said, "Game Over Player 1 Wins!")
    # The game is over: a key on the board says so.
    z.expect(z.press("space"), "No game is running")
    clean(z)
    z.print_transcript()
