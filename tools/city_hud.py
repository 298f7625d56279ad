"""The city's HUD on screen, for tools/gen_city.py: where the driving readouts, the touch controls
and the popups sit, what their labels read before the game writes them, their plates and captions,
and the tween ends that hide each popup again.

Positions are virtual pixels of the 1080-high UI root (1920 wide at 16:9, 1440 at 4:3) around the
screen's centre. The height never changes, so only what belongs to a side is anchored to it
(`side`: "L" or "R", `x` then the distance from that edge to the widget's own edge); the rest
stays centred. Called last, after the other dressers, so it has the final say on places.
"""
from gen_garage import Node

MARGIN = 36  # 24 px at 1280x720
GAP = 24
CASH = [0.45, 1, 0.55, 1]
DIAMOND = [0.35, 0.9, 1, 1]
ACCENT = [1, 0.75, 0.2, 1]
WARN = [1, 0.35, 0.25, 1]
PLATE = [0.75, 0.8, 0.9, 1]  # a plain plate: the rim's colour, the plate drawn darker

WIDGETS = ("Label", "Sprite", "Widget", "Panel")
# Anchors that stretch a rect over the whole screen, whatever its shape.
FULL_SCREEN = {"leftAnchor": {"target": "UI Root", "relative": 0, "absolute": 0},
               "rightAnchor": {"target": "UI Root", "relative": 1, "absolute": 0},
               "bottomAnchor": {"target": "UI Root", "relative": 0, "absolute": 0},
               "topAnchor": {"target": "UI Root", "relative": 1, "absolute": 0}}


def widget(node):
    """The node's rect component, a plain Widget added when it has none."""
    for c in node.components:
        if c["type"] in WIDGETS:
            return c
    node.add("Widget")
    return node.components[-1]


def fields(node, type_name=None):
    for c in node.components:
        if c["type"] in (type_name,) if type_name else c["type"] in WIDGETS:
            return c.setdefault("fields", {})
    return None


def place(node, x, y, w=None, h=None, side=None):
    """Puts the node at (x, y); with a side, x is the gap from that screen edge."""
    node.position = [x if not side else 0, y, 0]
    if w is None and side is None:
        return node
    c = widget(node)
    f = c.setdefault("fields", {})
    if c["type"] != "Panel":
        if w is not None:
            f["width"] = w
        if h is not None:
            f["height"] = h
    if side:
        edge = "leftAnchor" if side == "L" else "rightAnchor"
        f[edge] = {"target": "UI Root", "relative": 0 if side == "L" else 1,
                   "absolute": x if side == "L" else -x}
    return node


def text(node, value, size=None, color=None, w=None, h=None):
    f = fields(node, "Label")
    f["text"] = value
    given = {"fontSize": size, "color": color, "width": w, "height": h}
    f.update({k: v for k, v in given.items() if v})
    return node


def label(name, parent, value, position, size=32, w=None, h=None, color=None):
    n = Node(name, parent, position=position)
    n.add("Label", text=value, fontSize=size, width=w or max(80, int(len(value) * size * 0.7) + 20),
          height=h or int(size * 1.5))
    if color:
        n.components[-1]["fields"]["color"] = color
    return n


def plate(name, parent, position, w, h, color=PLATE, depth=-1):
    """A dark plate with a rim, drawn under what sits on it."""
    return Node(name, parent, position=position).add("Sprite", spriteName=name, width=w, height=h,
                                                     color=color, depth=depth)


def caption(node, value, size=32, color=None):
    """The button's caption, its first child (replacing one it had)."""
    node.children = [c for c in node.children if c.name != "Caption"]
    f = fields(node, "Sprite") or {}
    cap = Node("Caption", None, position=[0, 0, 0])
    cap.parent = node
    node.children.insert(0, cap)
    cap.add("Label", text=value, fontSize=size, width=max(40, f.get("width", 200) - 16),
            height=min(f.get("height", 80), int(size * 1.6)))
    if color:
        cap.components[-1]["fields"]["color"] = color
    return cap


def reparent(node, parent, position=None, shown=None):
    if shown is not None:
        node.active = shown
    node.parent.children.remove(node)
    node.parent = parent
    parent.children.append(node)
    if position is not None:
        node.position = position
    return node


def as_panel(node):
    """A group that fades as one: the alpha of a Panel multiplies its children's."""
    node.components = [c for c in node.components if c["type"] != "Widget"]
    if not any(c["type"] == "Panel" for c in node.components):
        node.components.insert(0, {"type": "Panel", "fields": {"alpha": 1}})
    return node


def tween(node, type_name):
    return next((c for c in node.components if c["type"] == type_name), None)


def show_then_hide(node, manager, method, seconds=1.6, hold=0.7):
    """The node's fade: in quickly, held, out; its end calls the controller's hide method."""
    t = tween(node, "AlphaTween")
    if t is None:
        t = {"type": "AlphaTween", "enabled": False, "fields": {}}
        node.components.append(t)
    t["fields"].update({"from": 0, "to": 1, "duration": seconds, "method": "linear",
                        "curve": [[0, 0], [0.1, 1], [hold, 1], [1, 0]]})
    if manager is not None:
        t["fields"]["onFinished"] = [{"target": manager.path, "method": method}]


def rise(node, frm, to, seconds=None):
    t = tween(node, "PositionTween")
    if t is None:
        return
    t["fields"]["from"] = frm
    t["fields"]["to"] = to
    if seconds:
        t["fields"]["duration"] = seconds


# ---- Driving -----------------------------------------------------------------------------------

def top_bar(made, buttons):
    """Pause top left; cash and diamonds top centre; camera and reset top right."""
    free = made["freeroamParent"]
    hud = made["gamePlayParent"]
    # Pause and camera stay through a challenge, which hides the free-roam group.
    for name in ("PauseButton", "CameraButton"):
        reparent(buttons[name], hud)
    place(buttons["PauseButton"], MARGIN, 480, 120, 90, side="L")
    caption(buttons["PauseButton"], "II", 40)
    place(buttons["CameraButton"], MARGIN, 480, 180, 90, side="R")
    caption(buttons["CameraButton"], "CAM", 32)
    place(buttons["RestartCarButtonHud"], MARGIN, 480 - 90 - GAP, 180, 90, side="R")
    caption(buttons["RestartCarButtonHud"], "RESET", 32)
    del free

    bar = made["topBarParent"]
    reparent(bar, hud.parent)  # the pause menu shows the wallet while the HUD is hidden
    as_panel(bar)
    place(bar, 0, 480)
    for k, (name, icon, color, x) in enumerate([("cashLabel", "$", CASH, -170),
                                                 ("diamondLabel", "\u25c6", DIAMOND, 170)]):
        p = plate(("Cash" if k == 0 else "Diamond") + "Plate", bar, [x, 0, 0], 300, 80, color)
        label("Icon", p, icon, [-110, 0, 0], 40, 60, 60, color)
        reparent(made[name], p, [30, 0, 0])
        text(made[name], "0", 40, w=220, h=60)


def speed_gauge(made):
    """Bottom centre: the big speed with its unit, the gear, the rev dial and the nitro bars."""
    gauge = plate("SpeedGauge", made["gamePlayParent"], [0, -420, 0], 520, 200)
    reparent(made["speedLabel"], gauge, [-60, 20, 0])
    text(made["speedLabel"], "0", 96, w=220, h=110)
    unit = label("UnitLabel", gauge, "KPH", [-60, -55, 0], 30, 120, 40, [0.8, 0.85, 0.9, 1])
    label("GearCaption", gauge, "GEAR", [-205, 35, 0], 24, 90, 36, [0.8, 0.85, 0.9, 1])
    reparent(made["gearLabel"], gauge, [-205, -20, 0])
    text(made["gearLabel"], "N", 56, w=90, h=70)
    # The rev dial: the needle turns about the dial's centre (the HUD sets its angle).
    label("RevCaption", gauge, "RPM", [170, -40, 0], 24, 90, 36, [0.8, 0.85, 0.9, 1])
    needle = reparent(made["rpmArrowGui"], gauge, [170, 10, 0])
    needle.rotation = [0, 0, 60]  # at rest the needle points at the dial's low end
    Node("Needle", needle, position=[0, 32, 0]).add(
        "Sprite", spriteName="Needle", type="Filled", fillDirection="Vertical", fillAmount=1,
        width=8, height=64, color=WARN, depth=2)
    # Three tanks of nitro side by side under the figures.
    nos = reparent(made["nosParent"], gauge, [0, -82, 0])
    label("NitroCaption", nos, "NITRO", [-200, 0, 0], 22, 90, 30, DIAMOND)
    for k, name in enumerate(["nosTankRate", "nosTankRateTwo", "nosTankRateThree"]):
        n = reparent(made[name], nos, [-95 + k * 115, 0, 0])
        f = fields(n, "Sprite")
        f.update(width=105, height=16, fillDirection="Horizontal", color=DIAMOND)
    extra = reparent(made["extraNosLabel"], gauge, [200, 120, 0])
    text(extra, "+0", 40, DIAMOND, 160, 56)
    rise(extra, [200, 100, 0], [200, 150, 0], 1.2)
    return unit


def controls(made, buttons):
    """Steering under the left thumb, the pedals under the right, handbrake and nitro beside."""
    bottom = -540 + MARGIN
    arrows = made["arrowsControllerParent"]
    for k, name in enumerate(["leftButton", "rightButton"]):
        n = made[name]
        place(n, MARGIN + k * (200 + GAP), bottom + 100, 200, 200, side="L")
        caption(n, "\u25c0" if k == 0 else "\u25b6", 72)
    del arrows
    wheel = made["steeringWheelController"]
    place(wheel, MARGIN, bottom + 160, 320, 320, side="L")
    Node("Spoke", wheel).add("Sprite", spriteName="Spoke", width=300, height=24, color=PLATE)
    caption(wheel, "STEER", 32)
    next(c for c in wheel.children if c.name == "Caption").position = [0, -90, 0]  # off the spoke
    tilt = made["tiltControllerParent"]
    hint = label("TiltHint", tilt, "TILT TO STEER", [0, bottom + 40, 0], 30, 280, 48)
    place(hint, MARGIN, bottom + 40, side="L")

    gas = made["gasButton"]
    place(gas, MARGIN, bottom + 140, 200, 280, side="R")
    fields(gas, "Sprite")["color"] = CASH
    caption(gas, "GAS", 40)
    brake = buttons["BrakeButton"]
    place(brake, MARGIN + 200 + GAP, bottom + 100, 190, 200, side="R")
    fields(brake, "Sprite")["color"] = WARN
    caption(brake, "BRAKE", 34)
    # The handbrake over the gas, so the right cluster stays two columns wide and clear of the
    # speed gauge on a 4:3 screen too.
    hand = made["handBrakeButton"]
    place(hand, MARGIN, bottom + 280 + GAP + 60, 200, 120, side="R")
    caption(hand, "HANDBRAKE", 24)
    # Nitro over the brake; the steering-wheel and tilt sets move its pivot up 40 or down 100.
    spot = Node("NitroSpot", made["gamePlayParent"])
    place(spot, MARGIN + 200 + GAP, bottom + 200 + GAP + 160, 190, 120, side="R")
    pivot = reparent(made["nosPivot"], spot, [0, 0, 0])
    nos = next(c for c in pivot.children if c.name == "NOSButton")
    f = fields(nos, "Sprite")
    f.update(width=190, height=110, color=DIAMOND)
    caption(nos, "NITRO", 34, DIAMOND)
    # The speed gauge sits between the thumbs; the handbrake's left edge stays clear of it.


def popups(made, manager):
    """Drift and jump scores, best scores, bonus cash, pickups and messages: the upper middle."""
    score = made["scorePopupParent"]
    place(score, 0, 260)
    scale = reparent(made["scorePopupParentScale"], score, [0, 0, 0])
    scale.active = True
    reparent(made["scoreTypeLabel"], scale, [0, 40, 0])
    text(made["scoreTypeLabel"], "DRIFT", 60, w=900, h=80)
    reparent(made["scoreLabel"], scale, [0, -30, 0])
    text(made["scoreLabel"], "0 m", 48, w=400, h=64)
    reparent(made["driftMultiplierLabel"], scale, [0, -85, 0])
    text(made["driftMultiplierLabel"], "x1", 36, ACCENT, 200, 50)
    # The ramp's banners sit high, under the wallet, clear of the score and best-score popups a
    # jump brings up at the same time.
    jx = made["jumpXStartedParent"]
    place(jx, 0, 395)
    label("Title", jx, "JUMP-X: BEAT THE MARK", [0, 0, 0], 36)
    failed = made["jumpXFailedParent"]
    as_panel(failed)
    place(failed, 0, 395)
    label("Title", failed, "TOO SHORT!", [0, 0, 0], 48, color=WARN)

    best = made["bestScoreParent"]
    as_panel(best)
    place(best, 0, 120)
    effect = reparent(made["bestScoreEffect"], best, [0, 0, 0], shown=True)
    effect.components = [c for c in effect.components if c["type"] != "Widget"]
    effect.components.insert(0, {"type": "Sprite", "fields": {"spriteName": "BestGlow",
                                                              "width": 520, "height": 130,
                                                              "color": ACCENT, "depth": -1}})
    reparent(made["bestScoreTextLabel"], best, [0, 25, 0])
    text(made["bestScoreTextLabel"], "BEST DRIFT!", 44, ACCENT, 480, 56)
    reparent(made["bestScoreLabel"], best, [0, -30, 0])
    text(made["bestScoreLabel"], "0", 40, w=300, h=50)
    show_then_hide(best, manager, "DisableBestScore", 2.5, 0.75)

    bonus = made["cashBonusParent"]
    place(bonus, 0, 30)
    pivot = as_panel(reparent(made["bonusCashPivot"], bonus, [0, 0, 0], shown=True))
    label("Icon", pivot, "BONUS $", [-90, 0, 0], 36, 180, 50, CASH)
    reparent(made["bonusCashLabel"], pivot, [90, 0, 0])
    text(made["bonusCashLabel"], "0", 40, CASH, 180, 56)
    t = tween(pivot, "AlphaTween")
    t["fields"].update({"from": 1, "to": 0, "duration": 0.9})
    rise(pivot, [0, 0, 0], [0, 80, 0], 0.9)

    cash = made["generalCashParent"]
    place(cash, 0, 330)
    cpivot = as_panel(reparent(made["generalCashPivot"], cash, [0, 0, 0], shown=True))
    reparent(made["generalCashLabel"], cpivot, [0, 0, 0])
    text(made["generalCashLabel"], "0", 56, CASH, 360, 72)
    label("Icon", cpivot, "+ $", [-190, 0, 0], 48, 90, 64, CASH)
    show_then_hide(cpivot, manager, "DisableGeneralCash", 1.6)
    rise(cpivot, [0, -40, 0], [0, 40, 0], 1.6)

    diamond = made["diamondCollectParent"]
    place(diamond, 0, 330)
    dpivot = as_panel(made["diamondCollectPivot"])
    reparent(dpivot, diamond, [0, 0, 0], shown=True)
    label("Text", dpivot, "+1 \u25c6", [0, 0, 0], 56, 260, 72, DIAMOND)
    show_then_hide(dpivot, manager, "DisableDiamond", 1.6)
    rotation = tween(dpivot, "RotationTween")
    if rotation:  # a quick wobble, not a full turn that would stand the text on its head
        rotation["fields"].update({"from": [0, 0, -8], "to": [0, 0, 0], "duration": 0.4})
    vortex = reparent(made["diamondVortex"], diamond, [0, 0, 0], shown=True)
    vortex.components = [c for c in vortex.components if c["type"] != "Widget"]
    vortex.components.insert(0, {"type": "Sprite", "fields": {"spriteName": "Vortex", "width": 300,
                                                              "height": 100, "color": DIAMOND,
                                                              "depth": -1}})
    show_then_hide(vortex, None, None, 1.2)

    found = as_panel(made["mapCollectedParent"])
    place(found, 0, 330)
    back = reparent(made["mapCollectedBackground"], found, [0, 0, 0], shown=True)
    back.components = [c for c in back.components if c["type"] != "Widget"]
    back.components.insert(0, {"type": "Sprite", "fields": {"spriteName": "MapFound", "width": 560,
                                                            "height": 100, "color": ACCENT,
                                                            "depth": -1}})
    label("Text", found, "MAP PIECE FOUND!", [0, 0, 0], 44, 520, 64, ACCENT)
    show_then_hide(found, manager, "DisableMapCollected", 2.2)

    # A message may run to a few lines: it wraps on its plate.
    msg = made["messageParent"]
    place(msg, 0, 190)
    mpivot = as_panel(reparent(made["messagePivot"], msg, [0, 0, 0], shown=True))
    plate("Plate", mpivot, [0, 0, 0], 1260, 170)
    reparent(made["messageLabel"], mpivot, [0, 0, 0])
    text(made["messageLabel"], "", 30, w=1200, h=150)
    fields(made["messageLabel"], "Label")["wrap"] = True
    # The label's own fade lasts as long as the message needs to be read; its end hides it.
    show_then_hide(made["messageLabel"], manager, "DisableMessage", 3, 0.85)
    rise(mpivot, [0, -40, 0], [0, 0, 0], 0.4)

    shop = as_panel(made["shopEnterParent"])
    place(shop, 0, 150)
    spivot = as_panel(reparent(made["shopEnterPivot"], shop, [0, 0, 0], shown=True))
    plate("Card", spivot, [0, 0, 0], 760, 220)
    reparent(made["shopEnterTitle"], spivot, [0, 60, 0])
    text(made["shopEnterTitle"], "SHOP", 44, ACCENT, 700, 60)
    reparent(made["shopEnterDescriptionLabel"], spivot, [0, 5, 0])
    text(made["shopEnterDescriptionLabel"], "", 30, w=700, h=44)
    enter = Node("EnterButton", spivot, position=[0, -65, 0])
    enter.add("Sprite", spriteName="EnterButton", width=260, height=70, hitBox=True, color=ACCENT)
    enter.add("Button")  # the opener takes the click itself
    enter.add("SceneOpenerButton")
    caption(enter, "ENTER", 32)
    rise(spivot, [0, -40, 0], [0, 0, 0], 0.4)

    locked = as_panel(made["lockedMapParent"])
    place(locked, 0, 200)
    plate("Card", locked, [0, 0, 0], 900, 300)
    reparent(made["lockedMapTitle"], locked, [0, 110, 0])
    text(made["lockedMapTitle"], "LOCKED AREA", 44, WARN, 820, 60)
    reparent(made["lockedMapInfo"], locked, [0, -30, 0])
    text(made["lockedMapInfo"], "This area is still locked.", 30, w=840, h=200)
    fields(made["lockedMapInfo"], "Label")["wrap"] = True

    # Under a drift course's dashboard and its bar, which fill the top to 320.
    wrong = made["wrongWayParent"]
    place(wrong, 0, 215)
    label("Title", wrong, "WRONG WAY!", [0, 0, 0], 56, color=WARN)
    crashed = made["crashedWarningParent"]
    place(crashed, 0, 60)
    label("Title", crashed, "ENGINE DAMAGED: DRIVE TO A REPAIR SHOP", [0, 0, 0], 32, color=WARN)
    tires = made["tiresAttentionParent"]
    place(tires, 0, 10)
    label("Title", tires, "TYRES WORN!", [0, 0, 0], 32, color=WARN)
    return enter


def fill(node, color, depth=-5):
    c = widget(node)
    if c["type"] == "Widget":
        c.setdefault("fields", {}).update(color=color, depth=depth, **FULL_SCREEN)
    return node


def backdrops(made, manager):
    """Full-screen fades and flashes, each cleared by the end of its own tween."""
    black, white = [0, 0, 0, 1], [1, 1, 1, 0.85]
    panel = as_panel(made["faderpanel"])
    event = fill(reparent(made["faderEvent"], panel), black)
    event.active = True
    show_then_hide(event, manager, "DisableFaderPanel", 1.2, 0.75)
    start = fill(reparent(made["faderstart"], panel), black)
    start.active = True
    start.add("AlphaTween", **{"from": 1, "to": 0, "duration": 0.8,
                               "onFinished": [{"target": manager.path, "method": "DestroyFader"}]})
    flash = fill(reparent(made["flashEventContinue"], panel), white)
    flash.active = True
    t = tween(flash, "AlphaTween")
    t["fields"].update({"from": 1, "to": 0, "duration": 0.5,
                        "onFinished": [{"target": manager.path, "method": "DisableFaderPanel"}]})
    load = fill(reparent(made["sceneLoadFade"], panel), black)
    load.active = True  # fades to black before a scene change, which ends it
    cinema = fill(made["finishedEventCinematicFade"], black)
    show_then_hide(cinema, manager, "DisableCinematicFade", 1.2, 0.55)
    for name in ("flashEvent", "flash"):
        n = fill(made[name], white)
        t = tween(n, "AlphaTween")
        if t:
            t["fields"].update({"from": 1, "to": 0, "duration": 0.5})
    for name, color in [("gravityEffect", [0.3, 0.2, 0.8, 1]), ("doubleScoreEffect", ACCENT),
                        ("repairedEffect", CASH), ("tireCollectedEffect", CASH)]:
        n = fill(made[name], color)
        t = tween(n, "AlphaTween")
        if t and name != "gravityEffect":  # the zone sets the gravity tint's own ends
            t["fields"].update({"from": 0.4, "to": 0, "duration": 0.8})


def drag_hud(made):
    """The drag race's rev bar and gear, and its nitro tanks, on their own hidden groups."""
    shifting = made["ShiftingParent"]
    for name in ("ShiftingSprite", "GearLabelForDrag"):
        reparent(made[name], shifting)
    drag_nos = made["DragNosParent"]
    for name in ("nosTankDragRate", "nosTankDragRateTwo", "nosTankDragRateThree"):
        reparent(made[name], drag_nos)
    import city_drift  # noqa: E402  (it uses this module's helpers)
    city_drift.layout_drag(made)


def dress(made, manager, buttons):
    import city_challenge_ui  # noqa: E402  (they use this module's helpers)
    import city_panels  # noqa: E402
    top_bar(made, buttons)
    unit = speed_gauge(made)
    controls(made, buttons)
    enter = popups(made, manager)
    backdrops(made, manager)
    drag_hud(made)
    # The boosts are offered from GO on: each challenge's set-up shows its own.
    for boost in ("doubleDriftButton", "extraTimeTrialButton", "extraTimeSmashButton",
                  "nextCheckpointParkourButton"):
        made[boost].active = False
    made["extraNosLabel"].active = False
    shop = reparent(made["openMarketButton"], made["finalButtonsParent"], [0, -330, 0])
    caption(shop, "SHOP", 30)
    km_labels = city_panels.pause(made, manager)
    city_panels.frozen_frame(made)
    city_challenge_ui.dress(made)
    city_panels.link_sliders(made)
    return {"KMHLabels": [unit], "KMLabels": km_labels,
            "shopEnterButtonOpener": enter.path + ":SceneOpenerButton"}
