"""The garage room and the lap-race track."""
import math

from atlas import Atlas
from glb import Material, Mesh, Node
from palette import Palette
import shapes
import textures

FLOOR = Material("GarageFloor", texture_uri="Floor.png", roughness=0.3, metallic=0.1)
WALL = Material("GarageWall", texture_uri="Wall.png", roughness=0.7)
CEILING = Material("GarageCeiling", color=(0.16, 0.16, 0.18, 1), roughness=0.9)
STRIP = Material("GarageLightStrip", color=(1, 1, 1, 1), emission=(1.0, 1.0, 0.97))
ACCENT = Material("GarageAccent", color=(0.1, 0.55, 1.0, 1), emission=(0.1, 0.5, 1.0))
TURNTABLE = Material("GarageTurntable", color=(0.12, 0.12, 0.13, 1), roughness=0.25, metallic=0.6)
CABINET = Material("GarageCabinet", color=(0.75, 0.08, 0.06, 1), roughness=0.4, metallic=0.5)
STEEL = Material("GarageSteel", color=(0.6, 0.62, 0.65, 1), roughness=0.3, metallic=0.8)
RUBBER = Material("GarageTyres", color=(0.05, 0.05, 0.05, 1), roughness=0.9)


def garage_room():
    w, d, h = 9.0, 9.0, 5.5  # half width, half depth, height
    floor, wall, ceiling, strip = Mesh(FLOOR), Mesh(WALL), Mesh(CEILING), Mesh(STRIP)
    shapes.face(floor, [(-w, 0, -d), (-w, 0, d), (w, 0, d), (w, 0, -d)],
                [(0, 0), (0, d / 2), (w / 2, d / 2), (w / 2, 0)], (0, 1, 0))
    # Walls face inwards.
    for corners, n in (([(-w, 0, d), (w, 0, d), (w, h, d), (-w, h, d)], (0, 0, -1)),
                       ([(w, 0, -d), (-w, 0, -d), (-w, h, -d), (w, h, -d)], (0, 0, 1)),
                       ([(-w, 0, -d), (-w, 0, d), (-w, h, d), (-w, h, -d)], (1, 0, 0)),
                       ([(w, 0, d), (w, 0, -d), (w, h, -d), (w, h, d)], (-1, 0, 0))):
        span = 2 * w / 4
        shapes.face(wall, corners, [(0, 0), (span, 0), (span, h / 4), (0, h / 4)], n)
    shapes.face(ceiling, [(-w, h, -d), (w, h, -d), (w, h, d), (-w, h, d)], None, (0, -1, 0))
    for x in (-4.5, -1.5, 1.5, 4.5):
        shapes.box(strip, (x, h - 0.05, 0), (0.25, 0.08, 12))
    accent = Mesh(ACCENT)
    for z in (d - 0.02, -d + 0.02):
        shapes.box(accent, (0, 1.2, z), (2 * w - 0.2, 0.08, 0.02))
    for x in (w - 0.02, -w + 0.02):
        shapes.box(accent, (x, 1.2, 0), (0.02, 0.08, 2 * d - 0.2))
    turntable = Mesh(TURNTABLE)
    shapes.lathe_x(turntable, [(0.0, 3.2), (0.04, 3.2), (0.04, 0.0)], 48, inside=(-1.0, 1.0))
    for i, p in enumerate(turntable.v):
        turntable.v[i] = (p[1], p[0], p[2])
        n = turntable.n[i]
        turntable.n[i] = (n[1], n[0], n[2])
    cabinets, steel, tyres = Mesh(CABINET), Mesh(STEEL), Mesh(RUBBER)
    for k in range(4):
        x = -6.5 + k * 1.1
        shapes.box(cabinets, (x, 0.55, d - 0.4), (1.0, 1.1, 0.7))
        for y in (0.3, 0.6, 0.9):
            shapes.box(steel, (x, y, d - 0.04), (0.5, 0.03, 0.02))
    shapes.box(steel, (-5, 1.15, d - 0.4), (4.6, 0.05, 0.8))
    for k in range(3):
        for j in range(4):
            t = Mesh(RUBBER)
            shapes.lathe_x(t, [(-0.11, 0.2), (-0.12, 0.33), (0.12, 0.33), (0.11, 0.2)], 16, inside=(0, 0.26))
            t.v = [(p[1] + 6.5 - k * 0.75, p[0] + 0.12 + j * 0.245, p[2] + (-d + 0.6)) for p in t.v]
            t.n = [(n[1], n[0], n[2]) for n in t.n]
            tyres.extend(t)
    # A lift post and a workbench in the far corner.
    shapes.box(steel, (w - 0.8, 1.6, -3), (0.25, 3.2, 0.25))
    shapes.box(steel, (w - 0.8, 1.6, 3), (0.25, 3.2, 0.25))
    # The metal furniture in one look and the dark matte parts in another: a draw each.
    metal = Palette("GarageMetal", [TURNTABLE.color, CABINET.color, STEEL.color], metallic=0.65,
                    roughness=0.3)
    matte = Palette("GarageMatte", [CEILING.color, RUBBER.color], roughness=0.9)
    for part in (turntable, cabinets, steel):
        metal.add(part, part.material.color)
    for part in (ceiling, tyres):
        matte.add(part, part.material.color)
    return [Node("Room", [floor, wall, matte.mesh, strip, accent, metal.mesh])]


# The track's pictures come from its atlas (below).
ASPHALT = Material("TrackAsphalt")
KERBS = Material("TrackKerb")
LINE = Material("TrackLine", color=(0.95, 0.95, 0.92, 1), roughness=0.6)
CHECKER = Material("TrackChecker", color=(0.08, 0.08, 0.08, 1), roughness=0.6)
ARMCO = Material("TrackBarrier", color=(0.72, 0.74, 0.76, 1), roughness=0.3, metallic=0.8)
POST = Material("TrackPost", color=(0.3, 0.3, 0.32, 1), roughness=0.6)
GRASS = Material("TrackGrass")
STAND = Material("TrackStand", color=(0.6, 0.6, 0.62, 1), roughness=0.8)
SEATS = Material("TrackSeats", color=(0.1, 0.35, 0.75, 1), roughness=0.6)
TRACK_ATLAS = Atlas("TrackAtlas", {"TrackAsphalt": textures.asphalt_square(),
                                   "TrackGrass": textures.grass_square(),
                                   "TrackKerb": textures.kerb_square()},
                    {m.name: m.color for m in (LINE, CHECKER, POST, STAND, SEATS)},
                    roughness=0.8, texture_uri="Atlas.png")
TRACK_HALF = 7.0
BARRIER = 15.0


def _offsets(points, k, off):
    (x0, z0), (x1, z1) = points[k - 1], points[(k + 1) % len(points)]
    dx, dz = x1 - x0, z1 - z0
    length = math.hypot(dx, dz) or 1
    nx, nz = dz / length, -dx / length  # the right-hand side
    x, z = points[k]
    return (x + nx * off, z + nz * off)


def _ribbon(mesh, points, a, b, y, uv_along, uv_across=None):
    rings = []
    for k in range(len(points) + 1):
        i = k % len(points)
        pa, pb = _offsets(points, i, a), _offsets(points, i, b)
        rings.append([(pa[0], y, pa[1]), (pb[0], y, pb[1])])
    dist = [0.0]
    for k in range(1, len(rings)):
        p, q = rings[k - 1][0], rings[k][0]
        dist.append(dist[-1] + math.hypot(q[0] - p[0], q[2] - p[2]))
    shapes.loft(mesh, rings, smooth=False, outward_hint=lambda p: (p[0], p[1] - 1, p[2]),
                uv_of=lambda p, r, c: (c * (uv_across or 1), dist[r] / uv_along))


def curvature(points, k):
    (x0, z0), (x1, z1), (x2, z2) = points[k - 1], points[k], points[(k + 1) % len(points)]
    a1 = math.atan2(x1 - x0, z1 - z0)
    a2 = math.atan2(x2 - x1, z2 - z1)
    d = (a2 - a1 + math.pi) % (2 * math.pi) - math.pi
    return abs(d)


def track(points, grid):
    asphalt, grass = Mesh(ASPHALT), Mesh(GRASS)
    _ribbon(asphalt, points, -TRACK_HALF, TRACK_HALF, 0.02, 8, TRACK_HALF * 2 / 8)
    _ribbon(grass, points, -BARRIER - 6, -TRACK_HALF - 1.2, 0.012, 8, 2)
    _ribbon(grass, points, TRACK_HALF + 1.2, BARRIER + 6, 0.012, 8, 2)
    # Kerbs where the track bends, both sides; edge lines everywhere.
    kerbs, line = Mesh(KERBS), Mesh(LINE)
    bends = [k for k in range(len(points)) if curvature(points, k) > 0.01]
    runs, run = [], []
    for k in range(len(points)):
        if k in bends:
            run.append(k)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    for r in runs:
        seg = [points[k % len(points)] for k in range(r[0] - 1, r[-1] + 2)]
        if len(seg) < 3:
            continue
        for a, b in ((-TRACK_HALF - 1.2, -TRACK_HALF), (TRACK_HALF, TRACK_HALF + 1.2)):
            rings = []
            for k in range(1, len(seg) - 1):
                pa, pb = _offsets(seg, k, a), _offsets(seg, k, b)
                rings.append([(pa[0], 0.05, pa[1]), (pb[0], 0.05, pb[1])])
            shapes.loft(kerbs, rings, smooth=False, outward_hint=lambda p: (p[0], p[1] - 1, p[2]),
                        uv_of=lambda p, rr, c: (c, rr * 0.5))
    for a in (-TRACK_HALF + 0.3, TRACK_HALF - 0.5):
        _ribbon(line, points, a, a + 0.2, 0.025, 8)
    # Start line across the track at the first point, and grid boxes.
    checker = Mesh(CHECKER)
    x, z = points[0]
    for i in range(14):
        for j in range(2):
            if (i + j) % 2 == 0:
                shapes.face(checker, [(x - 7 + i, 0.03, z + j * 0.5), (x - 7 + i, 0.03, z + j * 0.5 + 0.5),
                                      (x - 6 + i, 0.03, z + j * 0.5 + 0.5), (x - 6 + i, 0.03, z + j * 0.5)],
                            None, (0, 1, 0))
    shapes.face(line, [(x - 7, 0.028, z - 0.2), (x - 7, 0.028, z + 1.2), (x + 7, 0.028, z + 1.2),
                       (x + 7, 0.028, z - 0.2)], None, (0, 1, 0))
    for gx, gz in grid:
        shapes.box(line, (gx, 0.03, gz + 2.4), (2.2, 0.01, 0.15), bottom=False)
    # Barriers along both sides.
    barrier, post = Mesh(ARMCO), Mesh(POST)
    for side in (-1, 1):
        for k in range(len(points)):
            p = _offsets(points, k, side * BARRIER)
            q = _offsets(points, (k + 1) % len(points), side * BARRIER)
            shapes.beam(barrier, (p[0], 0.7, p[1]), (q[0], 0.7, q[1]), 0.3)
            shapes.box(post, (p[0], 0.35, p[1]), (0.12, 0.7, 0.12), bottom=False)
    # A grandstand beside the start straight.
    stand, seats = Mesh(STAND), Mesh(SEATS)
    sx = x + BARRIER + 6
    for row in range(6):
        shapes.box(stand, (sx + row * 1.2, 0.4 + row * 0.6, z + 40), (1.2, 0.8 + row * 1.2, 60))
        shapes.box(seats, (sx + row * 1.2 - 0.2, 0.85 + row * 1.2, z + 40), (0.5, 0.12, 59))
    shapes.box(stand, (sx + 3, 8.5, z + 40), (9, 0.3, 62))
    for dz in (-28, 0, 28):
        shapes.box(stand, (sx + 7.6, 4.3, z + 40 + dz), (0.3, 8.5, 0.3))
    # All but the barriers' metal from one atlas: the whole track in two draws.
    drawn = Mesh(TRACK_ATLAS.material)
    for part in (asphalt, grass, kerbs, line, checker, post, stand, seats):
        TRACK_ATLAS.add(drawn, part)
    return [Node("Track", [drawn, barrier])]


def barrier_segments(points):
    """Where the barriers stand, for their colliders: (centre, length, yaw degrees) per piece."""
    out = []
    for side in (-1, 1):
        for k in range(len(points)):
            p = _offsets(points, k, side * BARRIER)
            q = _offsets(points, (k + 1) % len(points), side * BARRIER)
            out.append((((p[0] + q[0]) / 2, (p[1] + q[1]) / 2), math.hypot(q[0] - p[0], q[1] - p[1]),
                        math.degrees(math.atan2(q[0] - p[0], q[1] - p[1]))))
    return out


RACE_COLOURS = [(0.1, 0.3, 0.85, 1), (0.85, 0.75, 0.1, 1), (0.8, 0.1, 0.1, 1), (0.15, 0.6, 0.3, 1)]


def race_car(index):
    import cars
    return cars.painted_body(cars.Spec(id="race", length=4.3, width=1.8, body_height=1.25, wheelbase=2.6,
                                       wheel_radius=0.34, car_type="Sports", brake_lights=2),
                             RACE_COLOURS[index], "Race%d" % index, wheels=False)


def race_wheel():
    import cars
    return cars.plain_wheel(0.34)


def write(put, put_bytes):
    put_bytes("Garage/Floor.png", textures.floor_tiles())
    put_bytes("Garage/Wall.png", textures.wall_panels())
    put("Garage/Room", garage_room())
    import gen_laprace
    put_bytes("LapRace/Atlas.png", TRACK_ATLAS.picture)
    put_bytes("LapRace/Kerb.png", textures.kerb_stripes())  # the loader tests' picture
    put("LapRace/Track", track(gen_laprace.stadium_points(), gen_laprace.GRID))
    for k in range(len(RACE_COLOURS)):
        put("LapRace/Car%d" % k, race_car(k))
    put("LapRace/Wheel", race_wheel())
    put_bytes("Shared/BlobShadow.png", textures.blob_shadow())
