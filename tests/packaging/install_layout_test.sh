#!/usr/bin/env bash
# Installs the build into a staging folder, as a package build or a
# `make install DESTDIR=...` does, and checks what a desktop needs of it; then
# checks that uninstalling takes every installed file away again.
set -euo pipefail
build=$1
staged=$2
version=$3
source=$4
sanitized=${5:-OFF}
id=org.zorbly.Zorbly

rm -rf "$staged"
DESTDIR="$staged" cmake --install "$build" --prefix /usr >/dev/null
cp "$build/install_manifest.txt" "$staged.manifest"
usr=$staged/usr

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for program in games/zorbly lib/games/zorbly/zorbly lib/games/zorbly/zorbly-message; do
  [ -f "$usr/$program" ] && [ -x "$usr/$program" ] || fail "$program is not an installed program"
done
# Without its sound player beside it every sound would be a beep.
[ -f "$usr/lib/games/zorbly/libzorbly_audio.so" ] || fail "lib/games/zorbly/libzorbly_audio.so is not installed"
for file in "$source"/assets/zorbly.ini "$source"/assets/zorbly.hlp "$source"/assets/zorbly.*.hlp \
  "$source"/assets/sounds/*.wav; do
  [ -e "$file" ] || continue
  cmp -s "$file" "$usr/share/zorbly/${file##*/}" || fail "share/zorbly/${file##*/} is not the file of the source tree"
done

desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo" >&2 || true
  fail "appstreamcli rejects $metainfo"
}

# Pedantic, the id's capitals (the reverse-DNS form the desktop file name
# needs) are the one remark allowed.
remarks=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 | grep -E '^[EWIP]: ' |
  grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$" || true)
[ -z "$remarks" ] || fail "appstreamcli --pedantic remarks on $metainfo: $remarks"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo does not give the project's licence"
grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "the metainfo has no content rating"

# The manual page, in English and in each language that has a translation
# (a .po file, whether or not the build was told of it), lists exactly the
# options --help lists, with the help's words for each in the English page,
# quotes the names the program itself gives the games, a game's buttons and
# the levels in that language, and is of the version being installed.
help=$(env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 LANGUAGE= "$usr/lib/games/zorbly/zorbly" --help)
help_options=$(sed -nE 's/^  (-[^ ].*[^ ])  +.*$/\1/p' <<<"$help" | tr -d ' ' | tr ',' '\n' | sort)
[ -n "$help_options" ] || fail "zorbly --help lists no options: $help"
# The games are those the descriptors caption (their options dialogs aside),
# as the translations hold them, so a new game must be named too.
quoted=()
while IFS= read -r game; do quoted+=("$game"); done < <(
  awk '/<name>zorbly::Games<\/name>/ { games = 1; next } /<\/context>/ { games = 0 }
    games && match($0, /<source>[^<]+<\/source>/) {
      caption = substr($0, RSTART + 8, RLENGTH - 17)
      if (caption !~ / Options$/) print caption
    }' "$source/translations/zorbly_de.ts")
[ "${#quoted[@]}" -gt 0 ] || fail "translations/zorbly_de.ts captions no game"
quoted+=("&New Game" "&Options" "&Help" "E&xit" Easiest Simple Hard Difficult)
# in_language <language> <text>: the text as the program shows it in that
# language, without its access key's mark.
in_language() {
  if [ "$1" = en ]; then
    sed 's/&//' <<<"$2"
    return
  fi
  awk -v wanted="<source>$(sed 's/&/\&amp;/' <<<"$2")</source>" 'index($0, wanted) {
      getline
      if (match($0, /<translation>[^<]+<\/translation>/)) print substr($0, RSTART + 13, RLENGTH - 27)
      exit
    }' "$source/translations/zorbly_$1.ts" | sed 's/&amp;//'
}
languages=(en)
for po in "$source"/translations/manual/zorbly.6.*.po; do
  language=${po##*/zorbly.6.}
  languages+=("${language%.po}")
done
for language in "${languages[@]}"; do
  manual=$usr/share/man/$language/man6/zorbly.6.gz
  [ "$language" = en ] && manual=$usr/share/man/man6/zorbly.6.gz
  [ -f "$manual" ] || { fail "no manual page $manual"; continue; }
  page=$(zcat "$manual")
  [[ "$page" == *'.TH ZORBLY 6 '*"\"Zorbly $version\""* ]] || fail "$manual is not the section 6 page of Zorbly $version"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man --warnings -l "$manual" 2>&1 >/dev/null) && [ -z "$rendered" ] ||
    fail "man warns about $manual: $rendered"
  # The options are the .TP items of the fourth section, after NAME,
  # SYNOPSIS and DESCRIPTION, whatever the language calls it.
  page_options=$(awk '/^\.SH/ { n++; next } n == 4 && previous ~ /^\.TP/ { print } { previous = $0 }' <<<"$page" |
    grep -oE '\\-(\\-)?[a-z]+(-[a-z]+)*' | sed 's/\\//g' | sort || true)
  [ "$page_options" = "$help_options" ] ||
    fail "$manual lists the options $(echo $page_options), where the help lists $(echo $help_options)"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$manual" 2>/dev/null | tr -s ' ')
  for english in "${quoted[@]}"; do
    said=$(in_language "$language" "$english")
    [ -n "$said" ] || { fail "translations/zorbly_$language.ts does not translate \"$english\""; continue; }
    [[ "$text" == *"$said"* ]] || fail "$manual does not name \"$said\", the program's \"$english\""
  done
done
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$usr/share/man/man6/zorbly.6.gz" 2>&1 | tr -s ' ')
while IFS= read -r said; do
  [[ "$rendered" == *"$said"* ]] || fail "the manual page does not say the help's \"$said\""
done < <(sed -nE 's/^  -[^ ].*[^ ]  +(.*)$/\1/p' <<<"$help")
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
  grep -q "^$section\$" <<<"$rendered" || fail "the manual page has no $section"
done
grep -q '~/.local/share/zorbly/' <<<"$rendered" || fail "the manual page breaks ~/.local/share/zorbly/"

# Built wherever, the installed files do not name the tree they were built
# from (the debug information aside, which the packages strip). A sanitizer
# build names its sources in its reports, and is never installed.
[ "$sanitized" = ON ] || while IFS= read -r -d '' installed; do
  copy=$installed
  if file -b "$installed" | grep -q '^ELF'; then
    copy=$(mktemp)
    objcopy --strip-debug "$installed" "$copy"
  fi
  grep -qaF "$source" "$copy" && fail "${installed#"$staged"} names the source tree $source"
  [ "$copy" = "$installed" ] || rm -f "$copy"
done < <(find "$staged" -type f -print0)

# The pieces must name each other: the menu entry its command and icon, the
# metainfo the menu entry and the version being installed.
grep -qx "Exec=zorbly" "$desktop" || fail "the menu entry does not start the zorbly command"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name the menu entry"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is $newest, not $version"

icons=$usr/share/icons/hicolor
cmp -s "$icons/scalable/apps/$id.svg" "$source/assets/pictures/zorbly_icon.svg" ||
  fail "the scalable icon is not the program's SVG"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$id.png
  file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$png is not a $size x $size PNG"
done

DESTDIR="$staged" bash "$source/scripts/uninstall.sh" "$staged.manifest" >/dev/null
left=$(find "$staged" -type f -o -type l)
[ -z "$left" ] || fail "uninstalling left behind: $left"
[ ! -e "$usr/share/zorbly" ] && [ ! -e "$usr/lib/games/zorbly" ] || fail "uninstalling left the zorbly folders"

# The start command's test runs from this install.
DESTDIR="$staged" cmake --install "$build" --prefix /usr >/dev/null
[ "$failures" -eq 0 ]
