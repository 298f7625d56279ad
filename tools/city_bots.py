"""The city's content for online computer cars, called from gen_city.py.

The free-roam paths bots follow (each a looped spline whose first child carries the cart a bot
runs ahead of itself; the paths sit under AIManager's `_pathParents`), the scene's names list and
the names resource it loads ("names", a JSON object whose "name" is an array of nicknames).
"""

# Loops along the street grid, by half size of the square: the inner ring, the middle one and the
# outer avenues. The loops share their centre, so a bot takes the first: the inner ring, which the
# room's free-roam seats stand on.
BOT_PATH_RINGS = [("BotPathInner", 30), ("BotPathMiddle", 90), ("BotPathOuter", 150)]

NAMES = ["Ace", "Blaze", "Comet", "Dash", "Echo", "Flare", "Ghost", "Havoc", "Ion", "Jinx",
         "Knox", "Lynx", "Maverick", "Nitro", "Onyx", "Piston", "Quake", "Rally", "Sparky",
         "Turbo", "Ultra", "Vortex", "Whisper", "Xeno", "Yuki", "Zephyr", "Drifter", "Redline",
         "Apex", "Boost"]


def add(roots, node_type, spline, ring):
    """Adds the bots' path manager, its paths and the names list to the scene's roots."""
    manager = node_type("AIManager")
    paths = node_type("BotPaths", manager)
    for name, half in BOT_PATH_RINGS:
        path = spline(name, paths, ring(half, y=0.3))
        cart = node_type("Cart", path)
        cart.add("SplineCart", path=path.path, speed=0, position=0)
    manager.add("AIManager", _pathParents=paths.path)
    roots += [manager, node_type("NamesToList").add("NamesToList")]


def resources():
    """The names resource, by resource path."""
    return {"names": {"name": NAMES}}
