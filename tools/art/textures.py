"""The pictures the models wear, drawn by code: small (64 to 128 px) and tiling."""
import math

import png


def _hash(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


# Each picture is a (size, shade) pair, shade(x, y) -> (r, g, b) in 0..255 for a square of
# `size` texels, y from the top; the city's atlas repeats them, `picture` writes one.
def picture(square):
    size, shade = square
    return png.image(size, size, shade)


def noise_square(size, base, spread, seed):
    def shade(x, y):
        n = _hash(x, y, seed) - 0.5
        return tuple(c * 255 * (1 + n * spread) for c in base)
    return size, shade


def noise_tile(size, base, spread, seed):
    return picture(noise_square(size, base, spread, seed))


def asphalt_square():
    return noise_square(64, (0.2, 0.2, 0.215), 0.35, 1)


def asphalt():
    return picture(asphalt_square())


def pavement_square():
    def shade(x, y):
        n = _hash(x, y, 2) - 0.5
        joint = x % 32 == 0 or y % 32 == 0
        c = 0.42 if joint else 0.62 + n * 0.08
        return (c * 255, c * 250, c * 240)
    return 64, shade


def grass_square(seed=3, base=(0.22, 0.42, 0.14)):
    return noise_square(64, base, 0.45, seed)


def dirt_square():
    def shade(x, y):
        n = _hash(x, y, 4) - 0.5
        m = _hash(x // 8, y // 8, 5)
        g = 0.3 + 0.2 * m
        return ((0.45 + n * 0.15) * 255, (g + n * 0.12) * 255, (0.2 + n * 0.08) * 255)
    return 64, shade


FACADES = [
    # wall colour, window colour, frame colour, window width share, lit share
    ((0.62, 0.33, 0.25), (0.18, 0.24, 0.32), (0.85, 0.82, 0.75), 0.5),   # brick
    ((0.82, 0.78, 0.68), (0.16, 0.22, 0.3), (0.6, 0.58, 0.55), 0.45),    # stone
    ((0.35, 0.45, 0.55), (0.12, 0.2, 0.3), (0.55, 0.6, 0.65), 0.8),      # glass office
    ((0.9, 0.9, 0.88), (0.2, 0.26, 0.34), (0.7, 0.7, 0.7), 0.55),        # white render
    ((0.55, 0.55, 0.52), (0.15, 0.18, 0.22), (0.35, 0.35, 0.35), 0.6),   # concrete
]


def facade_square(style):
    """Four bays by four floors (a 12 m square of wall): windows with frames and sills."""
    wall, glass, frame, share = FACADES[style]
    size = 64
    bay = size // 4

    def shade(x, y):
        bx, by = x % bay, y % bay
        n = _hash(x, y, 10 + style) - 0.5
        half = bay * share / 2
        in_x = abs(bx - bay / 2 + 0.5) < half
        in_y = 3 <= by < bay - 4
        if in_x and in_y:
            # A few windows lit warm, the others sky-blue glass with a sheen.
            lit = _hash(x // bay, y // bay, 20 + style) > 0.82
            if lit:
                return (235, 205, 140)
            sheen = 1 + 0.25 * (1 - by / bay)
            return tuple(c * 255 * sheen for c in glass)
        if (abs(abs(bx - bay / 2 + 0.5) - half) < 1 and in_y) or (in_x and by in (2, bay - 4)):
            return tuple(c * 255 for c in frame)
        return tuple(c * 255 * (1 + n * 0.12) for c in wall)
    return size, shade


def shopfront_square():
    """The street floor: wide glass with a sign band above (4 m high, 12 m wide)."""
    def shade(x, y):
        if y < 10:
            hue = _hash(x // 16, 0, 30)
            return (200 * hue + 40, 60 + 120 * (1 - hue), 70, ) if y > 2 else (40, 40, 42)
        if x % 16 in (0, 1) or y > 58:
            return (50, 50, 55)
        return (90 + (y % 32), 120 + (y % 32), 140 + (y % 32))
    return 64, shade


def roof_square():
    return noise_square(64, (0.36, 0.36, 0.37), 0.25, 6)


def blob_shadow():
    def shade(x, y):
        dx, dy = (x - 31.5) / 32, (y - 31.5) / 32
        d = math.sqrt(dx * dx + dy * dy)
        a = max(0.0, min(1.0, (1 - d) * 1.6)) ** 1.5
        return (0, 0, 0, a * 255)
    return png.image(64, 64, shade, alpha=True)


def floor_tiles():
    def shade(x, y):
        joint = x % 32 == 0 or y % 32 == 0
        n = _hash(x, y, 7) - 0.5
        c = 0.3 if joint else 0.56 + n * 0.04
        return (c * 255, c * 255, c * 262)
    return png.image(64, 64, shade)


def wall_panels():
    def shade(x, y):
        if y % 32 < 2:
            return (60, 62, 66)
        n = _hash(x, y, 8) - 0.5
        c = 0.72 + n * 0.03 + (0.06 if x % 32 < 2 else 0)
        return (c * 240, c * 242, c * 248)
    return png.image(64, 64, shade)


def _kerb_shade(x, y):
    return (210, 30, 30) if (y // 16) % 2 == 0 else (240, 240, 240)


def kerb_stripes():
    return png.image(16, 32, _kerb_shade)


def kerb_square():
    return 32, _kerb_shade
