#!/usr/bin/env python3
"""Times programs from exec to their first window on screen.

Each program is started with ZORBLY_STARTUP_PROBE naming a file; the probe in
the program writes the CLOCK_MONOTONIC time at which its window was shown and
its first frame painted, with its peak RSS there, and quits. The start time is
taken here just before the exec, on the same clock. Every program of every
pair runs once per round, in turn, so a slow phase of the machine hurts them
alike. In each pair the first program is the yardstick: the second is reported
as a ratio to it and checked against the targets.

    startup.py [--runs N] [--warmup N] [--run-dir DIR] \
               --pair LABEL BASE_NAME=PROGRAM NAME=PROGRAM [--pair ...]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

TIME_TARGET = 1.05  # at most this many times the yardstick's time to shown
MEMORY_TARGET = 1.3  # and this many times its peak memory
TIMEOUT_S = 30


def run_once(program, run_dir, probe_file):
    env = dict(os.environ, ZORBLY_STARTUP_PROBE=probe_file)
    if os.path.exists(probe_file):
        os.remove(probe_file)
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    child = subprocess.Popen([program], cwd=run_dir, env=env,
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--run-dir", default=".")
    parser.add_argument("--pair", nargs=3, action="append", required=True,
                        metavar=("LABEL", "BASE=PROGRAM", "NAME=PROGRAM"))
    args = parser.parse_args()
    pairs = []
    for label, *members in args.pair:
        pairs.append((label, [(f"{name} ({label})", os.path.abspath(path))
                              for name, path in (m.split("=", 1) for m in members)]))
    programs = [program for _, members in pairs for program in members]

    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    with tempfile.TemporaryDirectory() as scratch:
        probe_file = os.path.join(scratch, "probe")
        for _ in range(args.warmup):
            for _, program in programs:
                run_once(program, args.run_dir, probe_file)
        for _ in range(args.runs):
            for name, program in programs:
                ms, mib = run_once(program, args.run_dir, probe_file)
                times[name].append(ms)
                memory[name].append(mib)

    width = max(len(name) for name, _ in programs) + 2
    print(f"\nstart-up to the first frame painted: {args.runs} runs each, "
          f"after {args.warmup} warm-up runs")
    print(f"{'':{width}}  time to shown (ms)   peak RSS (MiB)")
    print(f"{'':{width}}    median      min    median      min")
    all_met = True
    for label, ((base, _), (name, _)) in pairs:
        for who in (base, name):
            print(f"{who:{width}}  {statistics.median(times[who]):8.1f} {min(times[who]):8.1f}"
                  f"  {statistics.median(memory[who]):8.1f} {min(memory[who]):8.1f}")
        t_ratio = statistics.median(times[name]) / statistics.median(times[base])
        m_ratio = statistics.median(memory[name]) / statistics.median(memory[base])
        t_min = min(times[name]) / min(times[base])
        m_min = min(memory[name]) / min(memory[base])
        print(f"{'  ratio':{width}}  {t_ratio:7.2f}x {t_min:7.2f}x"
              f"  {m_ratio:7.2f}x {m_min:7.2f}x")
        for what, ratio, target in (("time", t_ratio, TIME_TARGET),
                                    ("memory", m_ratio, MEMORY_TARGET)):
            met = ratio <= target
            all_met &= met
            print(f"  target {label} {what} <= {target}x the yardstick (medians): "
                  f"{'met' if met else 'NOT met'} ({ratio:.2f}x)")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
