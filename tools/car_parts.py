"""The garage's part content, written for tools/gen_cars.py: the PartProperties of every rim and
tyre template, the vinyl textures of the three families (generated patterns) and the spoiler and
hood templates under "CarParts/<car id>/" for the cars that have them.

gen_cars.py calls `properties` while it writes each rim and tyre and `write_all` once; nothing here
runs on its own.
"""
import os
import random
import shutil

# Rim id: (cash price, display name). The garage sells a rim at its price whatever the car.
RIMS = {
    "010": (1500, "CLASSIC"), "020": (2500, "SPORT"), "030": (3500, "MESH"), "040": (4500, "TRAIL"),
    "050": (6000, "DEEP DISH"), "060": (7500, "TWIN SPOKE"), "070": (9000, "TURBINE"),
    "080": (12000, "FORGED"),
}

# Vinyl textures: 8 x 8 pixels listed from the lower left. Each family's entry "000" is the plain
# car (a clear texture), so the list's first entry removes the vinyl.
SIDE = 8
CLEAR = (1, 1, 1, 0)

# The cars with body parts: car id -> kinds ("Spoilers", "Hoods") -> number of templates.
BODY_PARTS = {
    "050": {"Spoilers": 2},
    "080": {"Hoods": 1},
    "090": {"Spoilers": 1, "Hoods": 2},
    "095": {"Spoilers": 2, "Hoods": 1},
    "100": {"Spoilers": 2},
    "230": {"Spoilers": 1, "Hoods": 1},
}


def properties(part_no, price=0, name=""):
    """The PartProperties component of a rim or tyre template."""
    return {"type": "PartProperties", "fields": {"partNo": part_no, "price": price, "name": name}}


def rim_properties(rim_id):
    price, name = RIMS.get(rim_id, (0, rim_id))
    return properties(rim_id, price, name)


def tire_properties(size_id):
    return properties(size_id, 0, size_id + " PROFILE")


# ---- Vinyl patterns ------------------------------------------------------------------------

def image(paint):
    """The pixels of a pattern: paint(x, y) for every pixel, from the lower left, row by row."""
    return [paint(x, y) for y in range(SIDE) for x in range(SIDE)]


def hex_colour(c):
    return "#" + "".join("%02X" % round(max(0.0, min(1.0, v)) * 255) for v in c)


def plain_patterns():
    # White masks: the picker's colour tints them on the car.
    white = (1, 1, 1, 1)
    return {
        "001": image(lambda x, y: white if x in (2, 5) else CLEAR),            # twin stripes
        "002": image(lambda x, y: white if y in (3, 4) else CLEAR),            # side band
        "003": image(lambda x, y: white if (x + y) % 2 == 0 else CLEAR),       # chequer
        "004": image(lambda x, y: white if abs(x - y) <= 1 else CLEAR),        # sash
    }


def colorful_patterns():
    rainbow = [(1, 0.2, 0.2, 1), (1, 0.6, 0.1, 1), (1, 0.95, 0.2, 1), (0.2, 0.85, 0.3, 1),
               (0.2, 0.6, 1, 1), (0.55, 0.3, 0.95, 1)]
    flame = [(1, 0.95, 0.3, 1), (1, 0.6, 0.1, 1), (0.95, 0.25, 0.05, 1)]
    return {
        "001": image(lambda x, y: rainbow[(x + y) % len(rainbow)]),                      # rainbow
        "002": image(lambda x, y: rainbow[(x // 2 + y // 2 * 2) % len(rainbow)]
                     if (x % 2, y % 2) == (0, 0) else CLEAR),                             # dots
        "003": image(lambda x, y: flame[min(2, y // 2)] if y < 6 - abs(x - 4) % 3 else CLEAR),  # flames
    }


def camouflage_pattern(palette, seed):
    """Blobs: a few seeds of each colour, every pixel taking the nearest seed's colour."""
    rng = random.Random(seed)
    seeds = [(rng.uniform(0, SIDE), rng.uniform(0, SIDE), palette[k % len(palette)]) for k in range(9)]

    def nearest(x, y):
        def distance(s):  # the pattern repeats, so measure across the edges too
            dx = min(abs(x - s[0]), SIDE - abs(x - s[0]))
            dy = min(abs(y - s[1]), SIDE - abs(y - s[1]))
            return dx * dx + dy * dy
        return min(seeds, key=distance)[2]
    return image(nearest)


def camouflage_patterns():
    return {
        "001": camouflage_pattern([(0.3, 0.35, 0.2, 1), (0.45, 0.4, 0.25, 1), (0.15, 0.2, 0.1, 1)], 1),
        "002": camouflage_pattern([(0.75, 0.65, 0.45, 1), (0.55, 0.5, 0.4, 1), (0.85, 0.8, 0.65, 1)], 2),
        "003": camouflage_pattern([(0.35, 0.35, 0.38, 1), (0.6, 0.6, 0.62, 1), (0.15, 0.15, 0.17, 1)], 3),
    }


def vinyls(write):
    families = {"Plain": plain_patterns(), "Colorful": colorful_patterns(),
                "Camouflage": camouflage_patterns()}
    for family, patterns in families.items():
        write("Vinyls/%s/000" % family, {"kind": "Texture2D", "width": SIDE, "height": SIDE,
                                         "color": list(CLEAR)})
        for vinyl_id, pixels in patterns.items():
            write("Vinyls/%s/%s" % (family, vinyl_id),
                  {"kind": "Texture2D", "width": SIDE, "height": SIDE, "filterMode": "Point",
                   "pixels": [hex_colour(c) for c in pixels]})


# ---- Body parts ----------------------------------------------------------------------------

def body_parts(gen, car):
    """Spoiler and hood templates of one car, placed on its parts mount (the car's origin)."""
    kinds = BODY_PARTS.get(car.id, {})
    for k in range(kinds.get("Spoilers", 0)):
        height = car.body_height * (0.9 + 0.08 * k)
        wing = gen.mesh_object("Wing", "Cube", "CarMaterials/carpaint_spoiler",
                               pos=(0, 0.12 + 0.05 * k, 0), scale=(car.width * 0.9, 0.04, 0.28 + 0.04 * k))
        legs = [gen.mesh_object("Leg" + side, "Cube", "CarMaterials/carpaint_spoiler",
                                pos=(x * car.width * 0.3, 0.05, 0), scale=(0.04, 0.12 + 0.05 * k, 0.1))
                for side, x in (("Left", -1), ("Right", 1))]
        gen.write("CarParts/%s/Spoilers/%03d" % (car.id, k + 1), gen.template(gen.obj(
            "Spoiler%03d" % (k + 1), pos=(0, height, -car.length * 0.44), children=[wing] + legs)))
    for k in range(kinds.get("Hoods", 0)):
        scoop = gen.mesh_object("Scoop", "Cube", "CarMaterials/carpaint_hood",
                                pos=(0, 0.04 + 0.02 * k, 0), scale=(0.35 + 0.15 * k, 0.08 + 0.03 * k, 0.5))
        gen.write("CarParts/%s/Hoods/%03d" % (car.id, k + 1), gen.template(gen.obj(
            "Hood%03d" % (k + 1), pos=(0, car.body_height * 0.72, car.length * 0.22), children=[scoop])))


def write_all(gen):
    """Everything of this module that gen_cars.py does not write itself; `gen` is gen_cars."""
    shutil.rmtree(os.path.join(gen.ROOT, "CarParts"), ignore_errors=True)
    for car in gen.CARS:
        body_parts(gen, car)
