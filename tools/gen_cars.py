#!/usr/bin/env python3
"""Writes the car content under assets/Resources.

Car templates ("CarPrefabs/<id>_Car"), the garage's simple-parts models, ground shadows and
brake-light materials of every car model; the shared car materials; rims, tyres and vinyl
textures; the small templates the car builders load ("Misc/...") and the follow camera and
off-road particle templates. Run from the repository root: python3 tools/gen_cars.py
The output is committed; run the script again after changing it.
"""
import json
import math
import os
import shutil
import sys
from dataclasses import dataclass, field

import car_parts
import cars_online

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources")

# Folders this script owns entirely (cleared before writing, so removed entries disappear). Its
# files in shared folders ("Misc") are only overwritten.
OWNED_FOLDERS = ["CarPrefabs", "CarPartsSimple", "CarShadows", "BrakeLightMaterials", "CarMaterials",
                 "CarMeshes", "Wheels", "Vinyls", "Vehicle"]

FOLLOW_CAMERA = "Vehicle/FollowCamera"
CAR_LIST = "Vehicle/CarList"
OFFROAD_PARTICLES = "Vehicle/OffroadWheelParticles"


# ---- Car models -------------------------------------------------------------------------------

@dataclass
class Car:
    id: str
    name: str
    level: int
    price: int
    diamond: bool = False
    real: bool = False
    usd: float = 0.0
    color: tuple = (1, 1, 1, 1)
    rim_color: tuple = (0.8, 0.8, 0.8, 1)
    caliper_color: tuple = (0.7, 0.05, 0.05, 1)
    window_color: tuple = (0.05, 0.05, 0.05, 0.45)
    rim_softness: float = 0.85
    rim_metallic: float = 0.6
    tire: str = "040"
    rim: str = "010"
    camber: float = 0.0
    height: float = 0.2          # stock suspension distance
    torque: float = 300.0
    top_speed: float = 180.0
    handling: float = 0.5
    gear_delay: float = 0.3
    offroad: float = 1.0
    point_multiplier: float = 1.0
    view_distance: float = 5.8
    weight: float = 1300.0
    car_type: str = "Sedan"
    fuel: str = "Gasoline"
    head_lens: float = 1.0
    adjust_front_lens: bool = False
    length: float = 4.3
    width: float = 1.8
    body_height: float = 1.4
    wheelbase: float = 2.6
    front_x: float = 0.78        # local x of the front-right wheel
    rear_x: float = 0.8          # local x of the rear-right wheel
    wheel_radius: float = 0.34
    pitch_low: float = 1.5       # top engine-sound pitch at engine level 0
    pitch_high: float = 2.3      # ... at level 20
    brake_lights: int = 2


CARS = [
    Car("010", "Hatch", 1, 0, color=(0.8, 0.08, 0.08, 1), rim="010", tire="040",
        torque=290, top_speed=165, handling=0.45, gear_delay=0.35, offroad=0.9, point_multiplier=1.0,
        view_distance=5.6, weight=1150, car_type="Hatchback", length=3.9, width=1.72, body_height=1.45,
        wheelbase=2.45, front_x=0.74, rear_x=0.74, wheel_radius=0.31, pitch_low=1.6, pitch_high=2.4),
    Car("040", "Saloon", 3, 18000, color=(0.1, 0.25, 0.75, 1), rim="020", tire="040", camber=0.5,
        torque=360, top_speed=180, handling=0.5, gear_delay=0.32, offroad=0.85, point_multiplier=1.1,
        view_distance=5.8, weight=1250, car_type="Sedan", length=4.5, width=1.8, body_height=1.42,
        wheelbase=2.7, front_x=0.78, rear_x=0.79, pitch_low=1.5, pitch_high=2.3),
    Car("050", "Coupe", 5, 32000, color=(0.95, 0.8, 0.1, 1), rim="030", tire="030", camber=1.0,
        height=0.18, torque=340, top_speed=190, handling=0.52, gear_delay=0.3, offroad=1.0,
        point_multiplier=1.2, view_distance=5.9, weight=1320, car_type="Coupe", length=4.4,
        width=1.82, body_height=1.35, wheelbase=2.65, front_x=0.79, rear_x=0.81, pitch_low=1.55,
        pitch_high=2.45),
    Car("080", "Trail", 8, 55000, color=(0.15, 0.45, 0.2, 1), rim="040", tire="050", height=0.3,
        torque=460, top_speed=200, handling=0.55, gear_delay=0.28, offroad=1.6, point_multiplier=1.3,
        view_distance=6.4, weight=1750, car_type="SUV", fuel="Diesel", length=4.7, width=1.95,
        body_height=1.75, wheelbase=2.85, front_x=0.86, rear_x=0.86, wheel_radius=0.38,
        pitch_low=1.3, pitch_high=2.0),
    Car("090", "Muscle", 10, 350, diamond=True, color=(0.95, 0.95, 0.95, 1), rim="050", tire="030",
        camber=0.8, torque=420, top_speed=215, handling=0.6, gear_delay=0.27, offroad=0.9,
        point_multiplier=1.4, view_distance=6.1, weight=1480, car_type="Muscle", length=4.8,
        width=1.9, body_height=1.38, wheelbase=2.8, front_x=0.82, rear_x=0.84, pitch_low=1.35,
        pitch_high=2.1),
    Car("095", "Sport", 12, 95000, color=(0.06, 0.06, 0.07, 1), rim="060", tire="020", camber=1.5,
        height=0.16, torque=450, top_speed=225, handling=0.62, gear_delay=0.25, offroad=0.85,
        point_multiplier=1.5, view_distance=6.0, weight=1400, car_type="Sports", length=4.5,
        width=1.86, body_height=1.3, wheelbase=2.6, front_x=0.8, rear_x=0.82, pitch_low=1.7,
        pitch_high=2.6),
    Car("100", "Super", 15, 800, diamond=True, color=(1.0, 0.45, 0.05, 1), rim="070", tire="020",
        camber=1.8, height=0.14, torque=500, top_speed=240, handling=0.7, gear_delay=0.22,
        offroad=0.8, point_multiplier=1.7, view_distance=6.2, weight=1350, car_type="Super",
        head_lens=1.2, adjust_front_lens=True, length=4.6, width=1.98, body_height=1.18,
        wheelbase=2.7, front_x=0.84, rear_x=0.87, pitch_low=1.8, pitch_high=2.8),
    Car("210", "Volt", 1, 0, real=True, usd=4.99, color=(0.45, 0.1, 0.6, 1), rim="080", tire="010",
        camber=1.2, height=0.15, torque=470, top_speed=235, handling=0.68, gear_delay=0.24,
        offroad=0.9, point_multiplier=1.6, view_distance=6.0, weight=1600, car_type="Sports",
        fuel="Electric", length=4.7, width=1.9, body_height=1.35, wheelbase=2.9, front_x=0.82,
        rear_x=0.83, pitch_low=1.2, pitch_high=1.8, brake_lights=3),
    Car("230", "Hyper", 1, 0, real=True, usd=9.99, color=(0.7, 0.72, 0.75, 1), rim="030", tire="010",
        camber=2.0, height=0.12, torque=540, top_speed=250, handling=0.75, gear_delay=0.2,
        offroad=0.8, point_multiplier=2.0, view_distance=6.4, weight=1300, car_type="Hyper",
        head_lens=1.3, adjust_front_lens=True, length=4.6, width=2.0, body_height=1.15,
        wheelbase=2.75, front_x=0.86, rear_x=0.88, pitch_low=1.9, pitch_high=3.0),
]

TIRE_SIZES = ["010", "020", "030", "040", "050", "060", "070"]
# Rim id: (spoke colour tint, disk size)
RIMS = {"010": 5, "020": 6, "030": 10, "040": 5, "050": 7, "060": 12, "070": 8, "080": 9}


# ---- Document helpers --------------------------------------------------------------------------

def asset(path):
    return {"asset": path}


def comp(type_name, fields=None, enabled=None):
    c = {"type": type_name}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def obj(name, pos=None, rot=None, scale=None, comps=(), children=(), active=None, tag=None, layer=None,
        model=None):
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = [round(v, 4) for v in pos]
    if rot is not None:
        t["rotation"] = list(rot)
    if scale is not None:
        t["scale"] = [round(v, 4) for v in scale]
    if t:
        o["transform"] = t
    if model is not None:
        o["model"] = model
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def template(root):
    return {"kind": "template", "root": root}


def rgba(c):
    return [round(float(v), 4) for v in c]


def mesh_object(name, mesh, material, pos=None, scale=None, rot=None, children=(), extra=(), active=None):
    """An object drawn with one of the primitive meshes and one material."""
    comps = [comp("MeshFilter", {"mesh": asset("CarMeshes/" + mesh)}),
             comp("MeshRenderer", {"materials": [asset(material)]})]
    return obj(name, pos=pos, rot=rot, scale=scale, comps=comps + list(extra), children=children,
               active=active)


def material(shader, floats=None, colors=None, textures=None, double_sided=False):
    doc = {"kind": "Material", "shader": shader}
    if double_sided:
        doc["doubleSided"] = True  # seen from behind too: the window never culls it
    if floats:
        doc["floats"] = floats
    if colors:
        doc["colors"] = {k: rgba(v) for k, v in colors.items()}
    if textures:
        doc["textures"] = textures
    return doc


# ---- Writing -----------------------------------------------------------------------------------

written = []


def write(path, doc):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    written.append(path)


# ---- Shared materials, meshes, textures --------------------------------------------------------

PAINT_PARTS = ["carpaint_main", "carpaint_hood", "carpaint_roof", "carpaint_spoiler"]


def shared_materials():
    for name in PAINT_PARTS:
        write("CarMaterials/" + name, material(
            "Car/Paint", floats={"_Glossiness": 0.8924, "_ReflectionGlossiness": 0.97, "_Metallic": 0.0},
            colors={"_Color": (1, 1, 1, 1), "_OverlayColor": (1, 1, 1, 1)},
            textures={"_OverlayMainTex": asset("Vinyls/Plain/000")}))
    write("CarMaterials/caliper", material("Standard", floats={"_Glossiness": 0.8924, "_Metallic": 0.0},
                                           colors={"_Color": (0.7, 0.05, 0.05, 1)}))
    # Glass is seen from the cockpit too.
    for name in ["carpaint_windows", "carpaint_windows_sideback"]:
        write("CarMaterials/" + name, material("Standard", floats={"_Glossiness": 0.95, "_Metallic": 0.2},
                                               colors={"_Color": (0.05, 0.05, 0.05, 0.45)},
                                               double_sided=True))
    write("CarMaterials/rim", material("Standard", floats={"_Glossiness": 0.85, "_Metallic": 0.6},
                                       colors={"_Color": (0.8, 0.8, 0.8, 1)}))
    write("CarMaterials/tire_side", material("Standard", floats={"_Glossiness": 0.2, "_Metallic": 0.0},
                                             colors={"_Color": (0.08, 0.08, 0.08, 1)}))
    write("CarMaterials/disk", material("Standard", floats={"_Glossiness": 0.6, "_Metallic": 0.9},
                                        colors={"_Color": (0.55, 0.55, 0.55, 1)}))
    write("CarMaterials/diskDiffuse", material("Mobile/Diffuse", colors={"_Color": (0.5, 0.5, 0.5, 1)}))
    # A far wheel is one flat disc, shown from whichever side the car turns to the eye.
    write("CarMaterials/WheelsLOD", material("Mobile/Diffuse", colors={"_Color": (0.2, 0.2, 0.2, 1)},
                                             double_sided=True))
    # Projector materials: the garage fades them through "_Alpha".
    write("CarMaterials/carled", material("Projector/Shadow", floats={"_Alpha": 1.0},
                                          colors={"_Color": (0.1, 0.6, 1, 1)}))
    write("CarMaterials/shadow_projector", material("Projector/Shadow", floats={"_Alpha": 0.8},
                                                    colors={"_Color": (0, 0, 0, 0.8)}))
    write("CarMaterials/car_shadow", material("Unlit/Transparent", colors={"_Color": (0, 0, 0, 0.6)}))
    write("CarMaterials/headlight_glass", material("Legacy Shaders/Self-Illumin/Diffuse",
                                                   colors={"_Color": (1, 1, 0.9, 1)}))
    write("CarMaterials/interior", material("Mobile/Diffuse", colors={"_Color": (0.12, 0.12, 0.13, 1)}))


def meshes():
    for name in ["Cube", "Cylinder", "Quad", "Sphere"]:
        write("CarMeshes/" + name, {"kind": "Mesh", "primitive": name})


def vinyls():
    car_parts.vinyls(write)  # the garage's patterns, tools/car_parts.py


# ---- Wheels ------------------------------------------------------------------------------------

def rims():
    # Models from tools/art: child 0 the rim face (the axle is the local x axis, so scaling y and
    # z changes the diameter), child 1 the caliper at scale 1 (the builders hand it to the wheel
    # and mirror the right-hand ones by scale), child 2 the disk.
    for rid in RIMS:
        write("Wheels/Rims/" + rid, template(obj(
            "Rim" + rid, comps=[car_parts.rim_properties(rid)],
            model={"path": "Models/Wheels/Rim" + rid, "nodes": ["Rim", "Caliper", "Disk"]})))


def tires():
    # Lower profiles for the bigger rims: the outer diameter stays, the side wall shrinks.
    for size in TIRE_SIZES:
        write("Wheels/Tires/Standard/%s_Tire" % size, template(obj(
            size + "_Tire", comps=[car_parts.tire_properties(size)],
            model={"path": "Models/Wheels/Tire" + size, "nodes": ["Tire"]})))


# ---- Small templates the builders load ---------------------------------------------------------

def particles(duration, loop, lifetime, speed, size, color, rate, material_path, playing=True):
    return [comp("ParticleSystem", {
                "main": {"duration": duration, "loop": loop, "startLifetime": lifetime, "startSpeed": speed,
                         "startSize": size, "startColor": rgba(color), "playOnAwake": playing},
                "emission": {"enabled": True, "rateOverTime": rate}}),
            comp("ParticleSystemRenderer", {"materials": [asset(material_path)]})]


def misc():
    write("Misc/SkidMat", material("Unlit/Transparent", colors={"_Color": (0.05, 0.05, 0.05, 0.7)}))
    write("Misc/NosFlameMat", material("Particles/Additive", colors={"_TintColor": (0.3, 0.5, 1, 0.8)}))
    write("Misc/SmokeMat", material("Particles/Additive", colors={"_TintColor": (0.6, 0.6, 0.6, 0.4)}))
    write("Misc/OffroadDustMat", material("Particles/Additive", colors={"_TintColor": (0.55, 0.45, 0.3, 0.5)}))

    write("Misc/OffroadSound", template(obj("OffroadSound", comps=[comp("AudioSource", {
        "clip": asset("Misc/Sounds/Offroad"), "volume": 0.8, "loop": True, "playOnAwake": True,
        "spatialBlend": 1.0})])))
    write("Misc/NosLightEffect", template(obj("NosLightEffect", comps=particles(
        1.0, True, 0.15, 4, 0.35, (0.3, 0.5, 1, 1), 60, "Misc/NosFlameMat"))))
    write("Misc/HeadLight", template(obj("HeadLight", comps=[comp("Light", {
        "type": "Spot", "color": rgba((1, 0.97, 0.88, 1)), "intensity": 2.5, "range": 45, "spotAngle": 70})])))
    points = [("Front", (0, 0.2, 6.5), (5, 180, 0)), ("FrontLeft", (-4, 0.6, 4), (8, 135, 0)),
              ("Side", (5, 0.4, 0), (5, -90, 0)), ("RearRight", (4, 0.8, -4.5), (10, -35, 0)),
              ("Top", (0, 6, -2), (65, 0, 0)), ("Low", (-2.5, -0.3, 3), (-5, 150, 0))]
    write("Misc/CinematicCameraPositions", template(obj("CinematicCameraPositions", children=[
        obj("Position%d_%s" % (i, n), pos=p, rot=r) for i, (n, p, r) in enumerate(points)])))
    write("Misc/ExhaustPuff", template(obj("ExhaustPuff", comps=particles(
        0.4, False, 0.8, 1.5, 0.4, (0.5, 0.5, 0.5, 0.6), 40, "Misc/SmokeMat") + [
        comp("TimedDestroyer", {"time": 1.5})])))

    write(OFFROAD_PARTICLES, template(obj("OffroadWheelParticles", comps=particles(
        1.0, True, 0.9, 2, 0.6, (0.55, 0.45, 0.3, 0.6), 25, "Misc/OffroadDustMat", playing=False))))


# ---- Car geometry ------------------------------------------------------------------------------

WHEEL_NAMES = ["FL", "FR", "RL", "RR"]  # front left, front right, rear left, rear right


def wheel_points(car):
    """Centres of the four wheels, in anchor order, with the car resting on the ground at y 0."""
    z = car.wheelbase / 2
    r = car.wheel_radius
    return [(-car.front_x, r, z), (car.front_x, r, z), (-car.rear_x, r, -z), (car.rear_x, r, -z)]


BODY_NODES = ["Body", "Body/Hood", "Body/Roof", "Body/Spoiler", "Body/Windows", "Body/SideBackWindows",
              "Body/BrakeLightGlass", "Body/HeadLightGlass"]


def body_model(car):
    """The drawn body, from tools/art: painted in the shared car materials by name."""
    return {"path": "Models/Cars/" + car.id, "nodes": BODY_NODES}


def parts_parent(car):
    """The part mount: the four wheel anchors and the roof-scoop point."""
    anchors = [obj(n, pos=p) for n, p in zip(WHEEL_NAMES, wheel_points(car))]
    return obj("PartsParent", children=[obj("WheelPositions", children=anchors),
                                        obj("RoofScoop", pos=(0, car.body_height + 0.02, 0.2))])


def part_keeper_simple():
    return comp("PartKeeperSimple", {
        "partsParentPosition": "PartsParent",
        "wheelPositions": ["PartsParent/WheelPositions/" + n for n in WHEEL_NAMES],
        "roofScoopPosition": "PartsParent/RoofScoop"})


def body_box(car):
    return comp("BoxCollider", {"center": [0, car.body_height / 2 + 0.05, 0],
                                "size": [round(car.width, 3), round(car.body_height - 0.1, 3), round(car.length, 3)]})


def simple_parts(car):
    # The garage's light-weight model: body, part mount and a shadow editor the builder runs once.
    root = obj(car.id + "_PartsSimple", comps=[
        comp("RigidBody", {"mass": car.weight, "isKinematic": True}),
        comp("BoxCollider", {"center": [0, car.body_height / 2, 0],
                             "size": [round(car.width, 3), round(car.body_height, 3), round(car.length, 3)]}),
        part_keeper_simple(),
        comp("MeshShadowEditor", {"editCastingShadows": True, "castShadows": True,
                                  "editReceivingShadows": True, "receiveShadows": False,
                                  "callManually": True}),
    ], children=[parts_parent(car)], model=body_model(car))
    write("CarPartsSimple/%s_PartsSimple" % car.id, template(root))


def shadow(car):
    write("CarShadows/" + car.id, template(obj(car.id, children=[
        mesh_object("Shadow", "Quad", "CarMaterials/car_shadow", pos=(0, 0.02, 0), rot=(90, 0, 0),
                    scale=(car.width * 1.2, car.length * 1.1, 1))])))


def brake_light_material(car):
    write("BrakeLightMaterials/" + car.id, material(
        "Legacy Shaders/Self-Illumin/Diffuse", floats={"_Intensity": 1.0},
        colors={"_Color": (0.85, 0.02, 0.02, 1)}))


# ---- The driveable car -------------------------------------------------------------------------

TARGET_POSITION = 0.5


def hub_height(car):
    """Wheel collider height above the car's origin so that the tyres touch y 0 at rest."""
    return car.wheel_radius + TARGET_POSITION * car.height


def lamp(name, pos, color, brightness, fader):
    comps = [comp("LensFlare", {"brightness": brightness, "color": rgba(color)})]
    if fader:
        comps.append(comp(fader))
    return obj(name, pos=pos, comps=comps)


def light_groups(car):
    L, W, H = car.length, car.width, car.body_height
    back_y, head_y = H * 0.62, H * 0.55
    red, white, amber = (1, 0.05, 0.02, 1), (1, 0.97, 0.9, 1), (1, 0.55, 0, 1)
    brake_x = [(-W * 0.38), (W * 0.38)] + ([0.0] if car.brake_lights == 3 else [])
    brake = [lamp("Brake%d" % i, (x, back_y + (0.12 if x == 0 else 0), -L / 2), red, 1.0, "RearLensFlare")
             for i, x in enumerate(brake_x)]
    return obj("Lights", children=[
        obj("BrakeLights", children=brake),
        obj("HeadLights", children=[lamp("HeadL", (-W * 0.36, head_y, L / 2), white, 1.0, "FrontLens"),
                                    lamp("HeadR", (W * 0.36, head_y, L / 2), white, 1.0, "FrontLens")]),
        obj("ReverseLights", children=[lamp("ReverseL", (-W * 0.25, back_y - 0.08, -L / 2), white, 0.6,
                                            "RearLensFlare"),
                                       lamp("ReverseR", (W * 0.25, back_y - 0.08, -L / 2), white, 0.6,
                                            "RearLensFlare")]),
        obj("Indicators", children=[lamp(n, (sx * W * 0.45, head_y, sz * L * 0.48), amber, 0.7, None)
                                    for n, sx, sz in [("FrontL", -1, 1), ("FrontR", 1, 1),
                                                      ("RearL", -1, -1), ("RearR", 1, -1)]]),
        obj("BackLights", children=[lamp("TailL", (-W * 0.4, back_y, -L / 2), red, 0.5, "RearLensFlare"),
                                    lamp("TailR", (W * 0.4, back_y, -L / 2), red, 0.5, "RearLensFlare")]),
    ])


def wheel_colliders(car):
    spring = round(car.weight * 25)
    hub = hub_height(car)
    wheels = []
    for name, (x, _, z) in zip(WHEEL_NAMES, wheel_points(car)):
        grip = tyre_grip(car)
        wheels.append(obj(name, pos=(x, hub, z), comps=[comp("WheelCollider", {
            "radius": car.wheel_radius, "mass": 20, "suspensionDistance": car.height,
            "suspensionSpring": {"spring": spring, "damper": 3500, "targetPosition": TARGET_POSITION},
            "forwardFriction": {"stiffness": grip}, "sidewaysFriction": {"stiffness": grip}})]))
    return obj("WheelColliders", children=wheels)


# The tyres' grip (the friction curves' stiffness) by the car's class: its stock tyre size sets the
# compound (the low-profile "010" of the hyper cars grips most, the tall "050" of the off-roader
# least), and the load each tyre carries takes some away, as real tyres lose grip per kilogram
# under load. Every car brakes with the same torque, which ABS holds to what the tyre can take, so
# this is also what sets how far each car stops: a heavy car stops longer, a sports car corners
# harder.
TYRE_COMPOUND = {"010": 1.10, "020": 1.07, "030": 1.04, "040": 1.0, "050": 0.97, "060": 0.97,
                 "070": 0.97}
REFERENCE_WEIGHT = 1300  # kg: a car of this weight on "040" tyres grips as the default curves


def tyre_grip(car):
    return round(TYRE_COMPOUND[car.tire] * (REFERENCE_WEIGHT / car.weight) ** 0.15, 3)


def camera_mount(name, pos):
    # Held to the car by a joint; inactive until the builder registers the car.
    return obj(name, pos=pos, active=False, comps=[
        comp("RigidBody", {"mass": 1, "useGravity": False}),
        comp("FixedJoint", {"connectedBody": ".:RigidBody", "autoConfigureConnectedAnchor": False})])


def interior(car):
    H, L = car.body_height, car.length
    seat = (-0.36, H * 0.55, -L * 0.05)
    wheel = (-0.36, H * 0.68, L * 0.08)
    return obj("Interior", children=[
        obj("Driver", pos=seat, comps=[
            comp("Animator"),
            comp("HandIK", {"leftHandTarget": "Interior/SteeringWheel/LeftHandTarget",
                            "rightHandTarget": "Interior/SteeringWheel/RightHandTarget",
                            "leftHandOffset": [0, 0.02, -0.03], "rightHandOffset": [0, 0.02, -0.03]})],
            children=[mesh_object("Hands", "Sphere", "CarMaterials/interior", pos=(0, 0.35, 0.3),
                                  scale=(0.3, 0.08, 0.08))]),
        mesh_object("SteeringWheel", "Cylinder", "CarMaterials/interior", pos=wheel, rot=(70, 0, 0),
                    scale=(0.36, 0.02, 0.36), children=[obj("LeftHandTarget", pos=(-0.45, 0, 0)),
                                                        obj("RightHandTarget", pos=(0.45, 0, 0))]),
        obj("Speedometer", pos=(-0.36, H * 0.66, L * 0.12), comps=[
            comp("SpeedometerKeeper", {"speedArrow": "Interior/Speedometer/SpeedArrow",
                                       "rpmArrow": "Interior/Speedometer/RpmArrow"})], children=[
            obj("SpeedArrow", pos=(-0.06, 0, 0), children=[obj("Needle")]),
            obj("RpmArrow", pos=(0.06, 0, 0), children=[obj("Needle")])]),
    ])


def engine_pitch(car):
    return [round(car.pitch_low + (car.pitch_high - car.pitch_low) * i / 20, 4) for i in range(21)]


def stock_properties(car):
    return comp("StockCarProperties", {
        "carID": car.id, "requiredLevel": car.level, "price": car.price, "diamondPrice": car.diamond,
        "realPrice": car.real, "priceUSD": car.usd, "stockColor": rgba(car.color), "stockBodySoftness": 0.97,
        "stockRimColor": rgba(car.rim_color), "stockCaliperColor": rgba(car.caliper_color),
        "stockWindowColor": rgba(car.window_color), "stockRimSoftness": car.rim_softness,
        "stockRimMetallic": car.rim_metallic, "stockTireSizeID": car.tire, "stockRimID": car.rim,
        "stockCamber": car.camber, "stockSuspensionHeight": car.height,
        "stockFrontPositionX": car.front_x, "stockRearPositionX": car.rear_x,
        "stockTorque": car.torque, "stockTopSpeed": car.top_speed, "stockHandling": car.handling,
        "stockGearDelay": car.gear_delay, "stockOffroadAbility": car.offroad,
        "stockLevelPointMultiplier": car.point_multiplier, "stockCarViewDistance": car.view_distance,
        "weight": car.weight, "carType": car.car_type, "fuelType": car.fuel, "headLensStrenght": car.head_lens,
        "tiresFirst": [None] * 4, "rimsFirst": [None] * 4, "LodRims": [None] * 4,
        "driverObj": "Interior/Driver", "handObj": "Interior/Driver/Hands",
        "steeringWheelObj": "Interior/SteeringWheel", "speedometerObj": "Interior/Speedometer",
        "newInterior": "Interior", "offerPoint": "OfferPoint", "adjustFrontLens": car.adjust_front_lens,
        "stockTireType": "Standard", "stockTireTime": 300, "stockDurability": 100,
        "stockTransmissionType": "Automatic", "stockBuildType": "Street",
        "stockFrontLightColor": rgba((1, 0.97, 0.9, 1)), "stockRearLightColor": rgba((1, 0.05, 0.02, 1)),
        "aerodynamicMultiplier": 1.0, "name": "NamePlate:TextMesh"})


def vehicle_controller(car):
    def wheel(name, left):
        return {"collider": "WheelColliders/" + name, "model": "PartsParent/WheelPositions/" + name,
                "leftSide": left}
    return comp("VehicleController", {
        "engineTorque": round(car.torque / 1.4, 3), "maxSpeed": round(car.top_speed / 1.2, 3),
        "gearShiftingDelay": car.gear_delay, "brakeTorque": 6000, "drivetrain": "AWD",
        "steerHelperStrength": car.handling, "maxEngineSoundPitch": car.pitch_low,
        "offroadAbility": car.offroad,
        "FrontLeftWheel": wheel("FL", True), "FrontRightWheel": wheel("FR", False),
        "RearLeftWheel": wheel("RL", True), "RearRightWheel": wheel("RR", False),
        "chassis": "Chassis"})


def car_template(car):
    L, W, H = car.length, car.width, car.body_height
    hub = hub_height(car)
    root = obj(car.id + "_Car", comps=[
        comp("RigidBody", {"mass": car.weight, "angularDrag": 0.05, "isKinematic": True,
                           "automaticCenterOfMass": False, "centerOfMass": [0, round(hub + 0.05, 3), 0.05]}),
        vehicle_controller(car),
        comp("CarCollision"),
        stock_properties(car),
        comp("CarKeeper", {
            "hoodCameraTransform": "CameraMounts/HoodCamera", "insideCameraTransform": "CameraMounts/InsideCamera",
            "shadowProjector": "ShadowProjector", "skidAudioPitch": 1.0, "updateEnginePitch": True,
            "enginePitch": engine_pitch(car), "wheelTransforms": "PartsParent/WheelPositions"}),
        part_keeper_simple(),
        comp("LensFlaresArray", {"brakelights": "Lights/BrakeLights", "headlights": "Lights/HeadLights",
                                 "reverselights": "Lights/ReverseLights", "indicators": "Lights/Indicators",
                                 "backlights": "Lights/BackLights"}),
        comp("MeshShadowEditor", {"editCastingShadows": True, "castShadows": True, "callManually": True}),
    ] + cars_online.online_components(sys.modules[__name__]), children=[
        obj("c", pos=(0, H * 0.8, 0)),
        obj("Chassis", comps=[comp("BoxCollider", {
            "center": [0, round((hub + H) / 2, 3), 0],
            "size": [round(W, 3), round(H - hub, 3), round(L, 3)]})], model=body_model(car)),
        wheel_colliders(car),
        parts_parent(car),
        light_groups(car),
        obj("CameraMounts", children=[camera_mount("HoodCamera", (0, H * 0.78, L * 0.22)),
                                      camera_mount("InsideCamera", (-0.36, H * 0.8, -L * 0.04))]),
        obj("ShadowProjector", pos=(0, 2.5, 0), rot=(90, 0, 0), comps=[comp("Projector", {
            "material": asset("CarMaterials/shadow_projector"), "orthographic": True,
            "orthographicSize": round(L * 0.6, 3), "nearClipPlane": 0.1, "farClipPlane": 4})]),
        interior(car),
        obj("Exhaust", pos=(W * 0.3, hub * 0.7, -L / 2 - 0.05), rot=(0, 180, 0), comps=[
            comp("ExhaustParticleSpawner", {"exhaustParticle": asset("Misc/ExhaustPuff")})]),
        obj("EngineSound", comps=[comp("AudioSource", {"clip": asset("Misc/Sounds/Engine"), "loop": True,
                                                       "volume": 0.8, "spatialBlend": 1.0})]),
        obj("OfferPoint", pos=(0, H + 0.8, 0)),
        obj("NamePlate", pos=(0, H + 0.4, 0), active=False, comps=[comp("TextMesh", {"text": car.name})]),
    ])
    write(CAR_PATH % car.id, template(root))


CAR_PATH = "CarPrefabs/%s_Car"


def follow_camera():
    """The chase rig: the camera hangs on a pivot the speed camera's capture moves closer in."""
    camera = obj("Camera", comps=[comp("Camera", {"fieldOfView": 60, "farClipPlane": 1500}),
                                  comp("AudioListener")])
    write(FOLLOW_CAMERA, template(obj("FollowCamera", comps=[
        comp("FollowCamera", {"distance": 6, "height": 2.2, "heightOffset": 1, "heightDamping": 2,
                              "rotationDamping": 3, "minimumFOV": 55, "maximumFOV": 72,
                              "cameraObject": "Pivot/Camera"})],
        children=[obj("Pivot", children=[camera])])))


# ---- Main --------------------------------------------------------------------------------------

def main():
    for folder in OWNED_FOLDERS:
        shutil.rmtree(os.path.join(ROOT, folder), ignore_errors=True)
    shared_materials()
    meshes()
    vinyls()
    rims()
    tires()
    cars_online.write_online_wheels(sys.modules[__name__])
    misc()
    follow_camera()
    for car in CARS:
        car_template(car)
        simple_parts(car)
        shadow(car)
        brake_light_material(car)
    # The cars the game ships, which the content check holds the templates to.
    write(CAR_LIST, {"kind": "data", "data": {"cars": [car.id for car in CARS]}})
    car_parts.write_all(sys.modules[__name__])  # spoilers and hoods
    print("wrote %d files under %s" % (len(written), os.path.normpath(ROOT)))


if __name__ == "__main__":
    main()
