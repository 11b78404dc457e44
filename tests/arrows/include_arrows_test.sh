#!/usr/bin/env bash
# The include-arrow check passes on the tree as it stands, and refuses each
# wrong-way include planted in a small fixture tree (never in the real one).
#
#   include_arrows_test.sh <source root>
set -euo pipefail

source_root="$1"
check="$source_root/scripts/check-include-arrows.sh"
fixture="$(mktemp -d)"
trap 'rm -rf "$fixture"' EXIT

bash "$check" "$source_root" || { echo "FAIL: the tree itself breaks an arrow"; exit 1; }

failures=0
# Writes one file of the fixture tree with the given include on its third line.
plant() {
  rm -rf "${fixture:?}"/*
  mkdir -p "$fixture/$(dirname "$1")"
  printf '#pragma once\n\n#include "%s"\n' "$2" > "$fixture/$1"
}

# file, include: each must be refused, and the report must name the line.
while read -r file include; do
  plant "$file" "$include"
  if output="$(bash "$check" "$fixture")"; then
    echo "FAIL: $file including $include passed"
    failures=$((failures + 1))
  elif [[ "$output" != "$file:3: $include"* ]]; then
    echo "FAIL: $file including $include reported as: $output"
    failures=$((failures + 1))
  fi
done <<'CASES'
games/grid/drop_four_window.cpp games/board/reverse_rules.h
games/memory/x_rules.h games/takeaway/jelly_beans_rules.h
games/random_move_chance.h games/grid/grid_outcome.h
games/board/awari_window.cpp app/game_registry.h
shell/game_window.cpp games/grid/drop_four_rules.h
shell/options_dialog.h app/launcher.h
platform/surface.cpp shell/settings.h
platform/twips.h games/random_move_chance.h
app/launcher.cpp tests/support/window_test.h
platform/random.h tests/support/scripted_random.h
games/grid/drop_four_window.cpp tests/support/recording_audio_output.h
CASES

# file, include: each goes down a floor or stays in its family.
while read -r file include; do
  plant "$file" "$include"
  if ! output="$(bash "$check" "$fixture")"; then
    echo "FAIL: $file including $include was refused: $output"
    failures=$((failures + 1))
  fi
done <<'CASES'
games/grid/drop_four_window.cpp games/grid/drop_four_rules.h
games/grid/drop_four_rules.h games/random_move_chance.h
games/board/reverse_window.cpp shell/game_window.h
games/memory/x.cpp platform/twips.h
shell/game_window.cpp platform/surface.h
platform/surface.cpp platform/twips.h
app/game_registry.cpp games/board/reverse_window.h
CASES

[ "$failures" -eq 0 ] || exit 1
echo "include arrows: refused and allowed as expected"
