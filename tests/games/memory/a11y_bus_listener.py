#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does, while the probe
plays: the announcement of the message and of the picked card must arrive as
'showing' on a notification, the cards must be read by name from the tree,
and the game and the help viewer must be frames in it. Exit 0 when they do, 1 otherwise."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

probe = sys.argv[1]
shown = []
renamed = []


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            shown.append(event.source.name)
    except Exception:
        pass


def on_name(event):
    try:
        renamed.append(event.source.name)
    except Exception:
        pass


def walk(node, depth=0):
    if node is None or depth > 8:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


process = None


def launch():
    global process
    process = subprocess.Popen([probe])
    return False


found = {}


def read_tree():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for node in walk(app):
            role = node.getRole()
            if role == pyatspi.ROLE_FRAME:
                found.setdefault("frames", []).append(node.name)
            if node.name.startswith("Card ") and role != pyatspi.ROLE_NOTIFICATION:
                found.setdefault("cards", []).append((node.getRoleName(), node.name))
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
GLib.timeout_add(100, launch)
GLib.timeout_add(5000, read_tree)
GLib.timeout_add(20000, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()
if process is not None:
    process.kill()
    process.wait()

print("announced:", shown)
print("renamed:", renamed)
print("tree:", found)
cards = [name for role, name in found.get("cards", [])]
ok = (
    "Concentration" in found.get("frames", [])
    and "Zorbly Help" in found.get("frames", [])
    and "Pick a Card" in shown
    and any("Pick Another Card" in n for n in shown)
    and any(n.startswith("Card 1: ") and n != "Card 1: face down" for n in shown)
    and any(n.startswith("Card 1: ") and n != "Card 1: face down" for n in cards)
    and "Card 2: face down" in cards
    and all(role == "push button" for role, _ in found.get("cards", []))
)
sys.exit(0 if ok else 1)
