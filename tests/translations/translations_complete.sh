#!/bin/bash
# Every language named in translations/complete.txt translates every text of
# the code: the .ts file is refreshed from the code into a scratch copy (so a
# text added since the last `make translations` counts as missing), and no
# entry of the copy may be unfinished or empty.
#   translations_complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

languages=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$source_dir/translations/complete.txt" | grep -v '^$' || true)
if [ -z "$languages" ]; then
    echo "translations/complete.txt names no language" >&2
    exit 1
fi

failed=0
for language in $languages; do
    ts="$source_dir/translations/zorbly_$language.ts"
    if [ ! -f "$ts" ]; then
        echo "zorbly_$language.ts: no such translation" >&2
        failed=1
        continue
    fi
    copy="$scratch/zorbly_$language.ts"
    cp "$ts" "$copy"
    (cd "$source_dir" && "$lupdate" -silent -locations none -no-obsolete -I . \
        app shell platform games -extensions cpp,h -ts "$copy") >/dev/null
    python3 - "$copy" "$language" <<'PY' || failed=1
import sys
import xml.etree.ElementTree as ET

path, language = sys.argv[1], sys.argv[2]
bad = []


def content(element):
    # A carriage return is stored as an element of its own, <byte value="xd"/>.
    return "".join(element.itertext()) + "\r" * len(element.findall(".//byte"))


for context in ET.parse(path).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = content(message.find("source"))
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("vanished", "obsolete"):
            continue
        forms = [content(f) for f in translation.iter("numerusform")] if translation is not None else []
        text = content(translation) if translation is not None else ""
        empty = any(not f for f in forms) if message.get("numerus") == "yes" else not text
        if kind in ("unfinished", "missing") or empty:
            bad.append(f"  {name}: {source!r}")
if bad:
    print(f"{language}: {len(bad)} text(s) not translated:", *bad, sep="\n", file=sys.stderr)
    sys.exit(1)
PY
done
exit $failed
