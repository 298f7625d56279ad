#!/usr/bin/env python3
"""Rewrites a PNG with its rows filtered and deflated hard, so the gallery's pictures stay small:
    squeeze_png.py FILE.png ..."""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def squeeze(path):
    data = open(path, "rb").read()
    header = dict(chunks(data))[b"IHDR"]
    width, height, depth, colour = struct.unpack(">IIBB", header[:10])
    channels = {2: 3, 6: 4, 0: 1, 4: 2}[colour]
    stride = width * channels * depth // 8
    raw = zlib.decompress(b"".join(body for kind, body in chunks(data) if kind == b"IDAT"))
    rows, previous = [], bytes(stride)
    for y in range(height):
        line = raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
        if raw[y * (stride + 1)] != 0:
            return  # already filtered: leave it
        up = bytes((a - b) & 0xFF for a, b in zip(line, previous))  # filter 2: minus the row above
        rows.append(b"\x02" + up)
        previous = line
    out = data[:8] + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    open(path, "wb").write(out + chunk(b"IEND", b""))


for p in sys.argv[1:]:
    squeeze(p)
