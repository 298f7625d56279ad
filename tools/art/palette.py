"""Many flat colours in one material: a small picture of colour cells, and meshes whose every
vertex samples the middle of its colour's cell. Parts that differ only in colour then draw in one
call (a draw costs the same whatever its size, so a far car in one draw costs a seventh of one in
seven).

A triangle's three corners sample the same point, so the texture coordinates do not change over
it and the base level is read at any distance; cells are 8 texels square on a 32-texel picture,
so even a coarser level would stay inside its cell."""
from glb import Material, Mesh
import png

CELL = 8
SIDE = 32
PER_ROW = SIDE // CELL


class Palette:
    """Up to 16 colours (r, g, b in 0..1) and the one material that shows them."""

    def __init__(self, name, colours, **look):
        assert len(colours) <= PER_ROW * PER_ROW, "a palette holds 16 colours"
        self.colours = list(colours)

        def shade(x, y):
            k = (y // CELL) * PER_ROW + x // CELL
            c = self.colours[k] if k < len(self.colours) else self.colours[0]
            return tuple(v * 255 for v in c[:3])
        self.material = Material(name, texture=png.image(SIDE, SIDE, shade), **look)
        self.mesh = Mesh(self.material)

    def add(self, source, colour):
        """Appends a copy of `source` drawn in `colour` (one of the palette's)."""
        k = self.colours.index(colour)
        # The engine's v runs up from the picture's bottom row.
        uv = (((k % PER_ROW) + 0.5) * CELL / SIDE, 1 - ((k // PER_ROW) + 0.5) * CELL / SIDE)
        base = len(self.mesh.v)
        self.mesh.v += source.v
        self.mesh.n += source.n
        self.mesh.uv += [uv] * len(source.v)
        self.mesh.tri += [i + base for i in source.tri]
