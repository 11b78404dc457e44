"""What the frame tells Orca of a game besides the focus: no role word and
nothing empty when a window opens, the message and a picked card said as
one, a message said only while it is on the screen, and nothing of it left
for a review a moment later."""

import sys
import time

from orca_driver import Zorbly

with Zorbly(sys.argv[1], sys.argv[2]) as z:
    z.start()
    said = z.press("Return")  # Concentration opens
    z.expect(said, "Concentration frame", "New Game push button")
    said = z.press("Return")
    z.expect(said, "Pick a Card")
    z.press("Tab", "Tab")  # Help was focused after New Game; Stop, then the cards
    said = z.press("space")
    assert any(line.startswith("Card 1: ") and "Pick Another Card" in line for line in said), said
    # The screen's message is read as it is said, not with a leading break.
    time.sleep(1.5)
    tree = z.tree()
    messages = [name for role, name, _ in tree if role == "label" and "Pick Another Card" in name]
    assert messages == ["Pick Another Card"], messages
    # The announcement itself is gone: a review finds no voice, no status bar.
    leftovers = [(role, name) for role, name, showing in tree
                 if role in ("notification", "status bar") and (name or showing)]
    assert not leftovers, leftovers
    z.refuse(z.everything(), "notification")
    z.print_transcript()
