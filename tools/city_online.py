"""Online play in the city: the online event courses by level and variant, the records the room's
event starts from, the free-roam seats of a room, the waiting card and its backdrop camera.

Called from tools/gen_city.py: `extend(...)` adds to the scene, `resources()` to its templates.
"""
from city_hud import ACCENT, CASH, GAP, MARGIN, caption, label, place, plate
from gen_garage import Node  # noqa: E402  (shared helper)

GREY = [0.8, 0.85, 0.9, 1]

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
TUNING_SHOP_Z = -120  # the tuning shop's door stands at x -36 (tools/gen_city.py)


def course_place(kind, level, variant):
    """Each kind's courses run up the middle of their own streets, a level a little further
    along, so every seat of the grid stands on the road clear of the blocks beside it and of
    the shops' doors. The drag strip, the longest, starts near the southern edge so that the
    cars can stop on the ground past its finish."""
    street = {"TimeTrial": 0, "DriftExtreme": 2, "DragRace": 4}[kind] + variant % 2
    if kind == "DragRace":
        return [STREETS[street], 0.3, CITY_SOUTH + 20 + 4 * level + 2 * variant]
    # The drift grid starts north of the tuning shop's door (x -36, z -120): standing in its
    # trigger, the player saw the shop's ENTER over the start.
    south = TUNING_SHOP_Z + 20 if kind == "DriftExtreme" else -120
    return [STREETS[street], 0.3, south + 10 * level + 5 * variant]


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
    # The crowds stand on the pavements either side.
    for name, pos in (("StartCrowdLeft", [-5, 0, 2]), ("StartCrowdRight", [5, 0, 2]),
                      ("FinishCrowdLeft", [-5, 0, gap * gates]),
                      ("FinishCrowdRight", [5, 0, gap * gates])):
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
    """The label template a car's name is written on, 2 m over the car: letters about 0.5 m
    high (a name reads from a few car lengths away), turned to the camera every frame."""
    root = Node("NameLabel")
    root.add("FaceCamera")  # also shrinks the text while the car is right by the camera
    Node("Text", root).add("TextMesh", text="", fontSize=48, characterSize=1.1,
                           anchor="MiddleCenter", alignment="Center")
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
    """The waiting card: its title, four seats, each READY under its driver's name once a car
    takes it (searching until then; the player's own first), the seconds left of the wait, and
    CANCEL.
    The card dims nothing itself: the frozen frame's veil lies under it."""
    plate("Card", panel, [0, 0, 0], 1100, 640, depth=-2)
    # The counter writes what the room is doing: finding players, then full.
    title = label("Title", panel, "FINDING PLAYERS", [0, 245, 0], 56, 760, 80, ACCENT)
    rows = []
    for k in range(SEATS):
        seat = Node("Seat%d" % k, panel, position=[-390 + 260 * k, 40, 0])
        # The seat's plate: its rim turns green as a car sits in (the counter tints it), and
        # the driver's name is written on it.
        car = plate("Car", seat, [0, 0, 0], 230, 200, color=[0.4, 0.42, 0.46, 1])
        label("Name", car, "YOU" if k == 0 else "", [0, 30, 0], 34, 210, 48)
        accepted = label("Accepted", seat, "READY", [0, -50, 0], 30, 210, 44, CASH)
        accepted.active = False
        waiting = label("NotAccepted", seat, "SEARCHING...", [0, -50, 0], 26, 210, 44, GREY)
        rows.append({"carIMG": car.path, "freeOnlineAccepted": accepted.path,
                     "freeOnlineNotAccepted": waiting.path})
    wait = Node("WaitValue", panel, position=[0, -140, 0])
    label("Text", wait, "Est. Time : 5", [0, 0, 0], 36, 500, 54)
    cancel = Node("CancelButton", panel, position=[0, -240, 0])
    cancel.add("Sprite", spriteName="CancelButton", width=280, height=84, hitBox=True)
    cancel.add("Button", onClick=[{"target": manager.path, "method": "CancelMultiplayerButton"}])
    caption(cancel, "CANCEL", 36)
    return rows, wait, title


def backdrop_camera(roots, camera):
    """The waiting room's backdrop: the online blur camera in the world, looking down the street
    at the player's car where the city builds it, so the card dims the city, not a black frame.
    Called before the controller's fields take their paths."""
    holder = Node("OnlineWaitingView")
    camera.parent.children.remove(camera)
    camera.parent = holder
    holder.children.append(camera)
    camera.position = [32.5, 14, -128]
    camera.rotation = [28, 0, 0]
    camera.add("Camera", fieldOfView=60)
    roots.append(holder)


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
    rows, wait, title = waiting_rows(ui["OnlineLoadingPanel"], manager)
    # An online room shows LEAVE beside RESET in free roam (offline, a challenge hides RESET
    # where LEAVE sits): it goes to the top row, left of the camera button.
    place(ui["leaveEventButton"], MARGIN + 180 + GAP, 480, 170, 90, side="R")
    fields = next(c for c in gameplay.components if c["type"] == "GamePlayManager")["fields"]
    fields.update({name: node.path for name, node in made.items()})
    fields.update(freeOnlinePosList=[s.path for s in free], onlineCarsImg=rows,
                  OnlineWaitValue=wait.path, OnlineWaitTitle=title.path,
                  namePrefab={"asset": NAME_LABEL},
                  colorsName=NAME_COLOURS)
