"""A number setting as Orca tells it: Concentration's number of cards is
spoken with what it counts when an arrow is reached and anew after every
press; and Esc in the launcher ends Zorbly with a word."""

import sys

from orca_driver import Zorbly

with Zorbly(sys.argv[1], sys.argv[2]) as z:
    z.start()
    z.press("Return")
    z.press("Tab")
    z.expect(z.press("Return"), "Concentration Options dialog")
    said = z.press("Tab")
    z.expect(said, "Number of Cards 20 spin button", "up")
    z.expect(z.press("space"), "22")
    said = z.press("Tab")
    z.expect(said, "Number of Cards 22 spin button", "down")
    z.expect(z.press("space"), "20")
    z.press("Escape")
    z.expect(z.press("Escape"), "Zorbly frame")
    z.expect(z.press("Escape"), "Zorbly ends")
    z.process.wait(timeout=10)
    z.print_transcript()
