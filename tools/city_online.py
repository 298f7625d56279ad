"""Online play in the city: the online event courses by level and variant, the records the room's
event starts from, the free-roam seats of a room and the waiting panel's seat rows.

Called from tools/gen_city.py: `extend(...)` adds to the scene, `resources()` to its templates.
"""
from gen_garage import Node  # noqa: E402  (shared helper)

LEVELS = 4    # online levels 0..3
VARIANTS = 3  # course variants 0..2 of each level
SEATS = 4
STREETS = [-150, -90, -30, 30, 90, 150]

# kind: (folder, event type, gates, gap between gates, seconds, cash, extra record fields)
KINDS = {
    "TimeTrial": ("TimeTrials", "TimeTrial", 5, 30, 60, 1500, {}),
    "DriftExtreme": ("DriftExtremes", "DriftExtreme", 6, 25, 90, 1500,
                     {"driftCheckpointMode": True, "requiredPointsToComplete": 2000}),
    "DragRace": ("DragRace", "DragRace", 4, 50, 40, 1500, {"requiredMeter": 200}),
}
CITY_SOUTH = -165  # the city ground's southern edge; its northern one is at +165


def course_place(kind, level, variant):
    """Each kind's courses run up their own streets, a level a little further along. The drag
    strip, the longest, starts near the southern edge so that the cars can stop on the ground
    past its finish."""
    street = {"TimeTrial": 0, "DriftExtreme": 2, "DragRace": 4}[kind] + variant % 2
    if kind == "DragRace":
        return [STREETS[street] - 3, 0.3, CITY_SOUTH + 20 + 4 * level + 2 * variant]
    return [STREETS[street] - 3, 0.3, -120 + 10 * level + 5 * variant]


def course(kind, level, variant):
    """An online course: the start grid, the gates straight ahead, the path the computer cars
    follow, and the event record the course hands to the city."""
    folder, event_type, gates, gap, seconds, cash, extra = KINDS[kind]
    root = Node("%d_%s" % (variant, kind), position=course_place(kind, level, variant))
    spawn = Node("SpawnOnline", root)
    for k in range(SEATS):
        Node("Seat%d" % k, spawn, position=[(k % 2) * 5 - 2.5, 0, -(k // 2) * 8])
    names = []
    for k in range(gates):
        gate = Node("Gate%d" % k, root, position=[0, 1, gap * (k + 1)])
        names.append(gate.path[len(root.name) + 1:])
    path = Node("Path", root).add("SplinePath", resolution=4)
    Node("Cart", path).add("SplineCart", path=path.path[len(root.name) + 1:], speed=0)
    for name, pos in (("StartCrowdLeft", [-8, 0, 2]), ("StartCrowdRight", [8, 0, 2]),
                      ("FinishCrowdLeft", [-8, 0, gap * gates]),
                      ("FinishCrowdRight", [8, 0, gap * gates])):
        Node(name, root, position=pos)
    record = dict(eventType=event_type, eventNo=str(variant), eventName="Online" + event_type,
                  cashReward=cash * (level + 1), time=seconds + 10 * level, lap=0, online=True)
    record.update(extra)
    root.add("CheckPointKeeper", checkpoints=names, SpawnOnline="SpawnOnline", _path="Path")
    root.add("EventPropertiesOnline", **record)
    return {"kind": "template", "root": root.to_json()}


# The name over each car of a room, coloured by the car's place in the room's car list.
NAME_LABEL = "Misc/NameLabel"
NAME_COLOURS = [[0.2, 1, 0.2, 1], [1, 0.85, 0.1, 1], [0.2, 0.7, 1, 1], [1, 0.35, 0.35, 1]]


def name_label():
    """The label template a car's name is written on, 2 m over the car."""
    root = Node("NameLabel")
    root.add("TextMesh", text="", fontSize=48, characterSize=0.1, anchor="MiddleCenter",
             alignment="Center")
    return {"kind": "template", "root": root.to_json()}


def resources(checkpoint_marker):
    """The online templates; the gate marker is the offline one's (gen_city's), tweens and all."""
    out = {"EventsOnline/CheckpointCollider": checkpoint_marker("CheckpointCollider"),
           NAME_LABEL: name_label()}
    for kind, (folder, *_rest) in KINDS.items():
        for level in range(LEVELS):
            for variant in range(VARIANTS):
                out["EventsOnline/%d/%s/%d_%s" % (level, folder, variant, kind)] = \
                    course(kind, level, variant)
    return out


def waiting_rows(panel, manager):
    """Four seat rows on the waiting panel, red until the room fills them, and its cancel."""
    rows = []
    for k in range(SEATS):
        row = Node("Seat%d" % k, panel, position=[-270 + 180 * k, 40, 0])
        car = Node("Car", row).add("Sprite", spriteName="OnlineCar", width=140, height=80,
                                   color=[1, 0.2, 0.2, 1])
        accepted = Node("Accepted", row, active=False, position=[0, -70, 0]).add(
            "Label", text="READY", fontSize=24, width=140, height=40)
        waiting = Node("NotAccepted", row, position=[0, -70, 0]).add(
            "Label", text="WAITING", fontSize=24, width=140, height=40)
        rows.append({"carIMG": car.path, "freeOnlineAccepted": accepted.path,
                     "freeOnlineNotAccepted": waiting.path})
    Node("Title", panel, position=[0, 160, 0]).add(
        "Label", text="WAITING FOR PLAYERS", fontSize=40, width=600, height=60)
    wait = Node("WaitValue", panel, position=[0, -100, 0])
    Node("Text", wait).add("Label", text="Est. Time : 5", fontSize=28, width=300, height=40)
    cancel = Node("CancelButton", panel, position=[0, -200, 0])
    cancel.add("Sprite", spriteName="CancelButton", width=220, height=80, hitBox=True)
    cancel.add("Button", onClick=[{"target": manager.path, "method": "CancelMultiplayerButton"}])
    Node("Caption", cancel).add("Label", text="CANCEL", fontSize=28, width=220, height=60)
    return rows, wait


def extend(roots, ui, manager, gameplay):
    """The scene's online pieces, and the city set-up's references to them."""
    records = Node("OnlineEventRecords")
    made = {}
    for field, kind in (("_TimeTrial", "TimeTrial"), ("_Drag", "DragRace"),
                        ("_Drift", "DriftExtreme")):
        made[field] = Node(kind, records).add(
            "EventProperties", eventType=kind, eventNo="0", eventName="Online" + kind,
            online=True, **KINDS[kind][6])
    # Two by two on the two lanes of the street at x = -30, facing north as the bots' inner
    # ring runs there; the blocks beside it start 6 m from its centre line.
    seats = Node("FreeOnlinePositions", position=[-32.5, 0.3, 20])
    free = [Node("Seat%d" % k, seats, position=[(k % 2) * 5, 0, -(k // 2) * 10])
            for k in range(SEATS)]
    roots += [records, seats]
    rows, wait = waiting_rows(ui["OnlineLoadingPanel"], manager)
    fields = next(c for c in gameplay.components if c["type"] == "GamePlayManager")["fields"]
    fields.update({name: node.path for name, node in made.items()})
    fields.update(freeOnlinePosList=[s.path for s in free], onlineCarsImg=rows,
                  OnlineWaitValue=wait.path, namePrefab={"asset": NAME_LABEL},
                  colorsName=NAME_COLOURS)
