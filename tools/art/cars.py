"""The cars' models: nine bodies shaped by class and size, the rims (spokes per rim template),
the tyres by size and the traffic cars.

Body materials are named by the game's shared material paths, so the paint, vinyl, window and
brake-light code that sets those materials paints these models (tools/gen_cars.py lists the
cars and their sizes)."""
import math

from glb import Material, Mesh, Node
from palette import Palette
import shapes
import textures

PAINT = Material("CarMaterials/carpaint_main")
HOOD = Material("CarMaterials/carpaint_hood")
ROOF = Material("CarMaterials/carpaint_roof")
SPOILER = Material("CarMaterials/carpaint_spoiler")
WINDOWS = Material("CarMaterials/carpaint_windows")
SIDE_WINDOWS = Material("CarMaterials/carpaint_windows_sideback")
HEADLIGHT = Material("CarMaterials/headlight_glass")
RIM = Material("CarMaterials/rim")
CALIPER = Material("CarMaterials/caliper")
DISK = Material("CarMaterials/disk")
TYRE = Material("CarMaterials/tire_side")
TRIM = Material("CarTrim", color=(0.06, 0.06, 0.065, 1), roughness=0.7)
GRILLE = Material("CarGrille", color=(0.02, 0.02, 0.025, 1), roughness=0.5, metallic=0.3)
PLATE = Material("CarPlate", color=(0.92, 0.92, 0.88, 1), roughness=0.5)
CHROME = Material("CarChrome", color=(0.8, 0.8, 0.82, 1), metallic=0.9, roughness=0.2)
UNDER = Material("CarUnderside", color=(0.03, 0.03, 0.03, 1), roughness=0.9)

# Where the lines of each class fall: fractions of the length (from the centre, + is the front)
# and of the height.
CLASSES = {
    #            nose  belt  A-base roof-f roof-r C-base deck  tail
    "Hatchback": (0.44, 0.55, 0.22, 0.06, -0.38, -0.48, 0.55, 0.50),
    "Sedan":     (0.42, 0.52, 0.18, 0.03, -0.22, -0.34, 0.53, 0.50),
    "Coupe":     (0.40, 0.52, 0.16, -0.01, -0.17, -0.38, 0.51, 0.48),
    "SUV":       (0.52, 0.60, 0.24, 0.12, -0.43, -0.48, 0.60, 0.57),
    "Muscle":    (0.44, 0.55, 0.08, -0.08, -0.20, -0.42, 0.53, 0.52),
    "Sports":    (0.34, 0.56, 0.12, -0.04, -0.16, -0.40, 0.54, 0.52),
    "Super":     (0.30, 0.58, 0.20, 0.01, -0.12, -0.38, 0.58, 0.56),
    "Hyper":     (0.28, 0.58, 0.22, 0.03, -0.10, -0.36, 0.58, 0.56),
}


def _lerp(a, b, t):
    return a + (b - a) * t


class Shape:
    def __init__(self, car, kind):
        self.car = car
        L, H = car.length, car.body_height
        nose, belt, a, rf, rr, c, deck, tail = CLASSES[kind]
        self.L, self.W, self.H = L, car.width, H
        self.nose_y, self.belt_y = nose * H, belt * H
        self.za, self.zrf, self.zrr, self.zc = a * L, rf * L, rr * L, c * L
        self.deck_y, self.tail_y = deck * H, tail * H
        self.r = car.wheel_radius
        self.zw = car.wheelbase / 2
        self.arch = self.r * 1.16
        self.sill = max(0.2, self.r * 0.72)
        self.kind = kind

    def top(self, z):
        L = self.L
        if z >= self.za:
            t = (z - self.za) / (L / 2 - self.za)
            y = _lerp(self.belt_y, self.nose_y, t ** 1.6)
        elif z >= self.zc:
            y = self.belt_y
        else:
            t = (self.zc - z) / (self.zc + L / 2)
            y = _lerp(self.deck_y, self.tail_y, t ** 2)
        # Fenders stand over the wheels.
        for zw in (self.zw, -self.zw):
            dz = abs(z - zw)
            if dz < self.arch * 1.3:
                bulge = self.r + self.arch + 0.07
                y = max(y, _lerp(bulge, y, (dz / (self.arch * 1.3)) ** 2))
        return y

    def bottom(self, z):
        y = self.sill
        for zw in (self.zw, -self.zw):
            dz = abs(z - zw)
            if dz < self.arch:
                y = max(y, self.r + math.sqrt(self.arch ** 2 - dz ** 2))
        return y

    def half_width(self, z):
        t = abs(z) / (self.L / 2)
        return self.W / 2 * (1 - 0.07 * t ** 6)

    def stations(self):
        L = self.L
        zs = set()
        n = 40
        for k in range(n + 1):
            zs.add(round(-L / 2 + L * k / n, 4))
        for zw in (self.zw, -self.zw):
            for k in range(-6, 7):
                zs.add(round(zw + self.arch * k / 6, 4))
        return sorted(z for z in zs if -L / 2 <= z <= L / 2)


def _section(shape, z, inset=0.0):
    """The body's cross-section at z: right side bottom to top, then the left side top to
    bottom."""
    w = shape.half_width(z) - inset
    y0, y1 = shape.bottom(z), shape.top(z)
    h = y1 - y0
    right = [(w * 0.97, y0), (w, y0 + h * 0.35), (w * 0.99, y0 + h * 0.8), (w * 0.93, y1 - 0.01),
             (w * 0.8, y1)]
    pts = right + [(-x, y) for x, y in reversed(right)]
    return [(x, y, z) for x, y in pts]


def body_meshes(shape):
    L, H = shape.L, shape.H
    paint = Mesh(PAINT)
    zs = shape.stations()
    # Ends rounded in: the first and last rings pulled in and down a little.
    rings = [_section(shape, z) for z in zs]

    def pulled(ring, z, amount):
        cy = sum(p[1] for p in ring) / len(ring)
        return [(x * (1 - amount), cy + (y - cy) * (1 - amount * 0.8), z) for x, y, _ in ring]
    rings = ([pulled(rings[0], -L / 2 - 0.05, 0.12)] + rings + [pulled(rings[-1], L / 2 + 0.05, 0.12)])
    shapes.loft(paint, rings, smooth=True, outward_hint=lambda p: (0, p[1], p[2]),
                uv_of=lambda p, r, c: ((p[2] + L / 2) / L, p[1] / H))
    shapes.cap(paint, rings[0], (0, 0, -1))
    shapes.cap(paint, rings[-1], (0, 0, 1))
    under = Mesh(UNDER)
    floor = [[(p[0], p[1] + 0.002, p[2]) for p in (r[0], r[-1])] for r in rings[1:-1]]
    shapes.loft(under, floor, smooth=False, outward_hint=lambda p: (p[0], p[1] + 1, p[2]))
    return paint, under


def hood_mesh(shape):
    L = shape.L
    hood = Mesh(HOOD)
    rings = []
    for z in shape.stations():
        if shape.za + 0.06 <= z <= L / 2 - 0.16:
            w = shape.half_width(z) * 0.74
            y = shape.top(z) + 0.006
            rings.append([(w, y - 0.01, z), (w * 0.5, y, z), (-w * 0.5, y, z), (-w, y - 0.01, z)])
    shapes.loft(hood, rings, smooth=True, outward_hint=lambda p: (p[0], p[1] - 1, p[2]),
                uv_of=lambda p, r, c: ((p[2] + L / 2) / L, 0.5 + p[0] / shape.W))
    return hood


def cabin(shape):
    """Glass, roof and pillars."""
    L, H = shape.L, shape.H
    wb = shape.half_width(0) * 0.9
    wt = wb * (0.74 if shape.kind not in ("SUV", "Hatchback") else 0.82)
    belt = shape.belt_y
    roof = H
    za, zrf, zrr, zc = shape.za, shape.zrf, shape.zrr, shape.zc
    zb = (zrf + zrr) / 2  # the B pillar
    front, back = Mesh(WINDOWS), Mesh(SIDE_WINDOWS)

    def ring(z, y_top, w_top):
        return [(wb, belt, z), (w_top, y_top, z), (-w_top, y_top, z), (-wb, belt, z)]
    rings_front = [ring(za, belt + 0.01, wb * 0.98), ring(zrf, roof, wt), ring(zb, roof, wt)]
    rings_back = [ring(zb, roof, wt), ring(zrr, roof, wt), ring(zc, belt + 0.01, wb * 0.98)]
    inside = (0, belt + (roof - belt) * 0.3, zb)
    shapes.loft(front, rings_front, smooth=False, outward_hint=inside)
    shapes.loft(back, rings_back, smooth=False, outward_hint=inside)
    # The roof panel, a little above the glass.
    roof_mesh = Mesh(ROOF)
    rz = [zrf - 0.04, _lerp(zrf, zrr, 0.33), _lerp(zrf, zrr, 0.66), zrr + 0.04]
    rings = []
    for z in rz:
        t = 0.0 if z >= zrf else (1.0 if z <= zrr else 0.0)
        y = roof + 0.012 - 0.02 * t
        rings.append([(wt + 0.015, y - 0.02, z), (wt * 0.6, y, z), (-wt * 0.6, y, z),
                      (-wt - 0.015, y - 0.02, z)])
    shapes.loft(roof_mesh, rings, smooth=True, outward_hint=lambda p: (p[0], p[1] - 1, p[2]),
                uv_of=lambda p, r, c: ((p[2] + L / 2) / L, 0.5 + p[0] / shape.W))
    pillars = Mesh(PAINT)
    t = 0.07
    for sx in (1, -1):
        shapes.beam(pillars, (sx * wb, belt, za), (sx * wt, roof, zrf), t)
        shapes.beam(pillars, (sx * wb, belt, zb), (sx * wt, roof, zb), t * 1.4)
        shapes.beam(pillars, (sx * wb, belt, zc), (sx * wt, roof, zrr), t * 2.0)
        shapes.beam(pillars, (sx * wt, roof, zrf), (sx * wt, roof, zrr), t)
    # The roof in body colour under the roof panel: an unpainted (clear) roof shows the body's.
    shell = [[(p[0] * 0.99, p[1] - 0.006, p[2]) for p in r] for r in rings]
    shapes.loft(pillars, shell, smooth=True, outward_hint=lambda p: (p[0], p[1] - 1, p[2]))
    return front, back, roof_mesh, pillars


def interior(shape):
    """What shows through the glass: headliner, dashboard, seats and floor, in dark trim."""
    m = Mesh(TRIM)
    wb = shape.half_width(0) * 0.84
    belt, roof = shape.belt_y, shape.H
    za, zrf, zrr, zc = shape.za, shape.zrf, shape.zrr, shape.zc
    shapes.box(m, (0, roof - 0.05, (zrf + zrr) / 2), (wb * 1.6, 0.03, abs(zrf - zrr) + 0.1), bottom=True)
    shapes.box(m, (0, belt - 0.02, za - 0.25), (wb * 1.9, 0.22, 0.45))
    seat_z = za - 0.95
    for sx in (0.45, -0.45):
        shapes.box(m, (sx * wb, belt - 0.2, seat_z), (0.5, 0.14, 0.5))
        shapes.box(m, (sx * wb, belt + 0.12, seat_z - 0.27), (0.5, 0.62, 0.12))
        shapes.box(m, (sx * wb, belt + 0.48, seat_z - 0.29), (0.26, 0.14, 0.1))
    rear_z = seat_z - 0.85
    if rear_z > zc + 0.1:
        shapes.box(m, (0, belt - 0.18, rear_z), (wb * 1.7, 0.16, 0.5))
        shapes.box(m, (0, belt + 0.1, rear_z - 0.26), (wb * 1.7, 0.55, 0.12))
    return m


def spoiler_mesh(shape):
    L = shape.L
    m = Mesh(SPOILER)
    w = shape.half_width(-L / 2) * 0.82
    if shape.kind in ("Hatchback", "SUV"):
        # A roof spoiler over the tailgate.
        y = shape.H + 0.01
        z = shape.zrr - 0.02
        shapes.box(m, (0, y, z - 0.08), (w * 1.7, 0.04, 0.22))
    elif shape.kind in ("Sports", "Super", "Hyper", "Muscle"):
        y = shape.deck_y + (0.14 if shape.kind != "Muscle" else 0.05)
        z = -L / 2 + 0.22
        shapes.box(m, (0, y + 0.05, z), (w * 1.9, 0.035, 0.3))
        for sx in (1, -1):
            shapes.box(m, (sx * w * 0.7, y - 0.04, z + 0.02), (0.04, 0.16 if shape.kind != "Muscle" else 0.06, 0.14))
    else:
        shapes.box(m, (0, shape.deck_y + 0.02, -L / 2 + 0.12), (w * 1.8, 0.03, 0.12))
    return m


def lights(shape, brake_material, brake_count):
    L = shape.L
    head, brake, trim, grille, plate, chrome = (Mesh(HEADLIGHT), Mesh(brake_material), Mesh(TRIM),
                                                Mesh(GRILLE), Mesh(PLATE), Mesh(CHROME))
    zf, zr = L / 2 + 0.03, -L / 2 - 0.03
    w = shape.half_width(L / 2)
    yh = min(shape.top(L / 2 - 0.1) - 0.09, shape.nose_y - 0.06)
    lw = 0.36 if shape.kind not in ("Super", "Hyper") else 0.42
    lh = 0.11 if shape.kind not in ("SUV",) else 0.16
    for sx in (1, -1):
        shapes.box(head, (sx * (w * 0.86 - lw / 2 - 0.04), yh, zf - 0.06), (lw, lh, 0.1))
    # Grille and lower intake between the lamps, plate below.
    shapes.box(grille, (0, yh - 0.02, zf - 0.03), (w * 2 - 2 * lw - 0.2, lh * 1.1, 0.08))
    shapes.box(grille, (0, shape.sill + 0.1, zf - 0.02), (w * 1.5, 0.12, 0.1))
    shapes.box(plate, (0, shape.sill + 0.26, zf), (0.5, 0.11, 0.02))
    # Rear: lamps at the corners (and a centre strip on cars that have three), plate, bumper.
    yr = shape.top(-L / 2 + 0.1) - 0.1
    for sx in (1, -1):
        shapes.box(brake, (sx * (w * 0.86 - 0.2), yr, zr + 0.06), (0.36, 0.12, 0.1))
    if brake_count == 3:
        shapes.box(brake, (0, yr + 0.02, zr + 0.04), (w * 2 - 0.9, 0.04, 0.1))
    shapes.box(plate, (0, yr - 0.18, zr), (0.5, 0.11, 0.02))
    for z in (zf - 0.05, zr + 0.05):
        shapes.box(trim, (0, shape.sill + 0.04, z), (w * 2 * 0.96, 0.12, 0.14))
    # Side mirrors, door handles, exhausts.
    for sx in (1, -1):
        shapes.box(trim, (sx * (shape.half_width(shape.za) * 0.9 + 0.05), shape.belt_y + 0.06, shape.za - 0.1),
                   (0.1, 0.07, 0.12))
        shapes.box(chrome, (sx * (shape.half_width(0) + 0.003), shape.belt_y - 0.08, shape.zrf - 0.35),
                   (0.01, 0.025, 0.14))
    for sx in ((0.45,) if shape.kind not in ("Muscle", "Sports", "Super", "Hyper") else (0.45, -0.45)):
        m = Mesh(CHROME)
        shapes.lathe_x(m, [(0, 0.04), (0.12, 0.04)], 10, inside=(0.06, 0.0))
        for i, p in enumerate(m.v):
            m.v[i] = (sx * w + p[1], shape.sill + 0.02 + p[2], zr - 0.02 + p[0] - 0.06)
            n = m.n[i]
            m.n[i] = (n[1], n[2], n[0])
        chrome.extend(m)
    return head, brake, trim, grille, plate, chrome


def body(car):
    shape = Shape(car, car.car_type if car.car_type in CLASSES else "Sedan")
    paint, under = body_meshes(shape)
    front, back, roof, pillars = cabin(shape)
    head, brake, trim, grille, plate, chrome = lights(
        shape, Material("BrakeLightMaterials/" + car.id), car.brake_lights)
    paint.extend(pillars)
    trim.extend(interior(shape))
    # No code paints these: one draw for the lot, in one finish. The grille is a shade lighter
    # for the sheen it had of its own.
    grille_seen = (0.13, 0.13, 0.14, 1)
    detail = Palette("CarDetail", [UNDER.color, TRIM.color, grille_seen, PLATE.color, CHROME.color],
                     metallic=0.1, roughness=0.65)
    for part, look in ((under, UNDER.color), (trim, TRIM.color), (grille, grille_seen),
                       (plate, PLATE.color), (chrome, CHROME.color)):
        detail.add(part, look)
    return [Node("Body", [paint, detail.mesh], children=[
        Node("Hood", [hood_mesh(shape)]),
        Node("Roof", [roof]),
        Node("Spoiler", [spoiler_mesh(shape)]),
        Node("Windows", [front]),
        Node("SideBackWindows", [back]),
        Node("BrakeLightGlass", [brake]),
        Node("HeadLightGlass", [head]),
    ])]


BODY_NODES = ["Body", "Body/Hood", "Body/Roof", "Body/Spoiler", "Body/Windows",
              "Body/SideBackWindows", "Body/BrakeLightGlass", "Body/HeadLightGlass"]

# ---- Wheels -----------------------------------------------------------------------------------

RIM_RADIUS = 0.23   # at rim scale 1 (tyre size "040")
TYRE_RADIUS = 0.34
RIM_STYLES = {  # spokes, spoke width (radians share), dish depth, twin spokes
    "010": (5, 0.34, 0.02, False), "020": (6, 0.22, 0.04, False), "030": (10, 0.12, 0.03, False),
    "040": (5, 0.5, 0.01, False), "050": (7, 0.2, 0.05, True), "060": (12, 0.1, 0.02, False),
    "070": (8, 0.16, 0.06, True), "080": (9, 0.14, 0.03, False)}


def rim(rid):
    spokes, share, dish, twin = RIM_STYLES[rid]
    width = 0.2
    outer = -width / 2  # the face looks out along −x (the builders turn the right-hand rims)
    face = Mesh(RIM)
    # The lip faces out of the wheel; the barrel behind it faces the axle, as it shows between
    # the spokes.
    shapes.lathe_x(face, [(outer, RIM_RADIUS), (outer + 0.02, RIM_RADIUS * 1.02)], 28,
                   inside=(0, RIM_RADIUS * 0.5))
    shapes.lathe_x(face, [(outer + 0.02, RIM_RADIUS * 1.02), (width / 2, RIM_RADIUS * 0.98)], 28,
                   inside=(0, RIM_RADIUS * 2))
    # Hub and spokes on the face.
    hub = Mesh(RIM)
    shapes.lathe_x(hub, [(outer + dish, 0.0), (outer + dish, 0.055), (outer + dish + 0.05, 0.06)], 14,
                   inside=(outer + dish + 0.1, 0.0))
    face.extend(hub)
    for s in range(spokes):
        for k in ((-0.5, 0.5) if twin else (0,)):
            a = 2 * math.pi * (s + k * 0.18) / spokes
            half = share / spokes * math.pi * (0.6 if twin else 1)
            seg = Mesh(RIM)
            pts = []
            for rr, x in ((0.05, outer + dish), (RIM_RADIUS * 0.97, outer + 0.012)):
                for da in (-half * (0.7 if rr < 0.1 else 1), half * (0.7 if rr < 0.1 else 1)):
                    pts.append((x, rr * math.cos(a + da), rr * math.sin(a + da)))
            p0, p1, p2, p3 = pts
            back_off = 0.025
            b0, b1, b2, b3 = [(p[0] + back_off, p[1], p[2]) for p in pts]
            shapes.slab(seg, [p0, p2, p3, p1], [b0, b2, b3, b1])
            face.extend(seg)
    # Lug nuts.
    for s in range(5):
        a = 2 * math.pi * s / 5
        shapes.box(face, (outer + dish - 0.01, 0.035 * math.cos(a), 0.035 * math.sin(a)), (0.02, 0.014, 0.014))
    caliper = Mesh(CALIPER)
    shapes.box(caliper, (-0.03, 0.15, 0.06), (0.06, 0.1, 0.17))
    disk = Mesh(DISK)
    shapes.lathe_x(disk, [(-0.005, 0.05), (-0.005, 0.19), (0.015, 0.19), (0.015, 0.05)], 24,
                   inside=(0.005, 0.12))
    return [Node("Rim", [face]), Node("Caliper", [caliper]), Node("Disk", [disk])]


def tyre(size, rim_scale):
    inner = RIM_RADIUS * rim_scale
    width = 0.19 + 0.01 * (int(size) // 10 - 1)
    h = width / 2
    r, s = TYRE_RADIUS, (TYRE_RADIUS - inner)
    profile = [(-h * 0.82, inner), (-h * 0.95, inner + s * 0.3), (-h, inner + s * 0.7),
               (-h * 0.92, r - 0.015), (-h * 0.7, r), (h * 0.7, r), (h * 0.92, r - 0.015),
               (h, inner + s * 0.7), (h * 0.95, inner + s * 0.3), (h * 0.82, inner)]
    m = Mesh(TYRE)
    shapes.lathe_x(m, profile, 32, inside=(0, (inner + r) / 2))
    return [Node("Tire", [m])]


# ---- Traffic ----------------------------------------------------------------------------------

class Spec:
    def __init__(self, **kw):
        self.__dict__.update(kw)


TRAFFIC_KINDS = [("Sedan", 4.0, 1.7, 1.45), ("Hatchback", 3.7, 1.68, 1.5), ("SUV", 4.1, 1.75, 1.7)]
WHEEL_POINTS = ((-0.72, 1.2), (0.72, 1.2), (-0.72, -1.2), (0.72, -1.2))


def plain_wheel(radius):
    """A tyre with a plain silver hub, the axle along x, the face to −x."""
    t, c = Mesh(TYRE_PLAIN), Mesh(HUB_PLAIN)
    inner = radius * 0.57
    shapes.lathe_x(t, [(-0.09, inner), (-0.1, radius), (0.1, radius), (0.09, inner)], 16,
                   inside=(0, (inner + radius) / 2))
    shapes.lathe_x(t, [(0.09, inner), (0.09, 0.0)], 16, inside=(-0.5, inner / 2))
    shapes.lathe_x(c, [(-0.095, 0.0), (-0.095, inner)], 12, inside=(0.5, inner / 2))
    for k in range(5):
        a = 2 * math.pi * k / 5
        shapes.box(c, (-0.1, inner * 0.6 * math.cos(a), inner * 0.6 * math.sin(a)), (0.02, 0.03, 0.03))
    return [Node("Wheel", [t, c])]


def painted_body(car, colour, name, wheels=True):
    """A whole car in its own colours (traffic and lap-race cars: no shared paint, and no code
    reaches into their parts). Parts that differ only in colour share a palette material, so the
    near model is six draws with its shadow and the far one two."""
    glass = Material("OwnGlass", color=(0.06, 0.08, 0.1, 0.8), metallic=0.2, roughness=0.1, blend=True)
    lamp = Material("OwnLamp", color=(1, 0.97, 0.85, 1), emission=(0.6, 0.58, 0.5))
    red = Material("OwnBrake", color=(0.7, 0.03, 0.03, 1), emission=(0.35, 0.0, 0.0))
    shape = Shape(car, car.car_type)
    body_m, under = body_meshes(shape)
    front, back, roof, pillars = cabin(shape)
    head, brake, trim, grille, plate, chrome = lights(shape, red, 2)
    for m in (roof, pillars):
        body_m.extend(m)
    if car.car_type in ("Sports", "Super"):
        body_m.extend(spoiler_mesh(shape))
    front.material = back.material = glass
    front.extend(back)
    head.material = lamp
    trim.extend(interior(shape))
    # The paint's gloss suits the chrome, hubs and plate; the dark parts share a matte look.
    gloss = Palette(name + "Paint", [colour, CHROME.color, HUB_PLAIN.color, PLATE.color],
                    metallic=0.3, roughness=0.35)
    matte = Palette("OwnMatte", [UNDER.color, TRIM.color, GRILLE.color, TYRE_PLAIN.color],
                    metallic=0.1, roughness=0.75)
    for part, look in ((body_m, colour), (chrome, CHROME.color), (plate, PLATE.color)):
        gloss.add(part, look)
    for part, look in ((under, UNDER.color), (trim, TRIM.color), (grille, GRILLE.color)):
        matte.add(part, look)
    if wheels:
        tyres, hubs = wheel_set(car.wheel_radius)
        gloss.add(hubs, HUB_PLAIN.color)
        matte.add(tyres, TYRE_PLAIN.color)
    meshes = [gloss.mesh, matte.mesh, front, head, brake]
    shadow = Mesh(Material("BlobShadow", color=(0, 0, 0, 0.75), roughness=1, blend=True,
                           texture=textures.blob_shadow()))
    hw, hl = car.width * 0.7, car.length * 0.62
    shapes.face(shadow, [(-hw, 0.03, -hl), (-hw, 0.03, hl), (hw, 0.03, hl), (hw, 0.03, -hl)], None, (0, 1, 0))
    far = far_body(shape, colour, name, wheels)
    return [Node("Body", meshes, extras={"lodScreenHeight": FAR_SCREEN_HEIGHT}),
            Node("Body_LOD1", far), Node("Shadow", [shadow])]


def wheel_set(radius):
    """The four plain wheels at their points: tyres and hubs."""
    tyres, hubs = Mesh(TYRE_PLAIN), Mesh(HUB_PLAIN)
    wheel = plain_wheel(radius)[0].meshes
    for x, z in WHEEL_POINTS:
        for src, dst in zip(wheel, (tyres, hubs)):
            m = Mesh(src.material)
            m.extend(src)
            mirror = 1 if x < 0 else -1
            m.v = [(p[0] * mirror + x, p[1] + radius, p[2] + z) for p in m.v]
            m.n = [(n[0] * mirror, n[1], n[2]) for n in m.n]
            dst.extend(m)
    return tyres, hubs


# Below this share of the screen's height a whole car draws as its far model: about 45 m away
# in the city's view, where the car is some 60 pixels long.
FAR_SCREEN_HEIGHT = 0.09
# The glass over a dark cabin, as it reads from afar: opaque, dark, with a little sheen.
FAR_GLASS = (0.05, 0.06, 0.075, 1)
# Lamps seen from afar: as bright as they show lit, without a glow of their own.
FAR_LAMP = (1, 0.97, 0.85, 1)
FAR_BRAKE = (0.85, 0.05, 0.04, 1)


def far_body(shape, colour, name, wheels):
    """The car as seen from afar, in a sixth of the triangles and one draw: the body's outline
    with its wheel arches, the cabin in dark glass, lamps and six-sided wheels with their hubs,
    every part a colour of one palette."""
    L = shape.L
    zs = sorted({round(z, 4) for z in [-L / 2, shape.zc, 0.0, shape.za, L / 2] +
                 [zw + shape.arch * k / 2 for zw in (shape.zw, -shape.zw) for k in range(-2, 3)]
                 if -L / 2 <= z <= L / 2})

    def section(z):
        w, y0, y1 = shape.half_width(z), shape.bottom(z), shape.top(z)
        right = [(w * 0.97, y0), (w, y0 + (y1 - y0) * 0.4), (w * 0.85, y1)]
        return [(x, y, z) for x, y in right + [(-x, y) for x, y in reversed(right)]]
    rings = [section(z) for z in zs]
    far = Palette(name + "Far", [colour, UNDER.color, FAR_GLASS, FAR_LAMP, FAR_BRAKE,
                                 TYRE_PLAIN.color, HUB_PLAIN.color], metallic=0.2, roughness=0.4)
    hull = Mesh(far.material)
    shapes.loft(hull, rings, smooth=True, outward_hint=lambda p: (0, p[1], p[2]))
    shapes.cap(hull, rings[0], (0, 0, -1))
    shapes.cap(hull, rings[-1], (0, 0, 1))
    floor = Mesh(UNDER)
    shapes.loft(floor, [[r[0], r[-1]] for r in rings], smooth=False,
                outward_hint=lambda p: (p[0], p[1] + 1, p[2]))
    front, back, roof, _ = cabin(shape)
    hull.extend(roof)
    head, brake, *_ = lights(shape, UNDER, 2)
    for part, look in ((hull, colour), (floor, UNDER.color), (front, FAR_GLASS), (back, FAR_GLASS),
                       (head, FAR_LAMP), (brake, FAR_BRAKE)):
        far.add(part, look)
    if wheels:
        for x, z in WHEEL_POINTS:
            out = -0.1 if x < 0 else 0.1  # the face looks out from the car
            for look, profile in ((TYRE_PLAIN.color, [(out, 0.0), (out, shape.r), (-out, shape.r)]),
                                  (HUB_PLAIN.color, [(out * 1.05, 0.0), (out * 1.05, shape.r * 0.55)])):
                w = Mesh(TYRE_PLAIN)
                shapes.lathe_x(w, profile, 6, inside=(0, shape.r / 2), smooth=False)
                w.v = [(p[0] + x, p[1] + shape.r, p[2] + z) for p in w.v]
                far.add(w, look)
    return [far.mesh]


TYRE_PLAIN = Material("OwnTyre", color=(0.05, 0.05, 0.05, 1), roughness=0.9)
HUB_PLAIN = Material("OwnHub", color=(0.75, 0.75, 0.78, 1), metallic=0.8, roughness=0.3)


def traffic(index, colour):
    """A whole traffic car: body in its own colour, glass, lamps, four plain wheels, a shadow."""
    kind, length, width, height = TRAFFIC_KINDS[index % len(TRAFFIC_KINDS)]
    return painted_body(Spec(id="traffic", length=length, width=width, body_height=height, wheelbase=2.4,
                             wheel_radius=0.3, car_type=kind, brake_lights=2), colour, "Traffic%d" % index)
