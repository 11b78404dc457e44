"""Concentration by keys alone, played from what Orca says: the card under
the cursor on entry, each face as it turns, a match and a miss told apart, a
card that turned back readable only as face down, and the guesses at the end.
Eight cards, one player, to the end of the game."""

import re
import sys

from game_play import base_with, clean, start_game, until, write_transcript
from orca_driver import Zorbly

FACE = re.compile(r"Card (\d+): (\w+) of (\w+)")


class Table:
    """The cursor's place, so that each card is reached by the fewest arrows,
    and heard before it is turned."""

    def __init__(self, z):
        self.z = z
        self.at = 1

    def go_to(self, card):
        step = "Right" if card > self.at else "Left"
        keys = [step] * abs(card - self.at)
        self.at = card
        return self.z.press(*keys, quiet=0.6) if keys else []

    def turn(self, card, second):
        """Turns the card over; returns its rank and what Orca said."""
        heard = self.go_to(card)
        if heard:
            self.z.expect(heard, "Card %d: face down" % card)
        markers = ("match", "Game Over") if second else ("Pick Another Card",)
        said = until(self.z, *markers, keys=("space",))
        faces = [m for line in said for m in FACE.finditer(line) if int(m.group(1)) == card]
        if not faces:
            self.z.fail("card %d turned without its face said: %r" % (card, said))
        return faces[0].group(2), said


def play(z, table, cards):
    """One game to its end; the first pair that missed, if any."""
    known, taken = {}, set()
    missed = None
    while True:
        pair = next(((a, b) for a in known for b in known
                     if a < b and a not in taken and b not in taken and known[a] == known[b]),
                    None)
        unknown = [c for c in range(1, cards + 1) if c not in known and c not in taken]
        first = pair[0] if pair else unknown[0]
        known[first], _ = table.turn(first, second=False)
        if pair:
            second = pair[1]
        else:
            twin = [c for c in known if c != first and c not in taken and known[c] == known[first]]
            second = twin[0] if twin else [c for c in unknown if c != first][0]
        known[second], said = table.turn(second, second=True)
        if any("A match!" in line for line in said):
            if not taken and not any("Game Over" in line for line in said):
                # A taken card takes no press, and says so.
                refused = z.press("space")
                z.expect(refused, "Choose a card that is face down")
            taken |= {first, second}
        elif any("No match." in line for line in said) and missed is None:
            missed = (first, second)
            # Turned back: read as face down, the face nowhere.
            back = table.go_to(first)
            z.expect(back, "Card %d: face down" % first)
            z.refuse(back, " of ")
        if any("Game Over" in line for line in said):
            z.expect(said, "guesses")
            return missed


with Zorbly(sys.argv[1], base_with(sys.argv[2], {0: "1,8"})) as z:
    start_game(z, "Concentration", "Pick a Card", board="Cards panel", cell="Card 1: face down")

    table = Table(z)
    while play(z, table, 8) is None:
        # Every pair was found at once: deal again for a miss.
        until(z, "Pick a Card", keys=("alt+n",))
    z.expect(z.everything(), "A match!", "No match.", "Game Over")
    clean(z)
    write_transcript(z, "concentration")
