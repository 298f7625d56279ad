"""The free-mode start panel, for tools/gen_city.py: a card that greets free roam, closed by its
OK button (the controller's `DisableFreeModeParent`). The scene holds it hidden.
"""
from city_hud import ACCENT, as_panel, caption, label, plate
from gen_garage import Node

GREY = [0.8, 0.85, 0.9, 1]


def dress(made, manager):
    panel = as_panel(made["freeModeStart"])
    panel.position = [0, 120, 0]
    plate("Card", panel, [0, 0, 0], 760, 320)
    label("Title", panel, "FREE ROAM", [0, 100, 0], 44, 420, 66, ACCENT)
    label("Text", panel, "CHALLENGES WAIT AT THEIR MARKERS", [0, 30, 0], 28, 700, 44, GREY)
    ok = Node("OkButton", panel, position=[0, -90, 0])
    ok.add("Sprite", spriteName="OkButton", width=240, height=86, hitBox=True, color=ACCENT)
    ok.add("Button", onClick=[{"target": manager.path, "method": "DisableFreeModeParent"}])
    caption(ok, "OK", 32)
