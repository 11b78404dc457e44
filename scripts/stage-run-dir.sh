#!/usr/bin/env bash
# Lays out the folder the program runs in: the program, its wave files, its
# help files (English and each language's), and the first-start settings file. A settings file that is
# already there belongs to the user and is never overwritten.
set -euo pipefail
program=$1
dir=$2
root=$(cd "$(dirname "$0")/.." && pwd)

mkdir -p "$dir"
cp -f "$program" "$dir/zorbly"
# The sound player's library, loaded from beside the program.
audio=$(dirname "$program")/libzorbly_audio.so
[ -f "$audio" ] && cp -f "$audio" "$dir/"
cp -f "$root"/assets/sounds/*.wav "$dir/" 2>/dev/null || true
for help in "$root"/assets/zorbly.hlp "$root"/assets/zorbly.*.hlp; do
  [ -f "$help" ] && cp -f "$help" "$dir/"
done
# The first-start settings the program names when the user's are damaged.
mkdir -p "$dir/first-start"
cp -f "$root/assets/zorbly.ini" "$dir/first-start/zorbly.ini"
if [ ! -e "$dir/zorbly.ini" ] && [ -f "$root/assets/zorbly.ini" ]; then
  cp "$root/assets/zorbly.ini" "$dir/zorbly.ini"
fi
