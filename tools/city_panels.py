"""The city's panels on screen, for tools/city_hud.py: the pause menu with its two tabs, the
frozen frame behind it, and the captions, plates and fills of its settings.

Same coordinates as the HUD: virtual pixels of the 1080-high root around the screen's centre.
"""
from gen_garage import Node
from city_hud import (ACCENT, CASH, DIAMOND, FULL_SCREEN, PLATE, WARN, caption, fields, label,
                      place, plate, reparent, text)

GREY = [0.8, 0.85, 0.9, 1]


def button(name, parent, value, position, manager, method, w=240, h=76, color=PLATE, size=30):
    n = Node(name, parent, position=position)
    n.add("Sprite", spriteName=name, width=w, height=h, hitBox=True, color=color)
    n.add("Button", onClick=[{"target": manager.path, "method": method}])
    caption(n, value, size)
    return n


def as_button(node, value, position, w=240, h=76, size=30, color=None):
    """A made button: its plate's size, place and caption."""
    node.position = position
    f = fields(node, "Sprite")
    f.update(width=w, height=h)
    if color:
        f["color"] = color
    caption(node, value, size)
    return node


def slider_row(node, title, position, w=420):
    """A slider with its caption above and a fill that shows its value."""
    node.position = position
    f = fields(node, "Sprite")
    f.update(width=w, height=34, color=PLATE)
    label("Caption", node, title, [0, 44, 0], 26, w, 40, GREY)
    fill = Node("Fill", node).add("Sprite", spriteName="Fill", type="Filled",
                                  fillDirection="Horizontal", fillAmount=0.5, width=w - 8,
                                  height=26, color=ACCENT, depth=1)
    return fill


def indicator(node, value, color):
    """An on/off object of a toggle: a word beside its button."""
    node.children = [c for c in node.children if c.name != "State"]
    label("State", node, value, [0, 0, 0], 26, 90, 40, color)


def child(node, name):
    return next(c for c in node.children if c.name == name)


def pause(made, manager):
    p = made["pauseParent"]
    card = plate("Card", p, [0, -20, 0], 1400, 880)
    del card
    label("Title", p, "PAUSED", [0, 380, 0], 60, 500, 80)
    # The tabs and their highlights.
    button("GeneralTabButton", p, "GENERAL", [-170, 290, 0], manager, "OpenPauseGeneral")
    button("SettingsTabButton", p, "SETTINGS", [170, 290, 0], manager, "OpenPauseSettings")
    for name, x in (("pauseGeneralActivatedSprite", -170), ("pauseSettingsActivatedSprite", 170)):
        n = reparent(made[name], p, [x, 245, 0])
        n.components = [c for c in n.components if c["type"] not in ("Widget",)]
        n.add("Sprite", spriteName="TabLine", type="Filled", fillDirection="Horizontal",
              fillAmount=1, width=240, height=8, color=ACCENT)
    made["pauseGeneralActivatedSprite"].active = True

    # The exits along the bottom: resume the primary one in the middle.
    as_button(child(p, "ResumeButton"), "RESUME", [0, -370, 0], 300, 90, 36, ACCENT)
    free = made["pauseFreeroamParent"]
    for exit_button, x in zip(free.children, (-380, 380)):
        as_button(exit_button, exit_button.children[0].components[0]["fields"]["text"], [x, -370, 0],
                  300, 90)
    challenge = made["pauseChallangeParent"]
    button("RetryButton", challenge, "RETRY", [-380, -370, 0], manager, "RetryButton", 300, 90)
    button("LeaveButton", challenge, "LEAVE", [380, -370, 0], manager, "LeaveButton", 300, 90)
    cover = reparent(made["PausePanelRetryCover"], challenge, [-380, -370, 0])
    cover.add("Sprite", spriteName="RetryCover", width=300, height=90, hitBox=True, color=GREY,
              depth=2)
    label("Caption", cover, "NO RETRY ONLINE", [0, 0, 0], 24, 290, 40, GREY)
    as_button(child(p, "ShopButton"), "SHOP", [560, 380, 0], 200, 76)
    as_button(made["rewardedVideoButton"], "FREE $", [-560, 380, 0], 200, 76, color=CASH)

    km_labels = general(made, manager, p)
    settings(made)
    return km_labels


def general(made, manager, p):
    g = made["pauseGeneralParent"]
    label("StatsTitle", g, "THIS DRIVE", [-330, 190, 0], 30, 400, 44, ACCENT)
    km_labels = []
    for k, (name, title) in enumerate((("pauseDriveLabel", "DRIVEN"), ("pauseDriftLabel", "DRIFTED"),
                                       ("pauseJumpLabel", "JUMPED"))):
        y = 130 - k * 60
        label(title.capitalize() + "Caption", g, title, [-450, y, 0], 28, 180, 44, GREY)
        reparent(made[name], g, [-260, y, 0])
        text(made[name], "0.00", 32, w=180, h=44)
        km_labels.append(label(title.capitalize() + "Unit", g, "KM", [-140, y, 0], 26, 70, 40, GREY))
    slider = slider_row(made["settingsEventCompleted"], "CHALLENGES DONE", [-330, -90, 0], 400)
    made["settingsEventCompleted"].components.append({"type": "_foreground", "fill": slider})

    label("OptionsTitle", g, "OPTIONS", [330, 190, 0], 30, 400, 44, ACCENT)
    as_button(made["kmButton"], "KM", [255, 130, 0], 140, 60, 28)
    as_button(made["mileButton"], "MILES", [405, 130, 0], 140, 60, 28)
    rows = [("headLightButton", None, "LIGHTS", ("headlightsOnObject", "headlightsOffObject")),
            (None, "MusicButton", "MUSIC", ("musicOnObject", "musicOffObject")),
            (None, "AbsButton", "ABS", ("absOnObject", "absOffObject")),
            (None, "EspButton", "ESP", ("espOnObject", "espOffObject")),
            (None, "DriftGripButton", "HANDLING", ("driftOnObject", "gripOnObject"))]
    for k, (field, method, title, (on, off)) in enumerate(rows):
        y = 60 - k * 66
        if field:
            as_button(made[field], title, [280, y, 0], 190, 56, 26)
        else:
            button(title.capitalize() + "Button", g, title, [280, y, 0], manager, method, 190, 56,
                   size=26)
        words = ("DRIFT", "GRIP") if title == "HANDLING" else ("ON", "OFF")
        for name, word, color in ((on, words[0], CASH), (off, words[1], GREY)):
            n = reparent(made[name], g, [450, y, 0])
            indicator(n, word, color)
        # The switches as every drive starts them (ABS and ESP on, grip); the controller sets
        # the lights and music as it wakes and the others only when pressed.
        if title in ("ABS", "ESP"):
            made[on].active, made[off].active = True, False
        elif title == "HANDLING":
            made[on].active, made[off].active = False, True
    return km_labels


def settings(made):
    s = made["pauseSettingsParent"]
    label("SoundTitle", s, "SCREEN AND SOUND", [-330, 190, 0], 30, 500, 44, ACCENT)
    for k, (name, title) in enumerate((("audioVolumeSlider", "VOLUME"),
                                       ("cameraViewDistanceSlider", "CAMERA DISTANCE"),
                                       ("guiSizeSlider", "HUD SIZE"))):
        fill = slider_row(made[name], title, [-330, 90 - k * 100, 0])
        made[name].components.append({"type": "_foreground", "fill": fill})
    label("ControlsTitle", s, "CONTROLS", [330, 190, 0], 30, 400, 44, ACCENT)
    for k, (name, title) in enumerate((("arrowsActivateButton", "ARROWS"),
                                       ("steeringactivateButton", "WHEEL"),
                                       ("tiltActivateButton", "TILT"))):
        as_button(made[name], title, [190 + k * 140, 130, 0], 130, 56, 24)
    for k, (name, title) in enumerate((("arrowSensitivitySlider", "ARROWS SENSITIVITY"),
                                       ("steeringWheelSensitivitySlider", "WHEEL SENSITIVITY"),
                                       ("tiltSensitivitySlider", "TILT SENSITIVITY"))):
        fill = slider_row(made[name], title, [330, 10 - k * 90, 0])
        made[name].components.append({"type": "_foreground", "fill": fill})
    label("GearsCaption", s, "GEARS", [190, -270, 0], 26, 120, 40, GREY)
    as_button(made["EnableAutomaticShiftingButton"], "AUTO", [330, -270, 0], 130, 56, 24)
    as_button(made["EnableManualShiftingButton"], "MANUAL", [470, -270, 0], 130, 56, 24)


def frozen_frame(made):
    """The last frame behind a panel, dimmed: the texture over the whole screen, a veil on it."""
    panel = made["renderTexturePanel"]
    next(c for c in panel.components if c["type"] == "Panel")["fields"]["depth"] = -10
    picture = made["renderedTextureObject"]
    picture.active = True
    picture.components = [{"type": "TextureWidget", "fields": dict(FULL_SCREEN)}]
    Node("Veil", panel).add("Widget", color=[0.02, 0.03, 0.05, 0.45], depth=1, **FULL_SCREEN)


def link_sliders(made):
    """Points each dressed slider at its fill, once every widget is in its last place."""
    for node in made.values():
        marks = [c for c in node.components if c["type"] == "_foreground"]
        if not marks:
            continue
        node.components = [c for c in node.components if c["type"] != "_foreground"]
        slider = next(c for c in node.components if c["type"] == "Slider")
        slider.setdefault("fields", {})["foreground"] = marks[0]["fill"].path + ":Sprite"
