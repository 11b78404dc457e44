#!/usr/bin/env bash
# Runs a test program on a private X server under a real window manager, whose
# title bars make every window's frame deeper at the top than at the sides,
# as on a desktop.
set -euo pipefail
if [[ -z "${ZORBLY_ON_PRIVATE_X:-}" ]]; then
  exec env ZORBLY_ON_PRIVATE_X=1 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash "$0" "$@"
fi
home=$(mktemp -d)
openbox_pid=
stop() {
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
  rm -rf "$home"
}
trap stop EXIT
HOME="$home" openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
