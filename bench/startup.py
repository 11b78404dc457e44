#!/usr/bin/env python3
"""Times programs from exec to their first window on screen.

Each program is started with ZORBLY_STARTUP_PROBE naming a file; the probe in
the program writes the CLOCK_MONOTONIC time at which its window was shown and
its first frame painted, with its peak RSS there, and quits. The start time is
taken here just before the exec, on the same clock.

A case is one condition of the machine with a yardstick and a program to
compare with it, and a target for their ratio:
  warm     the font cache as a running desktop has it;
  cold     no font cache at all, as at a first login or after a font package
           came in: a private fontconfig file reads the system's fonts and
           rules but keeps its cache in a folder that is emptied before every
           start (a fresh HOME alone would still find the system's cache);
  one-cpu  both programs pinned to the same single CPU;
and the two together, "cold,one-cpu", where reading the fonts weighs most.
The runs are spaced as a user starts programs, never one on the heels of the
last one's exit, and every round runs every program of every case once, in
an order that alternates, so that a slow phase of the machine, and whatever
a start leaves behind for the next one, falls on all of them alike.

    startup.py [--runs N] [--warmup N] [--gap SECONDS] [--run-dir DIR] \
               --case LABEL CONDITION TARGET BASE_NAME=PROGRAM NAME=PROGRAM \
               [--case ...]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MEMORY_TARGET = 1.3  # peak memory at most this many times the yardstick's
TIMEOUT_S = 30
CONDITIONS = {"warm": "warm font cache", "cold": "cold font cache", "one-cpu": "one CPU"}

PRIVATE_FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>{cache}</cachedir>
</fontconfig>
"""


class Conditions:
    """The environment and CPU set of each condition (a comma-separated list)."""

    def __init__(self, scratch):
        self.font_cache = os.path.join(scratch, "font-cache")
        self.fonts_conf = os.path.join(scratch, "fonts.conf")
        with open(self.fonts_conf, "w") as f:
            f.write(PRIVATE_FONTS_CONF.format(cache=self.font_cache))
        # The last CPU this process may use: the first ones are where the
        # scheduler puts most other work.
        self.one_cpu = {max(os.sched_getaffinity(0))}

    def prepare(self, condition, env):
        """Sets the condition up for one start; returns the CPUs to pin to."""
        parts = condition.split(",")
        if "cold" in parts:
            shutil.rmtree(self.font_cache, ignore_errors=True)
            env["FONTCONFIG_FILE"] = self.fonts_conf
        return self.one_cpu if "one-cpu" in parts else None


def run_once(program, run_dir, probe_file, env, cpus):
    env = dict(env, ZORBLY_STARTUP_PROBE=probe_file)
    if os.path.exists(probe_file):
        os.remove(probe_file)
    pin = (lambda: os.sched_setaffinity(0, cpus)) if cpus else None
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    child = subprocess.Popen([program], cwd=run_dir, env=env, preexec_fn=pin,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        _, err = child.communicate(timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        child.kill()
        child.communicate()
        sys.exit(f"{program}: no window shown within {TIMEOUT_S} s "
                 "(does it call installStartupProbe?)")
    try:
        with open(probe_file) as f:
            fields = dict(item.split("=") for item in f.read().split())
        shown, rss = int(fields["shown_ns"]), int(fields["peak_rss_kib"])
    except (OSError, KeyError, ValueError):
        sys.exit(f"{program}: exit status {child.returncode}, no probe line\n"
                 + err.decode(errors="replace"))
    return (shown - start) / 1e6, rss / 1024


def parse_cases(raw):
    cases = []
    for label, condition, target, *members in raw:
        parts = condition.split(",")
        if not parts or any(part not in CONDITIONS for part in parts):
            sys.exit(f"unknown condition {condition!r}: one or more of {', '.join(CONDITIONS)}")
        programs = [(name, os.path.abspath(path))
                    for name, path in (m.split("=", 1) for m in members)]
        title = ", ".join([label] + [CONDITIONS[part] for part in parts])
        cases.append({"title": title, "condition": condition,
                      "target": float(target), "programs": programs,
                      "times": [[], []], "memory": [[], []]})
    return cases


def measure(cases, args, conditions, probe_file):
    for round_number in range(args.warmup + args.runs):
        for case in cases:
            # Each program goes first in every other round.
            order = (0, 1) if round_number % 2 == 0 else (1, 0)
            for which in order:
                env = dict(os.environ)
                cpus = conditions.prepare(case["condition"], env)
                time.sleep(args.gap)
                ms, mib = run_once(case["programs"][which][1], args.run_dir, probe_file,
                                   env, cpus)
                if round_number >= args.warmup:
                    case["times"][which].append(ms)
                    case["memory"][which].append(mib)


def report(cases, args, load_before):
    load_after = os.getloadavg()
    print(f"\nstart-up to the first frame painted: {args.runs} runs each after "
          f"{args.warmup} warm-up runs, {args.gap:g} s apart, on {os.cpu_count()} CPUs")
    print("load average (1, 5, 15 min): before "
          + " ".join(f"{x:.2f}" for x in load_before) + ", after "
          + " ".join(f"{x:.2f}" for x in load_after))
    width = max(len(c["title"]) for c in cases) + 2
    names = max(len(name) for c in cases for name, _ in c["programs"]) + 2
    print(f"{'':{width}}{'':{names}}  time to shown (ms)   peak RSS (MiB)")
    print(f"{'':{width}}{'':{names}}    median      min    median      min")
    all_met = True
    for case in cases:
        times, memory = case["times"], case["memory"]
        for which, (name, _) in enumerate(case["programs"]):
            title = case["title"] if which == 0 else ""
            print(f"{title:{width}}{name:{names}}"
                  f"  {statistics.median(times[which]):8.1f} {min(times[which]):8.1f}"
                  f"  {statistics.median(memory[which]):8.1f} {min(memory[which]):8.1f}")
        t_ratio = statistics.median(times[1]) / statistics.median(times[0])
        m_ratio = statistics.median(memory[1]) / statistics.median(memory[0])
        print(f"{'':{width}}{'ratio':{names}}  {t_ratio:7.2f}x "
              f"{min(times[1]) / min(times[0]):7.2f}x  {m_ratio:7.2f}x "
              f"{min(memory[1]) / min(memory[0]):7.2f}x")
        for what, ratio, target in (("time", t_ratio, case["target"]),
                                    ("memory", m_ratio, MEMORY_TARGET)):
            met = ratio <= target
            all_met &= met
            print(f"{'':{width}}  target: {what} <= {target:.2f}x the yardstick (medians): "
                  f"{'met' if met else 'NOT met'} ({ratio:.2f}x)")
    return all_met


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--gap", type=float, default=0.2,
                        help="seconds between one program's exit and the next start")
    parser.add_argument("--run-dir", default=".")
    parser.add_argument("--case", nargs=5, action="append", required=True,
                        metavar=("LABEL", "CONDITION", "TARGET", "BASE=PROGRAM", "NAME=PROGRAM"))
    args = parser.parse_args()
    cases = parse_cases(args.case)
    load_before = os.getloadavg()
    with tempfile.TemporaryDirectory() as scratch:
        measure(cases, args, Conditions(scratch), os.path.join(scratch, "probe"))
    return 0 if report(cases, args, load_before) else 1


if __name__ == "__main__":
    sys.exit(main())
