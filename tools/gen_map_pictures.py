#!/usr/bin/env python3
"""Writes the map cards' pictures, assets/Resources/MapTextures/<map id>.png: a drawn plan of the
world each map's scene starts in, north up, with a marker where the car starts.

The city card (010) shows the whole world: the city's street grid, its open drift lots, the port
and its water to the east, the airport to the north and the off-road ground to the west. The
harbour card (020) shows the port and the city's eastern blocks close up. The shapes come from
the city generator's own layout. Run it from anywhere and commit what it writes:

    python3 tools/gen_map_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import gen_city  # noqa: E402
import png  # noqa: E402

WIDTH, HEIGHT = 480, 240  # the card's picture is 600 × 300
OUT = os.path.join(gen_city.RES, "MapTextures")

SEA = (38, 78, 122)
GROUND = (77, 107, 56)
STREET = (64, 64, 70)
LINE = (200, 190, 120)
BLOCK = (204, 199, 184)
LOT = (92, 92, 98)
QUAY = (150, 146, 136)
WATER = (48, 98, 150)
AIRFIELD = (96, 120, 70)
RUNWAY = (52, 52, 58)
DIRT = (128, 100, 66)
CONTAINERS = [(178, 60, 48), (52, 96, 160), (200, 150, 50), (70, 140, 90)]
MARK, MARK_EDGE = (255, 214, 40), (30, 30, 30)

# Map id: (the scene it starts, the world rectangle drawn: x from, x to, z from, z to).
MAPS = {
    "010": ("Freeroam", (-540, 540, -172, 368)),
    "020": ("Harbour", (20, 380, -90, 90)),
}


def inside(x, z, cx, cz, w, d):
    return abs(x - cx) <= w / 2 and abs(z - cz) <= d / 2


def city(x, z):
    if not inside(x, z, 0, 0, 330, 330):
        return None
    half = gen_city.STREET_WIDTH / 2
    for s in gen_city.STREETS:
        if abs(x - s) <= half or abs(z - s) <= half:
            centre = abs(x - s) < 0.8 or abs(z - s) < 0.8
            return LINE if centre else STREET
    streets = gen_city.STREETS
    for i in range(5):
        for j in range(5):
            cx, cz = (streets[i] + streets[i + 1]) / 2, (streets[j] + streets[j + 1]) / 2
            inner = 60 - gen_city.STREET_WIDTH
            if inside(x, z, cx, cz, inner, inner):
                return LOT if (i, j) in gen_city.DRIFT_LOTS else BLOCK
    return GROUND


def port(x, z):
    if inside(x, z, 335, 0, 20, 220):
        return WATER
    if not inside(x, z, 260, 0, 130, 220):
        return None
    for k in range(6):
        if inside(x, z, 260 - 30 + (k % 3) * 25, -60 + (k // 3) * 30, 6, 12):
            return CONTAINERS[k % 4]
    return QUAY


def airport(x, z):
    if not inside(x, z, 0, 280, 220, 160):
        return None
    if inside(x, z, 0, 280, 30, 150):
        return LINE if abs(x) < 0.8 and int(z) % 20 < 10 else RUNWAY
    if inside(x, z, -80, 320, 30, 40):
        return BLOCK  # the hangar
    return AIRFIELD


def connections(x, z):
    for cx, cz, w, d in [(0, 182, 40, 34), (180, 0, 30, 40), (-182, 0, 34, 40)]:
        if inside(x, z, cx, cz, w, d):
            return STREET
    return None


def offroad(x, z):
    return DIRT if inside(x, z, -270, 0, 130, 220) else None


def world(x, z):
    for area in (city, port, airport, connections, offroad):
        colour = area(x, z)
        if colour:
            return colour
    return SEA


def picture(scene, rect):
    x0, x1, z0, z1 = rect
    start = gen_city.MAP_STARTS[scene]["position"]
    metres = (x1 - x0) / WIDTH
    marker = 7 * metres  # the start marker's radius: 7 pixels whatever the scale

    def shade(px, py):
        x = x0 + (px + 0.5) * metres
        z = z1 - (py + 0.5) * metres
        d = ((x - start[0]) ** 2 + (z - start[2]) ** 2) ** 0.5
        if d <= marker:
            return MARK if d <= marker * 0.7 else MARK_EDGE
        return world(x, z)
    return png.image(WIDTH, HEIGHT, shade)


def main():
    os.makedirs(OUT, exist_ok=True)
    for map_id, (scene, rect) in MAPS.items():
        with open(os.path.join(OUT, map_id + ".png"), "wb") as f:
            f.write(picture(scene, rect))


if __name__ == "__main__":
    main()
