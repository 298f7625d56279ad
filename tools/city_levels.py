"""How many levels each challenge line has, and the online starters, for tools/gen_city.py.

Offline, every challenge has a starter for each level 0..OFFLINE_LEVELS-1
("Events/EventStarters/<level>/<kind>/<n>", written by gen_city with the courses its modules
make per level); a win raises the stored level, and past the last one the challenge leaves the
city. The completion statistic counts the folders 0..5, so six levels fill it.

Online, a win swaps in "EventsOnline/EventStarters/<level>/<kind>/<variant>": the next course's
starter, standing where that course's grid does, its record the course's own (reward and time
by level). The statistic counts the online folders 0..3, one per online level.
"""
import city_online
from gen_garage import Node

OFFLINE_LEVELS = 6
ONLINE_LEVELS = city_online.LEVELS


def online_starter(kind, level, variant):
    """The starter of online course `variant` of `kind` at `level`: a record on the first child,
    the event trigger and the level icon, the layout every starter has."""
    _folder, event_type, _gates, _gap, seconds, cash, extra = city_online.KINDS[kind]
    root = Node("%s%d" % (kind, variant), position=city_online.course_place(kind, level, variant))
    marker = Node("Marker", root, position=[0, 1, 0], tag="event")
    marker.add("BoxCollider", isTrigger=True, size=[4, 2, 4])
    marker.add("EventProperties", eventType=event_type, eventNo=str(variant),
               eventName="Online" + event_type, cashReward=cash * (level + 1),
               time=seconds + 10 * level, online=True, **extra)
    marker.add("EventIconSpawner", iconNameToSpawn="EventIcon")
    return {"kind": "template", "root": root.to_json()}


def online_starters():
    out = {}
    for kind in city_online.KINDS:
        for level in range(ONLINE_LEVELS):
            for variant in range(city_online.VARIANTS):
                out["EventsOnline/EventStarters/%d/%s/%d" % (level, kind, variant)] = \
                    online_starter(kind, level, variant)
    return out
