#!/usr/bin/env bash
# The program staged in and started from a folder whose name holds a Latin-1
# byte (no UTF-8) reads its settings there and shows its launcher.
set -euo pipefail
program=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dir="$tmp/caf$(printf '\351')"
bash "$source/scripts/stage-run-dir.sh" "$program" "$dir"
status=0
out=$(cd "$dir" && QT_QPA_PLATFORM=offscreen ZORBLY_STARTUP_PROBE=1 ./zorbly 2>"$tmp/err") || status=$?
if [ "$status" -ne 0 ] || [[ "$out" != shown_ns=* ]]; then
  echo "FAIL: no launcher from a Latin-1 folder (status $status): $(cat "$tmp/err")" >&2
  exit 1
fi
