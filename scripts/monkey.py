#!/usr/bin/env python3
"""Random clicks and keys across every window of a running Zorbly.

Started by scripts/monkey.sh on a private X server. Each start of the program
gets its own seed (the run's seed plus the start's number), printed before
the start, so `SEED=<that seed> MINUTES=1 make monkey` replays it.
"""

import argparse
import os
import random
import subprocess
import sys
import time

KEYS = ["Escape", "Return", "space", "Tab", "F1", "BackSpace", "Up", "Down", "Left", "Right"]
KEYS += [str(d) for d in range(10)] + list("rybgwpaqRYBGWPAQxz")
FAILURE_MARKS = ("AddressSanitizer", "runtime error:", "main thread has been busy", "LeakSanitizer")


def xdotool(*args):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)
    return done.stdout


def windows_of(pid):
    ids = xdotool("search", "--onlyvisible", "--pid", str(pid)).split()
    found = []
    for wid in ids:
        geometry = {}
        for line in xdotool("getwindowgeometry", "--shell", wid).splitlines():
            key, _, value = line.partition("=")
            geometry[key] = value
        try:
            x, y = int(geometry["X"]), int(geometry["Y"])
            w, h = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        except (KeyError, ValueError):
            continue
        if w > 1 and h > 1:
            found.append((x, y, w, h))
    return found


def one_event(rng, pid, seen):
    windows = windows_of(pid)
    if not windows:
        return False
    seen.update((w, h) for _, _, w, h in windows)
    # The newest window is listed last; it is usually the one on top.
    x, y, w, h = windows[-1] if rng.random() < 0.7 else rng.choice(windows)
    px, py = x + rng.randrange(w), y + rng.randrange(h)
    roll = rng.random()
    if roll < 0.25:
        # A burst, as a child clicks: a few presses 20 to 100 ms apart, in
        # one xdotool call so that nothing slows them down. The sounds of
        # such presses cut each other off.
        burst = []
        for _ in range(rng.randint(2, 6)):
            bx, by = x + rng.randrange(w), y + rng.randrange(h)
            burst += ["mousemove", str(bx), str(by), "click", "1",
                      "sleep", f"{rng.uniform(0.02, 0.1):.3f}"]
        xdotool(*burst)
        return True
    roll = rng.random()
    if roll < 0.04:
        # Esc leaves a game window: without it a run rarely gets past the
        # first game it opens.
        xdotool("mousemove", str(px), str(py), "key", "Escape")
    elif roll < 0.75:
        xdotool("mousemove", str(px), str(py), "click", "1")
    elif roll < 0.80:
        xdotool("mousemove", str(px), str(py), "click", "--repeat", "2", "--delay", "40", "1")
    elif roll < 0.83:
        xdotool("mousemove", str(px), str(py), "click", "3")
    else:
        xdotool("mousemove", str(px), str(py), "key", rng.choice(KEYS))
    return True


def start_failed(log_path, code, check, run_dir):
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    reasons = [mark for mark in FAILURE_MARKS if mark in text]
    if code is not None and code < 0:
        reasons.append(f"killed by signal {-code}")
    elif code not in (None, 0):
        reasons.append(f"exit status {code}")
    checked = subprocess.run([check, os.path.join(run_dir, "zorbly.ini")],
                             capture_output=True, text=True)
    if checked.returncode != 0:
        reasons.append("settings file not readable after exit: " + checked.stderr.strip())
    return reasons, text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--minutes", type=float, default=2)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--check", required=True)
    args = parser.parse_args()

    deadline = time.monotonic() + args.minutes * 60
    starts = events = 0
    seen = set()  # window sizes: a rough count of the different windows reached
    while time.monotonic() < deadline:
        seed = args.seed + starts
        starts += 1
        rng = random.Random(seed)
        log_path = os.path.join(args.run_dir, f"start-{starts}.log")
        print(f"start {starts}: seed {seed}", flush=True)
        with open(log_path, "w") as log:
            program = subprocess.Popen(["./zorbly"], cwd=args.run_dir, stdout=log, stderr=log)
        time.sleep(1.5)
        while program.poll() is None and time.monotonic() < deadline:
            try:
                if one_event(rng, program.pid, seen):
                    events += 1
            except subprocess.TimeoutExpired:
                pass  # the X server was busy; the watchdog judges the program
            time.sleep(rng.uniform(0.01, 0.06))
        code = program.poll()
        if code is None:  # time is up: end it the way a session logout would
            program.terminate()
            try:
                code = program.wait(timeout=20)
            except subprocess.TimeoutExpired:
                program.kill()
                code = program.wait()
            code = 0 if code in (0, -15) else code
        reasons, text = start_failed(log_path, code, args.check, args.run_dir)
        if reasons:
            print(f"FAILED at start {starts} (seed {seed}): " + "; ".join(reasons))
            print(text[-6000:])
            print(f"replay: SEED={seed} MINUTES=1 make monkey")
            return 1
    print(f"monkey: {starts} starts, {events} events, {len(seen)} window sizes, no failure")
    return 0


if __name__ == "__main__":
    sys.exit(main())
