#!/usr/bin/env bash
# Copies the tree as a fresh clone with the work tree's changes would hold
# it: every file git knows, as it is now, into FOLDER, each file dated the
# moment it is written, as a checkout dates it.
set -euo pipefail
folder=$1
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"
(cd "$root" && git ls-files -z --cached | while IFS= read -r -d '' file; do
  if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
done | tar --null -T - -cf -) | tar -xmf - -C "$folder"
