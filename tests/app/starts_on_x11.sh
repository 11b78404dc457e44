#!/usr/bin/env bash
# Starts the real program on a private X server, from a folder laid out as
# `make run` lays it out, and checks that the launcher reaches the screen.
set -euo pipefail
program=$1
base=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$base"/* "$dir/"
cp "$program" "$dir/zorbly"
cp "$(dirname "$program")/libzorbly_audio.so" "$dir/"
cd "$dir"
out=$(ZORBLY_STARTUP_PROBE=1 QT_QPA_PLATFORM=xcb timeout 60 \
      xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" ./zorbly)
echo "$out"
[[ "$out" == shown_ns=* ]]
