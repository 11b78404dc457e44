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
exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 1 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$runtime/display")"
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- /usr/bin/python3 "$listener" "$probe"
