#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with two differences that a test needs:
its debug log (argv[1]) is line-buffered, so that a test can read every
utterance while Orca runs, and it neither looks for nor kills the other Orcas
of this user (/usr/bin/orca refuses to start beside one, and --replace kills
them), so that tests may run side by side, each Orca on its own bus. Its
settings live in the folder argv[2]; key echo is off, so that the log holds
what the program says, not the keys the test pressed."""

import sys

from orca import debug

log_path, prefs = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set, as Orca's own start does)

manager = orca.getSettingsManager()
manager.activate(prefs, {"enableKeyEcho": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
