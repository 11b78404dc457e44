#!/usr/bin/env bash
# What a distribution checks of the Debian packages: two builds from copies
# of the tree in different folders, with the same SOURCE_DATE_EPOCH, give
# identical packages (cmp, and diffoscope's account where they differ and it
# is installed); lintian finds no error or warning in the source package or
# the binary packages, and at --pedantic -I only the tags listed below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

first="$work/first"
second="$work/a/second/folder/further/down"
mkdir -p "$first" "$second"
bash "$root/scripts/build-package.sh" "$first" source >/dev/null
bash "$root/scripts/build-package.sh" "$second" >/dev/null
for deb in "$first"/*.deb; do
  other="$second/${deb##*/}"
  if cmp "$deb" "$other"; then
    echo "identical: ${deb##*/} ($(sha256sum <"$deb" | cut -d' ' -f1))"
  else
    fail "${deb##*/} differs between the two builds"
    command -v diffoscope >/dev/null && diffoscope "$deb" "$other" >&2 || true
  fi
done

# Experimental, as lintian marks it: the program and its message box belong
# in /usr/lib/games/zorbly/, started by /usr/games/zorbly. The long lines are
# the help-file fuzzer's seeds and the inputs that once stalled it.
expected='^X: zorbly: executable-in-usr-lib |^X: zorbly source: very-long-line-length-in-source-file [0-9]+ > [0-9]+ \[fuzz/'
# The debug symbols' package with the package it belongs to, which lintian
# needs to see beside it.
lint() {
  local said unexpected
  said=$(lintian --pedantic -I -E --tag-display-limit 0 "$@" 2>&1 |
    grep -v '^running with root privileges is not recommended!$' || true)
  echo "lintian --pedantic -I -E ${*##*/}:"
  [ -z "$said" ] || printf '%s\n' "$said"
  unexpected=$(grep -vE "$expected" <<<"$said" | grep . || true)
  [ -z "$unexpected" ] || fail "lintian on ${*##*/}: $unexpected"
}
lint "$first"/zorbly_*.dsc
lint "$first"/zorbly_*.changes
lint "$first"/*.deb

[ "$failures" -eq 0 ]
