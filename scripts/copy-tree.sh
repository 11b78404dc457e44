#!/usr/bin/env bash
# Copies the tree as a fresh clone with the work tree's changes would hold
# it: every file git knows, as it is now, into FOLDER, each file dated the
# moment it is written, as a checkout dates it. A tree that is no git work
# tree (an unpacked source package) is copied whole, its build folders left
# out.
set -euo pipefail
folder=$1
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached | while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
  done | tar --null -T - -cf -) | tar -xmf - -C "$folder"
else
  tar -C "$root" --exclude='./build' --exclude='./build-*' --exclude='./obj-*' --exclude='./debian/zorbly' \
    --exclude='./debian/.debhelper' --exclude='./debian/tmp' -cf - . | tar -xmf - -C "$folder"
fi
