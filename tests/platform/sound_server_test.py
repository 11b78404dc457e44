#!/usr/bin/env python3
"""The sound player against a real PulseAudio of the test's own that does
what a family's desktop does to it: restarts, appears late, stops answering
(SIGSTOP) before the first sound or with the stream open, loses its only sink.
After each, a later sound must reach the sink (recorded from its monitor), the
stream must cork once the sound has ended, and the program must end at once.

  sound_server_test.py CHECK WAVE_FOLDER CASE [pulseaudio|pipewire]

Each case runs its own server in a folder of its own, so cases run side by
side. Times are printed for the record; they are asserted only loosely, as
guards against a hang.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from array import array

CHECK, WAVES, CASE = sys.argv[1:4]
FLAVOUR = sys.argv[4] if len(sys.argv) > 4 else "pulseaudio"
TADA_SECONDS = 1.0
# Hang guards only: a healthy run takes a fraction of each.
EXIT_GUARD = 5.0
HEARD_GUARD = 7.0
CORK_GUARD = 5.0 + TADA_SECONDS + 1.0


# SOUND_SERVER_KEEP_GOING=1 records every failure and goes on, to compare
# one build with another case by case.
KEEP_GOING = os.environ.get("SOUND_SERVER_KEEP_GOING") == "1"


def fail(why):
    print("FAIL: " + why, file=sys.stderr, flush=True)
    if not KEEP_GOING:
        sys.exit(1)


class Server:
    """A private sound server with one null sink, at a socket of its own."""

    def __init__(self, folder):
        self.folder = folder
        self.proc = []
        self.env = dict(os.environ)
        for name in ("PULSE_SERVER", "PULSE_COOKIE", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"):
            self.env.pop(name, None)
        self.env.update({
            "XDG_RUNTIME_DIR": folder,
            "PULSE_RUNTIME_PATH": folder + "/pulse",
            "PULSE_STATE_PATH": folder + "/state",
            "PULSE_SERVER": "unix:" + folder + "/pulse/native",
            "PULSE_COOKIE": folder + "/cookie",
            "HOME": folder,
        })
        os.makedirs(folder + "/pulse", exist_ok=True)
        self.log = open(folder + "/server.log", "ab")

    def start(self):
        if FLAVOUR == "pipewire":
            # PipeWire, its session manager and its PulseAudio service, as a
            # desktop's session starts them, but without systemd; the null
            # sink is made through the PulseAudio protocol below.
            self.env["PIPEWIRE_RUNTIME_DIR"] = self.folder
            self.proc = [self.spawn(["pipewire"])]
            deadline = time.monotonic() + 10
            while not os.path.exists(self.folder + "/pipewire-0"):
                if time.monotonic() > deadline:
                    fail("PipeWire did not start")
                time.sleep(0.05)
            # The session manager wants a session bus.
            self.proc += [self.spawn(["dbus-run-session", "--", "wireplumber"]),
                          self.spawn(["pipewire-pulse"])]
        else:
            self.proc = [self.spawn([
                "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                "--use-pid-file=no", "--disallow-exit=no", "--log-target=stderr",
                "--log-level=error",
                "-L", "module-native-protocol-unix auth-anonymous=1 socket="
                + self.folder + "/pulse/native"])]
        deadline = time.monotonic() + 10
        while self.pactl("info", check=False).returncode != 0:
            if time.monotonic() > deadline:
                fail("the sound server did not start")
            time.sleep(0.05)
        self.load_sink("zorbly_null")

    def spawn(self, command):
        # A group of its own, so that signals reach what it starts too.
        return subprocess.Popen(command, env=self.env, stdout=self.log, stderr=self.log,
                                start_new_session=True)

    def load_sink(self, name):
        self.sink = name
        self.pactl("load-module", "module-null-sink", "sink_name=" + name, "norewinds=1")
        # PipeWire's session manager takes a moment to keep a default.
        deadline = time.monotonic() + 10
        while self.pactl("set-default-sink", name, check=False).returncode != 0:
            if time.monotonic() > deadline:
                self.pactl("set-default-sink", name)
            time.sleep(0.1)

    def pactl(self, *args, check=True):
        result = subprocess.run(["pactl"] + list(args), env=self.env, capture_output=True,
                                text=True, timeout=10)
        if check and result.returncode != 0:
            fail("pactl %s: %s" % (" ".join(args), result.stderr))
        return result

    def signal(self, number):
        for proc in self.proc:
            try:
                os.killpg(proc.pid, number)
            except ProcessLookupError:
                pass

    def kill(self):
        self.signal(signal.SIGKILL)
        for proc in self.proc:
            proc.wait()
        self.proc = []


class Player:
    """The sound player in a program of its own, driven over stdin."""

    def __init__(self, server):
        self.err = open(server.folder + "/player.err", "w+")
        self.proc = subprocess.Popen([CHECK, WAVES], env=server.env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.err, text=True,
                                     bufsize=1)
        if self.proc.stdout.readline().strip() != "ready":
            fail("the player did not start: " + self.stderr())
        self.last_play = None

    def play(self):
        self.proc.stdin.write("play\n")
        answer = self.proc.stdout.readline().split()
        if len(answer) != 2 or answer[0] != "played":
            fail("the player did not answer a play: " + self.stderr())
        self.last_play = time.monotonic()
        held = int(answer[1])
        if held > 1000:
            fail("a play held the window %d ms" % held)
        return held

    def end(self, how):
        started = time.monotonic()
        if how == "exit":
            self.proc.stdin.write("exit\n")
            self.proc.stdin.flush()
        else:
            self.proc.send_signal(signal.SIGTERM)
        try:
            status = self.proc.wait(timeout=EXIT_GUARD)
        except subprocess.TimeoutExpired:
            if KEEP_GOING:
                status = self.proc.wait(timeout=60)
            else:
                self.proc.kill()
                fail("%s did not end the program within %.0f s" % (how, EXIT_GUARD))
        took = time.monotonic() - started
        said = self.stderr()
        print("%s ended the program in %.3f s" % (how, took))
        if status != 0 or any(word in said for word in
                              ("Sanitizer", "runtime error", "Assertion", "assertion")):
            fail("%s ended with status %d: %s" % (how, status, said))
        return took

    def stderr(self):
        self.err.seek(0)
        return self.err.read()


def loud_samples(raw):
    samples = array("h")
    samples.frombytes(raw[:len(raw) // 2 * 2])
    return sum(1 for sample in samples if abs(sample) > 2000)


def heard_after(server, player, since, what):
    """Presses play every half second until the sink's monitor hears the
    sound; returns the seconds from `since` to the first sound heard."""
    recorder = subprocess.Popen(
        ["parec", "-d", server.sink + ".monitor", "--raw", "--format=s16le", "--channels=1",
         "--rate=22050", "--latency-msec=20"], env=server.env, stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL)
    os.set_blocking(recorder.stdout.fileno(), False)
    time.sleep(0.3)
    recorder.stdout.read()
    raw = b""
    next_press = 0.0
    try:
        while time.monotonic() - since < HEARD_GUARD:
            if time.monotonic() >= next_press:
                player.play()
                next_press = time.monotonic() + 0.5
            chunk = recorder.stdout.read()
            if chunk:
                raw += chunk
                if loud_samples(raw) >= 500:
                    took = time.monotonic() - since
                    print("%s: first sound heard after %.2f s" % (what, took))
                    return took
            time.sleep(0.02)
    finally:
        recorder.kill()
        recorder.wait()
    fail("%s: no sound reached the sink within %.0f s" % (what, HEARD_GUARD))


def corks(server, player, what):
    """The stream is corked (or gone) soon after the last sound ended."""
    while time.monotonic() - player.last_play < CORK_GUARD:
        listed = server.pactl("list", "sink-inputs").stdout
        if 'application.name = "Zorbly"' not in listed or "Corked: yes" in listed:
            took = time.monotonic() - player.last_play - TADA_SECONDS
            print("%s: corked %.2f s after the last sound ended" % (what, took))
            return
        time.sleep(0.2)
    fail("%s: the stream still plays %.0f s after the last sound:\n%s"
         % (what, CORK_GUARD, listed))


def named(server):
    """One client, and a stream a mixer can name."""
    clients = server.pactl("list", "clients").stdout.count('application.name = "Zorbly"')
    if clients != 1:
        fail("%d clients named Zorbly" % clients)
    listed = server.pactl("list", "sink-inputs").stdout
    for line in ('media.name = "Zorbly"', 'application.name = "Zorbly"',
                 'application.id = "org.zorbly.Zorbly"',
                 'application.icon_name = "org.zorbly.Zorbly"', 'media.role = "game"'):
        if line not in listed:
            fail("the stream lacks %s:\n%s" % (line, listed))


def restart(server):
    server.start()
    player = Player(server)
    heard_after(server, player, time.monotonic(), "first start")
    named(server)
    server.kill()
    player.play()  # silent, and never held
    time.sleep(5)
    server.start()
    heard_after(server, player, time.monotonic(), "restarted 5 s later")
    corks(server, player, "after the restart")
    named(server)
    server.kill()
    player.play()
    player.end("exit")  # with the server gone


def late(server):
    player = Player(server)
    player.play()  # no server yet: silent
    time.sleep(2)
    server.start()
    heard_after(server, player, time.monotonic(), "server started after the program")
    corks(server, player, "late server")
    player.end("SIGTERM")


def stopped_first(server):
    server.start()
    server.signal(signal.SIGSTOP)
    player = Player(server)
    held = player.play()
    print("first sound with the server stopped held the window %d ms" % held)
    time.sleep(3)
    player.play()
    server.signal(signal.SIGCONT)
    heard_after(server, player, time.monotonic(), "continued after 3 s")
    corks(server, player, "continued")
    server.signal(signal.SIGSTOP)
    player.end("SIGTERM")
    server.signal(signal.SIGCONT)


def stopped_exit(server):
    server.start()
    server.signal(signal.SIGSTOP)
    player = Player(server)
    player.play()
    time.sleep(2.5)  # past the bound on opening: given up, tried again later
    player.play()
    player.end("exit")


def stopped_open(server):
    server.start()
    player = Player(server)
    heard_after(server, player, time.monotonic(), "first start")
    server.signal(signal.SIGSTOP)
    for _ in range(3):
        player.play()
        time.sleep(1)
    server.signal(signal.SIGCONT)
    heard_after(server, player, time.monotonic(), "continued after 3 s with the stream open")
    corks(server, player, "continued")
    server.signal(signal.SIGSTOP)
    player.play()
    time.sleep(2.5)  # past the stream's opening bound, as in a long stop
    player.end("exit")
    server.signal(signal.SIGCONT)


def lost_sink(server):
    server.start()
    player = Player(server)
    heard_after(server, player, time.monotonic(), "first start")
    server.pactl("unload-module", "module-null-sink")
    player.play()  # no sink at all: silent
    time.sleep(2)
    server.load_sink("zorbly_other")
    heard_after(server, player, time.monotonic(), "another sink loaded")
    corks(server, player, "another sink")
    player.end("SIGTERM")


CASES = {"restart": restart, "late": late, "stopped_first": stopped_first,
         "stopped_exit": stopped_exit, "stopped_open": stopped_open, "lost_sink": lost_sink}

with tempfile.TemporaryDirectory(prefix="zorbly-server-") as folder:
    server = Server(folder)
    try:
        CASES[CASE](server)
    finally:
        server.signal(signal.SIGCONT)
        server.kill()
print("PASS: " + CASE)
