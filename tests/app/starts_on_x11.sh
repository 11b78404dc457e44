#!/usr/bin/env bash
# Starts the real program on a private X server, from a folder laid out as
# `make run` lays it out, and checks that the launcher reaches the screen.
set -euo pipefail
program=$1
base=$2
dir=$(mktemp -d)
x=$(mktemp -d)
# shellcheck source=scripts/private-xvfb.sh
source "$(dirname "$0")/../../scripts/private-xvfb.sh"
trap 'stop_private_xvfb; rm -rf "$dir" "$x"' EXIT
start_private_xvfb "$x"
cp "$base"/* "$dir/"
cp "$program" "$dir/zorbly"
cp "$(dirname "$program")/libzorbly_audio.so" "$dir/"
cd "$dir"
out=$(DISPLAY=$private_display ZORBLY_STARTUP_PROBE=1 QT_QPA_PLATFORM=xcb timeout 60 ./zorbly)
echo "$out"
[[ "$out" == shown_ns=* ]]
