"""The city's advert boards: the board a challenge stands in front of the car and the faces of
the street billboards. Each face is an in-scene banner (marked `AdBannerMarker`) showing the
banner picture of the local in-scene advert service: an amber AD badge and ADVERT, the look of
the window's advert stand-in. The picture is written here as a PNG; gen_city.py calls this."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import png  # noqa: E402  (tools/art: PNGs from the standard library)

BANNER_PICTURE = "Misc/AdvertBanner"
BANNER_MATERIAL = "Misc/AdvertBoard"
BOARD_MATERIAL = "Misc/AdvertBoardFrame"
QUAD = {"asset": "CarMeshes/Quad"}
CUBE = {"asset": "CarMeshes/Cube"}

WIDTH, HEIGHT = 256, 64  # 4:1, the face's shape
BACKGROUND = (22, 28, 44)
AMBER = (255, 194, 13)  # the stand-in's badge colour
INK = (20, 20, 20)
WHITE = (240, 240, 240)

# Five-by-seven letters, rows from the top.
LETTERS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
}


def _text_cells(text, x0, y0, scale):
    """The pixels a word covers, drawn `scale` pixels a cell with a cell between letters."""
    cells = set()
    for i, ch in enumerate(text):
        for row, bits in enumerate(LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            cells.add((x0 + (i * 6 + col) * scale + dx, y0 + row * scale + dy))
    return cells


def banner_picture():
    badge = (8, 8, 80, 56)  # x0, y0, x1, y1
    badge_ink = _text_cells("AD", 21, 18, 4)
    word = _text_cells("ADVERT", 96, 18, 4)

    def shade(x, y):
        if badge[0] <= x < badge[2] and badge[1] <= y < badge[3]:
            return INK if (x, y) in badge_ink else AMBER
        if (x, y) in word:
            return WHITE
        if y in (0, 1, HEIGHT - 2, HEIGHT - 1) or x in (0, 1, WIDTH - 2, WIDTH - 1):
            return AMBER  # a thin frame, so the board reads as one at a distance
        return BACKGROUND

    return png.image(WIDTH, HEIGHT, shade)


def banner_face(node_class, name, parent, position, size, rotation=None):
    """A face showing the banner picture, facing along its -z (a quad's front)."""
    face = node_class(name, parent, position=position, rotation=rotation)
    face.scale = [size[0], size[1], 1]
    face.add("MeshFilter", mesh=QUAD).add("MeshRenderer", materials=[{"asset": BANNER_MATERIAL}])
    face.add("AdBannerMarker")
    return face


def challenge_board(node_class, roots):
    """The board a challenge's set-up puts in front of the car (its root turned to face the car):
    a banner over the road on two posts. Its face is the first child of the first child, the
    object the set-up names after the challenge."""
    root = node_class("BillboardAdsRoot")
    board = node_class("Billboard", root)
    # The root's +z looks back at the car; a quad shows its front along -z, so the face turns.
    banner_face(node_class, "Face", board, [0, 5.6, 0], [6.4, 1.6], rotation=[0, 180, 0])
    back = node_class("Back", board, position=[0, 5.6, -0.06])
    back.scale = [6.7, 1.9, 0.1]
    back.add("MeshFilter", mesh=CUBE).add("MeshRenderer", materials=[{"asset": BOARD_MATERIAL}])
    for side in (-1, 1):
        post = node_class("Post%s" % ("L" if side < 0 else "R"), board, position=[side * 3.6, 2.4, -0.06])
        post.scale = [0.25, 4.8, 0.25]
        post.add("MeshFilter", mesh=CUBE).add("MeshRenderer", materials=[{"asset": BOARD_MATERIAL}])
    roots.append(root)
    return root


def street_faces(node_class, billboard, size):
    """Both long sides of a street billboard (a box `size` across, thin in x) show the banner."""
    width, height = size[2] - 0.4, size[1] - 0.4
    for side, yaw in ((1, -90), (-1, 90)):  # the quad's front turned out of each side
        banner_face(node_class, "Face%s" % ("E" if side > 0 else "W"), billboard,
                    [side * (size[0] / 2 + 0.02), 0, 0], [width, height], rotation=[0, yaw, 0])


def resources():
    return {
        BANNER_MATERIAL: {"kind": "Material", "shader": "Unlit/Texture",
                          "colors": {"_Color": [1, 1, 1, 1]},
                          "textures": {"_MainTex": {"asset": BANNER_PICTURE}}},
        BOARD_MATERIAL: {"kind": "Material", "shader": "Mobile/Diffuse",
                         "colors": {"_Color": [0.16, 0.17, 0.2, 1]}},
    }


def write_picture(resources_dir):
    path = os.path.join(resources_dir, BANNER_PICTURE + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(banner_picture())
