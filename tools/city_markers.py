"""What shows a challenge in the street: a pillar of light in the kind's colour over each starter
with the kind's title above it, and an arch on the next gate of a running course (the gate
marker turns to face the camera, so the arch always stands across the player's way). The
starters' level icons and the gate marker's sprite are widgets, which the street does not draw;
these are meshes and a world text. gen_city.py calls this."""

CUBE = {"asset": "CarMeshes/Cube"}
CYLINDER = {"asset": "CarMeshes/Cylinder"}
GATE = "Misc/GateMarker"
GATE_CURTAIN = "Misc/GateCurtain"

# The kinds' colours and their titles in the street (the entry panels' titles).
KINDS = {
    "TimeTrial": ("TIME TRIAL", (0.0, 0.85, 1.0)),
    "Parkour": ("PARKOUR", (1.0, 0.55, 0.1)),
    "SpeedCamera": ("SPEED CAMERA", (1.0, 0.85, 0.1)),
    "DriftExtreme": ("DRIFT-X", (0.75, 0.35, 1.0)),
    "JumpX": ("JUMP-X", (0.3, 1.0, 0.35)),
    "StreetShow": ("STREET-X", (1.0, 0.25, 0.3)),
}


def _mesh(node_class, name, parent, mesh, material, position, scale):
    n = node_class(name, parent, position=position)
    n.scale = scale
    n.add("MeshFilter", mesh=mesh).add("MeshRenderer", materials=[{"asset": material}],
                                       shadowCastingMode="Off")
    return n


def beacon_material(kind):
    return "Misc/Beacon" + kind


def starter_beacon(node_class, marker, kind, ground, titled=True):
    """Over a starter's trigger (its record `ground` metres over the road): a glowing pillar and
    the kind's title, turned to the camera as the icons are."""
    title, _ = KINDS[kind]
    _mesh(node_class, "Beacon", marker, CYLINDER, beacon_material(kind), [0, 2 - ground, 0],
          [3.6, 2, 3.6])
    if not titled:
        return
    text = node_class("Title", marker, position=[0, 4.8 - ground, 0])
    text.add("FaceCamera")  # turned to the camera, its letters shrinking when the car is right by
    r, g, b = KINDS[kind][1]
    text.add("TextMesh", text=title, fontSize=64, characterSize=1.0, anchor="MiddleCenter",
             alignment="Center", color=[r, g, b, 1])


def gate_arch(node_class, marker):
    """An arch over the gate the marker stands on (a metre over the road): two posts, a beam and
    a faint curtain between them."""
    for side in (-1, 1):
        _mesh(node_class, "Post%s" % ("L" if side < 0 else "R"), marker, CUBE, GATE,
              [side * 6, 1.5, 0], [0.4, 5, 0.4])
    _mesh(node_class, "Beam", marker, CUBE, GATE, [0, 4, 0], [12.4, 0.45, 0.4])
    curtain = node_class("Curtain", marker, position=[0, 1.5, 0])
    curtain.scale = [11.6, 4.6, 1]
    curtain.add("MeshFilter", mesh={"asset": "CarMeshes/Quad"}).add(
        "MeshRenderer", materials=[{"asset": GATE_CURTAIN}], shadowCastingMode="Off")


def resources():
    out = {
        GATE: {"kind": "Material", "shader": "Unlit/Color", "colors": {"_Color": [0.1, 0.95, 1, 1]}},
        # Driven through from either side.
        GATE_CURTAIN: {"kind": "Material", "shader": "Unlit/Color",
                       "colors": {"_Color": [0.1, 0.95, 1, 0.16]}, "doubleSided": True},
    }
    # A glowing pillar shows its far wall through the near one, and from inside as the car drives in.
    for kind, (_, (r, g, b)) in KINDS.items():
        out[beacon_material(kind)] = {"kind": "Material", "shader": "Unlit/Color",
                                      "colors": {"_Color": [r, g, b, 0.2]}, "doubleSided": True}
    return out
