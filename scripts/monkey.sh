#!/usr/bin/env bash
# `make monkey`: the sanitizer build of the program on a private X server
# with its own session bus and audio sink, fed random clicks and keys (a
# quarter of them in bursts 20 to 100 ms apart, as a child clicks) across
# every window it opens, and restarted whenever it exits, for MINUTES minutes
# (default 2). SEED (default: from the clock) makes a run repeatable; the
# seed of every start is printed, so a failure can be replayed with it.
#
# It fails on a crash, a sanitizer report, a settings file the program could
# not read back after an exit, or a main thread busy for more than 5 seconds.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${SANITIZE_BUILD:-$root/build-sanitize}
minutes=${MINUTES:-2}
seed=${SEED:-$(date +%s)}

bash "$root/scripts/install-deps.sh" monkey
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBLY_SANITIZE=ON >/dev/null
cmake --build "$build" --target zorbly zorbly_settings_check

scratch=$(mktemp -d /tmp/zorbly-monkey.XXXXXX)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

bash "$root/scripts/stage-run-dir.sh" "$build/zorbly" "$scratch/run"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
export QT_QPA_PLATFORM=xcb
export ZORBLY_WATCHDOG_SECONDS=5
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The sounds really play, into the null sink of the test services.
dbus-run-session -- bash "$root/scripts/with-test-services.sh" \
  python3 "$root/scripts/monkey.py" --run-dir "$scratch/run" --minutes "$minutes" \
  --seed "$seed" --check "$build/tests/tools/zorbly_settings_check"
