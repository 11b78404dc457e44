"""What the game playthroughs beside Orca share: a base folder with the
options a test needs, opening and starting a game from the launcher, and
waiting for a turn to be over from what Orca says.

    from game_play import base_with, start_game, until

    with Zorbly(program, base_with(base, {0: "1,8"})) as z:   # line 1 of zorbly.ini
        said = start_game(z, "Concentration", "Pick a Card",  # after New Game
                          board="Cards panel", cell="Card 1: face down")
        said = until(z, "A match!", "No match.", keys=("space",))
"""

import os
import re
import shutil
import tempfile

def base_with(base, lines):
    """A copy of the base folder whose zorbly.ini has the given lines (by
    index from 0) replaced."""
    folder = tempfile.mkdtemp(prefix="zorbly-orca-base.")
    for name in os.listdir(base):
        shutil.copy(os.path.join(base, name), folder)
    path = os.path.join(folder, "zorbly.ini")
    with open(path, newline="") as ini:
        rows = ini.read().split("\r\n")
    for index, text in lines.items():
        rows[index] = text
    with open(path, "w", newline="") as ini:
        ini.write("\r\n".join(rows))
    return folder


def open_game(z, name):
    """From the start to the game's window, by Tab and Enter as a child
    would: Tab until Orca names the game's button."""
    said = z.start()
    # On a busy machine the launcher may take longer to be told.
    for _ in range(10):
        if any("push button" in line for line in said):
            break
        said += z.listen()
    for _ in range(12):
        if any(name + " push button" in line for line in said):
            break
        said = z.press("Tab", quiet=0.6)
    else:
        z.fail("no button for " + name)
    said = z.press("Return")
    z.expect(said, name + " frame")
    return said


def start_game(z, name, turn, *told, board=None, cell=None):
    """Opens the game, starts it with Space on New Game and waits for the
    turn message (`turn`, holding every `told`); where the board's panel is
    named, Tabs to it, where Orca must name the panel and the first cell.
    What Orca said last."""
    open_game(z, name)
    said = until(z, turn, keys=("space",))
    z.expect(said, *told)
    if board is None:
        return said
    said = tab_to(z, board)
    z.expect(said, board, cell)
    return said


def tab_to(z, panel, tabs=8):
    """Tab from the frame's buttons until Orca names the board's panel;
    what it said on entering."""
    for _ in range(tabs):
        said = z.press("Tab")
        if any(panel in line for line in said):
            return said
    z.fail("Tab never reached " + panel)


def until(z, *markers, keys=(), limit=30):
    """Presses the keys (if any), then listens until a line holds one of the
    markers: a computer's turn has pauses longer than Orca's quiet time."""
    said = z.press(*keys) if keys else z.listen()
    heard = list(said)
    rounds = 0
    while not any(m in line for line in heard for m in markers):
        rounds += 1
        if rounds > limit:
            z.fail("waited for %r, heard %r" % (markers, heard))
        heard += z.listen()
    return heard


def clean(z):
    """What Orca must never say in a game: the role word of the announcer,
    and mouse words meant for the eye."""
    everything = z.everything()
    z.refuse(everything, "notification", "Click", "click")


def write_transcript(z, name):
    """Keeps the session for the record where ZORBLY_ORCA_TRANSCRIPTS names a
    folder; prints it in any case."""
    z.print_transcript()
    folder = os.environ.get("ZORBLY_ORCA_TRANSCRIPTS")
    if folder:
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as out:
            z.print_transcript(out)


def numbers(pattern, lines):
    """Every match of the pattern in the lines, as tuples of ints."""
    found = []
    for line in lines:
        for match in re.finditer(pattern, line):
            found.append(tuple(int(g) for g in match.groups()))
    return found
