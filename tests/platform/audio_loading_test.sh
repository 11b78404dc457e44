#!/usr/bin/env bash
# The sound player as the program finds it: a folder staged as `make run`
# stages it, with the check in the program's place, plays tada.wav through the
# library beside it; without the library one line on stderr says so and every
# sound is a beep.
set -euo pipefail
check=$1
source=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

bash "$source/scripts/stage-run-dir.sh" "$check" "$dir"
[ -f "$dir/libzorbly_audio.so" ] || { echo "FAIL: staging left out libzorbly_audio.so" >&2; exit 1; }

"$dir/zorbly" sound 2>"$dir/err" || { cat "$dir/err" >&2; exit 1; }
if grep -q 'no sound player' "$dir/err"; then
  cat "$dir/err" >&2
  exit 1
fi

rm "$dir/libzorbly_audio.so"
"$dir/zorbly" beep 2>"$dir/err" || { cat "$dir/err" >&2; exit 1; }
said=$(grep -v '^$' "$dir/err" || true)
[[ "$said" == "zorbly: no sound player ("*"$dir/libzorbly_audio.so"*"); every sound is a beep" &&
   "$said" != *$'\n'* ]] || { echo "FAIL: not the one line about the missing player: $said" >&2; exit 1; }

# A FIFO in the library's place is no library: refused at once, not waited on
# (dlopen would block on it for good).
mkfifo "$dir/libzorbly_audio.so"
timeout 10 "$dir/zorbly" beep 2>"$dir/err" || { echo "FAIL: a FIFO as the sound player held the program" >&2; cat "$dir/err" >&2; exit 1; }
grep -q "no sound player (.*libzorbly_audio.so: not a file)" "$dir/err" ||
  { echo "FAIL: the FIFO was not named as not a file:" >&2; cat "$dir/err" >&2; exit 1; }
