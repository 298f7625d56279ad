"""The city's models: blocks of buildings with facades, the streets (asphalt, lane markings,
crossings, kerbs and pavements), street lamps and trees, and the port, airport and off-road
areas. The opaque scenery shares one atlas material (tools/art/atlas.py: the facades, roofs,
shopfronts, asphalt, paving and dirt pictures and the flat colours) and is merged per cell of
the city, about a hundred metres square, so a cell is one draw and the cells behind the camera
fall out of the view whole; the lamps' glow is one more for the whole city."""
import math

from atlas import Atlas
from glb import Material, Mesh, Node
import shapes
import textures

from gen_city import DRIFT_LOTS, STREET_WIDTH, STREETS  # the city's layout (its colliders)

PAVEMENT = 2.2      # metres of pavement on each side of a street, inside its 12 m
KERB_HEIGHT = 0.12


def mat(name, color=(1, 1, 1, 1), **kw):
    return Material(name, color=color, **kw)


# Pictures drawn from the atlas's picture of the same name (below).
ASPHALT = Material("Asphalt")
PAVING = Material("Pavement")
KERB = mat("Kerb", color=(0.7, 0.7, 0.68, 1), roughness=0.8)
PAINT = mat("RoadPaint", color=(0.92, 0.92, 0.88, 1), roughness=0.7)
YELLOW = mat("RoadYellow", color=(0.95, 0.75, 0.15, 1), roughness=0.7)
FACADE = [Material("Facade%d" % k) for k in range(len(textures.FACADES))]
SHOP = Material("Shopfront")
ROOFS = Material("Roof")
METAL = mat("LampMetal", color=(0.25, 0.26, 0.28, 1), metallic=0.6, roughness=0.4)
LAMP = mat("LampGlow", color=(1, 0.95, 0.8, 1), emission=(0.9, 0.85, 0.65))
TRUNK = mat("Trunk", color=(0.35, 0.24, 0.15, 1), roughness=0.9)
LEAVES = mat("Leaves", color=(0.2, 0.45, 0.16, 1), roughness=0.9)
DIRT = Material("Dirt")
WATER = mat("Water", color=(0.12, 0.3, 0.45, 0.85), metallic=0.3, roughness=0.1, blend=True)
CONCRETE = mat("Concrete", color=(0.55, 0.55, 0.53, 1), roughness=0.85)
CONTAINER = [mat("Container%d" % k, color=c, roughness=0.6, metallic=0.3) for k, c in enumerate(
    [(0.7, 0.15, 0.1, 1), (0.1, 0.35, 0.6, 1), (0.2, 0.5, 0.25, 1), (0.85, 0.6, 0.1, 1)])]
CRANE = mat("Crane", color=(0.9, 0.65, 0.1, 1), roughness=0.5, metallic=0.4)
HANGAR = mat("Hangar", color=(0.7, 0.72, 0.75, 1), roughness=0.4, metallic=0.5)
ROCK = mat("Rock", color=(0.45, 0.42, 0.38, 1), roughness=0.95)

_PICTURES = {"Asphalt": textures.asphalt_square(), "Pavement": textures.pavement_square(),
             "Shopfront": textures.shopfront_square(), "Roof": textures.roof_square(),
             "Dirt": textures.dirt_square()}
_PICTURES.update({"Facade%d" % k: textures.facade_square(k) for k in range(len(FACADE))})
# Scenery that differs in its picture or colour but not much in its finish: one look for all.
ATLAS = Atlas("CityAtlas", _PICTURES,
              {m.name: m.color for m in (KERB, PAINT, YELLOW, METAL, TRUNK, LEAVES, CONCRETE, CRANE,
                                         HANGAR, ROCK)},
              roughness=0.8, texture_uri="Atlas.png")


def _hash(*v):
    h = 2166136261
    for x in v:
        h = ((h ^ (int(x) & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    return h / 0xFFFFFFFF


class Buckets:
    """Meshes by (group, material), merged."""

    def __init__(self):
        self.meshes = {}

    def get(self, group, material):
        key = (group, material.name)
        if key not in self.meshes:
            self.meshes[key] = Mesh(material)
        return self.meshes[key]

    def nodes(self):
        """One node per group: the atlas's mesh first, then what keeps its own material."""
        groups = {}
        for (group, _), mesh in sorted(self.meshes.items()):
            meshes = groups.setdefault(group, [Mesh(ATLAS.material)])
            if ATLAS.holds(mesh.material):
                ATLAS.add(meshes[0], mesh)
            else:
                meshes.append(mesh)
        return [Node(group, meshes) for group, meshes in sorted(groups.items())]


def cell(x, z):
    """The city in three by three cells, split 60 m either side of the centre."""
    def band(t):
        return 0 if t < -60 else (1 if t < 60 else 2)
    return "%s%s" % ("WCE"[band(x)], "SCN"[band(z)])


# ---- Buildings --------------------------------------------------------------------------------

def building(b, group, x0, z0, x1, z1, height, style, tier):
    """A box building: a shop floor, facade floors, a roof with a parapet and a plant room."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    shop_h = 4.0
    facade, shop, roof = b.get(group, FACADE[style]), b.get(group, SHOP), b.get(group, ROOFS)
    corners = [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]
    for k in range(4):
        (ax, az), (bx, bz) = corners[k], corners[(k + 1) % 4]
        length = math.hypot(bx - ax, bz - az)
        u = length / 12.0
        # Each wall faces away from the building's centre.
        for y0, y1, m, v0, v1 in ((0, shop_h, shop, 0, 1), (shop_h, height, facade, 0, (height - shop_h) / 12.0)):
            quad = [(ax, y0, az), (bx, y0, bz), (bx, y1, bz), (ax, y1, az)]
            n = shapes.norm(((ax + bx) / 2 - cx, 0, (az + bz) / 2 - cz))
            if abs(n[0]) > abs(n[2]):
                n = (1.0 if n[0] > 0 else -1.0, 0, 0)
            else:
                n = (0, 0, 1.0 if n[2] > 0 else -1.0)
            shapes.face(m, quad, [(0, v0), (u, v0), (u, v1), (0, v1)], n)
    shapes.face(roof, [(x0, height, z0), (x0, height, z1), (x1, height, z1), (x1, height, z0)],
                [(0, 0), (0, (z1 - z0) / 8), ((x1 - x0) / 8, (z1 - z0) / 8), ((x1 - x0) / 8, 0)], (0, 1, 0))
    # Parapet and a plant room on top.
    shapes.box(roof, (cx, height + 0.4, z0 + 0.2), (x1 - x0, 0.8, 0.4), bottom=False)
    shapes.box(roof, (cx, height + 0.4, z1 - 0.2), (x1 - x0, 0.8, 0.4), bottom=False)
    shapes.box(roof, (x0 + 0.2, height + 0.4, cz), (0.4, 0.8, z1 - z0), bottom=False)
    shapes.box(roof, (x1 - 0.2, height + 0.4, cz), (0.4, 0.8, z1 - z0), bottom=False)
    if tier:
        w = (x1 - x0) * 0.3
        shapes.box(roof, (cx + w * 0.3, height + 1.5, cz - w * 0.2), (w, 3, w * 0.8), bottom=False)


def blocks(b):
    for i in range(5):
        for j in range(5):
            if (i, j) in DRIFT_LOTS:
                continue
            cx = (STREETS[i] + STREETS[i + 1]) / 2
            cz = (STREETS[j] + STREETS[j + 1]) / 2
            half = (60 - STREET_WIDTH) / 2
            height = 12 + ((i * 7 + j * 11) % 5) * 7  # the block's collider height (gen_city)
            group = cell(cx, cz)
            # Four buildings fill the block (its collider): each at least the block's height.
            split_x = cx + (_hash(i, j, 1) - 0.5) * 12
            split_z = cz + (_hash(i, j, 2) - 0.5) * 12
            lots = [(cx - half, cz - half, split_x, split_z), (split_x, cz - half, cx + half, split_z),
                    (cx - half, split_z, split_x, cz + half), (split_x, split_z, cx + half, cz + half)]
            for k, (x0, z0, x1, z1) in enumerate(lots):
                extra = int(_hash(i, j, k, 3) * 4) * 4
                style = int(_hash(i, j, k, 4) * len(FACADE))
                building(b, group, x0, z0, x1, z1, height + extra, style, _hash(i, j, k, 5) > 0.4)


# ---- Streets ----------------------------------------------------------------------------------

def flat(mesh, x0, z0, x1, z1, y, uv_metres):
    shapes.face(mesh, [(x0, y, z0), (x0, y, z1), (x1, y, z1), (x1, y, z0)],
                [(x0 / uv_metres, z0 / uv_metres), (x0 / uv_metres, z1 / uv_metres),
                 (x1 / uv_metres, z1 / uv_metres), (x1 / uv_metres, z0 / uv_metres)], (0, 1, 0))


def streets(b):
    lo, hi = STREETS[0] - STREET_WIDTH / 2, STREETS[-1] + STREET_WIDTH / 2
    half = STREET_WIDTH / 2
    road = half - PAVEMENT
    y = 0.01
    for line in STREETS:
        for along_x in (True, False):
            # Segments between crossings.
            for k in range(len(STREETS) - 1):
                a, c = STREETS[k] + half, STREETS[k + 1] - half
                def rect(mesh, s0, s1, t0, t1, yy, uv):
                    if along_x:
                        flat(mesh, t0, line + s0, t1, line + s1, yy, uv)
                    else:
                        flat(mesh, line + s0, t0, line + s1, t1, yy, uv)
                mid = (a + c) / 2
                group = cell(mid, line) if along_x else cell(line, mid)
                rect(b.get(group, ASPHALT), -road, road, a, c, y, 8)
                # Pavements and kerbs on both sides.
                for side in (-1, 1):
                    s0, s1 = sorted((side * road, side * half))
                    rect(b.get(group, PAVING), s0, s1, a, c, y + KERB_HEIGHT, 2)
                    kerb = b.get(group, KERB)
                    e = side * road
                    if along_x:
                        shapes.face(kerb, [(a, y, line + e), (c, y, line + e), (c, y + KERB_HEIGHT, line + e),
                                           (a, y + KERB_HEIGHT, line + e)], None, (0, 0, -side))
                    else:
                        shapes.face(kerb, [(line + e, y, a), (line + e, y, c), (line + e, y + KERB_HEIGHT, c),
                                           (line + e, y + KERB_HEIGHT, a)], None, (-side, 0, 0))
                # Lane markings: a dashed centre line, solid edge lines.
                paint = b.get(group, PAINT)
                t = a + 4
                while t + 3 < c - 4:
                    rect(paint, -0.08, 0.08, t, t + 3, y + 0.005, 1)
                    t += 6
                for side in (-1, 1):
                    rect(paint, side * (road - 0.35) - 0.06, side * (road - 0.35) + 0.06, a, c, y + 0.005, 1)
                # Zebra crossings at both ends.
                for end in (a + 0.6, c - 3.6):
                    s = -road + 0.5
                    while s < road - 0.5:
                        rect(paint, s, s + 0.5, end, end + 3.0, y + 0.005, 1)
                        s += 1.0
    # Junctions: plain asphalt with pavement corners.
    for x in STREETS:
        for z in STREETS:
            group = cell(x, z)
            flat(b.get(group, ASPHALT), x - half, z - half, x + half, z + half, y, 8)
            for sx in (-1, 1):
                for sz in (-1, 1):
                    x0, x1 = sorted((x + sx * road, x + sx * half))
                    z0, z1 = sorted((z + sz * road, z + sz * half))
                    flat(b.get(group, PAVING), x0, z0, x1, z1, y + KERB_HEIGHT, 2)
    del lo, hi


def lamp(mesh_metal, mesh_glow, x, z, facing):
    """A street lamp: pole, arm over the road, lamp head."""
    dx, dz = facing
    shapes.box(mesh_metal, (x, 3.0, z), (0.16, 6.0, 0.16), bottom=False)
    shapes.beam(mesh_metal, (x, 5.9, z), (x + dx * 1.6, 6.1, z + dz * 1.6), 0.1)
    shapes.box(mesh_glow, (x + dx * 1.6, 5.98, z + dz * 1.6), (0.5 if dx else 0.25, 0.12, 0.25 if dx else 0.5))


def tree(trunk, leaves, x, z, size, y=0.0):
    shapes.box(trunk, (x, y + 1.2 * size, z), (0.3 * size, 2.4 * size, 0.3 * size), bottom=False)
    # Two stacked boxes read as a crown from the road at this size.
    shapes.box(leaves, (x, y + 3.2 * size, z), (2.4 * size, 1.8 * size, 2.4 * size))
    shapes.box(leaves, (x, y + 4.3 * size, z), (1.6 * size, 1.2 * size, 1.6 * size))


def street_furniture(b):
    half = STREET_WIDTH / 2
    for line in STREETS:
        for k in range(len(STREETS) - 1):
            a, c = STREETS[k] + half, STREETS[k + 1] - half
            for n, t in enumerate((a + 10, (a + c) / 2, c - 10)):
                for side in (-1, 1):
                    off = side * (half - 0.6)
                    for along_x, (x, z) in ((True, (t, line + off)), (False, (line + off, t))):
                        group = cell(x, z)
                        if n == 1:
                            facing = (0, -side) if along_x else (-side, 0)
                            # The glow of every lamp in one mesh: a draw for the city.
                            lamp(b.get(group, METAL), b.get("Lamps", LAMP), x, z, facing)
                        else:
                            tree(b.get(group, TRUNK), b.get(group, LEAVES), x, z, 0.8 + 0.3 * _hash(x, z))


def downtown():
    b = Buckets()
    blocks(b)
    streets(b)
    street_furniture(b)
    return b.nodes()


def drift_lots():
    """The two open blocks: painted bays on tarmac, for drifting."""
    b = Buckets()
    for (i, j) in sorted(DRIFT_LOTS):
        cx = (STREETS[i] + STREETS[i + 1]) / 2
        cz = (STREETS[j] + STREETS[j + 1]) / 2
        half = (60 - STREET_WIDTH) / 2
        flat(b.get("Lots", ASPHALT), cx - half, cz - half, cx + half, cz + half, 0.008, 8)
        for k in range(-3, 4):
            flat(b.get("Lots", PAINT), cx + k * 6 - 0.07, cz - half + 2, cx + k * 6 + 0.07, cz + half - 2, 0.012, 1)
        for sx in (-1, 1):
            for sz in (-1, 1):
                tree(b.get("Lots", TRUNK), b.get("Lots", LEAVES), cx + sx * (half - 2), cz + sz * (half - 2), 1.1)
    return b.nodes()


def street_lamp():
    metal, glow = Mesh(METAL), Mesh(LAMP)
    lamp(metal, glow, 0, 0, (0, 1))
    return [Node("StreetLamp", [metal, glow])]


# ---- Areas ------------------------------------------------------------------------------------

def port():
    """Relative to the port's root: quay, water, cranes, bollards."""
    b = Buckets()
    flat(b.get("Port", CONCRETE), -65, -110, 65, 110, 0.005, 4)
    flat(b.get("Port", WATER), 65, -110, 140, 110, -0.6, 10)
    shapes.box(b.get("Port", CONCRETE), (64.5, -0.5, 0), (1, 1.0, 220), top=False)
    for z in range(-100, 101, 10):
        shapes.box(b.get("Port", METAL), (63.5, 0.35, z), (0.4, 0.7, 0.4), bottom=False)
    for k, z in enumerate((-70, 10, 80)):
        crane = b.get("Port", CRANE)
        for dz in (-6, 6):
            shapes.box(crane, (58, 11, z + dz), (0.8, 22, 0.8), bottom=False)
            shapes.box(crane, (70, 11, z + dz), (0.8, 22, 0.8), bottom=False)
        shapes.box(crane, (64, 22.5, z), (40, 1.5, 14))
        shapes.box(crane, (60, 24.5, z), (6, 3, 5))
    for x in range(-50, 50, 14):
        flat(b.get("Port", YELLOW), x, -100, x + 0.2, 100, 0.012, 1)
    return b.nodes()


def containers():
    """One 6 × 2.6 × 12 box per colour, ridged (the port's container colliders keep their size)."""
    out = []
    for k, m in enumerate(CONTAINER):
        mesh = Mesh(m)
        shapes.box(mesh, (0, 0, 0), (6, 2.6, 12))
        for r in range(-5, 6):
            shapes.box(mesh, (3.02, 0, r), (0.04, 2.4, 0.3), top=False, bottom=False)
            shapes.box(mesh, (-3.02, 0, r), (0.04, 2.4, 0.3), top=False, bottom=False)
        out.append([Node("Container", [mesh])])
    return out


def airport():
    """Relative to the airport's root: apron, runway markings, the hangar's shell, a tower."""
    b = Buckets()
    flat(b.get("Airport", CONCRETE), -110, -80, 110, 80, 0.004, 4)
    flat(b.get("Airport", ASPHALT), -15, -75, 15, 75, 0.03, 8)
    paint = b.get("Airport", PAINT)
    for z in range(-65, 65, 10):
        flat(paint, -0.3, z, 0.3, z + 5, 0.04, 1)
    for end in (-73, 62):
        for x in range(-12, 13, 3):
            flat(paint, x - 0.6, end, x + 0.6, end + 10, 0.04, 1)
    for side in (-1, 1):
        flat(paint, side * 14 - 0.2, -75, side * 14 + 0.2, 75, 0.04, 1)
    hangar = b.get("Airport", HANGAR)
    # An arched roof over the hangar's box (30 × 16 × 40 at (-80, 8, 40)).
    rings = []
    for k in range(13):
        a = math.pi * k / 12
        x = -80 + 15 * math.cos(a)
        y = 10 + 6 * math.sin(a)
        rings.append((x, y))
    shapes.loft(hangar, [[(x, y, z) for x, y in rings] for z in (20, 60)], smooth=True,
                outward_hint=lambda p: (-80, 9, p[2]))
    # Its gable ends, closed (the first corner again closes the fan along the eaves).
    for z, facing in ((20, (0, 0, -1)), (60, (0, 0, 1))):
        shapes.cap(hangar, [(x, y, z) for x, y in rings + rings[:1]], facing, 0.05)
    shapes.box(hangar, (-80, 5, 40), (30.02, 10, 40.02), top=False, bottom=False)
    shapes.box(b.get("Airport", SHOP), (-80, 4, 19.97), (20, 8, 0.1), top=False, bottom=False)
    tower = b.get("Airport", CONCRETE)
    shapes.box(tower, (80, 10, 60), (4, 20, 4), bottom=False)
    shapes.box(b.get("Airport", SHOP), (80, 21.5, 60), (7, 3, 7))
    shapes.box(tower, (80, 23.3, 60), (7.6, 0.6, 7.6))
    return b.nodes()


def offroad(heights, resolution, size):
    """The off-road terrain as drawn: the collider's height field (corner at the ground's
    origin), rocks and trees on it."""
    b = Buckets()
    sx, sy, sz = size
    rings = []
    for zi in range(resolution):
        ring = []
        for xi in range(resolution):
            h = heights[zi * resolution + xi] * sy
            ring.append((xi * sx / (resolution - 1), h, zi * sz / (resolution - 1)))
        rings.append(ring)
    shapes.loft(b.get("Offroad", DIRT), rings, smooth=True, outward_hint=lambda p: (p[0], p[1] - 10, p[2]),
                uv_of=lambda p, r, c: (p[0] / 8, p[2] / 8))

    def height_at(x, z):
        fx, fz = x / sx * (resolution - 1), z / sz * (resolution - 1)
        xi, zi = min(int(fx), resolution - 2), min(int(fz), resolution - 2)
        tx, tz = fx - xi, fz - zi
        h = lambda a, c: heights[c * resolution + a] * sy
        return ((h(xi, zi) * (1 - tx) + h(xi + 1, zi) * tx) * (1 - tz) +
                (h(xi, zi + 1) * (1 - tx) + h(xi + 1, zi + 1) * tx) * tz)
    for k in range(40):
        x, z = 6 + _hash(k, 1) * (sx - 12), 6 + _hash(k, 2) * (sz - 12)
        # Along the edges only, clear of the ramps in the middle.
        if 25 < x < sx - 25:
            continue
        y = height_at(x, z)
        if k % 3:
            tree(b.get("Offroad", TRUNK), b.get("Offroad", LEAVES), x, z, 1.0 + _hash(k, 3) * 0.6, y - 0.2)
        else:
            shapes.box(b.get("Offroad", ROCK), (x, y + 0.3, z), (1.4, 1.0, 1.1))
    return b.nodes()


def write(put, put_bytes):
    put_bytes("City/Atlas.png", ATLAS.picture)
    put("City/Downtown", downtown())
    put("City/DriftLots", drift_lots())
    put("City/StreetLamp", street_lamp())
    put("City/Port", port())
    for k, nodes in enumerate(containers()):
        put("City/Container%d" % k, nodes)
    put("City/Airport", airport())


def write_offroad(put):
    import gen_city  # noqa: F811
    put("City/Offroad", offroad(gen_city.offroad_heights(), 9, gen_city.OFFROAD_SIZE))


GOLD = mat("Gold", color=(1.0, 0.78, 0.15, 1), metallic=0.9, roughness=0.25, emission=(0.35, 0.25, 0.0))
GEM = mat("Gem", color=(0.3, 0.85, 1.0, 0.85), metallic=0.2, roughness=0.05, blend=True,
          emission=(0.1, 0.45, 0.6))


def coin():
    """A cash pickup: a thick gold coin standing up, stamped on both faces."""
    m = Mesh(GOLD)
    shapes.lathe_x(m, [(-0.08, 0.0), (-0.08, 0.5), (0.08, 0.5), (0.08, 0.0)], 24, inside=(0, 0.25))
    shapes.lathe_x(m, [(-0.09, 0.0), (-0.09, 0.3)], 16, inside=(0.5, 0.15))
    shapes.lathe_x(m, [(0.09, 0.3), (0.09, 0.0)], 16, inside=(-0.5, 0.15))
    return [Node("Coin", [m])]


def gem():
    """A diamond pickup: a cut stone, two pyramids base to base."""
    m = Mesh(GEM)
    ring = [(0.45 * math.cos(2 * math.pi * k / 8), 0.0, 0.45 * math.sin(2 * math.pi * k / 8)) for k in range(8)]
    for k in range(8):
        a, b = ring[k], ring[(k + 1) % 8]
        for tip in ((0, 0.35, 0), (0, -0.55, 0)):
            corners = [a, b, tip]
            n = shapes.norm(shapes.cross(shapes.sub(b, a), shapes.sub(tip, a)))
            centre = tuple((a[i] + b[i] + tip[i]) / 3 for i in range(3))
            if sum(n[i] * centre[i] for i in range(3)) < 0:
                corners = [b, a, tip]
            shapes.face(m, corners, [(0, 0), (1, 0), (0.5, 1)])
    return [Node("Gem", [m])]


def write_pickups(put):
    put("City/Coin", coin())
    put("City/Gem", gem())
