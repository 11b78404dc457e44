#!/usr/bin/env bash
# Builds the Debian package from this build, in a folder of its own, and
# checks that it holds everything an install needs, names the libraries and
# fonts it depends on, carries the build's version, that lintian finds
# nothing to warn about, and that the packaged command starts the launcher.
set -euo pipefail
build=$1
version=$2
package_version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  exit 1
}
packages=("$out"/zorbly_*.deb)
[ -f "${packages[0]}" ] || { echo "FAIL: no zorbly_*.deb" >&2; exit 1; }
deb=${packages[0]}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

files=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
id=org.zorbly.Zorbly
for path in usr/games/zorbly usr/lib/games/zorbly/zorbly usr/lib/games/zorbly/zorbly-message \
  usr/lib/games/zorbly/libzorbly_audio.so usr/share/man/man6/zorbly.6.gz \
  usr/share/doc/zorbly/copyright usr/share/doc/zorbly/changelog.gz \
  usr/share/man/de/man6/zorbly.6.gz \
  usr/share/zorbly/zorbly.ini usr/share/zorbly/zorbly.hlp usr/share/zorbly/tada.wav \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -qx "\./$path" <<<"$files" || fail "the package lacks /$path"
done

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6multimedia6 libqt6svg6 libsndfile1 \
  fonts-liberation fonts-dejavu-core; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
# Only the VNC and touch plugins are in qt6-qpa-plugins; xcb, Wayland's and
# offscreen come with the Qt libraries.
grep -q qt6-qpa-plugins <<<"$depends" && fail "the package depends on qt6-qpa-plugins: $depends"

[ "$(dpkg-deb --field "$deb" Version)" = "$package_version" ] ||
  fail "the package's version is $(dpkg-deb --field "$deb" Version), not $package_version"

# Errors and warnings fail; the informational tags may stay. lintian refuses
# nothing as root but says so, which is no finding.
lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$out/lintian.log" >/dev/null; then
  fail "lintian:"
  cat "$out/lintian.log" >&2
fi

root="$out/unpacked"
dpkg-deb --extract "$deb" "$root"
status=0
said=$(XDG_DATA_HOME="$out/data" HOME="$out" QT_QPA_PLATFORM=offscreen ZORBLY_STARTUP_PROBE=1 \
  "$root/usr/games/zorbly" 2>&1) || status=$?
[ "$status" -eq 0 ] && [[ "$said" == *shown_ns=* ]] ||
  fail "the packaged zorbly did not show its launcher (status $status): $said"

# The changelog and the manual page speak of the version being packaged.
zcat "$root/usr/share/doc/zorbly/changelog.gz" | head -1 | grep -q "^zorbly ($package_version) " ||
  fail "the changelog does not start with version $package_version"
zcat "$root/usr/share/man/man6/zorbly.6.gz" | grep -q "^\.TH ZORBLY 6 .*\"Zorbly $version\"" ||
  fail "the manual page is not of version $version"

[ "$failures" -eq 0 ]
