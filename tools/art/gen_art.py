#!/usr/bin/env python3
"""Writes the game's models and pictures under assets/Resources/Models (glTF binaries and PNG
textures), from nothing but this folder's code: the same code always writes the same bytes.
Run from anywhere: python3 tools/art/gen_art.py   (tests/art checks the committed files)."""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import glb  # noqa: E402
import cars  # noqa: E402

OUT_COMMITTED = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Models"))
OUT = OUT_COMMITTED

RIM_SCALES = {"010": 1.21, "020": 1.17, "030": 1.09, "040": 1.0, "050": 0.9, "060": 0.8, "070": 0.75}
TRAFFIC_COLOURS = [(0.72, 0.08, 0.08, 1), (0.1, 0.28, 0.68, 1), (0.86, 0.86, 0.84, 1),
                   (0.12, 0.12, 0.13, 1)]

written = []


def put(path, roots):
    full = os.path.join(OUT, path + ".glb")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    glb.write(full, roots)
    written.append(full)


def put_bytes(path, data):
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)
    written.append(full)


FIXTURES = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "platform", "render", "fixtures"))


def fixtures(folder):
    """The loader tests' models: a body with a hood and a wheel (a shared material by path, glass
    with an embedded picture, seen from both sides), a box with a far level of detail, and one whose texture file is
    not there."""
    import shapes
    import textures
    body, hood, wheel = glb.Mesh(glb.Material("Mats/Paint")), None, glb.Mesh(glb.Material("Rubber", (0.1, 0.1, 0.1, 1), roughness=0.9))
    shapes.box(body, (0, 0.5, 0), (2, 1, 4))
    hood = glb.Mesh(glb.Material("Glass", (0.2, 0.3, 0.4, 0.5), metallic=0.25, roughness=0.2, blend=True,
                                 texture=textures.kerb_stripes(), double_sided=True))
    shapes.face(hood, [(-1, 1, 1), (-1, 1, 2), (1, 1, 2), (1, 1, 1)], [(0, 0), (0, 1), (1, 1), (1, 0)], (0, 1, 0))
    shapes.box(wheel, (0, 0, 0), (0.2, 0.6, 0.6))
    roots = [glb.Node("Body", [body], children=[glb.Node("Hood", [hood])]),
             glb.Node("Wheel", [wheel], position=(1, 0.3, 1.5), rotation=(0, 0.7071068, 0, 0.7071068))]
    os.makedirs(folder, exist_ok=True)
    glb.write(os.path.join(folder, "Car.glb"), roots)
    # Levels of detail: the box, then a smaller one for far away.
    near, far = glb.Mesh(glb.Material("Near")), glb.Mesh(glb.Material("Far"))
    shapes.box(near, (0, 0.5, 0), (1, 1, 1))
    shapes.box(far, (0, 0.5, 0), (0.5, 0.5, 0.5))
    glb.write(os.path.join(folder, "Lod.glb"), [glb.Node("Box", [near, far], extras={"lodScreenHeight": 0.25}),
                                                 glb.Node("Box_LOD1", [far]), glb.Node("Stand", [near])])
    lost = glb.Mesh(glb.Material("Decal", texture_uri="Gone.png"))
    shapes.box(lost, (0, 0, 0), (1, 1, 1))
    glb.write(os.path.join(folder, "NoTexture.glb"), [glb.Node("Box", [lost])])


def main(out=None, fixture_folder=FIXTURES):
    global OUT
    if out:
        OUT = out
    shutil.rmtree(OUT, ignore_errors=True)
    fixtures(fixture_folder)
    import gen_cars
    for car in gen_cars.CARS:
        put("Cars/" + car.id, cars.body(car))
    for rid in cars.RIM_STYLES:
        put("Wheels/Rim" + rid, cars.rim(rid))
    for size, scale in RIM_SCALES.items():
        put("Wheels/Tire" + size, cars.tyre(size, scale))
    for i, colour in enumerate(TRAFFIC_COLOURS):
        put("Traffic/Car%d" % i, cars.traffic(i, colour))
    import world
    world.write_all(put, put_bytes)
    total = sum(os.path.getsize(f) for f in written)
    print("wrote %d files (%d KB) under %s" % (len(written), total // 1024, OUT))


if __name__ == "__main__":
    main(*sys.argv[1:3])
