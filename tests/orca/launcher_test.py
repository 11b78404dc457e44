"""The launcher as Orca tells it: its window and the focused game button at
the start, the next button on Tab."""

import sys

from orca_driver import Zorbly

with Zorbly(sys.argv[1], sys.argv[2]) as z:
    said = z.start()
    z.expect(said, "Zorbly frame", "Concentration push button")
    said = z.press("Tab")
    z.expect(said, "push button")
    z.refuse(said, "Concentration")
    z.print_transcript()
