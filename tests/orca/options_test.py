"""The standard options as Orca tells them, set with Tab and Space alone:
each frame's chosen button on Tab, Space stepping the choice round its
frame, the greyed frames passed over, and Esc closing the dialog with the
choices kept."""

import sys

from orca_driver import Zorbly

with Zorbly(sys.argv[1], sys.argv[2]) as z:
    z.start()
    z.press("Tab", "Tab")  # Concentration, Checkers, Build a Wall
    z.expect(z.press("Return"), "Build a Wall frame", "New Game push button")
    z.press("Tab")
    said = z.press("Return")  # Enter presses the focused Options
    z.expect(said, "Build a Wall Options dialog", "Number of Players", "One Player")
    said = z.press("Tab")
    z.expect(said, "Who Goes First?", "You")
    z.refuse(said, "You ")  # the caption's trailing blank is not read
    z.expect(z.press("space"), "Computer")
    z.expect(z.press("Tab"), "Difficulty", "Simple")
    z.expect(z.press("space"), "Hard")
    z.expect(z.press("space"), "Difficult")
    z.expect(z.press("space"), "Easiest")  # round to the first
    said = z.press("shift+Tab", "shift+Tab")
    z.expect(said, "One Player")
    said = z.press("space")  # Two Players greys the other two frames
    z.expect(said, "Two Players")
    z.expect(z.press("Tab"), "OK push button")  # past the greyed frames
    said = z.press("Escape")
    z.expect(said, "Build a Wall frame")
    z.refuse(said, "Options dialog")
    # The choices stayed: the dialog opens again with them.
    z.expect(z.press("Return"), "Build a Wall Options dialog", "Two Players")
    z.press("space", "Escape")  # back to One Player: the earlier choices return
    z.expect(z.press("Return"), "One Player")
    z.expect(z.press("Tab"), "Computer")
    z.expect(z.press("Tab"), "Easiest")
    z.press("Escape")
    z.expect(z.press("Escape"), "Zorbly frame")
    z.print_transcript()
