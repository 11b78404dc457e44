#!/usr/bin/env bash
# Runs a command on a private session bus whose accessibility bus says that a
# screen reader is running, as Orca says it on a desktop. Exit 77 (skipped)
# where the tools are missing.
set -uo pipefail
for tool in dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
runtime=$(mktemp -d /tmp/zorbly-reader.XXXXXX)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
exec dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null || exit 1
  ZORBLY_SCREEN_READER_RUNNING=1 "$@"' bash "$@"
