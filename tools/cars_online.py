"""Car content for online play: the networked-object view and the online component on every car
template, the flat rim the online cars show from a distance and its texture for each rim."""


def online_components(g):
    """Components every car template carries for online play."""
    return [g.comp("NetworkView"), g.comp("PlayerSerializer"), g.comp("TheManagerOnline")]


def write_online_wheels(g):
    # A flat plane facing up, drawn with the low-detail wheel material; the online builder turns
    # each copy 90 degrees about z to face along the axle and gives it its rim's texture.
    g.write("Wheels/RimLodPlane", g.template(g.obj("RimLodPlane", children=[
        g.mesh_object("Plane", "Quad", "CarMaterials/WheelsLOD", rot=(90, 0, 0), scale=(0.92, 0.92, 1))])))
    for rid, spokes in g.RIMS.items():
        shade = 0.45 + spokes * 0.03
        g.write("Wheels/RimsTextureLod/" + rid, {"kind": "Texture2D", "width": 4, "height": 4,
                                                 "color": g.rgba((shade, shade, shade, 1))})
