#!/usr/bin/env bash
# A new release in a copy of the tree: its debian/changelog gains an entry
# above the first, and the configured copy then tells of both releases, each
# with its own date and notes, in the metainfo and the installed changelog,
# and of the new one in --version, the package and the manual page.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

tree="$work/tree"
bash "$source/scripts/copy-tree.sh" "$tree"
old_version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
old_date=$(date -u -d "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Date)" +%F)
{
  cat <<'ENTRY'
zorbly (99.2) unstable; urgency=medium

  * Checkers & Reverse: the <computer> thinks
    a little longer.
  * A second note; with a semicolon [and brackets].

 -- Zorbly Developers <developers@zorbly.org>  Tue, 05 Mar 2030 12:00:00 +0100

ENTRY
  cat "$tree/debian/changelog"
} >"$work/changelog"
mv "$work/changelog" "$tree/debian/changelog"

build="$work/build"
cmake -S "$tree" -B "$build" -G Ninja -DZORBLY_TESTS=OFF >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  exit 1
}
cmake --build "$build" --target zorbly_docs >"$work/build.log" 2>&1 || {
  cat "$work/build.log" >&2
  exit 1
}

metainfo="$build/packaging/org.zorbly.Zorbly.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 || {
  cat "$work/validate.log" >&2
  fail "appstreamcli rejects the metainfo of two releases"
}
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | tr '\n' ' ')
[ "$releases" = "<release version=\"99.2\" date=\"2030-03-05\" <release version=\"$old_version\" date=\"$old_date\" " ] ||
  fail "the metainfo's releases are $releases"
for note in '<li>Checkers &amp; Reverse: the &lt;computer&gt; thinks a little longer.</li>' \
  '<li>A second note; with a semicolon [and brackets].</li>' '<p>The first release: Concentration'; do
  grep -qF "$note" "$metainfo" || fail "the metainfo lacks $note"
done

changelog=$(zcat "$build"/packaging/changelog*.gz)
[ "$changelog" = "$(cat "$tree/debian/changelog")" ] || fail "the installed changelog is not debian/changelog"
[ "$(grep -c '^zorbly (' <<<"$changelog")" -eq 2 ] || fail "the installed changelog lacks a release"

grep -q 'ZORBLY_VERSION=[^ ]*"99\.2[^0-9]' "$build/compile_commands.json" || fail "--version is not 99.2"
grep -q 'set(CPACK_DEBIAN_PACKAGE_VERSION "99.2")' "$build/CPackConfig.cmake" || fail "the package is not 99.2"
zcat "$build/packaging/man/man6/zorbly.6.gz" | grep -q '^\.TH ZORBLY 6 "2030-03-05" "Zorbly 99.2"' ||
  fail "the manual page is not of 99.2: $(zcat "$build/packaging/man/man6/zorbly.6.gz" | grep '^\.TH')"

[ "$failures" -eq 0 ]
