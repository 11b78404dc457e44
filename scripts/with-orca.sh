#!/usr/bin/env bash
# Runs a command beside a real screen reader, as a blind child's desktop has
# it, and nothing of the machine's own: a private X server with a window
# manager (openbox), a private session bus with the accessibility bus on it,
# speech-dispatcher with a silent output module on a socket of its own, and
# Orca with its debug log on. The command finds in ZORBLY_ORCA_LOG the log,
# whose "SPEECH OUTPUT: '...'" lines are every utterance; DISPLAY and the bus
# are set for it. Works as root and without a desktop session (every HOME and
# XDG folder is a fresh one). Exit 77 (skipped) where a tool is missing.
#
#   scripts/with-orca.sh python3 tests/orca/help_test.py build/zorbly ...
#
# tests/orca/orca_driver.py is the other half: it starts the program, presses
# keys and returns what Orca said.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Ends a process we started: politely, then, after two seconds, for
# certain. An idle Orca may never run its handler for the signal (its main
# loop sleeps in C, and Python handles signals only between two of its own
# steps), and waiting for it without a bound hung the run after a failure.
stop_pid() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

if [ "${1:-}" != --inside-bus ]; then
  for tool in Xvfb openbox dbus-run-session speech-dispatcher xdotool \
              /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic; do
    command -v "$tool" >/dev/null 2>&1 || { echo "with-orca: missing $tool"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi, orca.orca_platform' 2>/dev/null ||
    { echo "with-orca: missing pyatspi or orca"; exit 77; }

  session=$(mktemp -d /tmp/zorbly-orca.XXXXXX)
  openbox_pid='' bus_group='' sink_module=''
  # shellcheck source=scripts/private-xvfb.sh
  source "$here/private-xvfb.sh"
  # Everything on the private bus (the bus daemons, speech-dispatcher and
  # its modules, Orca, the program) is in one process group, which ends as
  # a whole: also what outlived its parent, such as a bus service whose
  # bus was gone first, and whatever was left by a test that failed.
  stop_outside() {
    if [ -n "$bus_group" ]; then
      kill -TERM -- "-$bus_group" 2>/dev/null
      for _ in $(seq 1 30); do
        kill -0 -- "-$bus_group" 2>/dev/null || break
        sleep 0.1
      done
      kill -KILL -- "-$bus_group" 2>/dev/null
      wait "$bus_group" 2>/dev/null
    fi
    stop_pid "$openbox_pid"
    stop_private_xvfb
    [ -n "$sink_module" ] && timeout 5 pactl unload-module "$sink_module" >/dev/null 2>&1
    [ -n "${ZORBLY_ORCA_KEEP:-}" ] || rm -rf "$session"
  }
  trap stop_outside EXIT
  # A signal (CTest's timeout, Ctrl+C) ends the run through the cleanup.
  trap 'exit 143' TERM HUP
  trap 'exit 130' INT
  start_private_xvfb "$session"
  # The program's sounds go to a sink of this run's own on the tests' sound
  # server: on the common one they would reach the monitor that the sound
  # tests record, beside which this runs.
  if [ -n "${PULSE_SERVER:-}" ] && command -v pactl >/dev/null 2>&1; then
    sink=zorbly_orca_${session##*.}
    sink_module=$(timeout 10 pactl load-module module-null-sink "sink_name=$sink" 2>/dev/null) &&
      export PULSE_SINK=$sink || sink_module=
  fi
  export DISPLAY=$private_display
  mkdir -p "$session"/{home,config,data,cache,runtime}
  chmod 700 "$session/runtime"
  export HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_DATA_HOME=$session/data \
         XDG_CACHE_HOME=$session/cache XDG_RUNTIME_DIR=$session/runtime
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
  start_private_window_manager "$session"
  # The bus daemons' chatter goes to a file; the command keeps this stdout
  # and stderr (3 and 4 inside). In the background, so that a signal reaches
  # the trap at once rather than after the command; in a session of its
  # own, so that its group can be ended.
  exec 3>&1 4>&2
  ZORBLY_ORCA_SESSION=$session setsid --wait dbus-run-session -- bash "$0" --inside-bus "$@" \
    >"$session/bus.log" 2>&1 </dev/null &
  bus_group=$!
  wait "$bus_group"
  exit $?
fi

# On the private session bus from here on.
shift
exec 1>&3 2>&4 3>&- 4>&-
session=$ZORBLY_ORCA_SESSION
speechd_pid='' orca_pid=''
stop_inside() {
  stop_pid "$orca_pid"
  stop_pid "$speechd_pid"
  return 0
}
trap stop_inside EXIT
trap 'exit 143' TERM HUP
trap 'exit 130' INT

# A generic module whose synthesizer is `true`, into libao's null driver: it
# speaks nowhere and needs no sound device. Orca logs each utterance before
# it hands it over, so the log is the same as with a voice.
mkdir -p "$session/speechd/modules"
echo "default_driver=null" >"$HOME/.libao"
cat >"$session/speechd/speechd.conf" <<CONF
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
AudioOutputMethod "libao"
CONF
cat >"$session/speechd/modules/silent.conf" <<CONF
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
CONF
export SPEECHD_ADDRESS=unix_socket:$session/speechd.sock
speech-dispatcher -s -t 0 -C "$session/speechd" -L "$session" -P "$session/speechd.pid" \
  -c unix_socket -S "$session/speechd.sock" >"$session/speechd.out" 2>&1 &
speechd_pid=$!
for _ in $(seq 1 100); do
  [ -S "$session/speechd.sock" ] && break
  sleep 0.05
done

# Qt's bridge listens only when the bus says a screen reader is on; Orca
# says so itself, this only saves waiting for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 GTK_MODULES=
export ZORBLY_ORCA_LOG=$session/orca.log
mkdir -p "$session/orca-prefs"
/usr/bin/python3 "$here/orca_headless.py" "$ZORBLY_ORCA_LOG" "$session/orca-prefs" \
  >"$session/orca.out" 2>&1 &
orca_pid=$!
# Orca is ready once it has said its welcome.
for _ in $(seq 1 200); do
  grep -q "SPEECH OUTPUT" "$ZORBLY_ORCA_LOG" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || { echo "with-orca: Orca ended at start"; cat "$session/orca.out"; exit 1; }
  sleep 0.05
done
grep -q "SPEECH OUTPUT" "$ZORBLY_ORCA_LOG" 2>/dev/null ||
  { echo "with-orca: Orca said nothing at start"; tail -20 "$session/orca.out"; exit 1; }
"$@"
