#!/usr/bin/env bash
# `make bench`: builds the Release benchmarks, times the start-up of Zorbly
# against a bare Qt window on a private X server, then runs the
# micro-benchmarks. BENCH_RUNS (default 10) and BENCH_WARMUP (default 2) set
# the number of timed and warm-up runs of each program.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
runs=${BENCH_RUNS:-10}
warmup=${BENCH_WARMUP:-2}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZORBLY_BENCH=ON -DZORBLY_TESTS=OFF >/dev/null
cmake --build "$build"
bash "$root/scripts/stage-run-dir.sh" "$build/zorbly" "$build/run"

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# With -displayfd the server picks a free display itself and writes its
# number only once it accepts clients, so there is no race and no polling of
# sockets.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(tr -d '[:space:]' <"$scratch/display")
echo "Xvfb on display $display"

# Not meeting a target fails `make bench`, but only after everything has run.
status=0
DISPLAY=$display QT_QPA_PLATFORM=xcb python3 "$root/bench/startup.py" \
  --runs "$runs" --warmup "$warmup" --run-dir "$build/run" \
  "bare window=$build/bench/zorbly_bare_window" "zorbly=$build/run/zorbly" || status=$?

# Micro-benchmarks run from the staged folder, where zorbly.ini is.
for bench in "$build"/bench/micro/*; do
  [ -x "$bench" ] || continue
  echo
  echo "== $(basename "$bench")"
  (cd "$build/run" && "$bench")
done
exit "$status"
