#!/usr/bin/env python3
"""Writes the city scene, assets/scenes/Freeroam.json (and the harbour map, Harbour.json: the same
city started at its port), and the templates it loads.

The city is a grid of streets and blocks with a port to the east, an airport to the north and an
offroad area to the west (a template the scene creates when it is first shown), four connection
pieces between them, ramps, open lots to drift on, start positions, restart zones, the challenge
starters by level, the free-money marker and its spawn points, the cash and diamond pickup sets,
one trigger of every tag the car dispatches on, the shops, zones, borders, detail areas,
billboards, the sky and the sun, the HUD and pause widgets, and the road splines traffic
follows. Run it from anywhere and commit what it writes:

    python3 tools/gen_city.py

The widgets the controller references are made from the field lists in driving/MenuController.h
(MC_*_FIELDS), so every scene-set field of the HUD, controls, pause, camera, area, wear and sound
groups has an object of the right kind; the few that need a place, a panel or a handler are
named below.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_garage import FADE_IN, POP_IN, Node, button, slide_in  # noqa: E402  (shared helpers)
import city_parkour  # noqa: E402  (parkour courses, street-show arenas, boost widgets)
import city_bots  # noqa: E402
import city_online  # noqa: E402
import city_drift  # noqa: E402  (drift, speed-camera, jump and drag content)
import city_hud  # noqa: E402  (the HUD's places, texts, plates and popup tweens)
import city_free_mode  # noqa: E402
import city_levels  # noqa: E402  (levels per challenge line, the online starters)
import city_adverts  # noqa: E402  (the advert boards and their banner picture)
import city_markers  # noqa: E402  (what shows the starters and the next gate in the street)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
RES = os.path.join(ROOT, "assets", "Resources")
CUBE = {"asset": "CarMeshes/Cube"}

STREETS = [-150, -90, -30, 30, 90, 150]  # street centre lines, both ways
STREET_WIDTH = 12
DRIFT_LOTS = {(3, 1), (1, 3)}  # blocks left open
STARTER_KINDS = [("TimeTrial", 7), ("Parkour", 5), ("SpeedCamera", 10), ("DriftExtreme", 4),
                 ("JumpX", 7), ("StreetShow", 5)]
STARTER_LEVELS = city_levels.OFFLINE_LEVELS  # past the last level a challenge has no starter
TRIGGER_TAGS = ["tnt", "bigTnt", "water", "restartZone", "destructibleProp", "eventInfoTrigger",
                "interactiveTrigger", "pointbox", "antibox", "ShopTrigger", "event",
                "speedCamera", "jumpx", "checkpoint", "speedBoost", "cash", "item", "diamond",
                "detailArea", "lockedMap"]


# ---- Building blocks --------------------------------------------------------------------------

def box(name, parent, position, size, tag=None, material="Misc/CityGround", rotation=None,
        visible=True):
    """A static solid box, drawn as the unit cube scaled to its size."""
    n = Node(name, parent, position=position, rotation=rotation, tag=tag)
    n.add("BoxCollider", size=size)
    if visible:
        shape = Node("Shape", n)
        shape.scale = size
        shape.add("MeshFilter", mesh=CUBE).add("MeshRenderer", materials=[{"asset": material}])
    return n


def trigger(name, parent, position, size, tag, *components):
    n = Node(name, parent, position=position, tag=tag)
    n.add("BoxCollider", isTrigger=True, size=size)
    for c in components:
        n.components.append(c)
    return n


def component(type_name, **fields):
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def spline(name, parent, points):
    """A looped road centre line through the corner points, rounded by Catmull-Rom."""
    n = Node(name, parent)
    n.add("SplinePath", waypoints=[{"position": p} for p in points], looped=True,
          interpolation="CatmullRom", resolution=12)
    return n


def ring(half, y=0.0, cut=10):
    """The points of a square loop of streets at +-half, with each corner cut `cut` metres."""
    pts = []
    for cx, cz, dx, dz in [(half, half, 0, -1), (half, -half, -1, 0), (-half, -half, 0, 1),
                           (-half, half, 1, 0)]:
        # Arrive along the previous side, leave along the next: two points per corner.
        pts.append([cx - dz * cut if dz else cx, y, cz + dx * cut if dx else cz])
        pts.append([cx + dx * cut, y, cz + dz * cut])
    return pts


# Node from gen_garage has no scale; add it where the city needs one.
_base_to_json = Node.to_json


def _to_json(self):
    o = _base_to_json(self)
    scale = getattr(self, "scale", None)
    if scale is not None:
        o.setdefault("transform", {})["scale"] = scale
        # keep key order stable: position, rotation, scale
        o["transform"] = {k: o["transform"][k] for k in ("position", "rotation", "scale")
                          if k in o["transform"]}
    if getattr(self, "layer", None) is not None:
        o["layer"] = self.layer
    return o


Node.to_json = _to_json


# ---- The world --------------------------------------------------------------------------------

def build_city(roots, refs):
    city = Node("City")
    roots.append(city)
    refs["cityParent"] = city
    box("Ground", city, [0, -0.5, 0], [330, 1, 330])
    # What is drawn comes from tools/art: buildings, streets, lamps and trees merged per material
    # and quarter; the blocks' colliders below stay as the gameplay expects them.
    Node("Downtown", city, position=[0, 0, 0]).model = "Models/City/Downtown"
    Node("DriftLotsModel", city).model = "Models/City/DriftLots"
    buildings = Node("Buildings", city)
    lots = Node("DriftLots", city)
    for i in range(5):
        for j in range(5):
            cx = (STREETS[i] + STREETS[i + 1]) / 2
            cz = (STREETS[j] + STREETS[j + 1]) / 2
            inner = 60 - STREET_WIDTH
            if (i, j) in DRIFT_LOTS:
                lot = Node("Lot%d%d" % (i, j), lots, position=[cx, 0, cz])
                cone = box("Cone", lot, [0, 0.4, 0], [0.6, 0.8, 0.6], tag="prop",
                           material="Misc/Building")
                del cone
                continue
            height = 12 + ((i * 7 + j * 11) % 5) * 7
            box("Block%d%d" % (i, j), buildings, [cx, height / 2, cz], [inner, height, inner],
                material="Misc/Building", visible=False)
    refs["buildingsMaterial"] = "Misc/Building"

    ramps = Node("Ramps", city)
    for k, (x, z, yaw) in enumerate([(30, -120, 0), (-90, 60, 90), (150, 0, 180)]):
        box("Ramp%d" % k, ramps, [x + 3, 1.2, z], [8, 0.4, 10], rotation=[-14, yaw, 0])

    details = Node("CityDetails", city)
    refs["cityDetailsParent"] = details
    for k, x in enumerate([-120, -60, 0, 60, 120]):
        n = Node("StreetLamp%d" % k, details, position=[x, 0, -36])
        n.add("DistanceDisableObject", distance=120)
        Node("Pole", n).model = "Models/City/StreetLamp"
        lamp = Node("Lamp", n, position=[0, 4, 0], tag="no")
        lamp.add("Light", type="Point", range=12, intensity=1.2)
        n.components[0]["fields"]["objectToDisable"] = lamp.path

    billboards = Node("Billboards", city)
    for k, (x, z) in enumerate([(-36, 0), (36, 60), (96, -60)]):
        b = box("Billboard%d" % k, billboards, [x, 6, z], [0.5, 4, 8], material="Misc/Building")
        b.add("LodObject", distance=150, SetVisibleAfterDistance=False)
        b.add("MeshRenderer", materials=[{"asset": "Misc/Building"}])
        city_adverts.street_faces(Node, b, [0.5, 4, 8])

    traffic = Node("TrafficManager")
    roots.append(traffic)
    refs["trafficManager"] = traffic
    roads = Node("Roads", traffic)
    paths = [spline("Ring%d" % int(h), roads, ring(h)) for h in (30, 90, 150)]
    traffic.add("TrafficManager", roads=[p.path for p in paths], laneOffset=2.5)


def build_port(roots, refs):
    port = Node("Port", position=[260, 0, 0])
    roots.append(port)
    refs["portParent"] = port
    box("Ground", port, [0, -0.5, 0], [130, 1, 220])
    Node("Quay", port).model = "Models/City/Port"
    containers = Node("Containers", port)
    for k in range(6):
        c = box("Container%d" % k, containers, [-30 + (k % 3) * 25, 1.3, -60 + (k // 3) * 30],
                [6, 2.6, 12], visible=False)
        Node("Shape", c).model = "Models/City/Container%d" % (k % 4)
    water = trigger("Water", port, [75, -1, 0], [20, 4, 220], "water")
    zone = trigger("RestartZone", port, [75, -3, 0], [20, 2, 220], "restartZone")
    points = Node("RestartPoints", port)
    pts = [Node("Point%d" % k, points, position=[40, 0.3, -60 + 60 * k], rotation=[0, -90, 0])
           for k in range(3)]
    zone.components.append(component("RestartCarPositions",
                                      restartPositions=[p.path for p in pts]))
    refs["restartZones"] = [zone]
    del water


def build_airport(roots, refs):
    airport = Node("Airport", position=[0, 0, 280])
    roots.append(airport)
    refs["airportParent"] = airport
    box("Ground", airport, [0, -0.5, 0], [220, 1, 160])
    box("Runway", airport, [0, 0.01, 0], [30, 0.02, 150], material="Misc/Road", visible=False)
    box("Hangar", airport, [-80, 8, 40], [30, 16, 40], visible=False)
    Node("Apron", airport).model = "Models/City/Airport"
    apron = Node("DriftApron", airport, position=[60, 0, -30])
    del apron


OFFROAD_SIZE = (130, 3, 220)


def offroad_heights():
    """The off-road ground's 9 × 9 height field, rows along x (tools/art draws the same)."""
    return [round(1.5 * ((x * 37 + z * 17) % 7) / 7, 2) for z in range(9) for x in range(9)]


def build_offroad_template(refs):
    root = Node("OffroadParent", position=[-270, 0, 0])
    ground = Node("Ground", root, position=[-65, -0.5, -110], tag="Offroad")
    ground.add("TerrainCollider", resolutionX=9, resolutionZ=9, heights=offroad_heights(),
               size=list(OFFROAD_SIZE))
    ground.model = "Models/City/Offroad"  # the same height field, drawn (tools/art)
    for k, (x, z) in enumerate([(0, -40), (-20, 50)]):
        box("Ramp%d" % k, root, [x, 1.5, z], [8, 0.4, 12], rotation=[-16, 0, 0], tag="Offroad")
    return {"kind": "template", "root": root.to_json()}


def build_connections(roots, refs):
    conn = Node("Connections")
    roots.append(conn)
    pieces = {
        "cityAirportConnection": ("CityAirport", [0, -0.5, 182], [40, 1, 34]),
        "portCityConnection": ("PortCity", [180, -0.5, 0], [30, 1, 40]),
        "cityOffroadConnection": ("CityOffroad", [-182, -0.5, 0], [34, 1, 40]),
        "airportOffroadConnection": ("AirportOffroad", [-170, -0.5, 250], [120, 1, 30]),
    }
    for field, (name, pos, size) in pieces.items():
        refs[field] = box(name, conn, pos, size, material="Misc/Road")


TRIGGER_ROW_Z = STREETS[0]  # the southern cross street, clear of the starters' rows
TRIGGER_ROW_X0, TRIGGER_ROW_GAP = -126, 14


def build_triggers(roots, refs, manager_path):
    """One trigger of each tag the car dispatches on, in a row along the southern cross street,
    each across the whole road so a car driving along it meets every one."""
    group = Node("Triggers")
    roots.append(group)
    extra = {
        "destructibleProp": [component("DestructibleProp", bountyPower=1)],
        "interactiveTrigger": [component("InteractiveTrigger", voidEnterName="EnterNoGravityZone",
                                         voidExitName="ExitNoGravityZone")],
        "item": [component("ItemProperties", itemType="CollectibleMap", itemID="0"),
                 component("BasicTurner", speed=2)],
        "diamond": [component("DiamondProperties", diamondID="Trigger0")],
        "lockedMap": [component("LockedMapKeeper", mapName="Offroad")],
        "speedCamera": [component("SpeedCameraKeeper", requiredSpeed=80),
                        component("EventProperties", eventType="SpeedCamera", eventNo="0",
                                  eventName="SpeedCamera", cashReward=500)],
        "jumpx": [component("EventProperties", eventType="JumpX", eventNo="0", cashReward=500,
                            requiredMeter=12)],
        "event": [component("EventProperties", eventType="TimeTrial", eventNo="0",
                            cashReward=1000, time=60)],
        "speedBoost": [],
    }
    placed = [t for t in TRIGGER_TAGS if t not in ("ShopTrigger", "restartZone", "water", "detailArea")]
    for k, tag in enumerate(placed):  # the others stand with the shops, the port, the detail areas
        x = TRIGGER_ROW_X0 + k * TRIGGER_ROW_GAP
        t = trigger(tag[0].upper() + tag[1:] + "Trigger", group, [x, 1, TRIGGER_ROW_Z],
                    [3, 2, STREET_WIDTH - 2], tag, *extra.get(tag, []))
        if tag == "item":  # the map piece shows where it lies: a folded map turning over the road
            shape = Node("Shape", t, position=[0, 0.2, 0], rotation=[20, 0, 0])
            shape.scale = [1.2, 0.08, 0.9]
            shape.add("MeshFilter", mesh=CUBE).add("MeshRenderer",
                                                   materials=[{"asset": "Misc/MapPiece"}])
    zones = Node("Zones")
    roots.append(zones)
    trigger("NoGravityZone", zones, [-150, 5, 0], [12, 10, 30], "interactiveTrigger",
            component("InteractiveTrigger", voidEnterName="EnterNoGravityZone",
                      voidExitName="ExitNoGravityZone"))
    trigger("ReverbZone", zones, [-30, 3, 150], [12, 6, 40], "interactiveTrigger",
            component("InteractiveTrigger", voidEnterName="AudioReverbZoneEnter",
                      voidExitName="AudioReverbZoneExit"))
    reverb = Node("AudioReverbZone", zones, active=False, position=[-30, 3, 150])
    refs["audioReverbZone"] = reverb
    for name, method, pos in [("EnterAirport", "EnableAirport", [0, 2, 168]),
                              ("EnterPort", "EnablePort", [168, 2, 0]),
                              ("EnterOffroad", "EnableOffroad", [-168, 2, 0])]:
        trigger(name, zones, pos, [40, 4, 2], "interactiveTrigger",
                component("InteractiveTrigger", voidEnterName=method))

    borders = Node("LockedBorders")
    roots.append(borders)
    for name, pos, size in [("North", [0, 5, 372], [240, 10, 2]),
                            ("East", [332, 5, 0], [2, 10, 240]),
                            ("West", [-342, 5, 0], [2, 10, 240])]:
        trigger(name, borders, pos, size, "lockedMap",
                component("LockedMapKeeper", mapName="Map" + name))
        box(name + "Wall", borders, [pos[0] * 1.01, pos[1], pos[2] * 1.01], size,
            material="Misc/Building", visible=False)

    shops = Node("Shops")
    roots.append(shops)
    for name, pos in [("TuningShop", [-36, 1, -120]), ("CarShop", [96, 1, 120])]:
        s = trigger(name, shops, pos, [6, 2, 6], "ShopTrigger", component("ShopTriggerProperties"))
        icon = Node("Icon", s, position=[0, 4, 0])
        icon.add("ShopIconSpawner", iconNameToSpawn="ShopIcon")

    areas = Node("DetailAreas")
    roots.append(areas)
    refs["detailAreasParent"] = areas
    refs["detailAreas"] = []
    for k, pos in enumerate([[-60, 1, -60], [60, 1, 60]]):
        holder = trigger("DetailArea%d" % k, areas, pos, [40, 6, 40], "detailArea")
        content = Node("Details", holder, active=False)
        for m in range(3):
            box("Bench%d" % m, content, [m * 4 - 4, 0.3, 0], [2, 0.6, 0.6], tag="prop",
                material="Misc/Building")
        refs["detailAreas"].append(holder)


def build_events(roots, refs):
    events = Node("Events")
    roots.append(events)
    refs["eventsParent"] = events
    spawn = Node("FreeMoneySpawnPositions")
    roots.append(spawn)
    refs["freeMoneySpawnpositions"] = spawn
    for g, (cx, cz) in enumerate([(-120, -120), (120, -120), (-120, 120), (120, 120)]):
        group = Node("Group%d" % g, spawn)
        for k in range(4):
            Node("Point%d" % k, group, position=[cx + (k % 2) * 24 - 12, 0.5, cz + (k // 2) * 24 - 12])


def starter_place(kind, i):
    """Where starter i of a kind stands: one row of starters per kind across the streets, the
    seventh of a kind further on up its street. The time trials' row is just ahead of the car's
    start, so the first one is a few metres up the road (time trial 3). The seventh ramp stands
    far enough on that a jump off the first lands short of it. Two starters on one street stand
    at least 15 m apart, so no two entry areas (14 m across) overlap and one card opens at a time:
    the speed cameras' row sits between the time trials and the drifts for that."""
    x = STREETS[i % 6] + 3
    row = {"TimeTrial": -52, "SpeedCamera": -23, "DriftExtreme": 6}.get(
        kind, -135 + [k for k, _ in STARTER_KINDS].index(kind) * 45)
    return [x, 0, row + (i % 3) * 4 + (i // 6) * (24 if kind == "JumpX" else 14)]


def starter_template(kind, i, level):
    """A challenge starter: the root at its place, the record and trigger on the first child."""
    root = Node("%s%d" % (kind, i), position=starter_place(kind, i))
    tag = {"SpeedCamera": "speedCamera", "JumpX": "jumpx"}.get(kind, "event")
    marker = Node("Marker", root, position=[0, 1, 0], tag=tag)
    marker.add("BoxCollider", isTrigger=True, size=[4, 2, 4])
    marker.add("EventProperties", eventType=kind, eventNo=str(i), cashReward=500 * (level + 1),
               eventName=kind if kind == "SpeedCamera" else "",
               time=60 + 10 * level, requiredPointsToComplete=1000 * (level + 1),
               requiredMeter=12 + 3 * level)
    if kind == "SpeedCamera":
        marker.add("SpeedCameraKeeper", requiredSpeed=80 + 20 * level)
    marker.add("EventIconSpawner", iconNameToSpawn="InfoIcon" if tag != "event" else "EventIcon")
    # A speed camera's or ramp's info icon names it in the street; the others get their title.
    city_markers.starter_beacon(Node, marker, kind, ground=1, titled=tag == "event")
    info = Node("Info", marker, tag="eventInfoTrigger")
    info.add("BoxCollider", isTrigger=True, size=[14, 3, 14])
    return {"kind": "template", "root": root.to_json()}


CROWDS = {"startCrowdLeftPrefab": "StartLeft", "startCrowdRightPrefab": "StartRight",
          "finishCrowdLeftPrefab": "FinishLeft", "finishCrowdRightPrefab": "FinishRight"}
TIME_TRIAL_GATES = 4  # 25 m apart straight up the starter's street
TIME_TRIAL_GAP = 25


def time_trial_course(i, level):
    """A time trial from starter i: the gates straight up its street from the starter, crowds
    at the start and the finish."""
    root = Node("%d_TimeTrial" % i, position=starter_place("TimeTrial", i))
    gates = []
    for k in range(TIME_TRIAL_GATES):
        gate = Node("Gate%d" % k, root, position=[0, 1, TIME_TRIAL_GAP * (k + 1)])
        Node("Post", gate, position=[-6, 1.5, 0]).add("MeshFilter", mesh=CUBE)
        gates.append(gate.name)
    last = TIME_TRIAL_GAP * TIME_TRIAL_GATES
    for name, pos in (("StartCrowdLeft", [-8, 0, 2]), ("StartCrowdRight", [8, 0, 2]),
                      ("FinishCrowdLeft", [-8, 0, last]), ("FinishCrowdRight", [8, 0, last])):
        Node(name, root, position=pos)
    root.add("CheckPointKeeper", checkpoints=gates)
    return {"kind": "template", "root": root.to_json()}


def checkpoint_marker(name):
    """The trigger on the next gate, facing the camera, with its tinted sprite and pulse."""
    root = Node(name, tag="checkpoint")
    root.add("BoxCollider", isTrigger=True, size=[12, 6, 2])
    Node("Sprite", root).add("Sprite", spriteName="Checkpoint", width=12, height=6,
                             color=[0, 1, 1, 0.2])
    pulse = Node("Pulse", root).add("Widget")
    add_tweens(pulse, "fp")
    root.add("CheckpointRotator", mainSprite="Sprite", panelObject="Pulse")
    city_markers.gate_arch(Node, root)
    return {"kind": "template", "root": root.to_json()}


def event_icon():
    """The icon over a starter: its level label three children deep, then the cash and
    diamond artwork of free-money markers as children 3 and 4."""
    root = Node("EventIcon", position=[0, 3, 0]).add("EventIconRotator")
    holder = Node("Board", root)
    Node("Level", Node("Frame", holder)).add("Label", text="1", fontSize=40, width=80, height=60)
    Node("Glow", root)
    Node("Shadow", root)
    Node("Cash", root, active=False).add("MeshFilter", mesh=CUBE)
    Node("Diamond", root, active=False).add("MeshFilter", mesh=CUBE)
    return {"kind": "template", "root": root.to_json()}


def info_icon():
    """The icon over a speed camera or jump ramp: its name, its goal and its reward, over the
    starter's pillar (the icon is made at the trigger, a metre over the road). The street draws
    world text, not widgets, so each label has a text the keeper writes too."""
    root = Node("InfoIcon", position=[0, 3.5, 0]).add("EventIconRotator")
    labels = {}
    for k, (name, size) in enumerate((("Name", 64), ("Purpose", 56), ("Cash", 48))):
        labels[name] = Node(name, root, position=[0, 4.2 - k * 0.75, 0]).add(
            "Label", text=name, fontSize=28, width=300, height=40).add(
            "TextMesh", text="", fontSize=size, characterSize=1.0, anchor="MiddleCenter",
            alignment="Center", color=[1, 0.85, 0.1, 1] if name == "Name" else [1, 1, 1, 1]).add(
            "FaceCamera")  # shrinks as the car comes by, so it never fills the screen
    root.add("EventIconKeeper", eventNameLabel="Name", eventPurposeLabel="Purpose",
             eventCashLabel="Cash")
    return {"kind": "template", "root": root.to_json()}


def crowd(name):
    root = Node(name)
    for k in range(3):
        Node("Fan%d" % k, root, position=[0, 0.9, k * 1.5 - 1.5]).add("MeshFilter", mesh=CUBE)
    return {"kind": "template", "root": root.to_json()}


def challenge_resources():
    out = {
        "Events/CheckpointCollider": checkpoint_marker("CheckpointCollider"),
        "TimerObject": {"kind": "template", "root": Node("TimerObject").add("TimerObject").to_json()},
        "Events/Icons/EventIcon": event_icon(),
        "Events/Icons/InfoIcon": info_icon(),
    }
    for template in CROWDS.values():
        out["Events/Crowds/" + template] = crowd(template)
    for level in range(STARTER_LEVELS):
        for i in range(7):
            out["Events/%d/TimeTrials/%d_TimeTrial" % (level, i)] = time_trial_course(i, level)
    return out


def free_money_template():
    root = Node("FreeMoney")
    marker = Node("Marker", root, position=[0, 1, 0], tag="event")
    marker.add("BoxCollider", isTrigger=True, size=[3, 2, 3])
    marker.add("EventProperties", eventType="FreeMoney", eventNo="0", eventName="FreeMoney")
    marker.add("EventIconSpawner", iconNameToSpawn="EventIcon")
    return {"kind": "template", "root": root.to_json()}


def pickup_set(kind, index, count):
    """Cash ("cash" triggers) or diamonds ("diamond" triggers with an id) along the streets."""
    root = Node("%sParent%d" % (kind, index))
    for k in range(count):
        street = STREETS[(k + index) % 6]
        z = -140 + ((k * 53 + index * 31) % 280)
        p = Node("%s%d" % (kind, k), root, position=[street - 2, 1, z], tag=kind.lower())
        p.add("BoxCollider", isTrigger=True, size=[1.5, 1.5, 1.5])
        p.add("BasicTurner", speed=2)
        Node("Shape", p).model = "Models/City/Gem" if kind == "Diamond" else "Models/City/Coin"
        if kind == "Diamond":
            p.add("DiamondProperties", diamondID="%d_%d" % (index, k))
    return {"kind": "template", "root": root.to_json()}


def traffic_car(index, color):
    """A small traffic car on the platform's vehicle controller, driven by VehicleAI."""
    root = Node("TrafficCar%d" % index)
    root.add("RigidBody", mass=1000, drag=0.05, angularDrag=0.05, automaticCenterOfMass=False,
             centerOfMass=[0, 0.45, 0])
    wheels = {}
    colliders = Node("WheelColliders", root)
    for name, x, z in [("FL", -0.72, 1.2), ("FR", 0.72, 1.2), ("RL", -0.72, -1.2),
                       ("RR", 0.72, -1.2)]:
        w = Node(name, colliders, position=[x, 0.4, z])
        w.add("WheelCollider", radius=0.3, mass=20, suspensionDistance=0.2,
              suspensionSpring={"spring": 26000, "damper": 3200, "targetPosition": 0.5})
        wheels[name] = w
    chassis = Node("Chassis", root)
    chassis.add("BoxCollider", center=[0, 0.9, 0], size=[1.7, 1.0, 3.8])
    # Drawn by its model (tools/art), wheels included: a traffic car mounts no rims.
    chassis.model = {"path": "Models/Traffic/Car%d" % color, "nodes": ["Body"]}
    root.add("VehicleController", engineTorque=260, maxSpeed=90, brakeTorque=5000, drivetrain="FWD",
             steerHelperStrength=0.3, aiDriven=True,
             FrontLeftWheel={"collider": "WheelColliders/FL", "leftSide": True},
             FrontRightWheel={"collider": "WheelColliders/FR"},
             RearLeftWheel={"collider": "WheelColliders/RL", "leftSide": True},
             RearRightWheel={"collider": "WheelColliders/RR"}, chassis="Chassis")
    root.add("VehicleAI", useObstacleAvoidance=False, limitSpeed=True, maximumSpeed=40,
             useTargetPoint=True)
    root.add("TrafficCar")
    return {"kind": "template", "root": root.to_json()}


# ---- HUD and pause widgets --------------------------------------------------------------------

def field_lists():
    """The controller's scene-set fields by group, read from its header."""
    text = open(os.path.join(ROOT, "driving", "MenuController.h")).read()
    groups = {}
    for m in re.finditer(r"#define MC_(\w+)_FIELDS\(X\)(.*?)\n\n", text, re.S):
        groups[m.group(1)] = re.findall(r"X\((\w+), (\w+)\)", m.group(2))
    return groups


WIDGET_GROUPS = ["HUD", "SCORING", "CONTROLS", "PAUSE", "CAMERA", "AREAS", "WEAR", "SOUND",
                 "CHALLENGE"]
HANDLERS = {
    "PauseButton": "PauseGame", "ResumeButton": "PlayGame", "CameraButton": "ChangeCamera",
    "RestartCarButton": "ResetCar", "kmButton": "UseKM", "mileButton": "UseMile",
    "headLightButton": "HeadLightsButton", "arrowsActivateButton": "ActivateArrowsController",
    "steeringactivateButton": "ActivateSteeringController",
    "tiltActivateButton": "ActivateTiltController",
    "EnableManualShiftingButton": "ManualShiftingButton",
    "EnableAutomaticShiftingButton": "AutomaticShiftingButton", "gearUpButton": "GearUp",
    # the challenge entry, results and exits
    "startEventButton": "StartEvent", "retryEventButton": "RetryButton",
    "leaveEventbutton": "LeaveButton", "eventFinishedContinueButton": "FinishedContinue",
}
# Challenge objects that are buttons as well (their caption, when any, is their first child).
RESULT_OFFERS = ["doubleCashButtonParent", "doubleCashButtonOnlineParent", "doubleCashNoThanks",
                 "videoAdNitroButtonParent", "watchVideoNitroParent", "videoAdNoThanksObj"]
OBJECT_BUTTONS = {"leaveEventButton": "LeaveButton", "continueNoThanks": "FinishedContinue",
                  "doubleCashNoThanks": "FinishedContinue", "videoAdNoThanksObj": "LeaveButton",
                  "doubleCashButtonParent": "DoubleCashAD", "videoAdNitroButtonParent": "VideoAdForNitro",
                  "continueRacingBtnObj": "ContinueRacingBtn",
                  "continueEventButtonParent": "FinishedContinue"}
SLIDERS = {"audioVolumeSlider": "SetAudioVolume", "cameraViewDistanceSlider": "SetCameraViewDistance",
           "guiSizeSlider": "SetGuiSizeValue", "arrowSensitivitySlider": "SetArrowSensitivity",
           "steeringWheelSensitivitySlider": "SetSteeringWheelSensitivity",
           "tiltSensitivitySlider": "SetTiltSensitivity"}
SHOWN = {"gamePlayParent", "freeroamParent", "topBarParent", "nosParent", "nosPivot",
         "arrowsControllerParent", "cashLabel", "diamondLabel", "speedLabel", "gearLabel",
         "rpmArrowGui", "nosTankRate", "nosTankRateTwo", "nosTankRateThree",
         "headlightsOffObject", "musicOnObject", "pauseFreeroamParent",
         # challenge pivots and groups the code moves or tweens but never hides
         "firstTitlePivot", "eventFinishedScalePivot", "finishedCashPivot", "cashBackground"}
PARENTS = {  # field: the field whose object holds it
    "freeroamParent": "gamePlayParent", "topBarParent": "gamePlayParent",
    "cashLabel": "topBarParent", "diamondLabel": "topBarParent",
    "speedLabel": "freeroamParent", "gearLabel": "freeroamParent",
    "rpmArrowGui": "freeroamParent", "nosParent": "freeroamParent", "nosPivot": "freeroamParent",
    "nosTankRate": "nosParent", "nosTankRateTwo": "nosParent", "nosTankRateThree": "nosParent",
    "arrowsControllerParent": "gamePlayParent", "steeringControllerParent": "gamePlayParent",
    "tiltControllerParent": "gamePlayParent", "leftButton": "arrowsControllerParent",
    "rightButton": "arrowsControllerParent", "steeringWheelController": "steeringControllerParent",
    "gasButton": "gamePlayParent", "handBrakeButton": "gamePlayParent",
    "_GasButton": "ShiftingParent",  # the drag race's pedal, on its hidden dashboard
    "manualGearShiftingParent": "gamePlayParent", "scorePopupParent": "gamePlayParent",
    "scoreLabel": "scorePopupParent", "scoreTypeLabel": "scorePopupParent",
    "renderedTextureObject": "renderTexturePanel",
}
for _f in ["pauseGeneralParent", "pauseSettingsParent", "pauseDriveLabel", "pauseDriftLabel",
           "pauseJumpLabel", "premiumButtonPause", "premiumEnabledPause", "pauseChallangeParent",
           "pauseFreeroamParent", "PausePanelRetryCover"]:
    PARENTS[_f] = "pauseParent"
for _f in SLIDERS:
    PARENTS[_f] = "pauseSettingsParent"
# The challenge panels: the entry panel, the countdown, the time-trial dashboard and the results.
for _f, _holder in {
        "firstParent": "eventTriggerParent", "firstTitlePivot": "firstParent",
        "eventTitleLabel": "firstTitlePivot", "winCashLabel": "firstParent",
        "startEventButton": "firstParent", "fastEventNameLabel": "fastEventInfoParent",
        "fastEventPurposeLabel": "fastEventInfoParent", "fastEventCashLabel": "fastEventInfoParent",
        "starterWaitLabel": "starterWaitParent", "timeTrialLapParent": "timeTrialDashboardParent",
        "timeTrialNoLapParent": "timeTrialDashboardParent",
        "timeTrialTimerLabel": "timeTrialDashboardParent", "totalLapLabel": "timeTrialLapParent",
        "currentLapLabel": "timeTrialLapParent",
        "totalCheckpointLabel": "timeTrialDashboardParent",
        "completedCheckpointLabel": "timeTrialDashboardParent",
        "extraTimeTrialButton": "timeTrialDashboardParent",
        "extraTimeTrialDiamondLabel": "extraTimeTrialButton",
        "extraTimeTimeLabel": "extraTimeTrialButton",
        "finishedTextParent": "finishedParent", "eventFailedParent": "finishedParent",
        "eventFinishedScalePivot": "finishedParent", "finishedTotalParent": "eventFinishedScalePivot",
        "FinalPanelOnline": "eventFinishedScalePivot", "finishedTopLeftText": "finishedParent",
        "finishedCashPivot": "finishedTotalParent", "finishedCashLabel": "finishedCashPivot",
        "cashBackground": "finishedCashPivot", "continueEventButtonParent": "finishedParent",
        "continueNoThanks": "finishedParent", "continueRacingBtnObj": "finishedParent",
        "finalButtonsParent": "finishedParent", "retryEventButton": "finalButtonsParent",
        "leaveEventbutton": "finalButtonsParent",
        "eventFinishedContinueButton": "continueEventButtonParent",
        "currentDashboardTitleLabel": "gamePlayParent", "leaveEventButton": "gamePlayParent"}.items():
    PARENTS[_f] = _holder
for _f in ["kmButton", "mileButton", "headLightButton", "headlightsOnObject",
           "headlightsOffObject", "musicOnObject", "pauseFreeroamParent", "musicOffObject", "absOnObject",
           "absOffObject", "espOnObject", "espOffObject", "driftOnObject", "gripOnObject",
           "settingsEventCompleted"]:
    PARENTS[_f] = "pauseGeneralParent"
for _f in ["arrowsActivateButton", "steeringactivateButton", "tiltActivateButton",
           "EnableManualShiftingButton", "EnableAutomaticShiftingButton"]:
    PARENTS[_f] = "pauseSettingsParent"


# The advert and shop prompts: placed like the HUD's widgets, their buttons bound to the
# controller. billboardAdsRoot is a root of its own (build()).
WIDGET_GROUPS += ["ADVERT"]
NOT_WIDGETS = {"billboardAdsRoot"}
for _f in ["adTimerEffect", "adTimerBackground", "adTimerPivot"]:
    PARENTS[_f] = "adTimerParent"
for _f in ["adEventTimerPivot", "adEventCashParent", "adEventDiamondParent"]:
    PARENTS[_f] = "adEventTimerParent"
for _f in ["adEventSuccessCashParent", "adEventSuccessDiamondParent"]:
    PARENTS[_f] = "adEventSuccessParent"
# The results screen's offers sit on the results panel; the nitro offer holds its two buttons.
for _f in RESULT_OFFERS:
    PARENTS[_f] = "finishedParent"
for _f in ["videoAdNitroButtonParent", "videoAdNoThanksObj"]:
    PARENTS[_f] = "watchVideoNitroParent"
for _f in ["rewardedVideoButton", "removeAdsPauseButton", "removedAdsObjectPause"]:
    PARENTS[_f] = "pauseParent"
PARENTS.update(adEventCashLabel="adEventCashParent", adEventSuccessCashLabel="adEventSuccessCashParent",
               rewardedVideoGameplayButtonObject="freeroamParent")
HANDLERS["rewardedVideoButton"] = "ShowRewardedVideoAlt"
# More objects that are buttons themselves (the nitro offer's no-thanks goes back to the failed
# panel), and buttons put inside a panel: (panel, name, caption, method).
OBJECT_BUTTONS.update(videoAdNoThanksObj="ContinueWithoutNitro",
                      doubleCashButtonOnlineParent="DoubleCashAD",
                      rewardedVideoGameplayButtonObject="ShowRewardedVideoAlt")
PANEL_BUTTONS = [("adTimerParent", "WatchVideoButton", "WATCH", "ShowRewardedVideoAlt"),
                 ("adTimerParent", "SkipButton", "SKIP", "CloseAdTimer"),
                 ("askRewardedParent", "WatchVideoButton", "WATCH", "ShowRewardedVideoAlt"),
                 ("adEventTimerParent", "OkButton", "OK", "ShowAdEventOkey"),
                 ("internetOrAdErrorPanel", "OkButton", "OK", "InternetOrAdErrorOkeyBtn"),
                 ("pauseParent", "ShopButton", "SHOP", "OpenMarket"),
                 ("careerLoadedParent", "ContinueButton", "CONTINUE", "CareerLoadedContinue")]


SPIN = {"type": "RotationTween", "enabled": False,
        "fields": {"from": [0, 0, 0], "to": [0, 0, 360], "duration": 0.5}}
PULSE = {"type": "ColorTween", "enabled": False,
         "fields": {"from": [1, 1, 1, 0.4], "to": [1, 0.85, 0.2, 1], "duration": 0.6}}
# The tweens the controller restarts on its widgets (fade, pop, slide, spin).
TWEENS = {
    "scorePopupParent": "fp", "bestScoreParent": "f", "bestScoreEffect": "fp",
    "extraNosLabel": "fs", "bonusCashPivot": "fs", "generalCashPivot": "fs",
    "diamondCollectPivot": "fr", "diamondVortex": "fpr", "mapCollectedParent": "f",
    "mapCollectedBackground": "p", "shopEnterParent": "f", "shopEnterPivot": "s",
    "gravityEffect": "f", "messagePivot": "s", "messageLabel": "f", "jumpXFailedParent": "f",
    "topBarParent": "f", "pauseParent": "f", "adTimerParent": "f",
    "eventTriggerParent": "f", "starterWaitParent": "fp", "starterWaitLabel": "fp",
    "faderEvent": "f", "flashEvent": "f", "flashEventContinue": "f", "sceneLoadFade": "f", "eventFinishedScalePivot": "p",
    "finishedCashPivot": "sp", "continueNoThanks": "f", "continueRacingBtnObj": "p",
    "finalButtonsParent": "f", "videoNitroCashParent": "s", "firstParent": "f",
    "doubleCashButtonParent": "fp", "doubleCashButtonOnlineParent": "fp", "doubleCashNoThanks": "f",
    "videoAdNoThanksObj": "f",
}
# The pickups' flashes, the locked-area notice, the finish's fade, the reward's colour pulse.
TWEENS.update(doubleScoreEffect="f", repairedEffect="f", tireCollectedEffect="f", lockedMapParent="f",
              finishedEventCinematicFade="f", cashBackground="c", continueEventButtonOnline="p",
              careerLoadedParent="f")
TWEENS.update(adTimerEffect="p", adTimerBackground="f", adTimerPivot="s", askRewardedParent="f",
              adEventTimerParent="f", adEventTimerPivot="s")
city_drift.extend_ui(PARENTS, TWEENS, PANEL_BUTTONS)


def add_tweens(node, kinds):
    for k in kinds:
        node.add_raw({"f": FADE_IN, "p": POP_IN, "s": slide_in([0, -40, 0], [0, 0, 0]),
                      "r": SPIN, "c": PULSE}[k])


def make_widget(alias, name, parent, manager):
    """An object of the kind a field of that alias wants; returns (node, reference path)."""
    shown = name in SHOWN
    n = Node(name[0].upper() + name[1:], parent, active=shown or alias not in ("Obj",))
    if alias == "Lbl":
        n.add("Label", text="", fontSize=28, width=300, height=40)  # city_hud gives the texts
    elif alias == "Btn":
        n.add("Sprite", spriteName=name, width=160, height=80, hitBox=True)
        fields = {}
        if name in HANDLERS:
            fields["onClick"] = [{"target": manager.path, "method": HANDLERS[name]}]
        n.add("Button", **fields)
    elif alias == "Spr":
        n.add("Sprite", spriteName=name, type="Filled", fillAmount=1, width=200, height=20)
    elif alias == "Sld":
        n.add("Sprite", spriteName=name, width=300, height=30, hitBox=True)
        fields = {"value": 0.5}
        if name in SLIDERS:
            fields["onChange"] = [{"target": manager.path, "method": SLIDERS[name]}]
        n.add("Slider", **fields)
    elif alias == "Src":
        n.add("AudioSource", playOnAwake=False)
    elif alias == "Fx":
        n.add("ParticleSystem", main={"playOnAwake": False})
    elif alias == "Gas":
        n.add("Sprite", spriteName=name, width=180, height=220, hitBox=True).add("GasButton")
    elif alias == "HandBrake":
        n.add("Sprite", spriteName=name, width=180, height=180, hitBox=True).add("HandBrakeButton")
    elif alias == "Arrow":
        n.add("Sprite", spriteName=name, width=180, height=180, hitBox=True)
        n.add("ArrowsControlButton", right=name.startswith("right"), left=name.startswith("left"))
    elif alias == "Wheel":
        n.add("Sprite", spriteName=name, width=300, height=300, hitBox=True).add("SteeringWheel")
    elif alias == "Obj" and name in ("gamePlayParent", "pauseParent", "renderTexturePanel",
                                     "eventTriggerParent", "finalButtonsParent"):
        n.add("Panel", alpha=1)
    if name in OBJECT_BUTTONS:
        n.add("Sprite", spriteName=name, width=220, height=80, hitBox=True)
        n.add("Button", onClick=[{"target": manager.path, "method": OBJECT_BUTTONS[name]}])
        Node("Caption", n).add("Label", text="Continue", fontSize=28, width=220, height=60)
    if name == "tiltControllerParent":
        n.add("AccelerometerInputSetter")
    if name == "nosPivot":
        Node("NOSButton", n).add("Sprite", spriteName="NOSButton", width=160, height=160,
                                  hitBox=True).add("NOSButton")
    if name in TWEENS:
        if not any(c["type"] in ("Widget", "Label", "Sprite", "Panel") for c in n.components):
            # a group fades as one: a panel's alpha multiplies its children's
            n.add("Panel", alpha=1)
        add_tweens(n, TWEENS[name])
    return n


def build_ui(roots, manager, refs):
    ui = Node("UI Root").add("UIRoot", manualHeight=1080).add("WidgetCamera", orthographicSize=1)
    roots.append(ui)
    screen = Node("Screen", ui)
    groups = field_lists()
    made = {}
    order = []
    for g in WIDGET_GROUPS:
        order += groups.get(g, [])
    kinds = dict((n, a) for a, n in order)
    holders = {g: Node(g.capitalize(), screen) for g in WIDGET_GROUPS}
    group_of = {n: g for g in WIDGET_GROUPS for _, n in groups.get(g, [])}

    def place(name):
        if name in made:
            return made[name]
        alias = kinds[name]
        if alias in ("Tint", "Int", "Btns", "Objs", "Lbls", "Clip", "Opener", "Blur", "Xfs"):
            return None
        if name in NOT_WIDGETS:
            return None
        parent_field = PARENTS.get(name)
        parent = place(parent_field) if parent_field else holders[group_of[name]]
        made[name] = make_widget(alias, name, parent, manager)
        return made[name]

    for _, name in order:
        place(name)
    # The offers of the results screen come from the advert group: made here, on the results.
    for alias, name in groups.get("ADVERT", []):
        if name in RESULT_OFFERS and name not in made:
            made[name] = make_widget(alias, name, made["finishedParent"], manager)
    # Always shown: the HUD's own groups; hidden: the panels that open on demand.
    made["renderedTextureObject"].components = [component("TextureWidget", width=1920, height=1080)]
    made["pauseParent"].active = False
    made["pauseGeneralParent"].active = True
    pause_button = button("PauseButton", made["freeroamParent"], "II", [860, 480, 0],
                          handler=(manager, "PauseGame"))
    refs["cameraButton"] = button("CameraButton", made["freeroamParent"], "CAM", [860, 380, 0],
                                  handler=(manager, "ChangeCamera"))
    button("RestartCarButtonHud", made["freeroamParent"], "RESET", [860, 280, 0],
           handler=(manager, "ResetCar"))
    button("ResumeButton", made["pauseParent"], "RESUME", [0, -420, 0],
           handler=(manager, "PlayGame"))
    for name, text, x in [("RestartGameButton", "RESTART", -300), ("BackToGarageButton", "GARAGE", 300)]:
        button(name, made["pauseFreeroamParent"], text, [x, -420, 0], handler=(manager, name))
    # The sibling games' store pages, in the pause menu's bottom corners.
    for name, text, x in [("MotorcycleGameButton", "MOTO GAME", -835),
                          ("ClassicsGameButton", "CLASSICS", 835)]:
        method = "OpenTorvaneMotorcycle" if name.startswith("Motorcycle") else "OpenTorvaneClassics"
        button(name, made["pauseParent"], text, [x, -460, 0], handler=(manager, method))
    for k, (panel, name, text, method) in enumerate(PANEL_BUTTONS):
        button(name, made[panel], text, [0, -120 - 100 * (k % 2), 0], handler=(manager, method))
    Node("Notice", made["careerLoadedParent"]).add(
        "Label", text="CAREER LOADED", fontSize=32, width=400, height=48)
    made["gasButton"].position = [760, -380, 0]  # under the right thumb, clear of the HUD's middle
    # The pause panel's units apart, the rewarded video at its side.
    made["kmButton"].position = [-150, 200, 0]
    made["mileButton"].position = [150, 200, 0]
    made["rewardedVideoButton"].position = [-760, 300, 0]
    Node("BrakeButton", made["gamePlayParent"], position=[-700, -380, 0]).add(
        "Sprite", spriteName="BrakeButton", width=180, height=220, hitBox=True).add("BrakeButton")
    refs["allGamePlayButtons"] = [pause_button]
    refs["hudButtons"] = {c.name: c for c in made["freeroamParent"].children + made["gamePlayParent"].children}
    # The online finishing table: four rows of a name and a cash figure.
    table = made["FinalPanelOnline"]
    refs["namesTxt"] = [Node("Name%d" % k, table, position=[-200, 120 - k * 70, 0]).add(
        "Label", text="--", fontSize=28, width=300, height=48) for k in range(4)]
    refs["scoresTxt"] = [Node("Score%d" % k, table, position=[200, 120 - k * 70, 0]).add(
        "Label", text="--", fontSize=28, width=200, height=48) for k in range(4)]
    refs["ui"] = made
    city_drift.dress_ui(made)
    city_free_mode.dress(made, manager)
    return made


# ---- The scene --------------------------------------------------------------------------------

# Where each map's scene puts the car: the city's avenue, or the harbour's quay facing the city
# across the connection, beside the ramp at its far end.
# Both maps are this one world; "Harbour" is the city started at its port.
MAP_STARTS = {
    "Freeroam": {"position": [32.5, 0.3, -60]},
    "Harbour": {"position": [230, 0.3, 10], "rotation": [0, -90, 0]},
}


def build(scene="Freeroam"):
    roots, refs = [], {}
    light = Node("Directional Light", rotation=[50, -30, 0])
    light.add("Light", type="Directional", intensity=1.1, shadows="Soft").add("LensFlare", brightness=0.5)
    sky = Node("Sky").add("Sky", hour=12)
    roots += [light, sky]
    for name in ("AnalyticsManager", "Advertisements", "OnlineSessionManager", "OnlineCarManager",
                 "CloudSaving", "EventStatus"):
        roots.append(Node(name).add(name))
    roots.append(Node("CrowdPlacement").add(
        "CrowdPlacement", **{f: {"asset": "Events/Crowds/" + t} for f, t in CROWDS.items()}))

    build_city(roots, refs)
    build_port(roots, refs)
    build_airport(roots, refs)
    build_connections(roots, refs)
    build_events(roots, refs)
    city_bots.add(roots, Node, spline, ring)

    start = Node("CarStartPositionMain", **MAP_STARTS[scene])
    online = Node("CarStartPositionOnline", position=[32.5, 0.3, -100])
    seats = [Node("Seat%d" % k, online, position=[(k % 2) * 5, 0, (k // 2) * -9]) for k in range(4)]
    roots += [start, online]

    controllers = Node("Controllers")
    roots.append(controllers)
    manager = Node("MenuController", controllers)
    gameplay = Node("GamePlayManager", controllers)
    build_triggers(roots, refs, manager.path)
    ui = build_ui(roots, manager, refs)
    city_parkour.dress_ui(sys.modules[__name__], ui, manager)
    hud_refs = city_hud.dress(ui, manager, refs["hudButtons"])
    city_online.backdrop_camera(roots, ui["onlineBlurCamera"])
    # Every button clicks (the camera button plays its own); paths taken once the HUD is laid out.
    clicks = ui["clickAudioSource"]
    clicks.add("ButtonClickSound", source=clicks.path, clip={"asset": "Audios/GeneralClick"},
               silent=[refs["cameraButton"].path])

    billboard_root = city_adverts.challenge_board(Node, roots)

    def p(node):
        return node.path

    mc = {}
    for name, node in ui.items():
        mc[name] = p(node)
    mc.update(
        allGamePlayButtons=[p(b) for b in refs["allGamePlayButtons"]],
        RestartZones=[p(z) for z in refs["restartZones"]],
        audioReverbZone=p(refs["audioReverbZone"]), billboardAdsRoot=p(billboard_root),
        guiScalePivots=[mc["freeroamParent"], mc["topBarParent"]],
        controllerActivatedColor=[1, 0.8, 0.1, 1], controllerDefaultColor=[0.5, 0.5, 0.5, 1],
        _ColorEarly=[1, 0.6, 0, 1], _ColorGood=[0.6, 1, 0, 1], _ColorPerfect=[0, 1, 0.3, 1],
        _ColorLate=[1, 0, 0, 1], musicClip={"asset": "Sounds/City/Loop"},
        smallCrashClip={"asset": "Audios/SmallCrash"}, tireBlowClip={"asset": "Audios/TireBlow"},
        boxImpactClip={"asset": "Audios/BoxImpact"}, confettiAudioClip={"asset": "Audios/Confetti"},
        namesTxt=[p(n) for n in refs["namesTxt"]], scoresTxt=[p(n) for n in refs["scoresTxt"]],
        _layerForAreaDetect=-1,
    )
    mc["KMHLabels"] = [p(n) for n in hud_refs["KMHLabels"]]
    mc["KMLabels"] = [p(n) for n in hud_refs["KMLabels"]]
    mc["shopEnterButtonOpener"] = hud_refs["shopEnterButtonOpener"]
    manager.add("MenuController", **mc)

    gameplay.add(
        "GamePlayManager", menuController=p(manager), carStartPositionMain=p(start),
        carStartPositionOnline=p(online), eventsParent=p(refs["eventsParent"]),
        freeMoneySpawnpositions=p(refs["freeMoneySpawnpositions"]),
        detailAreas=[p(d) for d in refs["detailAreas"]],
        detailAreasParent=p(refs["detailAreasParent"]), directionalLight=p(light),
        directinalLightLensFlare=p(light), skyController=p(sky),
        mainBuildingMaterial={"asset": "Misc/Building"}, trafficManager=p(refs["trafficManager"]),
        cityParent=p(refs["cityParent"]), airportParent=p(refs["airportParent"]),
        portParent=p(refs["portParent"]), cityDetailsParent=p(refs["cityDetailsParent"]),
        cityAirportConnection=p(refs["cityAirportConnection"]),
        cityOffroadConnection=p(refs["cityOffroadConnection"]),
        airportOffroadConnection=p(refs["airportOffroadConnection"]),
        portCityConnection=p(refs["portCityConnection"]),
        freeOnlinePosList=[p(s) for s in seats],
    )
    city_online.extend(roots, ui, manager, gameplay)
    return {"kind": "scene", "objects": [r.to_json() for r in roots]}


def resources():
    """Every template and asset the scene and its set-up load, by resource path."""
    out = {
        "Misc/CityGround": {"kind": "Material", "shader": "Mobile/Diffuse",
                            "colors": {"_Color": [0.3, 0.42, 0.22, 1]}},
        "Misc/Road": {"kind": "Material", "shader": "Mobile/Diffuse",
                      "colors": {"_Color": [0.2, 0.2, 0.22, 1]}},
        "Misc/MapPiece": {"kind": "Material", "shader": "Unlit/Color",
                          "colors": {"_Color": [0.95, 0.85, 0.45, 1]}},
        "Misc/Building": {"kind": "Material", "shader": "Mobile/DiffuseCustom",
                          "colors": {"_Color": [0.8, 0.78, 0.72, 1]}},
        "Misc/MainBuildingAtlasDay": {"kind": "Texture2D", "width": 4, "height": 4,
                                      "color": [0.9, 0.88, 0.8, 1]},
        "Misc/MainBuildingAtlasNight": {"kind": "Texture2D", "width": 4, "height": 4,
                                        "color": [0.15, 0.15, 0.3, 1]},
        # The Audios/ clips are WAV files written by tools/gen_sounds.py.
        "Events/FreeMoney": free_money_template(),
        "Misc/OffroadParent": build_offroad_template({}),
        "Misc/AllGatesLocked": {"kind": "template", "root": Node("AllGatesLocked").to_json()},
        "Misc/ShopIcon": {"kind": "template", "root": Node("ShopIcon").to_json()},
    }
    # Effects and helpers the car's trigger dispatch, the wear pickups and the zones create.
    booster = Node("SpeedBooster").add("SpeedBooster")
    out["Misc/SpeedBooster"] = {"kind": "template", "root": booster.to_json()}
    for name in ("TntEffect", "EngineCrashedSmoke"):
        fx = Node(name).add("ParticleSystem", main={"duration": 2, "loop": False})
        if name == "TntEffect":
            fx.add("bomsphere")
        out["Misc/" + name] = {"kind": "template", "root": fx.to_json()}
    sound = Node("GravitySound").add("AudioSource", clip={"asset": "Audios/GravityLoop"}, loop=True)
    out["Misc/GravitySound"] = {"kind": "template", "root": sound.to_json()}
    for name, tag in (("PointBoxRigidbody", "pointbox"), ("AntiBoxRigidbody", "antibox")):
        box_root = Node(name)
        box_root.add("RigidBody", mass=20).add("BoxCollider", size=[1, 1, 1])
        Node("Dust", box_root).add("ParticleSystem", main={"playOnAwake": True})
        out["Misc/" + name] = {"kind": "template", "root": box_root.to_json()}
    arrow = Node("NavArrow").add("NavArrow")
    Node("Shape", arrow).add("MeshFilter", mesh=CUBE)
    out["Misc/NavArrow"] = {"kind": "template", "root": arrow.to_json()}
    colors = [[0.8, 0.1, 0.1, 1], [0.1, 0.3, 0.8, 1], [0.9, 0.9, 0.9, 1], [0.1, 0.1, 0.1, 1]]
    for k, c in enumerate(colors):
        out["Misc/Traffic%d" % k] = {"kind": "Material", "shader": "Mobile/Diffuse",
                                     "colors": {"_Color": c}}
        out["Misc/TrafficCars/Car%d" % k] = traffic_car(k, k)
    spawner = Node("TrafficSpawner").add(
        "TrafficSpawner", carTemplates=[{"asset": "Misc/TrafficCars/Car%d" % k} for k in range(4)],
        carCount=20, spawnRadiusMin=50, spawnRadiusMax=140, despawnRadius=180, cruiseSpeed=40)
    out["Misc/TrafficSpawner"] = {"kind": "template", "root": spawner.to_json()}
    for kind, count in STARTER_KINDS:
        for level in range(STARTER_LEVELS):
            for i in range(count):
                out["Events/EventStarters/%d/%s/%d" % (level, kind, i)] = starter_template(kind, i, level)
    out.update(challenge_resources())
    out.update(city_adverts.resources())
    out.update(city_markers.resources())
    out.update(city_parkour.resources(sys.modules[__name__]))
    out.update(city_online.resources(checkpoint_marker))
    out.update(city_levels.online_starters())
    city_drift.add_resources(out, checkpoint_marker)
    for index in range(5):
        out["CashParents/%d" % index] = pickup_set("Cash", index, 12)
    for index in range(3):
        out["DiamondParents/%d" % index] = pickup_set("Diamond", index, 4)
    return out


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


def main():
    for scene in MAP_STARTS:
        write(os.path.join(ROOT, "assets", "scenes", scene + ".json"), build(scene))
    for path, doc in {**resources(), **city_bots.resources()}.items():
        write(os.path.join(RES, path + ".json"), doc)
    city_adverts.write_picture(RES)


if __name__ == "__main__":
    main()
