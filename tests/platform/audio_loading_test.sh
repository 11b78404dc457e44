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

# Damaged libraries are refused before dlopen could map them, with the
# library's own path in the line: a truncated one (the loader would map its
# segments past the file's end, and the first sound would die of SIGBUS), one
# for another kind of computer, and one that is no library at all.
refused() {
  local what=$1 why=$2
  timeout 10 "$dir/zorbly" beep 2>"$dir/err" ||
    { echo "FAIL: $what: the program did not beep" >&2; cat "$dir/err" >&2; exit 1; }
  said=$(grep -v '^$' "$dir/err" || true)
  # shellcheck disable=SC2053 # $why is a pattern
  [[ "$said" == "zorbly: no sound player ($dir/libzorbly_audio.so: "$why"); every sound is a beep" ]] ||
    { echo "FAIL: $what: $said" >&2; exit 1; }
}
library="$(dirname "$check")/libzorbly_audio.so"
# Where its last mapped segment ends; what lies beyond (symbols, debug
# information) is never mapped.
mapped=0
while read -r offset filesz; do
  ((offset + filesz > mapped)) && mapped=$((offset + filesz))
done < <(readelf -lW "$library" | awk '$1 == "LOAD" { print $2, $5 }')
rm -f "$dir/libzorbly_audio.so"
head -c $((mapped / 2)) "$library" >"$dir/libzorbly_audio.so"
refused "half a library" "truncated: $((mapped / 2)) bytes of the $mapped it needs"
head -c $((mapped - 1)) "$library" >"$dir/libzorbly_audio.so"
refused "one byte short" "truncated: $((mapped - 1)) bytes of the $mapped it needs"
head -c 100 "$library" >"$dir/libzorbly_audio.so"
refused "its first 100 bytes" "truncated: 100 bytes of the "*" it needs"
cp "$library" "$dir/libzorbly_audio.so"
printf '\xb7\x00' | dd of="$dir/libzorbly_audio.so" bs=1 seek=18 conv=notrunc status=none  # AArch64
refused "a library for another machine" "a library for another kind of computer"
printf 'not a library at all\n' >"$dir/libzorbly_audio.so"
refused "a text file" "not a shared library"
