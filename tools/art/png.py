"""Writes PNG files with the standard library (8-bit RGB or RGBA, no filtering, fixed zlib
level), so the same pixels always give the same bytes."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, pixels, alpha=False):
    """pixels: rows from the top, each a list of (r, g, b[, a]) in 0..255."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(bytes(int(max(0, min(255, round(v)))) for v in p[:channels]))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def image(width, height, shade, alpha=False):
    """A picture from shade(x, y) -> (r, g, b[, a]) in 0..255, y from the top."""
    return encode(width, height, [[shade(x, y) for x in range(width)] for y in range(height)], alpha)
