#!/usr/bin/env bash
# The installed `zorbly` command, run from a copy of a staged install whose
# prefix has a space in it, with XDG_DATA_HOME pointing into a temporary
# folder. The program is started for real on the offscreen platform and quits
# once its launcher (or a message box) is on screen.
set -euo pipefail
staged=$1
check=$2

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
prefix="$tmp/in stall/usr"
mkdir -p "$(dirname "$prefix")"
cp -a "$staged" "$prefix"
chmod -R a+rX "$tmp/in stall"
data="$prefix/share/zorbly"
mkdir -p "$tmp/home"
chmod 777 "$tmp/home"

export HOME="$tmp/home" QT_QPA_PLATFORM=offscreen ZORBLY_STARTUP_PROBE=1
unset DISPLAY WAYLAND_DISPLAY

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# start XDG_DATA_HOME [ARGS...]: runs the command; sets status, out and err.
start() {
  local xdg=$1
  shift
  status=0
  XDG_DATA_HOME="$xdg" "$prefix/games/zorbly" "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
  out=$(<"$tmp/out")
  err=$(<"$tmp/err")
}

# The installed sound player loads from beside the installed program and
# plays the installed tada.wav.
cp "$check" "$prefix/lib/games/zorbly/"
"$prefix/lib/games/zorbly/${check##*/}" sound "$data" || fail "the installed sound player does not play tada.wav"

# Permissions do not bind root, so the read-only cases run as nobody then.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

# started HOW: the launcher reached the screen and the program ended well.
started() {
  [ "$status" -eq 0 ] && [[ "$out" == shown_ns=* ]] || fail "$1: no launcher (status $status): $err"
}

# same_as_installed FOLDER: every sound and the help file read as installed.
same_as_installed() {
  local file
  for file in "$data"/*.wav "$data"/zorbly.hlp "$data"/zorbly.*.hlp; do
    [ -e "$file" ] || continue
    cmp -s "$file" "$1/${file##*/}" || fail "$1/${file##*/} is not the installed file"
  done
}

# First start, with a PATH and SHELL full of impostors: the folder is made
# private to the user and holds the first-start settings, the sounds and the
# help file, and nothing named in the environment was run.
fake="$tmp/fake bin"
mkdir -p "$fake"
for name in sh bash dash env mkdir cp ln install readlink realpath dirname cat zorbly xdg-open; do
  printf '#!/bin/sh\n: >"%s/ran-%s"\n' "$tmp" "$name" >"$fake/$name"
  chmod +x "$fake/$name"
done
first="$tmp/first"
PATH="$fake" SHELL="$fake/sh" start "$first"
started "first start"
compgen -G "$tmp/ran-*" >/dev/null && fail "the start ran from the environment: $(ls "$tmp" | grep ran-)"
folder="$first/zorbly"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the new folder is not private: $(stat -c %a "$folder")"
cmp -s "$data/zorbly.ini" "$folder/zorbly.ini" || fail "no first-start settings in $folder"
same_as_installed "$folder"

# The user's settings survive a second start byte for byte.
sed -i '3s/.*/12,"Ann"/' "$folder/zorbly.ini"
cp "$folder/zorbly.ini" "$tmp/changed.ini"
start "$first"
started "second start"
cmp -s "$tmp/changed.ini" "$folder/zorbly.ini" || fail "a second start changed the user's settings"

# An upgrade: changed and new sounds and a new help file reach the folder;
# the settings stay the user's, also against new first-start settings.
printf 'RIFF newer' >"$data/tada.wav"
cp "$data/uhoh.wav" "$data/newsound.wav"
printf '<html>newer help</html>' >"$data/zorbly.hlp"
printf '<html>neue Hilfe</html>' >"$data/zorbly.de.hlp"
sed -i '1s/.*/2,30/' "$data/zorbly.ini"
start "$first"
started "start after an upgrade"
same_as_installed "$folder"
cmp -s "$tmp/changed.ini" "$folder/zorbly.ini" || fail "an upgrade changed the user's settings"

# Odd characters in the folder's name, and missing parents.
odd="$tmp/my games/\$HOME 'quoted' \"double\" ü;&|*"
start "$odd/deeper"
started "start in an oddly named folder"
same_as_installed "$odd/deeper/zorbly"

# A damaged settings file: the advice names the installed first-start file.
mkdir -p "$tmp/damaged/zorbly"
printf '1\r\n' >"$tmp/damaged/zorbly/zorbly.ini"
# The message box waits for the user; the text is on stderr before it.
XDG_DATA_HOME="$tmp/damaged" "$prefix/games/zorbly" >"$tmp/out" 2>"$tmp/err" &
box=$!
for _ in $(seq 100); do
  grep -q "cannot start without it" "$tmp/err" && break
  sleep 0.1
done
kill "$box" 2>/dev/null || true
wait "$box" 2>/dev/null || true
err=$(<"$tmp/err")
[[ "$err" == *"value 2 on line 1 is missing"* ]] &&
  [[ "$err" == *"came with Zorbly ($data/zorbly.ini) over it"* ]] ||
  fail "a damaged file: no advice naming $data/zorbly.ini: $err"

# The program's own arguments and exit status pass through.
start "$first" --no-such-option
[ "$status" -eq 1 ] && [[ "$err" == *no-such-option* ]] ||
  fail "an unknown option is not the program's error (status $status): $err"

# Help and version need neither a display nor a folder that can be made.
while IFS='|' read -r option expected; do
  status=0
  out=$(env -u QT_QPA_PLATFORM XDG_DATA_HOME=/proc/none "$prefix/games/zorbly" "$option") || status=$?
  [ "$status" -eq 0 ] && [[ "$out" == $expected ]] || fail "$option: status $status, said: $out"
done <<'CASES'
--help|Usage: */zorbly \[options\]*--version*
--version|Zorbly [0-9]*
CASES

# A folder that cannot be made or written: one clear line on stderr naming
# it, a message box, and a non-zero status.
mkdir -p "$tmp/read-only parent" "$tmp/read-only folder/zorbly"
cp "$data/zorbly.ini" "$tmp/read-only folder/zorbly/"
chmod 555 "$tmp/read-only parent" "$tmp/read-only folder/zorbly"
printf 'not a folder' >"$tmp/a file"
while IFS='|' read -r case xdg named; do
  status=0
  XDG_DATA_HOME="$xdg" "${as_user[@]}" "$prefix/games/zorbly" >"$tmp/out" 2>"$tmp/err" || status=$?
  said=$(grep '^zorbly: ' "$tmp/err" || true)
  [ "$status" -ne 0 ] || fail "$case: the start succeeded"
  [ "$(printf '%s\n' "$said" | grep -c .)" -eq 1 ] && [[ "$said" == *"$named"* ]] ||
    fail "$case: not one line naming $named: $(cat "$tmp/err")"
  grep -q '^shown_ns=' "$tmp/out" || fail "$case: no message box"
done <<CASES
read-only parent|$tmp/read-only parent|$tmp/read-only parent/zorbly
read-only folder|$tmp/read-only folder|$tmp/read-only folder/zorbly
a file for a parent|$tmp/a file/data|$tmp/a file
installed into the folder|$prefix/share|$data
CASES
# The system's reason is in the desktop's language, as the box that tells it.
status=0
env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=C.UTF-8 XDG_DATA_HOME="$tmp/read-only parent" \
  "${as_user[@]}" "$prefix/games/zorbly" >"$tmp/out" 2>"$tmp/err" || status=$?
grep -q 'Keine Berechtigung' "$tmp/err" || fail "the system's reason is not in German: $(cat "$tmp/err")"
[ -f "$data/tada.wav" ] && [ ! -L "$data/tada.wav" ] || fail "the start damaged the installed files"

[ "$failures" -eq 0 ]
