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
