#!/usr/bin/env bash
# Builds the Debian packages (zorbly and its debug symbols) with
# dpkg-buildpackage from a clean copy of the tree, as a distribution's build
# machine would: the files git knows, as they are in the work tree
# (scripts/copy-tree.sh), in OUT/zorbly-<version>/. The packages land in OUT. `source` as a second
# argument builds the source package (.dsc and .tar.xz) as well.
#
# The Build-Depends must be installed (scripts/install-deps.sh installs
# them); this script installs nothing.
set -euo pipefail
out=$1
what=${2:-binary}
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree="$out/zorbly-$version"
rm -rf "$tree"
bash "$root/scripts/copy-tree.sh" "$tree"

options=(-us -uc -b)
[ "$what" = source ] && options=(-us -uc -F)
(cd "$tree" && dpkg-buildpackage "${options[@]}" -j"${JOBS:-$(nproc)}") >"$out/build.log" 2>&1 || {
  tail -40 "$out/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
ls "$out"/*.deb
