"""Mesh building blocks in the engine's space (x right, y up, z forward). A face's front is the
side its normal points to; every helper gives outward normals, and the writer (glb.py) winds
each triangle by them, so the corners here may go round either way."""
import math

from glb import Mesh


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(a[0] ** 2 + a[1] ** 2 + a[2] ** 2) or 1.0
    return (a[0] / length, a[1] / length, a[2] / length)


def face(mesh, corners, uvs=None, normal=None):
    """A flat polygon (3 or 4 corners in order around it), flat-shaded."""
    n = normal or norm(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
    uvs = uvs or [(0, 0), (1, 0), (1, 1), (0, 1)][:len(corners)]
    idx = [mesh.add(p, n, t) for p, t in zip(corners, uvs)]
    mesh.tri.extend((idx[0], idx[1], idx[2]))
    if len(idx) == 4:
        mesh.tri.extend((idx[0], idx[2], idx[3]))


def box(mesh, center, size, uv_metres=None, top=True, bottom=True):
    """An axis box; UVs in metres / uv_metres along each face (or 0..1 per face)."""
    cx, cy, cz = center
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    x0, x1, y0, y1, z0, z1 = cx - hx, cx + hx, cy - hy, cy + hy, cz - hz, cz + hz

    def uv(w, h):
        if not uv_metres:
            return [(0, 0), (1, 0), (1, 1), (0, 1)]
        u, v = w / uv_metres, h / uv_metres
        return [(0, 0), (u, 0), (u, v), (0, v)]
    sides = [
        ([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], (0, 0, -1), size[0], size[1]),
        ([(x1, y0, z1), (x0, y0, z1), (x0, y1, z1), (x1, y1, z1)], (0, 0, 1), size[0], size[1]),
        ([(x0, y0, z1), (x0, y0, z0), (x0, y1, z0), (x0, y1, z1)], (-1, 0, 0), size[2], size[1]),
        ([(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)], (1, 0, 0), size[2], size[1]),
    ]
    if top:
        sides.append(([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], (0, 1, 0), size[0], size[2]))
    if bottom:
        sides.append(([(x0, y0, z1), (x1, y0, z1), (x1, y0, z0), (x0, y0, z0)], (0, -1, 0), size[0], size[2]))
    for corners, n, w, h in sides:
        face(mesh, corners, uv(w, h), n)


def slab(mesh, front, back):
    """A closed solid between two quads (corners in the same order round each), every side
    facing away from its middle."""
    middle = tuple(sum(p[i] for p in front + back) / 8 for i in range(3))
    sides = [front, back] + [[front[k], front[(k + 1) % 4], back[(k + 1) % 4], back[k]] for k in range(4)]
    for corners in sides:
        n = norm(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        centre = tuple(sum(p[i] for p in corners) / 4 for i in range(3))
        if sum(n[i] * (centre[i] - middle[i]) for i in range(3)) < 0:
            n = (-n[0], -n[1], -n[2])
        face(mesh, corners, None, n)


def beam(mesh, p0, p1, thickness, up=(0, 1, 0)):
    """A square bar from p0 to p1."""
    axis = norm(sub(p1, p0))
    side = norm(cross(up, axis))
    if side == (0.0, 0.0, 0.0) or abs(sum(a * b for a, b in zip(axis, up))) > 0.99:
        side = (1, 0, 0)
    upv = norm(cross(axis, side))
    t = thickness / 2
    ring = []
    for sx, sy in [(1, 1), (-1, 1), (-1, -1), (1, -1)]:
        off = tuple(side[i] * sx * t + upv[i] * sy * t for i in range(3))
        ring.append((tuple(p0[i] + off[i] for i in range(3)), tuple(p1[i] + off[i] for i in range(3))))
    for k in range(4):
        a0, a1 = ring[k]
        b0, b1 = ring[(k + 1) % 4]
        corners = [a0, b0, b1, a1]
        n = norm(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        mid = tuple((a0[i] + b0[i]) / 2 - p0[i] for i in range(3))
        if sum(n[i] * mid[i] for i in range(3)) < 0:
            corners = [a0, a1, b1, b0]
        face(mesh, corners)


def loft(mesh, rings, smooth=True, uv_of=None, outward_hint=None):
    """A surface through rings of points (each a list of (x, y, z), all of one length), open
    at both ends. `outward_hint` is a point inside the shape, or a function giving the inside
    point for a quad's centre; faces are turned away from it. Normals are averaged over
    neighbouring faces when smooth."""
    rows, cols = len(rings), len(rings[0])

    def pt(rc):
        return rings[rc[0]][rc[1]]
    quads = []
    for r in range(rows - 1):
        for c in range(cols - 1):
            q = [(r, c), (r, c + 1), (r + 1, c + 1), (r + 1, c)]
            a, b, cc, d = [pt(x) for x in q]
            n = cross(sub(cc, a), sub(d, b))
            if outward_hint is not None:
                centre = tuple((a[i] + b[i] + cc[i] + d[i]) / 4 for i in range(3))
                inside = outward_hint(centre) if callable(outward_hint) else outward_hint
                if sum(n[i] * (centre[i] - inside[i]) for i in range(3)) < 0:
                    n = (-n[0], -n[1], -n[2])
            quads.append((q, n))
    normals = {}
    if smooth:
        for q, n in quads:
            for rc in q:
                acc = normals.get(rc, (0, 0, 0))
                normals[rc] = (acc[0] + n[0], acc[1] + n[1], acc[2] + n[2])
    uv_of = uv_of or (lambda p, r, c: (c / max(1, cols - 1), r / max(1, rows - 1)))
    index = {}
    for q, n in quads:
        if smooth:
            ids = []
            for rc in q:
                if rc not in index:
                    index[rc] = mesh.add(pt(rc), norm(normals[rc]), uv_of(pt(rc), rc[0], rc[1]))
                ids.append(index[rc])
        else:
            ids = [mesh.add(pt(rc), norm(n), uv_of(pt(rc), rc[0], rc[1])) for rc in q]
        a, b, c, d = ids
        mesh.tri.extend((a, b, c, a, c, d))


def cap(mesh, ring, normal, uv_scale=1.0):
    """Closes a convex ring (fan from its centre)."""
    centre = tuple(sum(p[i] for p in ring) / len(ring) for i in range(3))
    c = mesh.add(centre, normal, (0.5, 0.5))
    ids = [mesh.add(p, normal, (0.5 + p[0] * uv_scale, 0.5 + p[1] * uv_scale)) for p in ring]
    for k in range(len(ids) - 1):
        mesh.tri.extend((c, ids[k], ids[k + 1]))


def lathe_x(mesh, profile, segments, inside, smooth=True):
    """Turns a profile of (x, radius) points about the x axis (a wheel's axle). `inside` is the
    (x, radius) point the faces turn away from (the middle of a tyre's section)."""
    rings = []
    for x, r in profile:
        rings.append([(x, r * math.cos(2 * math.pi * s / segments), r * math.sin(2 * math.pi * s / segments))
                      for s in range(segments + 1)])

    def hint(p):
        radius = math.hypot(p[1], p[2]) or 1.0
        return (inside[0], p[1] / radius * inside[1], p[2] / radius * inside[1])
    loft(mesh, rings, smooth=smooth, outward_hint=hint,
         uv_of=lambda p, r, c: (c / segments, r / max(1, len(profile) - 1)))
