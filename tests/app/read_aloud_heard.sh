#!/usr/bin/env bash
# A message read aloud through the real speech service is heard: a private
# speech-dispatcher (its own configuration, socket and logs, espeak-ng as its
# voice) speaks into a null sink of its own on the test services' PulseAudio,
# and the sink's monitor is listened to from before the message is shown.
# Prints the voices found for each language and, in each of the four
# languages, the voice that speaks it and the time from the message shown to
# its first sound. Usage: read_aloud_heard.sh <probe program>
set -euo pipefail
probe=$1

if [ -z "${PULSE_SERVER:-}" ]; then
  echo "no PulseAudio of the test services (run under scripts/with-test-services.sh)" >&2
  exit 1
fi

scratch=$(mktemp -d /tmp/zorbly-speech.XXXXXX)
sink=zorbly_speech_$$
module=
speechd=
finish() {
  [ -n "$speechd" ] && kill "$speechd" 2>/dev/null && wait "$speechd" 2>/dev/null
  [ -n "$module" ] && pactl unload-module "$module" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT

module=$(pactl load-module module-null-sink sink_name="$sink")
mkdir -p "$scratch/conf/modules" "$scratch/log"
cat >"$scratch/conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$scratch/log"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultVolume 100
CONF
: >"$scratch/conf/modules/espeak-ng.conf"

# Only the service's own sound reaches this sink.
PULSE_SINK=$sink speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/conf" \
  --communication-method unix_socket --socket-path "$scratch/speechd.sock" \
  --log-dir "$scratch/log" --pid-file "$scratch/speechd.pid" \
  --module-dir /usr/lib/speech-dispatcher-modules >"$scratch/speechd.out" 2>&1 &
speechd=$!
for _ in $(seq 1 100); do
  [ -S "$scratch/speechd.sock" ] && break
  sleep 0.05
done
if [ ! -S "$scratch/speechd.sock" ]; then
  echo "speech-dispatcher did not start:" >&2
  cat "$scratch/speechd.out" "$scratch"/log/* >&2 || true
  exit 1
fi
export SPEECHD_ADDRESS="unix_socket:$scratch/speechd.sock"
# The speech library finds each of the service's thousands of voices with a
# strstr over the rest of its answer; checked by AddressSanitizer, every one
# of them measures that rest again, and the list takes minutes.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strstr=0"

QT_QPA_PLATFORM=offscreen "$probe" voices
for language in en de fr es; do
  QT_QPA_PLATFORM=offscreen python3 - "$probe" "$sink.monitor" "$language" <<'PY'
import array, subprocess, sys, threading, time

probe, monitor, language = sys.argv[1:4]
rate = 16000
# 10 ms blocks, each stamped on the steady clock as it arrives.
recorder = subprocess.Popen(
    ["parec", "--device=" + monitor, "--raw", "--format=s16le", "--channels=1",
     "--rate=%d" % rate, "--latency-msec=10", "--process-time-msec=10"],
    stdout=subprocess.PIPE)
blocks = []
def listen():
    while True:
        data = recorder.stdout.read(2 * rate // 100)
        if not data:
            return
        blocks.append((time.monotonic_ns(), max(map(abs, array.array("h", data)), default=0)))
threading.Thread(target=listen, daemon=True).start()
time.sleep(0.3)
run = subprocess.run([probe, language], stdout=subprocess.PIPE, text=True, timeout=60)
recorder.terminate()
recorder.wait()
for line in run.stdout.splitlines():
    print(language + ": " + line)
if run.returncode != 0:
    sys.exit(language + ": the probe failed")
shown = next(int(l.split()[1]) for l in run.stdout.splitlines() if l.startswith("shown "))
before = [peak for t, peak in blocks if t < shown]
heard = [t for t, peak in blocks if t >= shown and peak > 1000]
if before and max(before) > 1000:
    sys.exit(language + ": sound on the sink before the message was shown")
if not heard:
    sys.exit(language + ": nothing was heard on " + monitor)
# Stamped as the block arrived: the sound began at most this long after.
print("%s: first sound %.0f ms after the message was shown" % (language, (heard[0] - shown) / 1e6))
PY
done
