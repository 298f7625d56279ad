"""Many tiling pictures and flat colours in one material, so a stretch of city draws in one call.

Each picture gets a 256-texel cell holding it repeated 4 × 4 times; a mesh maps onto the middle
three repeats of its cell (a tile), and a triangle that spans several tiles is cut at the tiles'
edges. Half a repeat of the same picture stands around every tile, so filtering and the coarser
levels read the picture itself at a tile's edge, not the next cell. Flat colours sit in one cell
as blocks, sampled at their middles."""
import math

from glb import Material, Mesh
import png

CELL = 256
REPEATS = 3            # repeats of a picture across a tile
BLOCKS = 4             # a colour cell holds 4 × 4 colours


class Atlas:
    def __init__(self, name, pictures, colours, columns=4, **look):
        """pictures: {material name: (size, shade)} with shade(x, y) -> (r, g, b) in 0..255 for a
        picture `size` texels square; colours: {material name: (r, g, b[, a]) in 0..1}."""
        self.pictures = dict(pictures)
        self.colours = dict(colours)
        assert len(self.colours) <= BLOCKS * BLOCKS
        names = sorted(self.pictures)
        self.cell_of = {n: k for k, n in enumerate(names)}
        self.colour_cell = len(names)
        self.colour_of = {n: k for k, n in enumerate(sorted(self.colours))}
        self.columns = columns
        rows = (len(names) + 1 + columns - 1) // columns
        self.width, self.height = columns * CELL, rows * CELL
        shades = [self.pictures[n] for n in names]
        swatches = [self.colours[n] for n in sorted(self.colours)]

        def shade(x, y):
            k = (y // CELL) * columns + x // CELL
            cx, cy = x % CELL, y % CELL
            if k < len(shades):
                size, f = shades[k]
                # Whole repeats with the tile's edge half a repeat in: the picture's own
                # texels lie on both sides of it.
                period = CELL // (REPEATS + 1)
                return f((cx - period // 2) % period * size // period, (cy - period // 2) % period * size // period)
            if k == len(shades):
                b = (cy // (CELL // BLOCKS)) * BLOCKS + cx // (CELL // BLOCKS)
                c = swatches[min(b, len(swatches) - 1)]
                return tuple(v * 255 for v in c[:3])
            # A plain grey where nothing is, so the coarsest levels do not darken the rest.
            return (110, 110, 110)
        # Written once beside the models that draw it (`texture_uri` in `look`).
        self.picture = png.image(self.width, self.height, shade)
        self.material = Material(name, **look)

    def holds(self, material):
        return material.name in self.pictures or material.name in self.colours

    def _cell_origin(self, k):
        return (k % self.columns) * CELL, (k // self.columns) * CELL

    def _uv(self, texel_x, texel_y):
        # The engine's v runs up from the picture's bottom row.
        return texel_x / self.width, 1 - texel_y / self.height

    def add(self, out, source):
        """Appends `source` (drawn in one of the atlas's materials) to `out`, an atlas mesh."""
        name = source.material.name
        if name in self.colours:
            k = self.colour_of[name]
            ox, oy = self._cell_origin(self.colour_cell)
            block = CELL // BLOCKS
            uv = self._uv(ox + (k % BLOCKS + 0.5) * block, oy + (k // BLOCKS + 0.5) * block)
            base = len(out.v)
            out.v += source.v
            out.n += source.n
            out.uv += [uv] * len(source.v)
            out.tri += [i + base for i in source.tri]
            return
        ox, oy = self._cell_origin(self.cell_of[name])
        period = CELL // (REPEATS + 1)
        for t in range(0, len(source.tri), 3):
            corners = [(source.v[i], source.n[i], source.uv[i]) for i in source.tri[t:t + 3]]
            us = [c[2][0] / REPEATS for c in corners]
            vs = [c[2][1] / REPEATS for c in corners]
            eps = 1e-6
            for iu in range(math.floor(min(us) + eps), math.ceil(max(us) - eps)):
                for iv in range(math.floor(min(vs) + eps), math.ceil(max(vs) - eps)):
                    piece = _clip(corners, iu * REPEATS, iv * REPEATS, REPEATS)
                    if len(piece) < 3:
                        continue
                    ids = []
                    for p, n, (u, v) in piece:
                        # Tile-local repeats from the bottom left, onto the cell's middle.
                        tx = ox + period // 2 + (u - iu * REPEATS) * period
                        ty = oy + CELL - period // 2 - (v - iv * REPEATS) * period
                        ids.append(out.add(p, n, self._uv(tx, ty)))
                    for k in range(1, len(ids) - 1):
                        out.tri.extend((ids[0], ids[k], ids[k + 1]))


def _lerp_corner(a, b, t):
    mix = lambda x, y: tuple(x[i] + (y[i] - x[i]) * t for i in range(len(x)))
    return (mix(a[0], b[0]), mix(a[1], b[1]), mix(a[2], b[2]))


def _clip(polygon, u0, v0, size):
    """The part of a polygon of (position, normal, uv) corners inside the square of uv from
    (u0, v0) to (u0 + size, v0 + size); corners keep their order, so the winding stays."""
    for axis, limit, keep_above in ((0, u0, True), (0, u0 + size, False), (1, v0, True), (1, v0 + size, False)):
        out = []
        for k in range(len(polygon)):
            a, b = polygon[k], polygon[(k + 1) % len(polygon)]
            da, db = a[2][axis] - limit, b[2][axis] - limit
            if not keep_above:
                da, db = -da, -db
            if da >= 0:
                out.append(a)
            if (da >= 0) != (db >= 0):
                out.append(_lerp_corner(a, b, da / (da - db)))
        polygon = out
        if not polygon:
            break
    return polygon
