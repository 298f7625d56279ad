"""The city's drift, speed-camera and jump-ramp content and the drag panels, for tools/gen_city.py.

- Drift courses "Events/<level>/DriftExtremes/<i>_DriftExtreme": even-numbered drifts are timed
  in an open lot (the car starts on gate 0), odd-numbered ones run a course of gates up the
  starter's street, judged at the last gate.
- Jump ramps: each jump starter carries its ramp, whose lip stands in the trigger, so the jump
  starts while the ramp's arming runs (the drag race is online only: tools/city_online.py).
- The widgets the drift, speed-camera and drag panels need: where they sit, their tweens and the
  buttons that close them.

gen_city.py calls extend_ui() before it builds the scene, dress_ui() with the widgets it made
and add_resources() with its resources.
"""
import math

from city_levels import OFFLINE_LEVELS as LEVELS  # as many levels as the other starters have
from gen_garage import Node

CUBE = {"asset": "CarMeshes/Cube"}

# Lot centres of the open blocks (tools/gen_city.py DRIFT_LOTS) the timed drifts use.
TIMED_LOTS = {0: [60, 0, -60], 2: [-60, 0, 60]}
GATE_GAP = 25
DRIFT_GATES = 4


def _post(gate):
    Node("Post", gate, position=[-6, 1.5, 0]).add("MeshFilter", mesh=CUBE)


def _crowds(root, last):
    for name, pos in (("StartCrowdLeft", [-8, 0, 2]), ("StartCrowdRight", [8, 0, 2]),
                      ("FinishCrowdLeft", [-8, 0, last]), ("FinishCrowdRight", [8, 0, last])):
        Node(name, root, position=pos)


def drift_required(level):
    return 1000 * (level + 1)


def timed_drift_course(i, level):
    """A lot to drift in: gate 0 is where the car starts, the rest mark the lot's corners."""
    root = Node("%d_DriftExtreme" % i, position=TIMED_LOTS[i])
    gates = []
    for k, pos in enumerate([[0, 0.3, -18], [18, 0.3, 0], [0, 0.3, 18], [-18, 0.3, 0]]):
        gate = Node("Gate%d" % k, root, position=pos)
        _post(gate)
        gates.append(gate.name)
    root.add("CheckPointKeeper", checkpoints=gates)
    return {"kind": "template", "root": root.to_json()}


def gate_drift_course(i, level, starter_at):
    """Gates up (or down) the starter's street, swinging from side to side."""
    ahead = -1 if i == 1 else 1
    root = Node("%d_DriftExtreme" % i, position=starter_at, rotation=[0, 0 if ahead > 0 else 180, 0])
    gates = []
    for k in range(DRIFT_GATES):
        gate = Node("Gate%d" % k, root, position=[(-2, 2)[k % 2], 1, GATE_GAP * (k + 1)])
        _post(gate)
        gates.append(gate.name)
    _crowds(root, GATE_GAP * DRIFT_GATES)
    root.add("CheckPointKeeper", checkpoints=gates)
    return {"kind": "template", "root": root.to_json()}


def _record(starter):
    return next(c for c in starter["root"]["children"][0]["components"]
                if c["type"] == "EventProperties")


def dress_drift_starter(starter, i, level):
    fields = _record(starter)["fields"]
    fields["driftCheckpointMode"] = i % 2 == 1
    fields["requiredPointsToComplete"] = drift_required(level)
    fields["time"] = 60 + 15 * level


RAMP_LENGTH, RAMP_PITCH = 10, 14
LIP_Z = 1  # the lip, where the jump starts, stands inside the trigger (z -2..2)


def add_ramp(starter):
    """The ramp the jump is taken from: the car climbs it and meets the trigger at its lip, so the
    1.5 s the trigger arms cover the take-off and the first metres of flight at any speed that
    passes the trigger. The trigger reaches up to the lip's height."""
    marker = starter["root"]["children"][0]
    next(c for c in marker["components"] if c["type"] == "BoxCollider")["fields"]["size"] = [8, 5, 4]
    ramp = Node("Ramp")
    half_run = RAMP_LENGTH / 2 * math.cos(math.radians(RAMP_PITCH))
    ramp.position = [0, 1.0, round(LIP_Z - half_run, 2)]
    ramp.rotation = [-RAMP_PITCH, 0, 0]
    ramp.add("BoxCollider", size=[8, 0.4, 10])
    shape = Node("Shape", ramp)
    shape.scale = [8, 0.4, 10]
    shape.add("MeshFilter", mesh=CUBE).add("MeshRenderer", materials=[{"asset": "Misc/Building"}])
    starter["root"]["children"].append(ramp.to_json())


def add_resources(out, checkpoint_marker):
    """Adds the courses and the dressed starters to gen_city's resources."""
    out["Events/DriftCheckpoint"] = checkpoint_marker("DriftCheckpoint")
    for level in range(LEVELS):
        for i in range(4):
            starter = out["Events/EventStarters/%d/DriftExtreme/%d" % (level, i)]
            dress_drift_starter(starter, i, level)
            at = starter["root"]["transform"]["position"]
            out["Events/%d/DriftExtremes/%d_DriftExtreme" % (level, i)] = (
                gate_drift_course(i, level, at) if i % 2 else timed_drift_course(i, level))
        for i in range(7):
            add_ramp(out["Events/EventStarters/%d/JumpX/%d" % (level, i)])


def extend_ui(parents, tweens, panel_buttons):
    """Places the drift, speed-camera and drag widgets, gives them their tweens and the buttons
    that close the speed panels."""
    for f in ["driftExtremeTimeParent", "driftExtremeCheckpointParent",
              "driftExtremeCurrentPointsLabel", "driftExtremeRequiredPointsLabel",
              "driftExtremeSlider"]:
        parents[f] = "driftExtremeDashboardParent"
    parents.update(driftExtremeTimerLabel="driftExtremeTimeParent",
                   driftTotalCheckpointsLabel="driftExtremeCheckpointParent",
                   driftCurrentCheckpointLabel="driftExtremeCheckpointParent",
                   doubleDriftDiamondLabel="doubleDriftButton",
                   speedCamCapturedCashLabel="speedCapturedParent",
                   speedCapturedSpeedLabel="speedCapturedParent")
    for f in ["tooSlowRequiredSpeedLabel", "tooSlowBackground", "tooSlowBackEffect",
              "tooSlowCapturedPivot", "tooSlowRequiredPivot", "tooSlowText",
              "lowerSpeedDiamondLabel"]:
        parents[f] = "tooSlowParent"
    parents["tooSlowCapturedSpeedLabel"] = "tooSlowCapturedPivot"
    parents["ShiftingText"] = "ShiftingParent"
    parents["gearUpButton"] = "manualGearShiftingParentDrag"
    # f fades, p pops (scale), s slides (position)
    tweens.update(speedCapturedParent="f", tooSlowParent="f", flash="f", tooSlowBackground="p",
                  tooSlowBackEffect="pf", tooSlowCapturedPivot="sf", tooSlowRequiredPivot="sf",
                  tooSlowText="fs", tooSlowCapturedSpeedLabel="p", ShiftingText="p")
    panel_buttons += [("speedCapturedParent", "CloseButton", "OK", "DisableCapturedSpeed"),
                      ("tooSlowParent", "CloseButton", "OK", "DisableTooSlow"),
                      ("manualGearShiftingParent", "GearUpButton", "UP", "GearUp"),
                      ("manualGearShiftingParent", "GearDownButton", "DOWN", "GearDown"),
                      ("manualGearShiftingParentDrag", "GearDownButton", "DOWN", "GearDown")]


def dress_ui(made):
    """The drag race's rev bars are filled sprites the HUD fills every frame."""
    for name in ("ShiftingBar", "ShiftingBarOverlay"):
        made[name].add("Sprite", spriteName=name, type="Filled", fillAmount=0, width=400, height=30)


def layout_drag(made):
    """The drag race's panels as the driver reads them: one dashboard top centre under the event's title (the gear, the
    rev bar with its shift band and shift light, the nitro tanks), the shift rating under it,
    and the gear buttons in the left thumb's column (the strip is straight and the pedal is held
    for the driver), clear of the steering arrows and of the pedals. Runs once the HUD's groups
    exist (tools/city_hud.py calls it after putting the drag widgets in their groups)."""
    from city_hud import (ACCENT, DIAMOND, MARGIN, WARN, caption, fields, label, place, plate,
                          text)
    grey = [0.8, 0.85, 0.9, 1]
    shifting = made["ShiftingParent"]
    dash = plate("DragDashboard", shifting, [0, 340, 0], 900, 210)
    shifting.children.remove(dash)
    shifting.children.insert(0, dash)  # drawn under the readouts
    label("GearCaption", shifting, "GEAR", [-370, 410, 0], 24, 100, 36, grey)
    gear = made["GearLabelForDrag"]
    gear.position = [-370, 335, 0]
    text(gear, "1", 72, w=120, h=90)
    label("RevCaption", shifting, "RPM", [-205, 410, 0], 24, 90, 36, grey)
    for name, y, h, color in (("ShiftingBar", 360, 44, ACCENT), ("ShiftingBarOverlay", 323, 14, WARN)):
        plate("Track" + name, shifting, [30, y, 0], 560, h, color=grey, depth=0)
        made[name].position = [30, y, 0]
        f = fields(made[name], "Sprite")
        f.update(width=560, height=h, fillDirection="Horizontal", color=color, depth=2)
    light = made["ShiftingSprite"]
    light.position = [380, 340, 0]
    fields(light, "Sprite").update(width=64, height=64)
    rating = made["ShiftingText"]
    rating.position = [0, 180, 0]
    text(rating, "", 52, w=700, h=80)
    for k, name in enumerate(("nosTankDragRate", "nosTankDragRateTwo", "nosTankDragRateThree")):
        made[name].position = [-120 + k * 170, 275, 0]
        fields(made[name], "Sprite").update(width=150, height=16, fillDirection="Horizontal",
                                            color=DIAMOND)
    # The tanks show only on a car with nitro, and their caption with them: it hangs off the
    # first tank (on a holder, so the tank is not taken for its plate).
    holder = Node("Caption", made["nosTankDragRate"], position=[-130, 0, 0])
    label("NitroCaption", holder, "NITRO", [0, 0, 0], 22, 90, 30, DIAMOND)
    # The drag race holds its own pedal down for the driver: it lies under the GAS pedal, drawn
    # clear, and takes no touch, so the player sees and presses the one GAS.
    held = made["_GasButton"]
    place(held, MARGIN, -364, 200, 280, side="R")
    fields(held, "Sprite").update(hitBox=False, depth=-5, color=[0.45, 1, 0.55, 0])
    gears = made["manualGearShiftingParentDrag"]
    up = made["gearUpButton"]
    place(up, MARGIN, 60, 234, 210, side="L")
    caption(up, "UP", 56)
    down = next(c for c in gears.children if c.name == "GearDownButton")
    place(down, MARGIN, -172, 234, 180, side="L")
    caption(down, "DOWN", 40)

