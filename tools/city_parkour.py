"""The city's parkour courses, street-show arenas and boost widgets, for tools/gen_city.py.

Every parkour and street-show starter gets a course for each level that has starters:
"Events/<level>/Parkours/<n>_Parkour" (gates at world positions, the course root at the origin)
and "Events/<level>/StreetShows/<n>_StreetShow" (an arena at the starter, gate 0 the car's start
place, score and penalty boxes as its direct children). `dress_ui` puts the dashboards' widgets
into their dashboards and binds the boost and return buttons. The city generator passes itself
in as `city` so its helpers (box, trigger, the starter places) serve here too.
"""
import math

from gen_garage import FADE_IN, POP_IN, Node, slide_in

PARKOUR_GAP = 25  # metres between gates on the ground
STREET_SHOW_END = 150  # how far up the street a show's boxes reach (the ground ends at 165)
RAMP_LENGTH = 10


def _ramp(city, name, parent, x, z0, rise, up, width=8):
    """A wedge from the ground at z0 up to `rise` at z0 + RAMP_LENGTH (or down again)."""
    angle = math.degrees(math.atan2(rise, RAMP_LENGTH))
    slope = math.hypot(rise, RAMP_LENGTH)
    a = math.radians(angle)
    centre_y = (slope / 2) * math.sin(a) - 0.2 * math.cos(a)
    city.box(name, parent, [x, centre_y, z0 + RAMP_LENGTH / 2], [width, 0.4, slope],
             rotation=[-angle if up else angle, 0, 0], material="Misc/Building")


def _interactive(city, name, parent, position, size, enter, leave=None):
    fields = {"voidEnterName": enter}
    if leave:
        fields["voidExitName"] = leave
    return city.trigger(name, parent, position, size, "interactiveTrigger",
                        city.component("InteractiveTrigger", **fields))


def parkour_shape(level):
    """The deck's height and width, its length and the gates on the street after it. A level
    raises and lengthens the deck and adds a gate; past level 3 the course would run off the
    street's end, so the deck narrows instead, and the ramps steepen more gently past level 1."""
    rise = 1.5 + level if level <= 1 else 2.5 + 0.5 * (level - 1)
    grown = min(level, 3)
    width = 8 - 1.5 * max(0, level - 3)
    return rise, _whole(width), 25 + 10 * grown, 2 + grown


def _whole(x):
    """A whole number written as one (8, not 8.0), so the content stays as it was."""
    return int(x) if x == int(x) else x


def parkour_course(city, i, level):
    """Parkour i: a gate on the street, a ramp onto a raised deck with a gate on it, a ramp
    down, then gates on the street to the finish. Falling off the deck's sides pulses the
    return button; a hint at the start points to it."""
    sx, _, sz = city.starter_place("Parkour", i)
    root = Node("%d_Parkour" % i)
    rise, width, deck_length, street_gates = parkour_shape(level)
    deck_from = sz + 45
    deck_to = deck_from + deck_length
    gates = []

    def gate(k, z, y):
        g = Node("Gate%d" % k, root, position=[sx, y + 1, z])
        Node("Post", g, position=[-6, 1.5, 0]).add("MeshFilter", mesh=city.CUBE)
        gates.append(g.name)

    gate(0, sz + PARKOUR_GAP, 0)
    _ramp(city, "RampUp", root, sx, deck_from - RAMP_LENGTH, rise, True, width)
    city.box("Deck", root, [sx, rise / 2, (deck_from + deck_to) / 2],
             [width, rise, deck_to - deck_from], material="Misc/Building")
    gate(1, (deck_from + deck_to) / 2, rise)
    _ramp(city, "RampDown", root, sx, deck_to, rise, False, width)
    z = deck_to + RAMP_LENGTH
    for k in range(2, 2 + street_gates):
        z += PARKOUR_GAP
        gate(k, z, 0)
    fall = _whole(width / 2 + 3)  # the fall triggers, 4 m wide, just off the deck's sides
    for side, dx in (("Left", -fall), ("Right", fall)):
        _interactive(city, "Fall" + side, root, [sx + dx, 1, (deck_from + deck_to) / 2],
                     [4, 2, deck_to - deck_from], "FalledFromParkour")
    _interactive(city, "ReturnHint", root, [sx, 1, sz + 8], [10, 3, 6],
                 "ActivateReturnParkourAdvisor", "DisableReturnParkourAdvisor")
    for name, pos in (("StartCrowdLeft", [sx - 8, 0, sz + 2]),
                      ("StartCrowdRight", [sx + 8, 0, sz + 2]),
                      ("FinishCrowdLeft", [sx - 8, 0, z]), ("FinishCrowdRight", [sx + 8, 0, z])):
        Node(name, root, position=pos)
    root.add("CheckPointKeeper", checkpoints=gates)
    return {"kind": "template", "root": root.to_json()}


def street_show_arena(city, i, level):
    """Street show i: the car's start just ahead of the starter, a line of score boxes up the
    street and penalty boxes either side of it. The line holds more than the target needs; from
    level 2 on the arena stands further down the street (the car is put on its start), so the
    longer line still ends on the road."""
    at = city.starter_place("StreetShow", i)
    boxes = -(-1000 * (level + 1) // 300) + 2  # the starter's target in 300s, and two spare
    if level >= 2:
        at = [at[0], at[1], min(at[2], STREET_SHOW_END - (16 + 6 * (boxes - 1) + 3))]
    root = Node("%d_StreetShow" % i, position=at)
    start = Node("Start", root, position=[0, 1, 4])
    root.add("CheckPointKeeper", checkpoints=[start.name])
    for k in range(boxes):
        z = 16 + 6 * k
        _box(city, "PointBox%d" % k, root, [0, 0.75, z], "pointbox", "Misc/PointBox")
        if k % 2:
            for side, dx in (("L", -4), ("R", 4)):
                _box(city, "AntiBox%d%s" % (k, side), root, [dx, 0.75, z + 3], "antibox",
                     "Misc/AntiBox")
    return {"kind": "template", "root": root.to_json()}


def _box(city, name, parent, position, tag, material):
    b = city.trigger(name, parent, position, [1.5, 1.5, 1.5], tag)
    shape = Node("Shape", b)
    shape.scale = [1.5, 1.5, 1.5]
    shape.add("MeshFilter", mesh=city.CUBE).add("MeshRenderer", materials=[{"asset": material}])
    return b


def resources(city):
    out = {
        "Events/CheckpointColliderParkour": city.checkpoint_marker("CheckpointColliderParkour"),
        "Misc/PointBox": {"kind": "Material", "shader": "Mobile/Diffuse",
                          "colors": {"_Color": [0.1, 0.8, 0.2, 1]}},
        "Misc/AntiBox": {"kind": "Material", "shader": "Mobile/Diffuse",
                         "colors": {"_Color": [0.85, 0.1, 0.1, 1]}},
    }
    kinds = dict(city.STARTER_KINDS)
    for level in range(city.STARTER_LEVELS):
        for i in range(kinds["Parkour"]):
            out["Events/%d/Parkours/%d_Parkour" % (level, i)] = parkour_course(city, i, level)
        for i in range(kinds["StreetShow"]):
            arena = street_show_arena(city, i, level)
            out["Events/%d/StreetShows/%d_StreetShow" % (level, i)] = arena
    return out


# ---- Dashboards and boost buttons -------------------------------------------------------------

DASHBOARD_CHILDREN = {
    "parkourDashboardParent": ["parkourCompleted", "parkourTotal", "returnParkourButton",
                               "returnParkourAdvisorParent", "nextCheckpointParkourButton"],
    "nextCheckpointParkourButton": ["nextCheckpointDiamondLabel"],
    "streetShowDashboardParent": ["streetShowTimerLabel", "streetShowCurrentPointsLabel",
                                  "streetShowRequiredPointsLabel", "streetShowSlider",
                                  "smashPointParent", "extraTimeSmashButton"],
    "smashPointParent": ["smashPointLabel"],
    "extraTimeSmashButton": ["extraTimeSmashDiamondLabel", "extraTimeSmashLabel"],
    "extraTimeParent": ["extraTimePivot"],
    "extraTimePivot": ["extraTimeLabel"],
    "doubleDriftParent": ["doubleDriftSlider"],
}
BOOST_HANDLERS = {"extraTimeTrialButton": "ExtraTime", "extraTimeSmashButton": "ExtraTimeSmash",
                  "nextCheckpointParkourButton": "NextParkourCheckpoint",
                  "doubleDriftButton": "DoubleDrift"}
PLACES = {"parkourCompleted": [-120, 440], "parkourTotal": [120, 440],
          "returnParkourButton": [860, 280], "nextCheckpointParkourButton": [860, 160],
          "streetShowTimerLabel": [0, 480], "streetShowCurrentPointsLabel": [-160, 420],
          "streetShowRequiredPointsLabel": [160, 420], "streetShowSlider": [0, 370],
          "smashPointParent": [0, 200], "extraTimeSmashButton": [860, 160],
          "extraTimeParent": [0, 120], "doubleDriftButton": [860, 40],
          "openMarketButton": [860, -100]}


def _reparent(node, parent):
    node.parent.children.remove(node)
    node.parent = parent
    parent.children.append(node)


def _button(node, manager, method, caption=None):
    """Binds the node's Button to `method`, giving the node one first when it has none."""
    button = next((c for c in node.components if c["type"] == "Button"), None)
    if button is None:
        node.add("Sprite", spriteName=node.name, width=200, height=80, hitBox=True).add("Button")
        button = node.components[-1]
        if caption:
            Node("Caption", node).add("Label", text=caption, fontSize=28, width=200, height=60)
    button.setdefault("fields", {})["onClick"] = [{"target": manager.path, "method": method}]


def _tweens(node, *tweens):
    if not any(c["type"] in ("Widget", "Label", "Sprite", "Panel") for c in node.components):
        node.add("Widget")
    for t in tweens:
        node.add_raw(t)


def dress_ui(city, made, manager):
    for holder, children in DASHBOARD_CHILDREN.items():
        for name in children:
            _reparent(made[name], made[holder])
    for name, (x, y) in PLACES.items():
        made[name].position = [x, y, 0]
    for name, method in BOOST_HANDLERS.items():
        _button(made[name], manager, method)
    _button(made["returnParkourButton"], manager, "ReturnParkour", "RETURN")
    _tweens(made["returnParkourButton"], POP_IN)
    made["returnParkourButton"].components[-1]["fields"]["style"] = "PingPong"  # a pulse
    _button(made["extraTimeParent"], manager, "DisableExtraTimeParent")
    _tweens(made["extraTimePivot"], FADE_IN, slide_in([0, -40, 0], [0, 0, 0]))
    slider = made["doubleDriftSlider"]
    slider.add("SliderDecreaseValueOverTime", time=10)
