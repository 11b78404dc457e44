#!/usr/bin/env bash
# Runs a test program on a private X server under a real window manager, whose
# title bars make every window's frame deeper at the top than at the sides,
# as on a desktop.
set -euo pipefail
home=$(mktemp -d)
openbox_pid=
# shellcheck source=scripts/private-xvfb.sh
source "$(dirname "$0")/../../scripts/private-xvfb.sh"
stop() {
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
  stop_private_xvfb
  rm -rf "$home"
}
trap stop EXIT
start_private_xvfb "$home"
export DISPLAY=$private_display
HOME="$home" openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
