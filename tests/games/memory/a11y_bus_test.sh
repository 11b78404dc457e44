#!/usr/bin/env bash
# Runs the accessibility-bus listener against the probe as on a desktop: a
# private X server, a private session bus with the accessibility bus on it,
# and Qt's bridge switched on. Exit 77 (skipped) where the tools are missing.
set -uo pipefail
probe=$1
listener=$2
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi"; exit 77; }

runtime=$(mktemp -d /tmp/zorbly-a11y.XXXXXX)
# shellcheck source=scripts/private-xvfb.sh
source "$(dirname "$0")/../../../scripts/private-xvfb.sh"
trap 'stop_private_xvfb; rm -rf "$runtime"' EXIT
start_private_xvfb "$runtime"
export DISPLAY=$private_display
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- /usr/bin/python3 "$listener" "$probe"
