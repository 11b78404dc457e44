"""Plays Zorbly by keys beside a real Orca and hands back what Orca said.

A test runs inside scripts/with-orca.sh, which starts Orca with its debug log
in ZORBLY_ORCA_LOG; every utterance is a "SPEECH OUTPUT: '...'" line there.
A test then reads like a child's session:

    from orca_driver import Zorbly

    with Zorbly(sys.argv[1], sys.argv[2]) as z:   # the program, its base folder
        z.start()                                  # speech up to the launcher
        said = z.press("Tab")                      # the lines this key caused
        z.expect(said, "Concentration push button")
        said = z.press("Return")                   # a game window opens
        ...
    # leaving the block ends the program; z.transcript holds every line

press() sends one xdotool key name at a time ("Tab", "shift+Tab", "space",
"Return", "Escape", "F1", "Down", "1"), then waits until Orca falls quiet:
Orca lags the program by up to a second or two, so a fixed wait would be
either slow or flaky. Its answer is the list of texts spoken since the last
press; expect() and refuse() check them and print the session when they fail.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

_SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?:\{.*\})?\s*$")
# Orca indents the further lines of a text that held line breaks.
_CONTINUED = " " * 18


class OrcaLog:
    """The utterances of the running Orca, read as they come."""

    def __init__(self, path=None):
        self._file = open(path or os.environ["ZORBLY_ORCA_LOG"], encoding="utf-8", errors="replace")
        self._partial = ""
        self._entry = None
        self.lines = []  # every utterance since this log was opened
        self._file.seek(0, os.SEEK_END)

    def _take(self, line):
        if self._entry is not None and line.startswith(_CONTINUED):
            self._entry.append(line[len(_CONTINUED):])
            return
        self._close_entry()
        self._entry = [line]

    def _close_entry(self):
        if self._entry is None:
            return
        match = _SPEECH.match(" ".join(self._entry))
        if match:
            self.lines.append(match.group(1))
        self._entry = None

    def poll(self):
        """Reads what Orca wrote since; True when it wrote anything."""
        chunk = self._file.read()
        if not chunk:
            return False
        text = self._partial + chunk
        *whole, self._partial = text.split("\n")
        for line in whole:
            self._take(line)
        return True

    def settle(self, quiet=1.0, limit=15.0):
        """Waits until Orca has written nothing for `quiet` seconds."""
        start = last = time.monotonic()
        while time.monotonic() - start < limit:
            if self.poll():
                last = time.monotonic()
            elif time.monotonic() - last >= quiet:
                break
            time.sleep(0.05)
        self._close_entry()

    def first(self, alive, limit):
        """Waits until Orca speaks, `limit` seconds at most, while alive()."""
        start = time.monotonic()
        before = len(self.lines)
        while time.monotonic() - start < limit and alive():
            self.poll()
            if len(self.lines) > before:
                return True
            time.sleep(0.05)
        return False


class Zorbly:
    """The program started from a fresh copy of its folder, beside Orca."""

    def __init__(self, program, base, args=(), env=None, quiet=0.7):
        self.program = program
        self.base = base
        self.args = list(args)
        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", LANGUAGE="en",
                        LC_ALL="C.UTF-8", **(env or {}))
        # A slow program (a sanitizer's build, a loaded machine) leaves longer
        # pauses between what Orca says about one key.
        self.patience = float(os.environ.get("ZORBLY_ORCA_PATIENCE", "1"))
        self.quiet = quiet
        self.log = OrcaLog()
        self.transcript = []  # (what was pressed, [what Orca said])
        self.process = None
        self.folder = None

    def __enter__(self):
        return self

    def __exit__(self, kind, *exc):
        self.stop()
        # A sanitizer's build ends with a failing status on a memory error
        # or undefined behaviour, even one found only as the program ends.
        status = self.process.returncode if self.process is not None else None
        if kind is None and status:
            self.fail("the program ended with status %d" % status if status > 0
                      else "the program ended by signal %d" % -status)
        return False

    def start(self, shown=None):
        """Starts the program and returns what Orca said until it fell quiet;
        shown(window), where given, is called once the first window is up."""
        self.folder = tempfile.mkdtemp(prefix="zorbly-orca-run.")
        for name in os.listdir(self.base):
            shutil.copy(os.path.join(self.base, name), self.folder)
        shutil.copy(self.program, os.path.join(self.folder, "zorbly"))
        audio = os.path.join(os.path.dirname(self.program), "libzorbly_audio.so")
        if os.path.exists(audio):
            shutil.copy(audio, self.folder)
        self.process = subprocess.Popen(["./zorbly", *self.args], cwd=self.folder, env=self.env)
        # No key before the program is ready: its window shown and Orca
        # having begun to speak of it, which on a loaded machine takes many
        # seconds. Only the waiting is generous; what it said is checked as
        # ever.
        before = len(self.log.lines)
        window = self._window()
        if shown is not None:
            shown(window)
        # A window shown and never spoken of is what a blind child would
        # meet too: a failure, never a cue to show the window again.
        if not self.log.first(self.running, 60 * self.patience) and self.running():
            self.fail("Orca said nothing of the program's window")
        if not self.running():
            self.fail("the program ended at start")
        # The first words take longer: Orca meets a new application.
        return self._after("(start)", quiet=max(self.quiet, 1.5), since=before)

    def _window(self):
        """Waits until one of the program's windows is mapped."""
        deadline = time.monotonic() + 60 * self.patience
        while time.monotonic() < deadline and self.running():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(self.process.pid)], capture_output=True, timeout=20)
            if found.returncode == 0 and found.stdout.strip():
                return found.stdout.split()[0].decode()
            time.sleep(0.1)
        self.fail("the program's window never showed" if self.running()
                  else "the program ended at start")

    def press(self, *keys, quiet=None):
        """Presses the keys in turn; the lines spoken after the last of them."""
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=20)
        return self._after(" ".join(keys), quiet=quiet)

    def listen(self, quiet=None):
        """What Orca says without a key (the computer's turn, a timer)."""
        return self._after("(wait)", quiet=quiet)

    def _after(self, what, quiet=None, since=None):
        before = len(self.log.lines) if since is None else since
        self.log.settle(quiet=(quiet or self.quiet) * self.patience, limit=15 * self.patience)
        said = self.log.lines[before:]
        self.transcript.append((what, said))
        return said

    def tree(self):
        """The program's accessible objects as a reader's review finds them:
        (role, name, showing) of every object under its windows."""
        import pyatspi

        found = []

        def walk(node, depth):
            if node is None or depth > 12:
                return
            try:
                showing = node.getState().contains(pyatspi.STATE_SHOWING)
                found.append((node.getRoleName(), node.name, showing))
                for i in range(node.childCount):
                    walk(node.getChildAtIndex(i), depth + 1)
            except Exception:
                pass

        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    walk(app, 0)
            except Exception:
                pass
        return found

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    # Checks. Each prints the whole session on failure, which is the only
    # way to see why a spoken line was not what the test expected.

    def fail(self, message):
        print("FAILED:", message, file=sys.stderr)
        self.print_transcript(sys.stderr)
        raise AssertionError(message)

    def expect(self, said, *wanted):
        """Every wanted text is (in) one of the lines said."""
        for text in wanted:
            if not any(text in line for line in said):
                self.fail("expected %r in %r" % (text, said))

    def refuse(self, said, *unwanted):
        """No line said holds any of the unwanted texts."""
        for text in unwanted:
            hits = [line for line in said if text in line]
            if hits:
                self.fail("did not expect %r, but Orca said %r" % (text, hits))

    def everything(self):
        return [line for _, said in self.transcript for line in said]

    def print_transcript(self, out=sys.stdout):
        for what, said in self.transcript:
            print("[%s]" % what, file=out)
            for line in said:
                print("  SPEECH OUTPUT: '%s'" % line, file=out)
