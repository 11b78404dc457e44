#!/usr/bin/env bash
# Refuses an include that goes against the floors of the tree:
#   platform/  includes only platform/;
#   shell/     platform/ and shell/;
#   games/F/   platform/, shell/, the headers directly in games/, and its own
#              family games/F/: never another family's folder, never app/;
#   app/       platform/, shell/, games/ and app/: never tests/.
# No floor includes tests/, so the test doubles there never reach the
# program. tests/ itself is not checked: a test may include any floor.
# Every offending line is printed as file:line: the include; the exit status
# is 1 when there is one, 0 when the tree is clean.
#
#   check-include-arrows.sh [source root]
set -euo pipefail

root="${1:-.}"
cd "$root"

status=0
refuse() {
  echo "$1:$2: $3 ($4)"
  status=1
}

while IFS= read -r -d '' file; do
  case "$file" in
    platform/*) floor=platform ;;
    shell/*) floor=shell ;;
    games/*/*) floor=games; family="${file#games/}"; family="${family%%/*}" ;;
    games/*) floor=games; family= ;;
    app/*) floor=app ;;
    *) continue ;;
  esac
  line=0
  while IFS= read -r text; do
    line=$((line + 1))
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    target="${BASH_REMATCH[1]}"
    case "$floor:$target" in
      platform:platform/*) ;;
      platform:*/*) refuse "$file" "$line" "$target" "platform includes only platform" ;;
      shell:platform/* | shell:shell/*) ;;
      shell:*/*) refuse "$file" "$line" "$target" "shell stands on platform only" ;;
      games:platform/* | games:shell/*) ;;
      games:games/*/*)
        other="${target#games/}"
        other="${other%%/*}"
        if [ -z "$family" ] || [ "$other" != "$family" ]; then
          refuse "$file" "$line" "$target" "a sideways include into games/$other"
        fi
        ;;
      games:games/*) ;;
      games:*/*) refuse "$file" "$line" "$target" "games stand below app" ;;
      app:platform/* | app:shell/* | app:games/* | app:app/*) ;;
      app:*/*) refuse "$file" "$line" "$target" "app stands on the program's floors only" ;;
    esac
  done < "$file"
done < <(find platform shell games app -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z)

exit "$status"
