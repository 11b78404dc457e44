#!/usr/bin/env bash
# Runs a test program as a native Wayland client of a private headless
# Weston, with its own runtime folder. Screenshots are allowed (--debug), so
# the program may take one of the compositor's output with
# weston-screenshooter.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
stop() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap stop EXIT
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
  --width=1024 --height=768 --socket=wayland-zorbly >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 200); do
  [[ -S "$runtime/wayland-zorbly" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.05
done
[[ -S "$runtime/wayland-zorbly" ]] || { echo "weston did not start" >&2; exit 1; }
# The headless compositor offers text input but no seat, and Qt 6.4's
# Wayland input method then follows a missing keyboard as soon as a text box
# with the focus paints; a desktop session always has a seat. Without an
# input method, typing reaches the box directly, as the tests send it.
WAYLAND_DISPLAY=wayland-zorbly QT_QPA_PLATFORM=wayland QT_IM_MODULE=none ZORBLY_SCREENSHOTS="$runtime" "$@"
