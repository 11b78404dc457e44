#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/seeds/. The seeds are
kept in the tree; run this again only to change them.

With --large DIR it writes only the large help files, a few megabytes that
would only weigh on the repository, into DIR/help; make fuzz does that before
every run."""
import math
import os
import struct
import sys

root = os.path.dirname(os.path.abspath(__file__))
large_only = len(sys.argv) == 3 and sys.argv[1] == "--large"
seeds = sys.argv[2] if large_only else os.path.join(root, "seeds")


def put(target, name, data):
    folder = os.path.join(seeds, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def wave(rate, channels, bits, frames, fmt=1, data=None):
    width = bits // 8
    if data is None:
        samples = []
        for i in range(frames):
            v = math.sin(2 * math.pi * 440 * i / rate)
            for _ in range(channels):
                if fmt == 3:
                    samples.append(struct.pack("<f", 0.5 * v))
                elif bits == 8:
                    samples.append(bytes([int(128 + 100 * v)]))
                else:
                    scaled = int(v * (2 ** (bits - 2)))
                    samples.append(scaled.to_bytes(width, "little", signed=True))
        data = b"".join(samples)
    fmt_chunk = struct.pack("<HHIIHH", fmt, channels, rate, rate * channels * width,
                            channels * width, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt_chunk)) + fmt_chunk
    body += b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


if not large_only:
    with open(os.path.join(root, "..", "assets", "zorbly.ini"), "rb") as f:
        delivered = f.read()
    put("settings", "delivered.ini", delivered)
    put("settings", "bom-lf-blank-lines.ini",
        b"\xef\xbb\xbf" + delivered.replace(b"\r\n", b"\n\n"))
    put("settings", "one-line-names.ini",
        delivered.replace(b"\r\n", b",").replace(b'0,""', b'12,"Ann, ""Bo"""', 2))
    put("settings", "empty-fields.ini", delivered.replace(b"1,2,0", b"1,,"))
    # Invisible characters in a number and in a name: a zero-width space, a
    # soft hyphen, a byte-order mark inside a line, a word joiner, a
    # direction mark.
    put("settings", "invisible-characters.ini",
        delivered.replace(b"1,2,0", "1\u200b,2\u00ad,0".encode(), 1)
        .replace(b'0,""', '0,"A\ufeffn\u2060n\u200f"'.encode(), 1))

    put("wave", "mono16.wav", wave(22050, 1, 16, 200))
    put("wave", "stereo8.wav", wave(8000, 2, 8, 100))
    put("wave", "float32.wav", wave(44100, 2, 32, 100, fmt=3))
    put("wave", "pcm24.wav", wave(48000, 1, 24, 100))
    put("wave", "six-channels.wav", wave(48000, 6, 16, 50))
    put("wave", "low-rate.wav", wave(49, 1, 16, 50))
    put("wave", "no-samples.wav", wave(22050, 1, 16, 0))
    put("wave", "long-at-low-rate.wav", wave(1000, 1, 8, 3000))

    topics = "".join(
        f'<a name="topic{n}"></a><h2>Game {n}</h2><p>How to play, with <b>words</b>.</p>'
        f'<ul><li>one<li>two</ul><p><a href="#contents">Back</a></p>' for n in range(1, 11))
    put("help", "topics.hlp", (
        '<html><head><meta charset="utf-8"><title>Zorbly</title></head><body>'
        '<a name="contents"></a><h1>Contents</h1>' + topics + "</body></html>").encode())
    put("help", "latin1.hlp", '<meta charset="iso-8859-1"><p>Zoë € 5</p>'.encode("cp1252"))
    put("help", "utf16.hlp", "\ufeff<p>Zoë plays</p>".encode("utf-16-le"))
    put("help", "tables.hlp", (
        "<table border=1>" + "<tr><td>a<td><table><tr><td>b</td></tr></table>" * 3 +
        "</table><dl><dt>t<dd>d</dl>").encode())
    put("help", "pictures.hlp",
        b'<p><img src="bean.png" width=20><img src="../x.png"><img src="/dev/zero"></p>'
        b'<link rel="stylesheet" href="/dev/zero"><!-- a comment <table> -->'
        b'<style>p { color: red }</style>')
    put("help", "style.hlp",
        b'<style>/* rules */ h2 + p, ul > li b { color: blue } .c1 { color: red }'
        b' i ~ b { font-weight: bold } @media screen { p { margin: 2px } } *{}</style>'
        b'<h2 style="color: green">Title</h2><p class=c1>one <i>i</i> <b>b</b></p>'
        b'<ul><li><b>x</b><li style="margin-left: 4px">y</ul>')
    put("help", "drawn-sizes.hlp",
        b'<p><img src="a.png" width=100000 height=100000><img src="a.png" height="50%">'
        b'<img src="a.png" width="1e9"><img src="a.png" width=20px height=-3></p>')
    put("help", "empty.hlp", b"")
    put("help", "byte-order-mark.hlp", b"\xef\xbb\xbf")
    # The picture code reads the same bytes as a picture: SVGs of the shapes
    # the help may hold, and ones naming what they may not.
    svg_head = (b'<svg xmlns="http://www.w3.org/2000/svg" '
                b'xmlns:xlink="http://www.w3.org/1999/xlink" width="16" height="16">')
    put("help", "picture.svg", svg_head +
        b'<defs><linearGradient id="g"><stop offset="0" stop-color="red"/>'
        b'<stop offset="1" stop-color="blue"/></linearGradient>'
        b'<path id="p" d="M1 1 L15 1 L8 15 Z"/></defs>'
        b'<style>rect { stroke: black }</style><rect width="16" height="16" fill="url(#g)"/>'
        b'<use xlink:href="#p" fill="yellow"/><text x="2" y="12">Z</text></svg>')
    put("help", "picture-naming-itself.svg", svg_head +
        b'<image width="16" height="16" xlink:href="picture-naming-itself.svg"/>'
        b'<use href="other.svg#p"/></svg>')
    put("help", "picture-entity.svg",
        b'<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY i "<image xlink:href=\'x.svg\'/>">]>' +
        svg_head + b'&i;</svg>')

else:
    # Help files as large as the ones that once held the viewer for seconds to
    # minutes, so that fuzzing starts from files of this size and shape.
    put("help", "long-word.hlp", b"<p>" + b"a" * 1000000)
    state = 22
    noise = bytearray()
    for _ in range(500 * 1024):
        state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
        noise.append(state >> 24)
    put("help", "random.hlp", bytes(noise))
    put("help", "random-no-tags.hlp", bytes(noise).replace(b"<", b" "))
    put("help", "big-table.hlp",
        b"<table>" + b"<tr><td>x</td><td>y</td></tr>" * 15000 + b"</table>")
    put("help", "spaced-tags.hlp", b"< div>" * 20000 + b"end")
    put("help", "stray-quote.hlp", b'<p =">' + b"<div><b>" * 5000 + b"x" + b"</b></div>" * 5000)
    put("help", "one-picture-many-addresses.hlp",
        b"<p>Look:</p>" + b"".join(b'<img src="big.png?%d">' % n for n in range(1, 33)))
    put("help", "sibling-rule.hlp",
        b"<style>i ~ b{color:red}</style><p><i>x</i>" + b"<b>y</b> " * 3500)
    put("help", "universal-rules.hlp",
        b"<style>" + b"*{}" * 5000 + b"</style>" + b"<p>x</p>" * 2000)
    put("help", "class-rules.hlp", b"<style>" +
        b"".join(b".c%d{color:red}" % n for n in range(50000)) + b"</style><p class=c1>x</p>")
    put("help", "many-drawn-pictures.hlp",
        b'<img src="x.png" width=4096 height=4096>' * 19000)
    # A compressed SVG that inflates to a hundred megabytes.
    import gzip
    put("help", "inflating.svgz", gzip.compress(
        b'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><!--' +
        b" " * (100 << 20) + b"--></svg>", 9))
