"""The city's drift, speed-camera, jump-ramp and drag-race content, for tools/gen_city.py.

- Drift courses "Events/<level>/DriftExtremes/<i>_DriftExtreme": even-numbered drifts are timed
  in an open lot (the car starts on gate 0), odd-numbered ones run a course of gates up the
  starter's street, judged at the last gate.
- Jump ramps: each jump starter carries its ramp a few metres past the trigger.
- The drag strip: a starter "Events/EventStarters/<level>/DragRace/0" at the west end of the
  street at z = -150 and its straight course of gates "Events/<level>/DragRace/0_DragRace".
- The widgets the drift, speed-camera and drag panels need: where they sit, their tweens and the
  buttons that close them.

gen_city.py calls extend_ui() before it builds the scene, dress_ui() with the widgets it made
and add_resources() with its resources.
"""
from gen_garage import Node

CUBE = {"asset": "CarMeshes/Cube"}
LEVELS = 2  # as many levels as the other starters have

# Lot centres of the open blocks (tools/gen_city.py DRIFT_LOTS) the timed drifts use.
TIMED_LOTS = {0: [60, 0, -60], 2: [-60, 0, 60]}
GATE_GAP = 25
DRIFT_GATES = 4
DRAG_START = [-140, 0, -148]
DRAG_GATES = [100, 200, 280]  # metres from the start, the last the finish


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


def drag_strip(level):
    root = Node("0_DragRace", position=DRAG_START, rotation=[0, 90, 0])
    gates = []
    for k, d in enumerate(DRAG_GATES):
        gate = Node("Gate%d" % k, root, position=[0, 1, d])
        _post(gate)
        gates.append(gate.name)
    _crowds(root, DRAG_GATES[-1])
    root.add("CheckPointKeeper", checkpoints=gates)
    return {"kind": "template", "root": root.to_json()}


def drag_starter(level):
    root = Node("DragRace0", position=DRAG_START, rotation=[0, 90, 0])
    marker = Node("Marker", root, position=[0, 1, 0], tag="event")
    marker.add("BoxCollider", isTrigger=True, size=[4, 2, 4])
    # Nothing scores points in a drag race: the strip asks for none, so reaching its end wins.
    marker.add("EventProperties", eventType="DragRace", eventNo="0", cashReward=800 * (level + 1),
               requiredPointsToComplete=0, driftCheckpointMode=True)
    marker.add("EventIconSpawner", iconNameToSpawn="EventIcon")
    return {"kind": "template", "root": root.to_json()}


def _record(starter):
    return next(c for c in starter["root"]["children"][0]["components"]
                if c["type"] == "EventProperties")


def dress_drift_starter(starter, i, level):
    fields = _record(starter)["fields"]
    fields["driftCheckpointMode"] = i % 2 == 1
    fields["requiredPointsToComplete"] = drift_required(level)
    fields["time"] = 60 + 15 * level


def add_ramp(starter):
    """The ramp the jump is taken from, just past the trigger."""
    ramp = Node("Ramp")
    ramp.position = [0, 1.0, 9]
    ramp.rotation = [-14, 0, 0]
    ramp.add("BoxCollider", size=[8, 0.4, 10])
    shape = Node("Shape", ramp)
    shape.scale = [8, 0.4, 10]
    shape.add("MeshFilter", mesh=CUBE).add("MeshRenderer", materials=[{"asset": "Misc/Building"}])
    starter["root"]["children"].append(ramp.to_json())


def add_resources(out, checkpoint_marker):
    """Adds the courses, the dressed starters and the drag strip to gen_city's resources."""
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
        out["Events/EventStarters/%d/DragRace/0" % level] = drag_starter(level)
        out["Events/%d/DragRace/0_DragRace" % level] = drag_strip(level)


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
