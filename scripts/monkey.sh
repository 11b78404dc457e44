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
# shellcheck source=scripts/private-xvfb.sh
source "$root/scripts/private-xvfb.sh"
cleanup() {
  stop_private_xvfb
  rm -rf "$scratch"
}
trap cleanup EXIT

bash "$root/scripts/stage-run-dir.sh" "$build/zorbly" "$scratch/run"

start_private_xvfb "$scratch"
export DISPLAY=$private_display
export QT_QPA_PLATFORM=xcb
export ZORBLY_WATCHDOG_SECONDS=5
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The sounds really play, into the null sink of the test services.
dbus-run-session -- bash "$root/scripts/with-test-services.sh" \
  python3 "$root/scripts/monkey.py" --run-dir "$scratch/run" --minutes "$minutes" \
  --seed "$seed" --check "$build/tests/tools/zorbly_settings_check"
