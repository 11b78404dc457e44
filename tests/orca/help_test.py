"""The help as Orca reads it: F1 opens at the game's own topic with the
reading place on its heading, Down reads it line by line, H and Shift+H go
from heading to heading, Tab says each link, Enter follows one, and Esc
closes the help and gives the game back."""

import sys

from orca_driver import Zorbly

with Zorbly(sys.argv[1], sys.argv[2]) as z:
    z.start()
    z.press("Tab", "Tab")  # Concentration, Checkers, Build a Wall
    said = z.press("Return")
    z.expect(said, "Build a Wall frame")
    said = z.press("F1")
    z.expect(said, "Zorbly Help frame", "Build a Wall")
    # One topic's heading, not the file: the contents are not read out.
    z.refuse(said, "Welcome to Zorbly", "Concentration")
    said = z.press("Down")
    z.expect(said, "The goal")
    z.refuse(said, "Jelly Beans")
    assert len(said) == 1 and len(said[0]) < 120, said
    z.expect(z.press("h"), "Jelly Beans")
    z.expect(z.press("shift+h"), "Build a Wall")
    said = z.press("Tab")
    z.expect(said, "contents, link")  # "as described on the contents page"
    z.refuse(said, "selected")
    z.expect(z.press("Return"), "Contents")
    z.expect(z.press("Tab"), "Concentration, link")
    z.expect(z.press("Tab"), "Simon Says, link")
    # Enter presses the focused button of the viewer too.
    # Back past the first link, Shift+Tab leaves the text for the buttons.
    for _ in range(6):
        said = z.press("shift+Tab")
        if any("push button" in line for line in said):
            break
    z.expect(said, "Close push button")
    z.expect(z.press("Return"), "Build a Wall frame")
    z.expect(z.press("F1"), "Zorbly Help frame", "Build a Wall")
    said = z.press("Escape")
    z.expect(said, "Build a Wall frame")
    z.refuse(said, "Zorbly Help")
    z.print_transcript()
