#!/usr/bin/env bash
# Removes the files that `make install` recorded in its manifest, and the
# program's own folders once they are empty. Folders shared with other
# programs (share/applications, the icon theme) stay; so does every user's
# own folder with their settings. The manifest names the files without the
# DESTDIR they were installed under, so the same DESTDIR must be given here.
set -euo pipefail
manifest=$1
root=${DESTDIR:-}
if [ ! -f "$manifest" ]; then
  echo "uninstall: $manifest not found; nothing was installed from this tree" >&2
  exit 1
fi
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  file=$root$file
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f -- "$file"
    echo "removed $file"
  fi
  dir=$(dirname -- "$file")
  if [ "$(basename -- "$dir")" = zorbly ]; then
    rmdir -- "$dir" 2>/dev/null || true
  fi
done <"$manifest"
