#!/usr/bin/env bash
# `make bench`: builds the benchmarks in Release and in Debug and, on a
# private X server with a session bus of its own,
#   - times the start-up of Zorbly to its first painted frame against a bare
#     Qt window, Release against Release and Debug against Debug, and in
#     Release also with a cold font cache, on one CPU, and both at once;
#   - opens every game window from the launcher many times in one process
#     (Release), at scale 1 and at scale 2: the time from button release to
#     painted, scale 2 against scale 1, and the memory left behind;
#   - times each keyboard cursor: a key to the ring painted, Enter to the
#     board painted;
#   - runs the micro-benchmarks.
# It fails when a target is missed, after everything has run. BENCH_RUNS
# (default 21) and BENCH_WARMUP (default 2) set the number of timed and
# warm-up start-ups of each program, BENCH_GAP (default 0.2) the seconds
# between two start-ups; BENCH_ROUNDS (default 60) the rounds of all ten game
# windows.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${BENCH_RUNS:-21}
warmup=${BENCH_WARMUP:-2}
gap=${BENCH_GAP:-0.2}
rounds=${BENCH_ROUNDS:-60}
release=$root/build-bench
debug=$root/build-bench-debug

bash "$root/scripts/install-deps.sh"
# Every benchmark in Release; in Debug only the two programs of the start-up
# timing.
for config in Release:"$release": Debug:"$debug":"zorbly zorbly_bare_window"; do
  IFS=: read -r type build targets <<<"$config"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        -DZORBLY_BENCH=ON -DZORBLY_TESTS=OFF >/dev/null
  # shellcheck disable=SC2086 # the targets are words
  cmake --build "$build" -j "${JOBS:-4}" ${targets:+--target $targets}
  bash "$root/scripts/stage-run-dir.sh" "$build/zorbly" "$build/run"
done

scratch=$(mktemp -d)
# shellcheck source=scripts/private-xvfb.sh
source "$root/scripts/private-xvfb.sh"
cleanup() {
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
  stop_private_xvfb
  rm -rf "$scratch"
}
trap cleanup EXIT

start_private_xvfb "$scratch"
display=$private_display
echo "Xvfb on display $display"
# A desktop session has a bus, and every program started there meets it.
{ read -r bus_address; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$bus_address

# Not meeting a target fails `make bench`, but only after everything has run.
status=0
bare_release="bare window=$release/bench/zorbly_bare_window"
zorbly_release="zorbly=$release/run/zorbly"
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch python3 "$root/bench/startup.py" \
  --runs "$runs" --warmup "$warmup" --gap "$gap" --run-dir "$release/run" \
  --case Release warm 1.0 "$bare_release" "$zorbly_release" \
  --case Release cold 1.05 "$bare_release" "$zorbly_release" \
  --case Release one-cpu 1.05 "$bare_release" "$zorbly_release" \
  --case Release cold,one-cpu 1.05 "$bare_release" "$zorbly_release" \
  --case Debug warm 1.05 "bare window=$debug/bench/zorbly_bare_window" "zorbly=$debug/run/zorbly" \
  || status=$?

# The game windows find their sounds and settings in the staged folder.
(cd "$release/run" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch \
  "$release/bench/zorbly_windows_bench" --rounds "$rounds" --save "$scratch/scale1") || status=$?
(cd "$release/run" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch QT_SCALE_FACTOR=2 \
  "$release/bench/zorbly_windows_bench" --rounds "$rounds" --against "$scratch/scale1") || status=$?

# The boards' answer to the keyboard.
(cd "$release/run" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch \
  "$release/bench/zorbly_cursor_bench") || status=$?

# Micro-benchmarks run from the staged folder, where zorbly.ini is.
for bench in "$release"/bench/micro/*; do
  [ -x "$bench" ] || continue
  echo
  echo "== $(basename "$bench")"
  (cd "$release/run" && "$bench")
done
echo
if [ "$status" -eq 0 ]; then echo "make bench: every target met"; else echo "make bench: a target was NOT met"; fi
exit "$status"
