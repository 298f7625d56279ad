#!/usr/bin/env python3
"""Writes the lap-race scene, assets/scenes/LapRace.json, and its resources under
assets/Resources/LapRace/ (the pause menu template and the materials).

The circuit is a stadium loop of waypoints scaled so that the loop is exactly 1860 m round, the
race's lap length. Four cars stand on a two-by-two grid behind the first waypoint: car 0 is the
player's, cars 1 to 3 are computer drivers that chase their own look-ahead targets. An intro
camera flies to the grid and hands over to the race manager. Run it from anywhere and commit what
it writes:

    python3 tools/gen_laprace.py
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "assets", "scenes", "LapRace.json")
RESOURCES = os.path.join(ROOT, "assets", "Resources", "LapRace")
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))  # the models' layout (venues.py)

LAP_LENGTH = 1860.0
STRAIGHT = 500.0  # before scaling
RADIUS = 120.0
ARC_STEP_DEGREES = 15
STRAIGHT_STEP = 50.0
CUBE = {"asset": "CarMeshes/Cube"}
CAR_NAMES = ["Car0", "Car1", "Car2", "Car3"]
# Builder order of wheels: front right, front left, rear right, rear left.
WHEELS = [("Fr", "FR", 0.8, 1.3), ("Fl", "FL", -0.8, 1.3), ("Rr", "RR", 0.8, -1.3),
          ("Rl", "RL", -0.8, -1.3)]
WHEEL_RADIUS = 0.34
# The centre of mass, above the car's origin (the wheels' hubs): 0.2 m above the road. Its tyres
# corner at up to 2.5 g, and with a half track of 0.8 m a car tips at 0.8 / height g, so at the
# old 0.4 m it rolled over at full lock; at 0.2 m it slides first at any speed.
CENTRE_OF_MASS_HEIGHT = -0.15
GEAR_SPRITES = ["Gear1", "Gear2", "Gear3", "Gear4", "Gear5", "Gear6"]


def obj(name, components=None, children=None, position=None, rotation=None, scale=None,
        active=True, static=False, model=None):
    node = {"name": name}
    if not active:
        node["active"] = False
    if static:
        node["static"] = True
    transform = {}
    if position is not None:
        transform["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        transform["rotation"] = [round(v, 4) for v in rotation]
    if scale is not None:
        transform["scale"] = scale
    if transform:
        node["transform"] = transform
    if model:
        node["model"] = model
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def comp(kind, enabled=None, **fields):
    c = {"type": kind}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def shape(size, material, position=None):
    return obj("Shape", [comp("MeshFilter", mesh=CUBE),
                         comp("MeshRenderer", materials=[{"asset": material}])],
               position=position, scale=size)


def text(name, value, position, size=28, width=300, active=True):
    return obj(name, [comp("Text", text=value, fontSize=size, width=width, height=48)],
               position=position, active=active)


def button(name, caption, position, target, method, width=220):
    return obj(name, [comp("Image", spriteName=name, width=width, height=80, hitBox=True),
                      comp("Button", onClick=[{"target": target, "method": method}])],
               [text("Caption", caption, [0, 0, 0], 24, width)], position)


def material(color):
    return {"kind": "Material", "shader": "Standard", "colors": {"_Color": color}}


# ---- Circuit -------------------------------------------------------------------------------------

def stadium_points():
    """Counter-clockwise seen from above: up the first straight along +z from the origin."""
    points = []
    steps = int(STRAIGHT / STRAIGHT_STEP)
    for k in range(steps):
        points.append((0.0, k * STRAIGHT_STEP))
    arc = int(180 / ARC_STEP_DEGREES)
    for k in range(arc):
        a = math.radians(k * ARC_STEP_DEGREES)
        points.append((-RADIUS + RADIUS * math.cos(a), STRAIGHT + RADIUS * math.sin(a)))
    for k in range(steps):
        points.append((-2 * RADIUS, STRAIGHT - k * STRAIGHT_STEP))
    for k in range(arc):
        a = math.radians(180 + k * ARC_STEP_DEGREES)
        points.append((-RADIUS + RADIUS * math.cos(a), RADIUS * math.sin(a)))
    loop = sum(math.dist(points[k], points[(k + 1) % len(points)]) for k in range(len(points)))
    scale = LAP_LENGTH / loop
    return [(x * scale, z * scale) for x, z in points]


def circuit(points):
    waypoints = [obj(f"W{k:02d}", position=[x, 0, z]) for k, (x, z) in enumerate(points)]
    manager = comp("WaypointManager", smoothNodes=True,
                   listWaypointNodes={"waypoints": [f"Circuit/W{k:02d}" for k in range(len(points))]})
    return obj("Circuit", [manager], waypoints)


def track_surface(points):
    # The track as drawn (asphalt, kerbs, grass, barriers, grandstand: tools/art); the cars drive
    # on the flat ground below it. The barriers stop a car that leaves the track.
    import venues
    barriers = [obj(f"Barrier{k:03d}", [comp("BoxCollider", size=[0.4, 1.2, round(length + 0.3, 3)])],
                    position=[round(x, 3), 0.6, round(z, 3)], rotation=[0, round(yaw, 3), 0], static=True)
                for k, ((x, z), length, yaw) in enumerate(venues.barrier_segments(points))]
    return obj("TrackSurface", children=[obj("Barriers", children=barriers, static=True)], static=True,
               model={"path": "Models/LapRace/Track", "nodes": ["Track"]})


# ---- Cars ----------------------------------------------------------------------------------------

GRID = [(3.0, -8.0), (-3.0, -14.0), (3.0, -20.0), (-3.0, -26.0)]


def car(index):
    name = CAR_NAMES[index]
    player = index == 0
    x, z = GRID[index]
    chassis_y = WHEEL_RADIUS * 0.5 + 0.35
    # Drawn by a body model standing on the ground below the wheels' centres (tools/art).
    children = [obj("Chassis", [comp("BoxCollider", size=[1.8, 0.7, 4.3])],
                    [obj("Body", position=[0, -WHEEL_RADIUS - chassis_y, 0],
                         model=f"Models/LapRace/Car{index}")],
                    position=[0, chassis_y, 0])]
    engine = {"_isPlayer": player, "_topSpeed": 180 if player else 150,
              "_engineTorqueCurve": {"keys": [{"rpm": 1000, "torque": 320}, {"rpm": 3500, "torque": 420},
                                              {"rpm": 5500, "torque": 300}]},
              "brakeEffects": f"{name}/BrakeLights", "reverseEffect": f"{name}/ReverseLights"}
    for suffix, label, wx, wz in WHEELS:
        wheel_name = f"Wheel {label}"
        children.append(obj(wheel_name, [comp("WheelCollider", radius=WHEEL_RADIUS), comp("WheelEffects")],
                            position=[wx, 0, wz]))
        children.append(obj(f"Mesh {label}", children=[obj("Wheel", model="Models/LapRace/Wheel",
                                                            rotation=[0, 0 if wx < 0 else 180, 0])],
                            position=[wx, 0, wz]))
        engine[f"_wheelCollider_{suffix}"] = f"{name}/{wheel_name}"
        engine[f"_wheelEffects_{suffix}"] = f"{name}/{wheel_name}"
        engine[f"_{label}Wheel"] = f"{name}/Mesh {label}"
    children += [obj("BrakeLights", active=False), obj("ReverseLights", active=False)]
    components = [comp("RigidBody", mass=1500, automaticCenterOfMass=False, centerOfMass=[0, CENTRE_OF_MASS_HEIGHT, 0]),
                  comp("CarEngine", **engine),
                  comp("TrackManager", _waypointManager="Circuit", _target=f"Targets/Target{index}",
                       _lato=12, _latf=0.4, _laso=20, _lasf=0.5)]
    if player:
        children += [obj("DriverSeat", position=[-0.35, 1.1, 0.2]), obj("MirrorPoint", position=[0, 1.3, 0.6],
                                                                         rotation=[0, 180, 0]),
                     obj("MapPoint", position=[0, 150, 0], rotation=[90, 0, 0]),
                     obj("InteriorHi", active=False), obj("InteriorLow")]
        components.append(comp("CarControl"))
    else:
        components.append(comp("AiControl", _start=True, _target=f"Targets/Target{index}",
                               _brakeCondition="TargetDirectionDiference", _steerSensitivity=0.02,
                               _lateralWanderDistance=1.5))
    return obj(name, components, children, position=[x, WHEEL_RADIUS + 0.05, z])


def targets():
    return obj("Targets", children=[obj(f"Target{k}") for k in range(4)])


# ---- Cameras, lights and HUD ---------------------------------------------------------------------

def cameras():
    cam = comp("Camera", fieldOfView=60)
    rigs = [
        obj("Chase Camera", [cam, comp("ChaseCam", Target="Car0")], active=False),
        obj("Driver Camera", [cam, comp("DriverCam", _car="Car0", _target="Car0/DriverSeat")], active=False),
        obj("Aerial Camera", [cam, comp("ArielCam", Target="Car0", Offset=[0, 25, -30], OrbitSpeed=30)],
            active=False),
        obj("Trackside Camera", [cam, comp("StaticCam", target="Car0")], position=[20, 6, 120], active=False),
    ]
    final = obj("Final Camera", [cam, comp("StaticCam", target="Car0")], position=[-20, 8, 40], active=False)
    grid = obj("Start Grid Camera", [cam, comp("StartingGridDollyCam", target="Car0", camManager="RaceManager",
                                               targetOffSet=[0, 2, -8])],
               position=[3, 2.39, -28])
    gps = obj("Map Camera", [comp("Camera", orthographic=True, orthographicSize=120),
                             comp("GpsCam", MiniMapMaterial={"asset": "LapRace/MiniMap"}, mapTarget="Car0/MapPoint")])
    mirror = obj("Mirror Camera", [cam, comp("MirrorCam", RearViewMaterial={"asset": "LapRace/RearView"},
                                             mirrorTarget="Car0/MirrorPoint")])
    return obj("Cameras", children=rigs + [final, grid, gps, mirror])


def start_lights():
    lamps = [obj(f"Lamp{k}", [comp("MeshFilter", mesh=CUBE),
                              comp("MeshRenderer", materials=[{"asset": "LapRace/Lamp"}])],
                 position=[-1.2 + 1.2 * k, 5.5, 0], scale=[0.8, 0.8, 0.3]) for k in range(3)]
    body = obj("Body", [comp("MeshFilter", mesh=CUBE),
                        comp("MeshRenderer", materials=[{"asset": "LapRace/LightRed"}])],
               position=[0, 6.5, 0], scale=[4.2, 0.6, 0.4])
    return obj("StartLights", children=[body] + lamps, position=[0, 0, 2])


MARGIN = 24  # screen pixels: the race's canvases are laid out one pixel per screen pixel
GREY = [0.8, 0.85, 0.9, 1]
ACCENT = [1, 0.75, 0.2, 1]


def anchored(node, root, x=None, y=None, right=False, top=False):
    """Ties the node's first rect to its canvas's edges: x from the left (or right) edge, y from
    the bottom (or top) edge, each to the node's own edge; a side left out stays where it is."""
    fields = node["components"][0].setdefault("fields", {})
    if x is not None:
        fields["rightAnchor" if right else "leftAnchor"] = {
            "target": root, "relative": 1 if right else 0, "absolute": -x if right else x}
    if y is not None:
        fields["topAnchor" if top else "bottomAnchor"] = {
            "target": root, "relative": 1 if top else 0, "absolute": -y if top else y}
    return node


def readout(name, caption, value, of, x, right, width=220):
    """A plate at the top with a caption and a figure the race writes ("LAP 1 / 3")."""
    plate = obj(name + "Plate", [comp("Image", spriteName=name + "Plate", width=width, height=64)], [
        text("Caption", caption, [-width / 2 + 40, 0, 0], 20, 70),
        text(name, value, [10, 0, 0], 36, 70),
        text("Of", of, [width / 2 - 45, 0, 0], 24, 80),
    ])
    return anchored(plate, "HUD", x, MARGIN, right=right, top=True)


def hud():
    rpm_fill = obj("Fill", [comp("Image", spriteName="RpmFill", type="Filled", fillDirection="Horizontal",
                                 fillAmount=0, width=232, height=16, color=ACCENT, depth=1)])
    speedometer = anchored(obj("Speedometer", [comp("Image", spriteName="Speedometer", width=340, height=150)], [
        text("TxtSpeed", "000", [-75, 25, 0], 56, 150),
        text("TxtKm", "Km/h", [40, 20, 0], 24, 90),
        # The plate says the speed already; the panel copy of it stays off.
        text("TxtSpeedPainel", "000 Km/h", [0, 0, 0], 20, 120, active=False),
        text("TxtRPMPainel", "0", [40, -25, 0], 20, 90),
        text("RpmCaption", "RPM", [-130, -25, 0], 18, 60),
        text("TxtGear", "1", [135, 25, 0], 40, 50),
        text("GearCaption", "GEAR", [135, -25, 0], 18, 60),
        obj("ImgGear", [comp("Image", spriteName=GEAR_SPRITES[0], width=60, height=60, color=[1, 1, 1, 0])],
            position=[110, 25, 0]),
        obj("RpmSlider", [comp("Image", spriteName="RpmBar", width=240, height=24),
                          comp("Slider", minValue=0, maxValue=6000, thumbDraggable=False,
                               foreground="HUD/Speedometer/RpmSlider/Fill:Image")],
            [rpm_fill], position=[0, -55, 0]),
    ]), "HUD", MARGIN, MARGIN, right=True)
    # Low enough to stay clear of the camera's name above it and the speedometer below on 4:3.
    final_menu = obj("FinalMenu", [comp("Panel", alpha=1)], [
        obj("Card", [comp("Image", spriteName="Card", width=640, height=270, depth=-1)]),
        text("Title", "RACE OVER", [0, 90, 0], 40, 400),
        text("TxtFinal", "", [0, 30, 0], 32, 600),
        button("Restart", "RESTART", [-140, -70, 0], "RaceManager", "SceneLoad"),
        button("Quit", "QUIT", [140, -70, 0], "RaceManager", "Quit"),
    ], active=False)
    cams = anchored(obj("BtoCams", [comp("Image", spriteName="BtoCams", width=120, height=56, hitBox=True),
                                    comp("Button", onClick=[{"target": "RaceManager", "method": "NextCamera"}])],
                        [text("Caption", "CAM", [0, 0, 0], 24, 110)], active=False),
                    "HUD", MARGIN, MARGIN + 64 + 16, right=True, top=True)
    return obj("HUD", [comp("Canvas")], [
        speedometer,
        anchored(text("TxtCamName", "Change camera", [0, 0, 0], 20, 240), "HUD", MARGIN + 120 + 16,
                 MARGIN + 64 + 16 + 10, right=True, top=True),
        # Place next to the pause button top left, the lap top right.
        readout("Pos1", "POS", "1", "/ 4", MARGIN + 90 + 16, False),
        readout("TxtLap", "LAP", "1", "/ 3", MARGIN, True),
        cams,
        final_menu,
    ])


def race_manager():
    fields = {
        "car": CAR_NAMES,
        "prefabMenu": {"asset": "LapRace/PauseMenu"},
        "cameras": [f"Cameras/{n}" for n in ("Chase Camera", "Driver Camera", "Aerial Camera",
                                             "Trackside Camera")],
        "finalCam": "Cameras/Final Camera",
        "startLights": [f"StartLights/Lamp{k}" for k in range(3)],
        "interiorHi": "Car0/InteriorHi", "interiorLow": "Car0/InteriorLow",
        "speedometer": "HUD/Speedometer", "btoCams": "HUD/BtoCams", "finalMenu": "HUD/FinalMenu",
        "txtCamName": "HUD/TxtCamName", "txtSpeed": "HUD/Speedometer/TxtSpeed",
        "txtKm": "HUD/Speedometer/TxtKm", "txtSpeedPainel": "HUD/Speedometer/TxtSpeedPainel",
        "txtRPMPainel": "HUD/Speedometer/TxtRPMPainel", "imgGear": "HUD/Speedometer/ImgGear",
        "txtGear": "HUD/Speedometer/TxtGear",
        "sptGear": GEAR_SPRITES, "rpmSlider": "HUD/Speedometer/RpmSlider",
        "lightTextureG": {"asset": "LapRace/LightGreen"}, "lightTextureR": {"asset": "LapRace/LightRed"},
        "rendStartLight": "StartLights/Body", "waitTime": 2,
        "pos1": "HUD/Pos1Plate/Pos1", "txtLap": "HUD/TxtLapPlate/TxtLap", "txtFinal": "HUD/FinalMenu/TxtFinal", "totalLaps": 3,
    }
    return obj("RaceManager", [comp("UiManager", **fields)])


def pause_icon():
    """The pause toggle's picture: a round plate with two bars, clear in the corners, so a touch
    beside the plate misses it."""
    side = 8
    pixels = []
    for y in range(side):
        for x in range(side):
            inside = (x + 0.5 - side / 2) ** 2 + (y + 0.5 - side / 2) ** 2 <= (side / 2) ** 2
            bar = x in (2, 5) and 1 < y < side - 2
            pixels.append("#FFFFFFFF" if bar else "#303030FF" if inside else "#00000000")
    return {"kind": "Texture2D", "width": side, "height": side, "filterMode": "Point",
            "pixels": pixels}


def pause_menu():
    """The pause toggle top left; the menu it shows only while it is on, over a dimmed screen."""
    toggle = anchored(obj("PauseToggle", [
        comp("Image", spriteName="Pause", width=90, height=90, hitBox=True,
             texture={"asset": "LapRace/PauseIcon"}),
        comp("Toggle", activeSprite="Buttons:Widget",
             onChange=[{"target": "PauseToggle", "method": "OnMenuStatusChange"}]),
        comp("MenuPause")], [text("Caption", "II", [0, 0, 0], 36, 80)]), ".", MARGIN, MARGIN, top=True)
    veil = {"target": ".", "relative": 0, "absolute": 0}
    full = {"leftAnchor": veil, "bottomAnchor": veil, "rightAnchor": dict(veil, relative=1),
            "topAnchor": dict(veil, relative=1)}
    # Drawn over the race's HUD, whose figures would otherwise show through the veil.
    buttons = obj("Buttons", [comp("Widget", width=10, height=10), comp("Panel", alpha=1, depth=10)], [
        # A plate over the whole race: the HUD under it is dimmed and takes no touches.
        obj("Veil", [comp("Image", spriteName="Veil", color=[0.02, 0.03, 0.05, 0.55], depth=-2,
                          **full)]),
        obj("Card", [comp("Image", spriteName="Card", width=420, height=420, depth=-1)]),
        text("Title", "PAUSED", [0, 160, 0], 40, 300),
        button("Resume", "RESUME", [0, 60, 0], ".", "Resume", 260),
        button("Restart", "RESTART", [0, -40, 0], ".", "SceneLoad", 260),
        button("Quit", "QUIT", [0, -140, 0], ".", "Quit", 260),
    ])
    return {"kind": "template", "root": obj("PauseMenu", [comp("Canvas"), comp("MainMenu")], [buttons, toggle])}


def scene():
    points = stadium_points()
    ground = obj("Ground", [comp("BoxCollider", size=[3000, 1, 3000])],
                 [shape([3000, 1, 3000], "LapRace/Grass")], position=[400, -0.5, 400], static=True)
    light = obj("Directional Light", [comp("Light", type="Directional", intensity=1.1)], rotation=[50, -30, 0])
    return {"kind": "scene", "objects": [
        light, ground, circuit(points), track_surface(points), targets(),
        *[car(k) for k in range(4)], start_lights(), cameras(), hud(), race_manager()]}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def main():
    write(SCENE, scene())
    write(os.path.join(RESOURCES, "PauseMenu.json"), pause_menu())
    colours = {"LightRed": [0.9, 0.05, 0.05, 1], "LightGreen": [0.05, 0.9, 0.1, 1],
               "Lamp": [1, 0.2, 0.1, 1], "Track": [0.2, 0.2, 0.22, 1], "Grass": [0.2, 0.45, 0.15, 1],
               "CarBody": [0.1, 0.3, 0.85, 1], "RivalBody": [0.85, 0.75, 0.1, 1], "Tyre": [0.05, 0.05, 0.05, 1],
               "MiniMap": [0.5, 0.5, 0.5, 1], "RearView": [0.5, 0.5, 0.5, 1]}
    for name, colour in colours.items():
        write(os.path.join(RESOURCES, f"{name}.json"), material(colour))
    write(os.path.join(RESOURCES, "PauseIcon.json"), pause_icon())


if __name__ == "__main__":
    main()
