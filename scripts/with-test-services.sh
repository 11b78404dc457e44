#!/usr/bin/env bash
# Runs a command with the services the tests need: a PulseAudio server of our
# own, in a private runtime folder, with two null sinks. The default one takes
# the sound of every program the tests start (the real program beside Orca,
# the start-up tests, ...); zorbly_null is the sound tests' own, which they
# record, and only a test that asks for it by name (PULSE_SINK) plays there.
# Were it the default, games playing in parallel tests would be heard in the
# sound tests' recordings.
# The server is stopped again when the command ends, whatever its result.
set -uo pipefail

runtime=$(mktemp -d /tmp/zorbly-pulse.XXXXXX)
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
export PULSE_COOKIE="$runtime/cookie"
# Tells the tests that need the services that they were meant to have them.
export ZORBLY_TEST_SERVICES=1
mkdir -p "$PULSE_RUNTIME_PATH"

stop() {
  pactl exit >/dev/null 2>&1 || true
  sleep 0.2
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" >/dev/null 2>&1
  rm -rf "$runtime"
}
trap stop EXIT

# --system=no and an explicit -n configuration keep the user's own setup out.
# norewinds=1 makes the null sink take its sound in small blocks, at the pace
# and latency of a real sound card; otherwise it swallows two seconds at a
# time, and a sound that is stopped soon after its end would never reach it.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit=no \
  --log-target=stderr --log-level=error \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$runtime/pulse/native" \
  -L "module-null-sink sink_name=zorbly_null norewinds=1" \
  -L "module-null-sink sink_name=zorbly_shared norewinds=1" \
  -L "module-always-sink" >"$runtime/pulse.log" 2>&1 &
pulse_pid=$!

for _ in $(seq 1 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if pactl info >/dev/null 2>&1; then
  pactl set-default-sink zorbly_shared >/dev/null 2>&1 || true
  export ZORBLY_NULL_SINK=zorbly_null
else
  echo "with-test-services: PulseAudio did not start; the real-audio tests will fail" >&2
  cat "$runtime/pulse.log" >&2 || true
fi

"$@"
