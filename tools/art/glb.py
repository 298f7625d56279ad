"""A small glTF 2.0 binary (.glb) writer for the game's models.

Geometry is authored in the engine's space (left-handed: x right, y up, z forward) and written
as glTF wants it (right-handed): x is mirrored, and the engine's loader mirrors it back. The
normals say which side of a surface is its front; the corners of a triangle may be given in
either order, and the writer winds every triangle counter-clockwise seen from the side its
normals point to (the engine then sees it clockwise from the front, and culls the back). Output
depends only on the input: floats are packed as 32-bit, the JSON is written with sorted keys.
"""
import json
import math
import struct


class Mesh:
    """Triangles with per-vertex normals and UVs, in one material."""

    def __init__(self, material):
        self.material = material
        self.v = []    # (x, y, z)
        self.n = []
        self.uv = []
        self.tri = []

    def add(self, p, n, uv):
        self.v.append(tuple(p))
        self.n.append(tuple(n))
        self.uv.append(tuple(uv))
        return len(self.v) - 1

    def triangle(self, a, b, c):
        self.tri.extend((a, b, c))

    def quad(self, a, b, c, d):
        """Corners in order around the face, either way round."""
        self.tri.extend((a, b, c, a, c, d))

    def extend(self, other):
        base = len(self.v)
        self.v += other.v
        self.n += other.n
        self.uv += other.uv
        self.tri += [i + base for i in other.tri]

    def empty(self):
        return not self.tri


class Node:
    def __init__(self, name, meshes=(), position=None, rotation=None, scale=None, children=(),
                 extras=None):
        self.name = name
        self.meshes = [m for m in meshes if not m.empty()]
        self.position = position
        self.rotation = rotation  # quaternion (x, y, z, w) in the engine's space
        self.scale = scale
        self.children = list(children)
        self.extras = extras  # e.g. {"lodScreenHeight": 0.1} on a level of detail


class Material:
    def __init__(self, name, color=(1, 1, 1, 1), metallic=0.0, roughness=0.6, texture=None,
                 blend=False, emission=None, texture_uri=None, double_sided=False):
        self.name = name          # a resource path ("CarMaterials/rim") means the game's shared one
        self.color = color
        self.metallic = metallic
        self.roughness = roughness
        self.texture = texture    # PNG bytes embedded in the file
        self.texture_uri = texture_uri  # or a PNG beside the model
        self.blend = blend
        self.emission = emission
        self.double_sided = double_sided  # seen from behind too (a sign, a flag): never culled


def _f(v):
    # Rounded so the text form never depends on float noise.
    return float("%.6g" % v)


def _facing_its_normals(corners, pos, nor):
    # Counter-clockwise seen from where the corners' normals point, in the written numbers.
    a, b, c = corners
    pa, pb, pc = pos[a], pos[b], pos[c]
    u = (pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2])
    v = (pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2])
    face = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    n = [nor[a][k] + nor[b][k] + nor[c][k] for k in range(3)]
    return (a, c, b) if face[0] * n[0] + face[1] * n[1] + face[2] * n[2] < 0 else (a, b, c)


def write(path, roots):
    data = encode(roots)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


def encode(roots):
    doc = {"asset": {"version": "2.0", "generator": "citydrive tools/art"},
           "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [],
           "accessors": [], "bufferViews": [], "buffers": []}
    blob = bytearray()
    materials = {}
    images = {}

    def view(data, target=None):
        while len(blob) % 4:
            blob.append(0)
        doc["bufferViews"].append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data)})
        if target:
            doc["bufferViews"][-1]["target"] = target
        blob.extend(data)
        return len(doc["bufferViews"]) - 1

    def accessor(values, kind, components, with_bounds=False):
        flat = [c for v in values for c in v]
        data = struct.pack("<%df" % len(flat), *flat)
        a = {"bufferView": view(data, 34962), "componentType": 5126, "count": len(values),
             "type": kind}
        if with_bounds:
            a["min"] = [_f(min(v[i] for v in values)) for i in range(components)]
            a["max"] = [_f(max(v[i] for v in values)) for i in range(components)]
        doc["accessors"].append(a)
        return len(doc["accessors"]) - 1

    def material_index(m):
        if m.name in materials:
            return materials[m.name]
        entry = {"name": m.name, "pbrMetallicRoughness": {
            "baseColorFactor": [_f(c) for c in m.color], "metallicFactor": _f(m.metallic),
            "roughnessFactor": _f(m.roughness)}}
        if m.blend:
            entry["alphaMode"] = "BLEND"
        if m.double_sided:
            entry["doubleSided"] = True
        if m.emission:
            entry["emissiveFactor"] = [_f(c) for c in m.emission]
        if m.texture is not None or m.texture_uri:
            key = m.texture_uri or bytes(m.texture)
            if key not in images:
                doc.setdefault("images", [])
                doc.setdefault("textures", [])
                doc.setdefault("samplers", [{"magFilter": 9729, "minFilter": 9987,
                                             "wrapS": 10497, "wrapT": 10497}])
                if m.texture_uri:
                    doc["images"].append({"uri": m.texture_uri})
                else:
                    doc["images"].append({"bufferView": view(m.texture), "mimeType": "image/png"})
                doc["textures"].append({"source": len(doc["images"]) - 1, "sampler": 0})
                images[key] = len(doc["textures"]) - 1
            entry["pbrMetallicRoughness"]["baseColorTexture"] = {"index": images[key]}
        doc["materials"].append(entry)
        materials[m.name] = len(doc["materials"]) - 1
        return materials[m.name]

    def mesh_index(name, meshes):
        prims = []
        for m in meshes:
            pos = [(_f(-x), _f(y), _f(z)) for x, y, z in m.v]
            nor = []
            for x, y, z in m.n:
                length = math.sqrt(x * x + y * y + z * z) or 1.0
                nor.append((_f(-x / length), _f(y / length), _f(z / length)))
            uv = [(_f(u), _f(1.0 - v)) for u, v in m.uv]
            tri = []
            for i in range(0, len(m.tri), 3):
                tri.extend(_facing_its_normals(m.tri[i:i + 3], pos, nor))
            big = len(m.v) > 65535
            idx = struct.pack("<%d%s" % (len(tri), "I" if big else "H"), *tri)
            doc["accessors"].append({"bufferView": view(idx, 34963),
                                     "componentType": 5125 if big else 5123,
                                     "count": len(tri), "type": "SCALAR"})
            indices = len(doc["accessors"]) - 1
            prims.append({"attributes": {"POSITION": accessor(pos, "VEC3", 3, True),
                                         "NORMAL": accessor(nor, "VEC3", 3),
                                         "TEXCOORD_0": accessor(uv, "VEC2", 2)},
                          "indices": indices, "material": material_index(m.material)})
        doc["meshes"].append({"name": name, "primitives": prims})
        return len(doc["meshes"]) - 1

    def node_index(node):
        entry = {"name": node.name}
        doc["nodes"].append(entry)
        index = len(doc["nodes"]) - 1
        if node.position is not None:
            x, y, z = node.position
            entry["translation"] = [_f(-x), _f(y), _f(z)]
        if node.rotation is not None:
            x, y, z, w = node.rotation
            entry["rotation"] = [_f(x), _f(-y), _f(-z), _f(w)]
        if node.scale is not None:
            entry["scale"] = [_f(s) for s in node.scale]
        if node.meshes:
            entry["mesh"] = mesh_index(node.name, node.meshes)
        if node.extras:
            entry["extras"] = {k: _f(v) for k, v in node.extras.items()}
        kids = [node_index(c) for c in node.children]
        if kids:
            entry["children"] = kids
        return index

    doc["scenes"][0]["nodes"] = [node_index(r) for r in roots]
    for key in ("materials", "meshes"):
        if not doc[key]:
            del doc[key]
    while len(blob) % 4:
        blob.append(0)
    doc["buffers"] = [{"byteLength": len(blob)}]
    text = json.dumps(doc, sort_keys=True, separators=(",", ":")).encode()
    while len(text) % 4:
        text += b" "
    total = 12 + 8 + len(text) + 8 + len(blob)
    return (struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) +
            text + struct.pack("<II", len(blob), 0x004E4942) + bytes(blob))
