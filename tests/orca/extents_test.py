"""At a scale factor of 2 the places and sizes a reader gets are the
screen's own pixels: the launcher is reported as large as its X window
really is, and a button lies where it is drawn inside it."""

import re
import subprocess
import sys

import pyatspi

from orca_driver import Zorbly


def x_window(title):
    info = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True).stdout
    value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


def find(node, role, name, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


with Zorbly(sys.argv[1], sys.argv[2], env={"QT_SCALE_FACTOR": "2"}) as z:
    z.expect(z.start(), "Zorbly frame")
    app = [a for a in pyatspi.Registry.getDesktop(0)
           if a is not None and a.get_process_id() == z.process.pid][0]
    frame = extents(find(app, pyatspi.ROLE_FRAME, "Zorbly"))
    real = x_window("Zorbly")
    print("X window", real, "reported", frame)
    assert all(abs(a - b) <= 2 for a, b in zip(frame, real)), (frame, real)
    button = extents(find(app, pyatspi.ROLE_PUSH_BUTTON, "Concentration"))
    print("Concentration button", button)
    assert real[0] <= button[0] and button[0] + button[2] <= real[0] + real[2], button
    assert real[1] <= button[1] and button[1] + button[3] <= real[1] + real[3], button
    # Twice the design's 2055 x 615 twips (137 x 41 pixels).
    assert abs(button[2] - 274) <= 2 and abs(button[3] - 82) <= 2, button
