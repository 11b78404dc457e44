#!/usr/bin/env python3
"""The help names only what the program says: every button, message and
spoken word the help of a language quotes, in bold or in quotation marks, is
a text the program has in that language.

    help_quotes_the_program.py SOURCE_DIR

A text of the program may stand whole, as one of its lines, or with numbers
and other texts of the program in its %1 / %n places ("Mulde 3: 17 Samen";
"Versuch 2: Rot, Blau; am richtigen Platz: 2, richtige Farbe: 1").
"""
import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

source = pathlib.Path(sys.argv[1])

# The quotation marks of each language's help, and the sounds it names in
# them: those are sounds, not texts.
QUOTES = {
    "en": (r'"([^"<>]*)"', {"uh-oh", "ta-da"}),
    "de": (r"„([^“]*)“", {"Oh-oh", "Tadaa"}),
    "fr": (r"«\s*([^»]*?)\s*»", {"oh-oh", "ta-da"}),
    "es": (r"«([^»]*)»", {"oh, oh", "¡tachán!"}),
    "it": (r"«([^»]*)»", {"oh-oh", "ta-dà"}),
    "pt_BR": (r"“([^”]*)”", {"oh-oh", "tcharam"}),
}


def plain(text):
    text = text.replace("\u00a0", " ").replace("&&", "\0").replace("&", "").replace("\0", "&")
    return " ".join(text.split())


def content(element):
    out = element.text or ""
    for child in element:
        if child.tag == "byte":
            out += "\n"
        out += child.tail or ""
    return out


def program_texts(language):
    """Every text of the program in a language, whole and line by line."""
    root = ET.parse(source / "translations" / "zorbly_de.ts" if language == "en"
                    else source / "translations" / f"zorbly_{language}.ts").getroot()
    texts = set()
    for message in root.iter("message"):
        if language == "en":
            forms = [content(message.find("source"))]
        else:
            translation = message.find("translation")
            forms = [content(f) for f in translation.iter("numerusform")] or [content(translation)]
        for form in forms:
            texts.add(plain(form))
            texts.update(plain(line) for line in form.split("\n") if line.strip())
    texts.discard("")
    return texts


def patterns(texts):
    compiled = []
    for text in texts:
        if not re.search(r"%(\d|n)", text):
            continue
        parts = re.split(r"%(?:\d|n)", text)
        compiled.append(re.compile("^" + "(.+?)".join(re.escape(p) for p in parts) + "$"))
    return compiled


def said(words, texts, compiled, depth=0):
    """Whether words are a text of the program, filled in or listed."""
    if words in texts or re.fullmatch(r"\d+", words):
        return True
    if depth > 3:
        return False
    for pattern in compiled:
        match = pattern.match(words)
        if match and all(said(g, texts, compiled, depth + 1) for g in match.groups()):
            return True
    # A list of texts, as a window's name tells the pegs of a guess.
    for separator in (", ", "; "):
        pieces = words.split(separator)
        if len(pieces) > 1 and all(said(p, texts, compiled, depth + 1) for p in pieces):
            return True
    return False


failed = []
# English and every finished translation.
languages = ["en"] + [
    line.split("#")[0].strip()
    for line in (source / "translations" / "complete.txt").read_text().splitlines()
    if line.split("#")[0].strip()
]
for language in languages:
    if language not in QUOTES:
        failed.append(f"{language}: this test knows no quotation marks of the language")
        continue
    quote, sounds = QUOTES[language]
    name = "zorbly.hlp" if language == "en" else f"zorbly.{language}.hlp"
    path = source / "assets" / name
    if not path.exists():
        failed.append(f"{name}: missing")
        continue
    text = html.unescape(path.read_text(encoding="utf-8"))
    texts = program_texts(language)
    compiled = patterns(texts)
    quoted = [plain(b) for b in re.findall(r"<b>(.*?)</b>", text, re.S)]
    body = re.sub(r"<[^>]+>", " ", text)
    quoted += [plain(q) for q in re.findall(quote, body)]
    for words in quoted:
        # Headings ("The goal:") and the hint of a guess ("2|1") are the
        # help's own.
        if words.endswith(":") or not re.search(r"[^\W\d_]", words) or words in sounds:
            continue
        if not said(words, texts, compiled):
            failed.append(f"{name}: \"{words}\" is no text of the program")

print("\n".join(failed), file=sys.stderr)
sys.exit(1 if failed else 0)
