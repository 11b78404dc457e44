"""The launcher told by Orca although the program learnt late where the
accessibility bus is: the bus's launcher, which answers that question, is
held until the window manager has activated the launcher's window, as a busy
desktop may hold it. The window's activation and focus happened before the
program's bridge was on the bus; Orca must still speak of the window."""

import os
import signal
import subprocess
import sys
import time

from orca_driver import Zorbly


def bus_launcher():
    """The accessibility bus launcher of this run's own session."""
    session = os.getsid(0)
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/comm" % entry) as comm:
                if comm.read().startswith("at-spi-bus-laun") and os.getsid(int(entry)) == session:
                    return int(entry)
        except (OSError, ValueError):
            pass
    raise AssertionError("no accessibility bus launcher in this session")


launcher = bus_launcher()
os.kill(launcher, signal.SIGSTOP)
try:
    with Zorbly(sys.argv[1], sys.argv[2]) as z:

        def release_when_active(window):
            deadline = time.monotonic() + 30 * z.patience
            while time.monotonic() < deadline:
                active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                        text=True, timeout=20).stdout.strip()
                if active == window:
                    break
                time.sleep(0.1)
            else:
                z.fail("the window manager never activated the window")
            os.kill(launcher, signal.SIGCONT)

        said = z.start(shown=release_when_active)
        z.expect(said, "Zorbly frame", "Concentration push button")
        z.print_transcript()
finally:
    os.kill(launcher, signal.SIGCONT)
