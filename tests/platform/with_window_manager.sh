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
HOME="$home" start_private_window_manager "$home"
QT_QPA_PLATFORM=xcb "$@"
