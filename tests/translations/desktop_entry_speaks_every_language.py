#!/usr/bin/env python3
"""The desktop entry and the metainfo speak English and every finished
language as the program does: the comment is the first line of `--help`, the
summary is the comment, the keywords name every game as its launcher button
does, and the metainfo lists each game under that name.

    desktop_entry_speaks_every_language.py SOURCE_DIR
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

source = pathlib.Path(sys.argv[1])
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def content(element):
    out = element.text or ""
    for child in element:
        out += ("\r" if child.tag == "byte" else "") + (child.tail or "")
    return out


def program_texts(language):
    """(context, English text) -> the text in the language."""
    root = ET.parse(source / "translations" / f"zorbly_{'de' if language == 'en' else language}.ts").getroot()
    texts = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            english = content(message.find("source"))
            texts[(name, english)] = english if language == "en" else content(message.find("translation"))
    return texts


entry = {}
for line in (source / "packaging" / "org.zorbly.Zorbly.desktop").read_text(encoding="utf-8").splitlines():
    match = re.fullmatch(r"(\w+)(?:\[(\w+)\])?=(.*)", line)
    if match:
        entry[(match.group(1), match.group(2) or "en")] = match.group(3)

metainfo = ET.parse(source / "packaging" / "org.zorbly.Zorbly.metainfo.xml.in").getroot()

languages = ["en"] + [
    line.split("#")[0].strip()
    for line in (source / "translations" / "complete.txt").read_text().splitlines()
    if line.split("#")[0].strip()
]
failed = []
for language in languages:
    texts = program_texts(language)
    games = [t for (c, e), t in texts.items() if c == "zorbly::Games" and not e.endswith(" Options")]
    help_line = next(t for (c, e), t in texts.items() if c == "zorbly::CommandLine").split("\n")[0]

    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if (key, language) not in entry:
            failed.append(f"desktop entry: no {key} in {language}")
    comment = entry.get(("Comment", language), "")
    if comment != help_line.rstrip("."):
        failed.append(f"desktop entry, {language}: Comment {comment!r} is not --help's {help_line!r}")
    keywords = entry.get(("Keywords", language), "").strip(";").split(";")
    for game in games:
        if game not in keywords:
            failed.append(f"desktop entry, {language}: the keywords lack {game!r}")

    def of_language(element):
        return element.get(XML_LANG, "en") == language

    summaries = [e.text for e in metainfo.iter("summary") if of_language(e)]
    if summaries != [comment]:
        failed.append(f"metainfo, {language}: summary {summaries} is not the comment {comment!r}")
    meta_keywords = [e.text for e in metainfo.iter("keyword") if of_language(e)]
    if meta_keywords != keywords:
        failed.append(f"metainfo, {language}: the keywords are not the desktop entry's")
    listed = [e.text.split(":")[0].strip() for e in metainfo.iter("li") if of_language(e)]
    if sorted(listed) != sorted(games):
        failed.append(f"metainfo, {language}: lists {listed}, the games are {games}")
    if not [e for e in metainfo.iter("p") if of_language(e) and e.text and e.text.strip()]:
        failed.append(f"metainfo, {language}: no description")

print("\n".join(failed), file=sys.stderr)
sys.exit(1 if failed else 0)
