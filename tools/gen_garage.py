#!/usr/bin/env python3
"""Writes the garage scene, assets/scenes/MainGarage.json, and the garage's music clips.

The scene is data; this script only keeps its many widgets and the controller's references to
them in one readable place. Run it from anywhere and commit what it writes:

    python3 tools/gen_garage.py
"""
import json
import os

import picker_pictures

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
SCENE = os.path.join(ROOT, "assets", "scenes", "MainGarage.json")
# The maps of the map menu: id (the template's name), title, cash price, scene.
MAPS = [("010", "CITY", 0, "Freeroam"), ("020", "HARBOUR", 50000, "Harbour")]
CAMERA_RIG_SCALE = 1.8
SLIDER_FILL = [1, 0.75, 0.2, 0.9]  # the part of a slider's track its value covers
CASH_MARK = [1, 0.8, 0.2, 1]
DIAMOND_MARK = [0.35, 0.9, 1, 1]

FADE_IN = {"type": "AlphaTween", "enabled": False,
           "fields": {"from": 0, "to": 1, "duration": 0.3, "method": "linear"}}
POP_IN = {"type": "ScaleTween", "enabled": False,
          "fields": {"from": [0.8, 0.8, 0.8], "to": [1, 1, 1], "duration": 0.3}}


def slide_in(frm, to):
    return {"type": "PositionTween", "enabled": False,
            "fields": {"from": frm, "to": to, "duration": 0.4}}


class Node:
    """One object of the scene; `path` is how the scene's references name it."""

    def __init__(self, name, parent=None, active=True, position=None, rotation=None, tag=None):
        self.name, self.parent, self.active, self.tag = name, parent, active, tag
        self.position, self.rotation = position, rotation
        self.components, self.children = [], []
        if parent:
            parent.children.append(self)

    @property
    def path(self):
        return self.name if not self.parent else self.parent.path + "/" + self.name

    def add(self, type_name, enabled=None, **fields):
        c = {"type": type_name}
        if enabled is not None:
            c["enabled"] = enabled
        if fields:
            c["fields"] = fields
        self.components.append(c)
        return self

    def add_raw(self, component):
        self.components.append(json.loads(json.dumps(component)))
        return self

    def to_json(self):
        o = {"name": self.name}
        if self.tag:
            o["tag"] = self.tag
        if not self.active:
            o["active"] = False
        t = {}
        if self.position is not None:
            t["position"] = self.position
        if self.rotation is not None:
            t["rotation"] = self.rotation
        if t:
            o["transform"] = t
        if getattr(self, "model", None):
            o["model"] = self.model  # drawn by a model from tools/art
        if self.components:
            o["components"] = self.components
        if self.children:
            o["children"] = [c.to_json() for c in self.children]
        return o


class ScaledNode(Node):
    """A node with a scale of its own (the city's generator adds scale to Node its own way)."""

    def __init__(self, name, parent, scale, **kw):
        super().__init__(name, parent, **kw)
        self.scale = scale

    def to_json(self):
        o = super().to_json()
        o["transform"] = dict(o.get("transform", {}), scale=self.scale)
        return o


# ---- Widget helpers --------------------------------------------------------------------------

def label(name, parent, text, position, size=28, active=True):
    return Node(name, parent, active, position).add("Label", text=text, fontSize=size, width=360, height=48)


def panel(name, parent, active=False, position=None, fade=True):
    n = Node(name, parent, active, position).add("Panel", alpha=1)
    if fade:
        n.add_raw(FADE_IN)
    return n


def button(name, parent, text, position, width=220, height=80, handler=None, active=True):
    """A sprite that takes touches, a Button, and its caption as a child label. `handler` is
    (target node, method name) or a list of them."""
    n = Node(name, parent, active, position)
    n.add("Sprite", spriteName=name, width=width, height=height, hitBox=True)
    fields = {}
    if handler:
        handlers = handler if isinstance(handler, list) else [handler]
        fields["onClick"] = [{"target": target.path, "method": method} for target, method in handlers]
    n.add("Button", **fields)
    if text:
        label("Caption", n, text, [0, 0, 0], 24)
    return n


def currency_mark(name, parent, text, color, size, x=-130):
    """The currency of a figure, beside it in the currency's colour."""
    mark = label(name, parent, text, [x, 0, 0], size)
    mark.components[-1]["fields"].update(color=color, width=120)
    return mark


def slider_track(node, width=400, height=30, hit=True):
    """Dresses a slider's node: its track, and over it the fill that shows the value (the
    slider's foreground); returns the Slider's foreground field."""
    node.add("Sprite", spriteName="slider", width=width, height=height, hitBox=hit)
    Node("Fill", node).add("Sprite", spriteName="fill", color=SLIDER_FILL, width=width, height=height,
                           type="Filled", fillDirection="Horizontal")
    return node.path + "/Fill:Sprite"


def modal(node, width=1000, height=520, depth=5):
    """Lays a window over the screen: its panel above the menus (a later window of the garage's
    start above an earlier one), the screen behind it dimmed (the dim takes the touches that miss
    the window) and a card under its content."""
    panel_fields = next(c for c in node.components if c["type"] == "Panel").setdefault("fields", {})
    panel_fields["depth"] = depth
    Node("Dim", node).add("Sprite", spriteName="dim", color=[0.05, 0.06, 0.08, 0.75], width=4000,
                          height=3000, depth=-3, hitBox=True)
    Node("Card", node).add("Sprite", spriteName="card", color=[0.13, 0.15, 0.19, 1], width=width,
                           height=height, depth=-1)
    return node


def window(name, parent, title, position=None):
    """A hidden window that fades in over the dimmed screen, with a pivot that pops in and a title."""
    w = modal(panel(name, parent, position=position))
    pivot = Node("Pivot", w).add_raw(POP_IN)
    label("Title", pivot, title, [0, 120, 0], 32)
    return w, pivot


def celebration(name, parent, title):
    """A purchase celebration: a fading window, a tinted background and a spinning vortex."""
    w, pivot = window(name, parent, title)
    # The tint and the spinning burst stand behind the card, over the dimmed screen.
    background = Node("Background", pivot).add("Widget", color=[1, 1, 1, 0.25], width=1920, height=1080, depth=-2)
    background.add_raw({"type": "ColorTween", "enabled": False,
                        "fields": {"from": [1, 1, 1, 0], "to": [1, 0.85, 0.2, 0.25], "duration": 0.6}})
    vortex = Node("Vortex", pivot).add("Widget", width=660, height=660, depth=-2)
    vortex.add_raw(FADE_IN).add_raw(POP_IN)
    vortex.add_raw({"type": "RotationTween", "enabled": False,
                    "fields": {"from": [0, 0, 0], "to": [0, 0, 360], "duration": 4, "style": "Loop"}})
    return w, pivot, background, vortex


def pin(node, side, gap, root="UI Root"):
    """Ties the node to a side of the screen ("L" or "R"): its near edge `gap` pixels in from that
    edge (a group without a rect: its origin), whatever the screen's width, so 4:3 and 16:9 keep
    the same picture."""
    c = next((c for c in node.components if c["type"] in ("Widget", "Sprite", "Label")), None)
    if c is None:
        node.components.insert(0, {"type": "Widget", "fields": {"width": 0, "height": 0}})
        c = node.components[0]
    f = c.setdefault("fields", {})
    f["leftAnchor" if side == "L" else "rightAnchor"] = {
        "target": root, "relative": 0 if side == "L" else 1,
        "absolute": gap if side == "L" else -gap}
    return node


def on_click(node, target, method):
    """Binds a button made without a handler."""
    b = next(c for c in node.components if c["type"] == "Button")
    b.setdefault("fields", {})["onClick"] = [{"target": target.path, "method": method}]


def rim_and_vinyl_selector(screen, manager):
    """The list selector of the rim and vinyl menus (its arrows step the list, its dots show the
    place) and the rim menu's tyre-size setter. Returns the controller's fields for them."""
    dots_parent = pin(Node("SelectorDots", screen, active=False, position=[-700, 0, 0]), "L", 60)
    # The dot of the entry shown is moved to the first dot's place: a frame there marks it.
    Node("Current", dots_parent).add("Sprite", spriteName="current", color=CASH_MARK, width=40, height=40,
                                     type="Filled", fillAmount=1)
    dots = Node("Dots", dots_parent)
    label("Caption", dots_parent, "STYLE", [120, 190, 0], 20)
    # The up arrow steps back (-1), the down arrow on (+1).
    up = button("UpArrow", dots_parent, "^", [120, 120, 0], 80, 80)
    up.add("PartSelector", mgm=manager.path, arrayDown=True)  # takes the button's click
    down = button("DownArrow", dots_parent, "v", [120, -120, 0], 80, 80)
    down.add("PartSelector", mgm=manager.path, arrayUp=True)
    size_setter = pin(Node("RimSizeSetter", screen, active=False, position=[600, -150, 0]), "R", 324)
    label("Caption", size_setter, "RIM SIZE", [0, 70, 0], 22)
    bar = Node("RimSizeBar", size_setter)
    bar.add("Slider", value=0.5, foreground=slider_track(bar, hit=False))
    smaller = button("SmallerRimButton", size_setter, "-", [-260, 0, 0], 80, 80,
                     handler=(manager, "SmallerRimButton"))
    larger = button("LargerRimButton", size_setter, "+", [260, 0, 0], 80, 80,
                    handler=(manager, "LargerRimButton"))
    button("StockSizeButton", size_setter, "STOCK", [0, -70, 0], 160, 60,
           handler=(manager, "UpdateTireSizeButton"))
    return {"selectorDotsParent": dots_parent, "partSelectorDots": dots,
            "selectorDot": {"asset": "MenuObjects/SelectorDot"},
            "selectorUpArrow": up, "selectorDownArrow": down,
            "bodyPartsSelectorClip": {"asset": "Sounds/Garage/CarPurchased"},
            "visualSelectorClip": {"asset": "Sounds/Garage/CarPurchased"},
            "rimSizeSetterParent": size_setter, "rimSizeBar": bar,
            "largerRimButton": larger, "smallerRimButton": smaller}


def selector_dot():
    return {"kind": "template", "root": {"name": "SelectorDot", "components": [
        {"type": "Sprite", "fields": {"spriteName": "dot", "width": 24, "height": 24}}]}}


def adverts_and_links(screen, top_left, settings, manager, rewarded_button, ask_rewarded,
                      ask_enjoying, enjoying_pivot, insta, premium_buttons):
    """The rewarded video's panels, the rating and follow prompts' pages, the links, the consent
    panel and the store markers; returns the controller's references to them."""
    def hide(node):
        return node.add("DisableObjectButton", objectToDisable=node.path)

    on_click(rewarded_button, manager, "ShowRewardedVideo")
    rewarded_button.add("RewardedAdTimer", sprite=rewarded_button.path + ":Sprite",
                        button=rewarded_button.path + ":Button")
    button("NoThanksButton", ask_rewarded, "NO THANKS", [150, -80, 0]).add(
        "DisableObjectButton", objectToDisable=ask_rewarded.path)
    ad_loading = modal(panel("AdLoading", screen), 700, 240)
    label("Loading", ad_loading, "LOADING VIDEO...", [0, 0, 0], 32)
    ad_success, ad_success_pivot = window("RewardAdSuccess", screen, "+1 DIAMOND")
    button("OkButton", ad_success_pivot, "OK", [0, -120, 0], handler=(manager, "CloseRewardedAdSucces"))

    # The rating prompt: the question, then the page each answer leads to.
    button("YesButton", enjoying_pivot, "YES", [-150, -80, 0], handler=(manager, "EnyingButton"))
    button("NoButton", enjoying_pivot, "NO", [150, -80, 0], handler=(manager, "NotEnyingButton"))
    button("CloseButton", enjoying_pivot, "X", [360, 160, 0], 80, 80, handler=(manager, "DisableEnyingAsk"))

    def page(name, parent, text):
        # On the prompt's card: drawn and hit above it.
        n = Node(name, parent, active=False).add("Panel", alpha=1, depth=7).add_raw(FADE_IN)
        n.add_raw(slide_in([0, -600, 0], [0, 0, 0]))
        label("Text", n, text, [0, 60, 0], 28)
        return n

    not_enjoying = page("NotEnying", ask_enjoying, "TELL US HOW TO DO BETTER")
    button("CloseButton", not_enjoying, "OK", [0, -80, 0], handler=(manager, "DisableEnyingAsk"))
    enjoying = page("Enying", ask_enjoying, "PLEASE RATE THE GAME")
    button("ReviewButton", enjoying, "RATE", [-150, -80, 0], handler=(manager, "ReviewButton"))
    button("NoReviewButton", enjoying, "LATER", [150, -80, 0], handler=(manager, "NoReviewButton"))
    enjoying_follow = page("EnyingFollow", ask_enjoying, "FOLLOW US")
    thanks_enjoying = page("ThanksForEnying", ask_enjoying, "THANK YOU")
    button("CloseButton", thanks_enjoying, "OK", [0, -80, 0], handler=(manager, "DisableEnyingAsk"))

    ask_following = modal(panel("AskForFollowing", screen))
    following_pivot = Node("Pivot", ask_following).add_raw(slide_in([0, -600, 0], [0, 0, 0]))
    label("Question", following_pivot, "FOLLOW US", [0, 60, 0], 32)
    thanks_following = page("ThanksForFollowing", ask_following, "THANK YOU")
    button("CloseButton", thanks_following, "OK", [0, -80, 0], handler=(manager, "DisableFollowAsk"))
    for k, (caption, suffix) in enumerate((("FACEBOOK", "Facebook"), ("INSTAGRAM", "Instagram"),
                                           ("TWITTER", "Twitter"))):
        button(suffix + "Button", enjoying_follow, caption, [-300 + 300 * k, -80, 0],
               handler=(manager, "Open" + suffix + "FromWindow"))
        if suffix != "Instagram":
            button(suffix + "Button", following_pivot, caption, [-150 + 300 * (k // 2), -80, 0],
                   handler=(manager, "Open" + suffix + "FromWindowAsk"))
    button("CloseButton", following_pivot, "X", [360, 160, 0], 80, 80, handler=(manager, "DisableFollowAsk"))

    # The paid follow button and its thanks.
    on_click(insta, manager, "OpenInstagramFromRewarded")
    insta_success, insta_success_pivot = window("InstaFollowSuccess", screen, "+5 DIAMONDS")
    button("OkButton", insta_success_pivot, "OK", [0, -120, 0], handler=(manager, "CloseInstaFollowSuccess"))

    # Plain links in the settings, the sibling game in the corner.
    for k, (caption, method) in enumerate((("FACEBOOK", "OpenFacebook"), ("TWITTER", "OpenTwitter"),
                                           ("INSTAGRAM", "OpenInstagram"), ("WEBSITE", "OpenWebsite"),
                                           ("PRIVACY", "OpenPrivacyPolicy"))):
        button(method[4:] + "Link", settings, caption, [-480 + 240 * k, 320, 0], handler=(manager, method))
    button("MoreGamesButton", top_left, "MORE GAMES", [0, -630, 0], handler=(manager, "OpenTorvaneMotorcycle"))

    # The in-game consent panel: scene data decides whether it shows. The settings' consent
    # button shows it (a help button's own behaviour: show the panel, set its text).
    gdpr = modal(panel("GdprPanel", screen))
    gdpr_question = label("Question", gdpr, "", [0, 60, 0], 28)
    button("ConsentButton", settings, "ADS CONSENT", [-300, -440, 0]).add(
        "QuestionMarkButton", explanation="WE USE YOUR DATA FOR ADVERTS", questionParent=gdpr.path,
        questionLabel=gdpr_question.path + ":Label")
    button("AcceptButton", gdpr, "ACCEPT", [-150, -80, 0], handler=(manager, "AcceptGDPRButton"))
    button("DeclineButton", gdpr, "DECLINE", [150, -80, 0], handler=(manager, "DeclineGDPRButton"))

    # Store buttons and the markers their grants show. A click sends "OnClick" to the button's
    # object, which reaches these components; a handler bound to it as well would buy twice.
    for node in premium_buttons:
        node.add("GetPremiumButton")
    remove_ads = button("RemoveAdsButton", settings, "REMOVE ADS", [300, -440, 0])
    remove_ads.add("RemoveAdsButton")
    removed_ads = label("RemovedAds", settings, "NO ADS", [300, -440, 0], active=False)
    # Hidden at its creation (no store here restores), so the consent button takes its place.
    restore = button("RestorePurchasesButton", settings, "RESTORE", [-300, -440, 0])
    restore.add("RestorePurchasesButton")
    premium_purchased, premium_purchased_pivot = window("PremiumPurchased", screen, "PREMIUM ACTIVE")
    button("OkButton", premium_purchased_pivot, "OK", [0, -120, 0], handler=(manager, "ClosePremiumPurchased"))

    return dict(
        adLoadingParent=ad_loading.path, rewardAdSuccesParent=ad_success.path,
        rewardedVideoButton=rewarded_button.path + ":Button",
        notEnyingPivot=not_enjoying.path, enyingPivot=enjoying.path,
        enyingFollowPivot=enjoying_follow.path, thanksForEnyingPivot=thanks_enjoying.path,
        askForFollowingParent=ask_following.path, askForFollowingPivot=following_pivot.path,
        thanksForFollowingPivot=thanks_following.path, instaFollowSuccessParent=insta_success.path,
        gdprParent=gdpr.path, removeAdsButton=remove_ads.path, removedAdsObject=removed_ads.path,
        premiumPurchasedParent=premium_purchased.path)


# The pre-tuned versions the offer window sells: car id, rim, tyre, body, vinyl and LED colours.
OFFERS = [("010", "030", "020_Tire", "1E88E5", "Colorful", "FFD600", 1),
          ("040", "050", "030_Tire", "212121", "Camouflage", "76FF03", 1),
          ("050", "020", "020_Tire", "FFFFFF", "Plain", "FF1744", 0),
          ("210", "070", "040_Tire", "B71C1C", "Colorful", "00E5FF", 1)]


def offers():
    """The offer list: one complete look per car; a colour is hex digits without the "#"."""
    out = []
    for car, rim, tire, body, vinyl, led, led_on in OFFERS:
        out.append({
            "name": car, "rimID": rim, "tireID": tire.replace("_Tire", ""), "camberValue": -2.5,
            "suspensionValue": -0.04, "vinylType": vinyl, "bodyColor": body,
            "bodyOverlayColor": "FFFFFF", "bodyGlossiness": 0.85, "bodyReflectionGlossiness": 0.6,
            "bodyMetallic": 0.4, "bodyOverlayMainTex": "001",
            "hoodColor": body, "hoodGlossiness": 0.85, "hoodMetallic": 0.4,
            "roofColor": "111111", "roofGlossiness": 0.9, "roofMetallic": 0.2,
            "caliperColor": "FF6D00", "caliperGlossiness": 0.5, "caliperMetallic": 0.1,
            "rimColor": "9E9E9E", "rimGlossiness": 0.7, "rimMetallic": 0.9,
            "ledEnabled": led_on, "ledColor": led, "windowsColor": "00000099"})
    return out


def offer_window():
    """The offer window: its floor, the car's spot (child 1), its camera and its buttons."""
    root = Node("CarOfferWindow", position=[0, -50, 0])
    Node("Floor", root, position=[0, -0.1, 0]).add("BoxCollider", size=[20, 0.2, 20])
    Node("CarSpot", root)
    rig = Node("CameraRig", root)
    pivot = Node("Pivot", Node("Orbit", Node("Arm", rig)))
    Node("Camera", pivot, position=[0, 1.6, -6], rotation=[8, 0, 0]).add("Camera", fieldOfView=40)
    screen = Node("Screen", root).add("UIRoot", manualHeight=1080).add("WidgetCamera", orthographicSize=1)
    # The template's references leave its root out: the widget root is "Screen".
    label("Title", screen, "SPECIAL OFFER", [0, 460, 0], 40)
    buttons = Node("Buttons", screen, position=[0, -420, 0])
    pin(button("Back", buttons, "BACK", [-700, 0, 0]), "L", 24, root="Screen")
    pin(button("Buy", buttons, "BUY", [700, 0, 0]), "R", 24, root="Screen")
    # The price stands over the buy button.
    pin(label("Price", screen, "0.99$", [700, -330, 0], 36), "R", 24, root="Screen")
    return {"kind": "template", "root": root.to_json()}


def map_card():
    """The template every map card is cloned from: the title over the map's plan, and under it
    the price (locked) or the best score and the distance drifted (unlocked), each captioned."""
    card = Node("MapCard").add("Sprite", spriteName="mapcard", width=620, height=420, hitBox=True)
    picture = Node("Picture", card, position=[0, 20, 0]).add("TextureWidget", width=540, height=270)
    title = label("Title", card, "", [0, 182, 0], 32)
    locked = Node("Locked", card)
    label("PriceCaption", locked, "PRICE", [0, -140, 0], 18)
    cost = label("Cost", locked, "0", [0, -180, 0], 28)
    unlocked = Node("Unlocked", card, active=False)
    label("BestCaption", unlocked, "BEST SCORE", [-150, -140, 0], 18)
    best = label("BestScore", unlocked, "0", [-150, -180, 0], 24)
    car_best = label("CarBest", unlocked, "", [0, -180, 0], 24)
    label("DriftCaption", unlocked, "DRIFTED", [150, -140, 0], 18)
    drift = label("TotalDrift", unlocked, "0", [130, -180, 0], 24)
    km = label("TotalDriftKM", unlocked, "KM", [200, -180, 0], 18)
    def rel(node, component=None):  # references inside a template leave out its root
        return node.path[len(card.name) + 1:] + (":" + component if component else "")
    card.add("MapButton")
    card.add("MapKeeper", mapTexture=rel(picture, "TextureWidget"), lockedParent=rel(locked),
             unlockedParent=rel(unlocked), titleLabel=rel(title), bestScoreLabel=rel(best),
             carBestLabel=rel(car_best), totalDriftLabel=rel(drift), totalDriftKMLabel=rel(km),
             costLabel=rel(cost))
    return {"kind": "template", "root": card.to_json()}


def map_template(map_id, title, price, scene):
    root = Node(map_id).add("MapKeeper", mapTitle=title, mapPrice=price, mapSceneName=scene)
    return {"kind": "template", "root": root.to_json()}


def build():
    roots = []

    # ---- World: light, sky, camera rig, car stand -------------------------------------------
    light = Node("Directional Light", rotation=[50, -30, 0], position=[0, 3, 0])
    light.add("Light", type="Directional", intensity=1.1, shadows="Soft")
    sky = Node("Sky").add("Sky", hour=12)
    camera_center = Node("CameraCenter", position=[0, 1.25, 0], rotation=[0, -140, 0])
    rotate_pivot = Node("CameraRotatePivot", camera_center)  # the orbit (its b and bi set below)
    # The menus place the camera in the rig's units; the rig's scale fits them to these cars, so
    # every menu shows the car whole; the start view, 6.6 m out, leaves the action rows under it.
    anim_pivot = ScaledNode("CameraAnimPivot", rotate_pivot, [CAMERA_RIG_SCALE] * 3)
    main_camera = Node("Main Camera", anim_pivot, position=[0, 0.4 / CAMERA_RIG_SCALE, -6.6 / CAMERA_RIG_SCALE],
                       rotation=[8, 0, 0], tag="MainCamera")
    main_camera.add("Camera", fieldOfView=40, farClipPlane=300).add("WidthKeepingCamera")
    main_camera.add("BlurEffect", enabled=False, blurSize=6)
    main_camera.add("AmbientOcclusion")
    main_camera.add("AudioListener")
    garage = Node("Garage")
    Node("Floor", garage, position=[0, -0.1, 0]).add("BoxCollider", size=[40, 0.2, 40])
    Node("Room", garage).model = "Models/Garage/Room"  # floor, walls, lights (tools/art)
    car_position = Node("CarPosition", garage, position=[0, 0, 0])
    lens_right = Node("FrontLensPivotRight", garage, position=[2.2, 1, 4.5])
    lens_left = Node("FrontLensPivotLeft", garage, position=[-2.2, 1, 4.5])
    audio = Node("Audio")
    music = Node("BackgroundMusic", audio).add("AudioSource", playOnAwake=False, volume=0.6)
    effects = Node("Effects", audio).add("AudioSource", playOnAwake=False)
    clicks = Node("Clicks", audio).add("AudioSource", playOnAwake=False)
    clicks.add("ButtonClickSound", source=clicks.path, clip={"asset": "Audios/GeneralClick"})
    roots += [light, sky, camera_center, garage, audio]

    # ---- Services kept across scene loads (the first copy of each stays) ---------------------
    for service in ("CloudSaving", "AnalyticsManager", "Advertisements", "OnlineSessionManager",
                    "OnlineCarManager"):
        roots.append(Node(service).add(service))
    # The challenge statistic the drive panel shows; the scene's own, counted when it starts.
    roots.append(Node("EventStatus").add("EventStatus"))

    manager = Node("GarageManager")
    roots.append(manager)

    # ---- Widgets ------------------------------------------------------------------------------
    ui = Node("UI Root").add("UIRoot", manualHeight=1080).add("WidgetCamera", orthographicSize=1)
    roots.append(ui)
    screen = Node("ScreenRatioPivot", ui)

    top_bar = Node("TopBar", screen, position=[0, 490, 0])
    wallet = pin(Node("Wallet", top_bar), "R", 24)
    # Each figure beside its currency's mark: cash in gold, diamonds in cyan.
    cash = label("CashLabel", wallet, "0", [-230, 0, 0])
    diamond = label("DiamondLabel", wallet, "0", [-45, 0, 0])
    wallet_marks = (label("CashName", wallet, "$", [-330, 0, 0], 30), label("DiamondName", wallet, "\u25c6", [-110, 0, 0], 30))
    wallet_marks[0].components[-1]["fields"]["color"] = [1, 0.8, 0.2, 1]
    wallet_marks[1].components[-1]["fields"]["color"] = [0.3, 0.9, 1, 1]
    title = label("Title", top_bar, "GARAGE", [0, 0, 0], 40).add_raw(FADE_IN)

    top_left = pin(Node("TopLeftButtons", screen, position=[-800, 420, 0]), "L", 24 + 110)
    settings_button = button("SettingsButton", top_left, "SETTINGS", [0, 0, 0], handler=(manager, "OpenSettings"))
    market_button = button("OpenMarketButton", top_left, "BANK", [0, -90, 0], handler=(manager, "OpenMarket"))
    daily_button = button("DailyRewardsButton", top_left, "DAILY", [0, -450, 0],
                          handler=(manager, "OpenDailyRewards"))
    button("ExitButton", top_left, "EXIT", [0, -540, 0], handler=(manager, "ExitGameButton"))
    premium_main = button("PremiumButtonMain", top_left, "PREMIUM", [0, -180, 0])
    # What premium takes away, beside its button: only players without premium see it.
    premium_perk = label("PremiumPerk", top_left, "NO ADS", [190, -180, 0], 20)
    premium_perk.components[-1]["fields"]["color"] = [1, 0.8, 0.2, 1]
    premium_enabled_main = label("PremiumEnabledMain", top_left, "PREMIUM", [0, -180, 0], active=False)
    rewarded_button = button("RewardedVideoButton", top_left, "FREE DIAMOND", [0, -270, 0])
    insta = button("InstaFollowButton", top_left, "FOLLOW", [0, -360, 0], active=False)
    insta.add_raw(FADE_IN).add_raw(slide_in([-200, -360, 0], [0, -360, 0]))

    # The top arrows page nothing in this garage (they are only enabled and disabled), so no
    # player sees them.
    top_arrows = Node("TopArrows", screen, active=False, position=[0, 420, 0])
    right_arrow = button("RightArrow", top_arrows, ">", [360, 0, 0], 80, 80)
    left_arrow = button("LeftArrow", top_arrows, "<", [-360, 0, 0], 80, 80)

    main_menu = Node("MainMenu", screen)
    main_buttons = panel("MainButtons", main_menu, active=True)
    # The first menu: the stored current car with its ways on; the garage opens on the cars menu.
    first_menu = Node("FirstMenu", main_buttons, active=False, position=[0, -420, 0])
    # One row between BACK and the primary button, even on a 4:3 screen.
    button("CarsButton", first_menu, "CARS", [-324, 0, 0], 200, handler=(manager, "OpenCars"))
    button("DriveButton", first_menu, "DRIVE", [-108, 0, 0], 200, handler=(manager, "DriveButton"))
    button("MapsButton", first_menu, "MAPS", [108, 0, 0], 200, handler=(manager, "OpenMapsMenu"))
    button("LookButton", first_menu, "LOOK", [324, 0, 0], 200, handler=(manager, "LookButton"))
    cars_menu = Node("CarsMenu", main_buttons)
    # Level with the car at its sides (it stands right of the centre), clear of the left column
    # on a 4:3 screen.
    right_cars = pin(button("RightArrowCars", cars_menu, ">", [400, 0, 0], 120, 120), "R", 150)
    right_cars.add("CarShopArrowsButton", mg=manager.path, right=True)
    left_cars = pin(button("LeftArrowCars", cars_menu, "<", [-400, 0, 0], 120, 120), "L", 264)
    left_cars.add("CarShopArrowsButton", mg=manager.path, left=True)

    locked = panel("CarLocked", cars_menu, position=[0, -300, 0])
    # Each price badge shows its currency before the figure.
    cash_price = Node("CashPrice", locked)
    price_label = label("PriceLabel", cash_price, "0", [0, 0, 0], 36)
    currency_mark("CashMark", cash_price, "$", CASH_MARK, 36)
    diamond_price = Node("DiamondPrice", locked, active=False)
    diamond_price_label = label("DiamondPriceLabel", diamond_price, "0", [0, 0, 0], 36)
    currency_mark("DiamondMark", diamond_price, "\u25c6", DIAMOND_MARK, 36)
    real_price = Node("RealPrice", locked, active=False)
    real_price_label = label("RealPriceLabel", real_price, "0", [0, 0, 0], 36)
    currency_mark("DollarMark", real_price, "USD", [1, 1, 1, 1], 28, x=130)
    button("BuyButton", locked, "BUY", [0, -80, 0], handler=(manager, "BuyCar"))

    # The car's records, each figure after its caption.
    # Top right under the wallet, clear of the car and of the left column.
    dashboard = pin(Node("CarDashboard", cars_menu, position=[0, 330, 0]), "R", 330)
    for k, caption in enumerate(("TOTAL DRIVE", "BEST DRIFT", "BEST JUMP")):
        label(caption.title().replace(" ", "") + "Caption", dashboard, caption, [0, -44 * k, 0], 20)
    total_drive = label("TotalDriveLabel", dashboard, "0", [150, 0, 0], 24)
    best_drift = label("BestDriftLabel", dashboard, "0", [150, -44, 0], 24)
    best_jump = label("BestJumpLabel", dashboard, "0", [150, -88, 0], 24)
    km_label = label("DistanceUnitLabel", dashboard, "KM", [230, 0, 0], 20)
    # The car's performance under its records: a caption and a bar on its track each (the bar's
    # length is its share; the track is as long as the longest bar can grow).
    bars = pin(Node("PerformanceBars", cars_menu, position=[0, 170, 0]), "R", 330)
    bar_nodes = []
    for k, (name, caption) in enumerate((("AccelerationBar", "ACCELERATION"), ("HandlingBar", "HANDLING"),
                                         ("OffroadBar", "OFFROAD"))):
        label(name.replace("Bar", "Caption"), bars, caption, [0, -40 * k, 0], 18)
        Node(name.replace("Bar", "Track"), bars, position=[110, -40 * k, 0]).add(
            "Sprite", spriteName="track", color=[1, 1, 1, 0.15], width=174, height=14, pivot="Left", depth=-1)
        bar = Node(name, bars, position=[110, -40 * k, 0])
        bar.add("Sprite", spriteName="bar", color=[0.3, 0.9, 1, 1], width=150, height=14, pivot="Left")
        bar_nodes.append(bar)

    customization = Node("CustomizationButtons", cars_menu, position=[0, -340, 0])
    # Selecting stores the car on show without an ownership test, so the button lives with the
    # owned car's buttons and a locked car cannot be made the current car.
    button("SelectCarButton", customization, "SELECT", [0, -80, 0], handler=(manager, "SelectCarButton"))
    button("DriveButton", customization, "DRIVE", [240, -80, 0], handler=(manager, "DriveButton"))
    button("LookButton", customization, "LOOK", [-240, -80, 0], handler=(manager, "LookButton"))
    button("CustomizeButton", customization, "CUSTOMIZE", [-360, 0, 0], handler=(manager, "OpenVisual"))
    button("PartsButton", customization, "PARTS", [-120, 0, 0], handler=(manager, "OpenParts"))
    button("UpgradeButton", customization, "UPGRADE", [120, 0, 0], handler=(manager, "OpenUpgrade"))
    # Straight into the city with the car on show (enabled only for an owned car).
    maps_button = pin(button("OpenMapsButton", cars_menu, "QUICK DRIVE", [700, -420, 0],
                             handler=(manager, "OpenMapsButton")), "R", 24)

    # ---- Customisation: the menu's rows, the colour picker and the price and confirm strip -------
    visual = panel("VisualParent", main_menu)
    # A row's pivot stands at y 0 in view and slides to -200, out of view, as the menus move it.
    visual_pivot = Node("VisualButtonsPivot", visual, position=[0, 0, 0])
    # Seven entries across the narrowest (4:3) screen's 1440 units.
    visual_entries = [button(name, visual_pivot, caption, [-588 + 196 * k, -420, 0], 180, handler=(manager, method))
                      for k, (name, caption, method) in enumerate((("PaintButton", "PAINT", "OpenPaint"),
                                                                   ("VinylsButton", "VINYLS", "OpenVinyls"),
                                                                   ("MetalButton", "METAL", "OpenMetal"),
                                                                   ("LedsButton", "LEDS", "OpenLeds"),
                                                                   ("TintButton", "TINT", "OpenWindowTint"),
                                                                   ("RimsButton", "RIMS", "OpenRims"),
                                                                   ("StanceButton", "STANCE", "OpenTuningStance")))]
    tuning_rows = {}
    for row in ("Paint", "Vinyl", "Metal"):
        parent = Node(row + "ButtonsParent", visual, active=False)
        tuning_rows[row] = (parent, Node(row + "ButtonsPivot", parent, position=[0, -200, 0]))
    paint_entries = [button(name, tuning_rows["Paint"][1], caption, [-540 + 216 * k, -420, 0], 200,
                            handler=(manager, "Open" + name), active=False)
                     for k, (name, caption) in enumerate((("FullPaint", "FULL BODY"), ("HoodPaint", "HOOD"),
                                                          ("RoofPaint", "ROOF"), ("SpoilerPaint", "SPOILER"),
                                                          ("RimPaint", "RIMS"), ("CaliperPaint", "CALIPERS")))]
    metal_entries = [button(name, tuning_rows["Metal"][1], caption, [-540 + 216 * k, -420, 0], 200,
                            handler=(manager, "Open" + name), active=False)
                     for k, (name, caption) in enumerate((("FullMetal", "FULL BODY"), ("HoodMetal", "HOOD"),
                                                          ("RoofMetal", "ROOF"), ("SpoilerMetal", "SPOILER"),
                                                          ("RimMetal", "RIMS"), ("CaliperMetal", "CALIPERS")))]
    vinyl_entries = [button(name, tuning_rows["Vinyl"][1], caption, [-240 + 240 * k, -420, 0], 220,
                            handler=(manager, "Open" + name), active=False)
                     for k, (name, caption) in enumerate((("PlainVinyls", "PLAIN"), ("ColorfulVinyls", "COLORFUL"),
                                                          ("CamouflageVinyls", "CAMOUFLAGE")))]
    parts_panel = panel("PartsParent", main_menu)
    label("Notice", parts_panel, "BODY PARTS", [0, -420, 0], 32)

    # ---- Upgrades: per kind its level, level circle, next price, buy button and maximum mark ----
    upgrade = panel("UpgradeParent", main_menu)
    upgrade_fields = {}
    nitro_locked = nitro_unlocked = None
    for k, (kind, caption) in enumerate((("engine", "ENGINE"), ("turbo", "TURBO"), ("tires", "TIRES"),
                                         ("transmission", "TRANSMISSION"), ("nitro", "NITRO"),
                                         ("suspension", "SUSPENSION"))):
        row = Node(caption.capitalize(), upgrade, position=[-540 + 216 * k, -380, 0])
        content = row
        label("Name", row, caption, [0, 120, 0], 22)  # named even while locked
        if kind == "nitro":  # the row sells only to premium players
            nitro_locked = label("Locked", row, "PREMIUM", [0, 0, 0], 24)
            nitro_unlocked = content = Node("Unlocked", row, active=False)
        level = label("Level", content, "0", [0, 40, 0], 36)
        fill = Node("Fill", content, position=[0, 40, 0]).add(
            "Sprite", spriteName="circle", width=120, height=120, type="Filled", fillAmount=0)
        price = label("Price", content, "0", [10, -50, 0], 24)
        currency_mark("CashMark", content, "$", CASH_MARK, 24, x=-60).position = [-60, -50, 0]
        buy = button("Buy", content, "UPGRADE", [0, -110, 0], 200, handler=(manager, "Upgrade" + caption.capitalize()))
        mark = label("Max", content, "MAX", [0, -110, 0], 28, active=False)
        upgrade_fields.update({kind + "LevelLabel": level.path, kind + "PriceLabel": price.path,
                               kind + "FillCircle": fill.path, kind + "MaxObject": mark.path,
                               kind + "Button": buy.path})
    upgrade_effect = Node("UpgradeEffect", upgrade, active=False).add("Panel", alpha=1).add_raw(FADE_IN)
    upgrade_arrow = Node("Arrow", upgrade_effect).add("Sprite", spriteName="arrow", width=60, height=60)
    upgrade_arrow.add_raw(slide_in([0, 0, 0], [0, 80, 0]))

    color_setter = pin(Node("ColorSetter", screen, active=False, position=[600, 80, 0]), "R", 224)
    hue = Node("HueStrip", color_setter, position=[0, 220, 0]).add(
        "Sprite", atlasName=picker_pictures.ATLAS, spriteName="Hue", width=400, height=40, hitBox=True)
    hue_knob = Node("Knob", hue).add("Sprite", spriteName="knob", width=20, height=50)
    label("HueCaption", color_setter, "COLOUR", [0, 270, 0], 20)
    # The press component goes first: it frees the thumb before the strip or square takes the touch.
    hue.add("ColorPickerButton", mgm=manager.path, draggable=hue.path)
    hue.add("HueStrip", knob=hue_knob.path, draggable=False).add("ColorHuePicker")
    # The square wears the strip's hue; its shade over it gives each point's saturation and brightness.
    square = Node("Square", color_setter).add("Sprite", atlasName=picker_pictures.ATLAS, spriteName="Solid",
                                              width=400, height=360, hitBox=True)
    Node("Shade", square).add("Sprite", atlasName=picker_pictures.ATLAS, spriteName="SaturationValue",
                              width=400, height=360)
    square_knob = Node("Knob", square).add("Sprite", spriteName="knob", width=30, height=30)
    square.add("ColorPickerButton", mgm=manager.path, draggable=square.path)
    square.add("SaturationBrightnessSquare", knob=square_knob.path, tint=square.path + ":Sprite",
               draggable=False)
    color_setter.add("TuningColorSetter")
    def picker_slider(name, caption, y, setter, method, press):
        """A hidden 0..1 slider of the picker: its setter takes each change, its label the percentage."""
        n = Node(name, screen, active=False, position=[600, y, 0])
        fill = slider_track(n)
        pin(n, "R", 120)
        label("Caption", n, caption, [-260, 0, 0], 20)
        percent = label("Percentage", n, "% 0", [260, 0, 0], 20)
        n.add("Slider", value=0, foreground=fill, onChange=[{"target": n.path, "method": method},
                                           {"target": n.path, "method": "UpdateLabel"}])
        n.add(setter, tcs=color_setter.path + ":TuningColorSetter")
        n.add("SliderPercentage", label=percent.path)
        n.add(press, mgm=manager.path)
        return n
    softness = picker_slider("SoftnessSlider", "GLOSS", -200, "ColorSoftnessSetter", "UpdateValue",
                             "SoftnessSliderButton")
    tint = picker_slider("TintSlider", "TINT", -260, "WindowTransparencySetter", "UpdateTransparencyValue",
                         "TransparencySliderButton")
    # The metal finishes: colour, metal amount and price multiplier each.
    metal_selector = pin(Node("MetalSelector", screen, active=False, position=[600, 200, 0]), "R", 384)
    label("Caption", metal_selector, "FINISH", [0, 70, 0], 20)
    for k, (name, colour, metallic, multiplier) in enumerate((("Chrome", [0.8, 0.8, 0.85, 1], 1.0, 3),
                                                              ("Gold", [1, 0.78, 0.3, 1], 0.9, 5),
                                                              ("Graphite", [0.2, 0.2, 0.22, 1], 0.6, 2))):
        button(name, metal_selector, name.upper(), [-250 + 250 * k, 0, 0]).add(
            "MetallicButton", tcs=color_setter.path + ":TuningColorSetter", metallicColor=colour,
            metallic=metallic, priceMultiplier=multiplier, mgm=manager.path)
    painted = pin(label("PaintedSprite", screen, "YOUR FINISH", [600, 120, 0], 20, active=False), "R", 24)
    custom_panel = pin(Node("CustomizationPanel", screen, active=False, position=[600, -330, 0]), "R", 284)
    normal_custom = Node("NormalCustomization", custom_panel)
    cost = Node("CostParent", normal_custom, position=[-150, 0, 0])
    cost_label = label("CostLabel", cost, "0", [0, 0, 0], 28)
    label("CostMark", cost, "$", [-110, 0, 0], 28).components[-1]["fields"]["color"] = [1, 0.8, 0.2, 1]
    install = button("InstallButton", normal_custom, "PAINT", [150, 0, 0],
                     handler=(manager, "ConfirmationAskCustomization"))
    install_caption = install.children[0]
    premium_custom = Node("PremiumCustomization", custom_panel, active=False)
    label("Notice", premium_custom, "FOR PREMIUM PLAYERS", [0, 0, 0], 28)

    selector = rim_and_vinyl_selector(screen, manager)
    installed = label("Installed", normal_custom, "INSTALLED", [150, 0, 0], 24, active=False)

    # ---- Stance: camber and height sliders; their setter works only while the panel is open ----
    stance = pin(Node("TuningStance", screen, active=False, position=[600, -150, 0]), "R", 314)
    stance_sliders = {}
    for name, caption, y in (("CamberSlider", "CAMBER", 60), ("HeightSlider", "HEIGHT", -20)):
        n = Node(name, stance, position=[0, y, 0])
        fill = slider_track(n)
        label("Caption", n, caption, [-280, 0, 0], 20)
        percent = label("Percentage", n, "% 0", [260, 0, 0], 20)
        n.add("Slider", value=0, foreground=fill, onChange=[{"target": n.path, "method": "UpdateLabel"}])
        n.add("SliderPercentage", label=percent.path)
        stance_sliders[name] = n
    stance.add("TuningStanceSetter", mgm=manager.path, camberSlider=stance_sliders["CamberSlider"].path,
               heightSlider=stance_sliders["HeightSlider"].path)

    # The drive and online panels hold the screen's right side (the car turned to the left of
    # them): each panel's origin is pinned so its pivots' column stands 24 pixels in from the
    # right edge; the modes slide in from the right (on screen from the start, so a quick touch
    # still finds them), the rest of the column from below.
    column = 24 + 150 + 250  # the margin, half a button, the pivots' x in their panel
    drive = pin(Node("DriveParent", main_menu, active=False), "R", column)
    drive_modes = Node("DriveModesPivot", drive, position=[250, 0, 0]).add_raw(
        slide_in([400, 0, 0], [250, 0, 0]))
    button("FreeModeButton", drive_modes, "FREE ROAM", [0, 120, 0], 300, handler=(manager, "FreeModeButton"))
    button("TrafficModeButton", drive_modes, "TRAFFIC", [0, 0, 0], 300, handler=(manager, "TrafficModeButton"))
    button("OnlineModeButton", drive_modes, "ONLINE", [0, -120, 0], 300, handler=(manager, "OnlineModeButton"))
    # The share of the challenges completed, under the modes.
    drive_left = Node("DriveModesPivotLeft", drive, position=[250, -280, 0]).add_raw(
        slide_in([250, -700, 0], [250, -280, 0]))
    label("EventsCaption", drive_left, "CHALLENGES DONE", [0, 45, 0], 20)
    event_track = Node("EventsTrack", drive_left).add("Sprite", spriteName="slider", width=300, height=30)
    event_fill = Node("EventsCompleted", event_track).add(
        "Sprite", spriteName="progress", color=SLIDER_FILL, width=300, height=30, type="Filled",
        fillDirection="Horizontal")
    event_label = label("EventsCompletedLabel", drive_left, "%0.0", [0, -45, 0], 24)
    pin(button("BackButton", drive, "BACK", [-800, -420, 0], handler=(manager, "OpenCars")), "L", 24)

    online = pin(Node("OnlineModeParent", main_menu, active=False), "R", column)
    online_modes = Node("OnlineModesPivot", online, position=[250, 0, 0]).add_raw(
        slide_in([400, 0, 0], [250, 0, 0]))
    for k, (name, caption) in enumerate((("OnlineFreeButton", "FREE ROAM"), ("OnlineRaceButton", "RACE"),
                                         ("OnlineDragRaceButton", "DRAG RACE"), ("OnlineDriftButton", "DRIFT"))):
        button(name, online_modes, caption, [0, 180 - 120 * k, 0], 300, handler=(manager, name))
    online_left = Node("OnlinePivotLeft", online, position=[250, 290, 0]).add_raw(
        slide_in([250, 700, 0], [250, 290, 0]))
    label("Hint", online_left, "PLAY ONLINE", [0, 0, 0], 28)
    pin(button("BackButton", online, "BACK", [-800, -420, 0], handler=(manager, "OpenCars")), "L", 24)
    waiting = modal(panel("WaitingPanel", screen), 800, 360)
    label("Connecting", waiting, "CONNECTING...", [0, 60, 0], 32)
    button("CancelButton", waiting, "CANCEL", [0, -80, 0], handler=(manager, "CancelOnline"))

    # The look mode: the orbit's drag area over the whole screen, under the look menu's back.
    look_menu = Node("LookMenu", screen, active=False)
    pin(button("BackButton", look_menu, "BACK", [-800, -420, 0], handler=(manager, "LeaveLook")), "L", 24)
    label("Hint", look_menu, "DRAG TO LOOK AROUND THE CAR", [0, -420, 0], 24).components[-1]["fields"]["width"] = 560
    camera_around = Node("CameraAroundButton", screen, active=False).add(
        "Widget", width=1920, height=1080, hitBox=True, depth=-20)
    camera_around.add("CameraRotateButton", pivot=rotate_pivot.path + ":CameraRotateAroundObject")
    rotate_pivot.add("CameraRotateAroundObject", b=look_menu.path, bi=camera_around.path)

    # The map menu: cards on a scroll list that centres a card, built from "MapObjects/".
    maps_menu = Node("MapsMenu", screen, active=False)
    # Clipped to the centred card: its neighbours wait off the plate, clear of the side columns.
    map_list = Node("MapList", maps_menu).add("Panel", alpha=1, clipping=True, clipSize=[660, 500])
    map_list.add("ScrollList", movement="Horizontal", momentumAmount=6).add("CenterOnChild")
    map_pivot = Node("MapMenuPivot", maps_menu, position=[0, 40, 0])
    maps_menu.add("MapParentSizeSetter", mgm=manager.path)
    left_map = button("LeftMapArrow", maps_menu, "<", [-400, 0, 0], 120, 120, handler=(manager, "ClickedMapArrowLeft"))
    right_map = button("RightMapArrow", maps_menu, ">", [400, 0, 0], 120, 120, handler=(manager, "ClickedMapArrowRight"))
    next_map = pin(button("StartMapButton", maps_menu, "START", [700, -420, 0],
                          handler=(manager, "SelectMap")), "R", 24)
    pin(button("BackButton", maps_menu, "BACK", [-800, -420, 0], handler=(manager, "BackToCarsButton")), "L", 24)
    map_unlocked, map_unlocked_pivot, map_unlocked_bg, map_unlocked_vortex = celebration(
        "MapUnlocked", screen, "MAP UNLOCKED")
    button("CloseButton", map_unlocked_pivot, "OK", [0, -200, 0]).add(
        "DisableObjectButton", objectToDisable=map_unlocked.path)

    settings = panel("SettingsParent", screen)
    km_button = button("KmButton", settings, "KM", [-150, 200, 0], handler=(manager, "UseKM"))
    mile_button = button("MileButton", settings, "MILE", [150, 200, 0], handler=(manager, "UseMile"))
    arrows_button = button("ArrowsButton", settings, "ARROWS", [-300, 80, 0], handler=(manager, "ActivateArrowsController"))
    steering_button = button("SteeringButton", settings, "WHEEL", [0, 80, 0], handler=(manager, "ActivateSteeringController"))
    tilt_button = button("TiltButton", settings, "TILT", [300, 80, 0], handler=(manager, "ActivateTiltController"))
    low_button = button("LowGraphicsButton", settings, "LOW", [-300, -40, 0], handler=(manager, "LowGraphics"))
    medium_button = button("MediumGraphicsButton", settings, "MEDIUM", [0, -40, 0], handler=(manager, "MediumGraphics"))
    high_button = button("HighGraphicsButton", settings, "HIGH", [300, -40, 0], handler=(manager, "HighGraphics"))
    # Each row of choices has its caption at its left; the speed unit follows the distance unit.
    for name, caption, y in (("UnitsCaption", "UNITS", 200), ("SteeringCaption", "STEERING", 80),
                             ("GraphicsCaption", "GRAPHICS", -40)):
        label(name, settings, caption, [-560, y, 0], 22).components[-1]["fields"]["width"] = 220
    speed_label = label("SpeedUnitLabel", settings, "KMH", [360, 200, 0], 22)
    speed_label.components[-1]["fields"]["width"] = 120
    # The follow camera's distance: a slider whose every change is stored, with its percentage.
    view_slider = Node("ViewDistanceSlider", settings, position=[0, -170, 0])
    view_fill = slider_track(view_slider)
    view_caption = label("Caption", view_slider, "CAMERA DISTANCE", [-360, 0, 0], 22)
    view_caption.components[-1]["fields"]["width"] = 280
    view_percent = label("Percentage", view_slider, "% 50", [260, 0, 0], 20)
    view_slider.add("Slider", value=0.5, foreground=view_fill, onChange=[
        {"target": manager.path, "method": "SetCameraViewDistance"},
        {"target": view_slider.path, "method": "UpdateLabel"}])
    view_slider.add("SliderPercentage", label=view_percent.path)
    button("SaveProfileButton", settings, "SAVE PROFILE", [-300, -340, 0], 300, handler=(manager, "SaveProfile"))
    button("LoadProfileButton", settings, "LOAD PROFILE", [300, -340, 0], 300, handler=(manager, "LoadProfile"))
    premium_settings = button("PremiumButtonSettings", settings, "PREMIUM", [0, -440, 0])
    premium_enabled_settings = label("PremiumEnabledSettings", settings, "PREMIUM", [0, -440, 0], active=False)

    daily = panel("DailyRewardsParent", screen)
    back = pin(button("BackButton", screen, "BACK", [-800, 460, 0], active=False,
                      handler=(manager, "BackButton")), "L", 24)
    offer_button = button("ShowOfferButton", cars_menu, "TUNED VERSION", [0, 0, 0], 300, active=False,
                          handler=(manager, "ShowOffer"))

    ask_rewarded = modal(panel("AskRewarded", screen), depth=6)  # waits for the adverts: shown last
    label("Offer", ask_rewarded, "WATCH A VIDEO FOR 1 DIAMOND", [0, 80, 0], 32)
    button("WatchButton", ask_rewarded, "WATCH", [-150, -80, 0], handler=(manager, "ShowRewardedVideo"))
    ask_enjoying = modal(panel("AskForEnying", screen))
    enjoying_pivot = Node("Pivot", ask_enjoying).add_raw(slide_in([0, -600, 0], [0, 0, 0]))
    label("Question", enjoying_pivot, "DO YOU ENJOY THE GAME?", [0, 60, 0], 32)
    ask_premium = modal(panel("AskForPremium", screen))
    premium_pivot = Node("Pivot", ask_premium).add_raw(POP_IN)
    label("Offer", premium_pivot, "GO PREMIUM", [0, 150, 0], 36)
    label("Perks", premium_pivot, "NO ADVERTS, METAL FINISHES, LEDS AND NITRO", [0, 70, 0], 24)
    label("Price", premium_pivot, "", [0, 10, 0], 32).add("StorePriceLabel", productId="torvane_car_premium")
    button("BuyButton", premium_pivot, "BUY", [-150, -80, 0])  # made a store button below
    button("CloseButton", premium_pivot, "LATER", [150, -80, 0], handler=(manager, "CloseAskPremium"))
    bank_advisor = panel("BankAdvisor", screen, position=[-700, 330, 0])
    label("Hint", bank_advisor, "OPEN THE BANK", [0, 0, 0], 20)

    confirm = modal(panel("BuyConfirmation", screen))
    confirm_pivot = Node("Pivot", confirm).add_raw(POP_IN)
    # One window for cars, maps and customisations: the price and the wallet, each with its mark.
    label("Title", confirm_pivot, "CONFIRM PURCHASE", [0, 170, 0], 36)
    def price_rows(variant, mark, colour):
        rows = []
        for k, (caption, size) in enumerate((("PRICE", 32), ("YOU HAVE", 24))):
            y = 70 - 60 * k
            label("Caption" if k == 0 else "WalletCaption", variant, caption, [-170, y, 0], 22)
            label("Mark" if k == 0 else "WalletMark", variant, mark, [20, y, 0], size).components[-1]["fields"]["color"] = colour
            rows.append(y)
        return rows
    cash_variant = Node("CashVariant", confirm_pivot)
    price_rows(cash_variant, "$", [1, 0.8, 0.2, 1])
    buy_price = label("BuyPriceLabel", cash_variant, "0", [150, 70, 0], 32)
    buy_bank = label("BuyBankLabel", cash_variant, "0", [150, 10, 0], 24)
    diamond_variant = Node("DiamondVariant", confirm_pivot, active=False)
    price_rows(diamond_variant, "\u25c6", [0.3, 0.9, 1, 1])
    diamond_confirm_price = label("DiamondConfirmPriceLabel", diamond_variant, "0", [150, 70, 0], 32)
    diamond_confirm_bank = label("DiamondConfirmBankLabel", diamond_variant, "0", [150, 10, 0], 24)
    button("YesButton", confirm_pivot, "YES", [-150, -120, 0], handler=(manager, "ConfirmYes"))
    button("NoButton", confirm_pivot, "NO", [150, -120, 0], handler=(manager, "BuyNo"))
    purchased, purchased_pivot, purchased_bg, purchased_vortex = celebration(
        "PurchasedCar", screen, "CAR PURCHASED")
    button("CloseButton", purchased_pivot, "OK", [0, -200, 0], handler=(manager, "ClosePurchased"))

    warning = modal(panel("MainWarning", screen, fade=False).add_raw(POP_IN), 900, 360)
    warning_label = label("WarningLabel", warning, "", [0, 40, 0], 28)
    button("CloseButton", warning, "OK", [0, -80, 0]).add("DisableObjectButton", objectToDisable=warning.path)
    # The message window grows in at alpha 1 and fades out; the fade's end hides it.
    message = modal(panel("Message", screen, fade=False), 900, 400).add_raw(
        {"type": "AlphaTween", "enabled": False,
         "fields": {"from": 1, "to": 0, "duration": 0.3,
                    "onFinished": [{"target": manager.path, "method": "DisableMessage"}]}})
    message_pivot = Node("Pivot", message).add_raw(
        {"type": "ScaleTween", "enabled": False, "fields": {"from": [0.01, 0.01, 0.01], "to": [1, 1, 1], "duration": 0.3}})
    message_label = label("MessageLabel", message_pivot, "", [0, 40, 0], 24)
    button("OkButton", message_pivot, "OK", [0, -120, 0], handler=(manager, "CloseMessage"))
    new_career = modal(panel("NewCareerCreated", screen), 800, 360)
    label("Notice", new_career, "NEW CAREER CREATED", [0, 60, 0], 32)
    button("ContinueButton", new_career, "CONTINUE", [-150, -80, 0], handler=(manager, "CloseCareerCreatedParent"))
    button("CloseButton", new_career, "CLOSE", [150, -80, 0], handler=(manager, "DisableCareerCreatedParent"))
    exit_window, exit_pivot = window("ExitGameConfirmation", screen, "QUIT THE GAME?")
    button("YesButton", exit_pivot, "YES", [-150, -80, 0], handler=(manager, "ExitGame"))
    button("NoButton", exit_pivot, "NO", [150, -80, 0]).add("DisableObjectButton", objectToDisable=exit_window.path)

    # The storage permission: the probe, the window with its two faces, the thanks and the fade.
    permission_required = modal(panel("PermissionRequired", screen, fade=False))
    permission_window = Node("PermissionWindow", permission_required, active=False)
    permission_ask = Node("AskFace", permission_window)
    label("Ask", permission_ask, "THE GAME NEEDS TO READ ITS FILES", [0, 60, 0], 28)
    permission_denied = Node("DeniedFace", permission_window, active=False)
    label("Denied", permission_denied, "PLEASE ALLOW READING FILES", [0, 60, 0], 28)
    button("AskPermissionButton", permission_required, "ALLOW", [0, -80, 0]).add(
        "AskPermissionButton", mgm=manager.path)
    thanks = Node("ThanksForPermission", screen, active=False)
    label("Thanks", thanks, "THANK YOU", [0, 0, 0], 32)
    restart_fader = Node("RestartFader", ui, active=False).add(
        "Widget", color=[0, 0, 0, 1], width=1920, height=1080, depth=100)
    roots.append(Node("Permission").add("CheckPermission", PermissionRequiredParent=permission_required.path,
                                        mgm=manager.path))

    career_loaded = modal(panel("CareerLoaded", screen), 800, 360)
    label("Notice", career_loaded, "CAREER LOADED", [0, 0, 0], 32)
    button("ContinueButton", career_loaded, "CONTINUE", [0, -80, 0], handler=(manager, "CareerLoadedContinue"))
    career_saved = Node("CareerWillBeSaved", screen, active=False, position=[0, 600, 0])
    career_saved.add_raw(slide_in([0, 600, 0], [0, 400, 0]))
    label("Notice", career_saved, "YOUR CAREER WILL BE SAVED", [0, 0, 0], 24)
    cloud_warning = modal(panel("WarningCloudSaving", screen, fade=False), 900, 360)
    label("Warning", cloud_warning, "LOADING A PROFILE REPLACES YOUR WALLET", [0, 0, 0], 24)
    button("LoadButton", cloud_warning, "LOAD", [-150, -80, 0], handler=(manager, "LoadProfileOkey"))
    button("CancelButton", cloud_warning, "CANCEL", [150, -80, 0], handler=(manager, "HideProfileWarningPanel"))
    cloud_panel = Node("CloudSavingPanelForAndroid", screen, active=False)
    dev_panel = Node("DevModePanel", screen)

    rendered = Node("RenderedTexture", ui).add("TextureWidget", width=1920, height=1080, depth=-10)
    fade_start = panel("FadeStart", ui, fade=False).add(
        "AlphaTween", **{"from": 1, "to": 0, "duration": 1.0})
    # The loading card's colour, lifting off the garage: the window is never black at start.
    fade_start.add("Widget", color=[0.09, 0.1, 0.13, 1], width=4000, height=3000, depth=100)
    fade_loading = panel("FadeLoading", ui, fade=False).add(
        "AlphaTween", **{"from": 1, "to": 0, "duration": 0.5})
    fade_loading.add("Widget", color=[0, 0, 0, 1], width=1920, height=1080, depth=100)
    fade_close = panel("FadeClose", ui).add("Widget", color=[0, 0, 0, 1], width=1920, height=1080, depth=90)
    next_fade = Node("NextFade", ui, active=False).add(
        "Sprite", spriteName="fade", color=[0, 0, 0, 1], width=1920, height=1080, depth=80)
    next_fade.add_raw({"type": "AlphaTween", "enabled": False, "fields": {"from": 1, "to": 0, "duration": 0.5}})

    # ---- Remote configuration: its fetch activates the advert manager, whatever the outcome ---
    adverts = next(r for r in roots if r.name == "Advertisements")
    adverts.active = False
    json_controller = Node("JsonController")
    roots.append(json_controller)
    roots.append(Node("IAPManager").add("IAPManager"))
    cross_promo = panel("CrossPromoPanel", screen)
    button("CrossPromoLink", cross_promo, "PLAY NOW", [0, 0, 0], 600, 400,
           handler=(json_controller, "OpenCrossPromoLink"))
    hide_cross_promo = button("HideCrossPromo", cross_promo, "X", [360, 260, 0], 80, 80,
                              handler=(json_controller, "HideCrossPromox"), active=False)
    hide_cross_promo.add_raw(FADE_IN)
    json_controller.add("JsonController", adSdkManager=adverts.path,
                        crossPromoPanel=cross_promo.path, hideCrossPromo=hide_cross_promo.path)

    # ---- Daily rewards: the seven-day calendar in the garage's daily panel ---------------------
    # The calendar checks the day at every garage start, so it sits outside the hidden panel.
    calendar_views = Node("Calendar", daily)
    calendar = Node("DailyRewards")
    roots.append(calendar)
    rewards = [5000, 10000, 15000, 20000, 30000, 50000, 10]  # cash for days 1 to 6, then diamonds
    label("Title", calendar_views, "DAILY REWARDS", [0, 220, 0], 40)
    label("Hint", calendar_views, "Come back each day: a missed day starts the week again.",
          [0, 150, 0], 22)
    amounts = Node("Amounts", calendar_views)
    day_rows = {kind: Node(kind, calendar_views) for kind in ("Take", "Done", "NextDay")}
    for n in range(7):
        at = [-588 + 196 * n, 0, 0]
        diamonds = n == 6
        text = ("\u25c6 {}" if diamonds else "$ {:,}").format(rewards[n])
        amount = label(str(n), amounts, text, [at[0], -70, 0], 24)
        amount.components[-1]["fields"]["color"] = [0.3, 0.9, 1, 1] if diamonds else [1, 0.8, 0.2, 1]
        take = button(str(n), day_rows["Take"], f"DAY {n + 1}", at, 180, active=False)
        take.components[-1]["fields"] = {"onClick": [
            {"target": calendar.path, "method": "TakeReward", "argKind": "String",
             "stringArg": str(n)}]}
        label(str(n), day_rows["Done"], "TAKEN", at, active=False)
        label(str(n), day_rows["NextDay"], "LATER", at)
    button("Ok", calendar_views, "OK", [0, -300, 0], handler=(calendar, "DailyRewardsOkBtn"))
    # What the day paid, on its own card over the calendar.
    success = modal(panel("Success", calendar_views), width=700, height=420, depth=7)
    label("Title", success, "REWARD TAKEN", [0, 120, 0], 36)
    success_cash = Node("Cash", success)
    success_cash_label = label("Amount", success_cash, "0", [30, 10, 0], 48)
    label("Mark", success_cash, "$", [-90, 10, 0], 40).components[-1]["fields"]["color"] = [1, 0.8, 0.2, 1]
    success_diamond = Node("Diamond", success, False)
    success_diamond_label = label("Amount", success_diamond, "0", [30, 10, 0], 48)
    label("Mark", success_diamond, "\u25c6", [-90, 10, 0], 40).components[-1]["fields"]["color"] = [0.3, 0.9, 1, 1]
    button("Ok", success, "OK", [0, -120, 0], handler=(calendar, "DailyRewardsSuccessOkBtn"))
    calendar.add("DailyRewards", rewards=rewards,
                 dailyRewardsButton=daily_button.path, successParent=success.path,
                 successCashView=success_cash.path, successDiamondView=success_diamond.path,
                 successCashLabel=success_cash_label.path + ":Label",
                 successDiamondLabel=success_diamond_label.path + ":Label",
                 takeParent=day_rows["Take"].path, doneParent=day_rows["Done"].path,
                 nextDayParent=day_rows["NextDay"].path)

    # ---- The controller and its references ---------------------------------------------------
    def p(node, component=None):
        return node.path + (":" + component if component else "")

    premium_buy = next(c for c in premium_pivot.children if c.name == "BuyButton")
    extra = adverts_and_links(screen, top_left, settings, manager, rewarded_button, ask_rewarded,
                              ask_enjoying, enjoying_pivot, insta,
                              [premium_main, premium_settings, premium_buy])
    roots.append(Node("CarOffer").add(
        "CarOffer", modifiedCarsAsset="Offers/modifiedCars",
        showroomTemplate={"asset": "MenuObjects/CarOfferWindow"}, raObject=camera_center.path,
        tsObject=sky.path, hangarObj=garage.path, uiRootObj=ui.path))
    manager.add(
        "MainGarageManager", **extra,
        showOfferBtnObj=p(offer_button), carPosition=p(car_position),
        mainTitleLabel=p(title), firstMenuParent=p(first_menu), carsMenuParent=p(cars_menu),
        driveParent=p(drive), onlineModeParent=p(online), settingsParent=p(settings),
        dailyRewardsParent=p(daily), backButtonObject=p(back), topLeftButtonsParent=p(top_left),
        fadeClose=p(fade_close), mainMenuParent=p(main_menu), uiRootObject=p(ui),
        rightArrowCars=p(right_cars), leftArrowCars=p(left_cars), rightArrow=p(right_arrow),
        leftArrow=p(left_arrow), openMapsButton=p(maps_button), carLockedParent=p(locked),
        carDashboardParent=p(dashboard), customizationButtonsParent=p(customization),
        totalDriveLabel=p(total_drive), bestDriftLabel=p(best_drift), bestJumpLabel=p(best_jump),
        accelerationBar=p(bar_nodes[0]), handlingBar=p(bar_nodes[1]), offroadBar=p(bar_nodes[2]),
        priceLabel=p(price_label), diamondPriceLabel=p(diamond_price_label),
        realPriceLabel=p(real_price_label), cashPriceParent=p(cash_price),
        diamondPriceParent=p(diamond_price), realPriceParent=p(real_price),
        buyConfirmationParent=p(confirm), buyConfirmationPivot=p(confirm_pivot),
        cashPriceConfirmationParent=p(cash_variant), diamondPriceConfirmationParent=p(diamond_variant),
        buyPriceLabel=p(buy_price), buyBankLabel=p(buy_bank), effectAudioSource=p(effects),
        myCamera=p(main_camera), mainCamera=p(main_camera), cameraCenter=p(camera_center),
        cameraAnimPivot=p(anim_pivot), cameraRotatePivot=p(rotate_pivot),
        renderedTextureObject=p(rendered),
        arrowsActivateButton=p(arrows_button), steeringactivateButton=p(steering_button),
        tiltActivateButton=p(tilt_button), lowGraphicsButton=p(low_button),
        mediumGraphicsButton=p(medium_button), highGraphicsButton=p(high_button),
        kmButton=p(km_button), mileButton=p(mile_button),
        activeButtonColor=[1, 0.8, 0.1, 1], deactiveButtonColor=[0.5, 0.5, 0.5, 1],
        KMLabels=[p(km_label)], KMHLabels=[p(speed_label)],
        premiumButtonMain=p(premium_main), premiumEnabledMain=p(premium_enabled_main),
        premiumButtonSettings=p(premium_settings), premiumEnabledSettings=p(premium_enabled_settings),
        premiumCustomizationParent=p(premium_custom), normalCustomizationParent=p(normal_custom),
        nitroLockedParent=p(nitro_locked), nitroUnlockedParent=p(nitro_unlocked),
        rewardedVideoButtonObject=p(rewarded_button), askRewardedParent=p(ask_rewarded),
        askForEnyingParent=p(ask_enjoying), askForEnyingPivot=p(enjoying_pivot),
        bankAdvisorParent=p(bank_advisor), askForPremiumParent=p(ask_premium),
        askforPremiumPivot=p(premium_pivot), instaFollowButton=p(insta),
        premiumObjects=[p(premium_perk)], widgetCamera=p(ui),
        screenRatioPivot=p(screen), fadeStart=p(fade_start), fadeLoading=p(fade_loading),
        CloudSavingPanelForAndroid=p(cloud_panel), DEV_MODE_PANEL=p(dev_panel),
        intro={"asset": "Sounds/Garage/Intro"}, loop={"asset": "Sounds/Garage/Loop"},
        backgroundMusicSource=p(music), directionalLight=p(light), skyController=p(sky),
        frontLensPivotRight=p(lens_right), frontLensPivotLeft=p(lens_left),
        cashLabel=p(cash), diamondLabel=p(diamond),
        careerLoadedParent=p(career_loaded), careerWillBeSavedParent=p(career_saved),
        WarningCloudSaving=p(cloud_warning),
        diamondConfirmPriceLabel=p(diamond_confirm_price), diamondConfirmBankLabel=p(diamond_confirm_bank),
        purchasedCarParent=p(purchased), purchasedCarPivot=p(purchased_pivot),
        purchasedBackground=p(purchased_bg), purchasedCarVortex=p(purchased_vortex),
        carPurchasedClip={"asset": "Sounds/Garage/CarPurchased"},
        lookMenuParent=p(look_menu), mainButtonsParent=p(main_buttons), mainButtonsPivot=p(main_buttons),
        cameraAroundButton=p(camera_around), cameraRotateAround=p(rotate_pivot, "CameraRotateAroundObject"),
        settingsButton=p(settings_button), openMarketButton=p(market_button),
        mainWarningParent=p(warning), mainWarningLabel=p(warning_label), messageParent=p(message),
        messagePivot=p(message_pivot), messageLabel=p(message_label), newCareerCreatedParent=p(new_career),
        exitGameConfirmation=p(exit_window), exitGamePivot=p(exit_pivot),
        waitingPanel=p(waiting), driveModesPivot=p(drive_modes), driveModesPivotLeft=p(drive_left),
        onlineModesPivot=p(online_modes), onlinePivotLeft=p(online_left),
        driveModesLeftEvent=p(event_fill), eventCompletedPercentageLabel=p(event_label),
        mapScroll=p(map_list), mapMenuObject={"asset": "MenuObjects/MapCard"}, mapMenuPivot=p(map_pivot),
        mapsMenuParent=p(maps_menu), nextFade=p(next_fade), leftMapArrow=p(left_map),
        rightMapArrow=p(right_map), nextMapButton=p(next_map), mapUnlockedParent=p(map_unlocked),
        mapUnlockedPivot=p(map_unlocked_pivot), mapUnlockedBackground=p(map_unlocked_bg),
        mapUnlockedVortex=p(map_unlocked_vortex),
        upBarParent=p(top_bar), permissionRequiredWindowParent=p(permission_window),
        permissionAskParent=p(permission_ask), permissionDeniedParent=p(permission_denied),
        thanksForPermissionParent=p(thanks), restartSceneFirstFader=p(restart_fader),
        cameraViewDistanceSlider=p(view_slider),
        tuningColorSetter=p(color_setter, "TuningColorSetter"),
        softnessPercentage=p(softness, "SliderPercentage"),
        allVisualButtons=[p(n) for n in visual_entries], allPaintButtons=[p(n) for n in paint_entries],
        visualButtonsPivot=p(visual_pivot),
        paintButtonsPivot=p(tuning_rows["Paint"][1]), vinylButtonsPivot=p(tuning_rows["Vinyl"][1]),
        metalButtonsPivot=p(tuning_rows["Metal"][1]), paintButtonsParent=p(tuning_rows["Paint"][0]),
        vinylButtonsParent=p(tuning_rows["Vinyl"][0]), metalButtonsParent=p(tuning_rows["Metal"][0]),
        visualParent=p(visual), partsParent=p(parts_panel), selectCarParent=p(cars_menu),
        performanceDashboardParent=p(dashboard), performanceBarsParent=p(bars),
        customizationPanel=p(custom_panel), colorSetterParent=p(color_setter),
        customizationCostParent=p(cost), installButton=p(install), installTextLabel=p(install_caption),
        customizationCostLabel=p(cost_label), softnessSlider=p(softness),
        visualPaintClip={"asset": "Sounds/Garage/CarPurchased"},
        allMetalButtons=[p(n) for n in metal_entries], metalSelectorParent=p(metal_selector),
        paintedSprite=p(painted), tintSlider=p(tint), transparencyPercentage=p(tint, "SliderPercentage"),
        tuningStanceParent=p(stance), tuningStanceSetter=p(stance, "TuningStanceSetter"),
        camberPercentage=p(stance_sliders["CamberSlider"], "SliderPercentage"),
        heightPercentage=p(stance_sliders["HeightSlider"], "SliderPercentage"),
        upgradeParent=p(upgrade), upgradeEffectParent=p(upgrade_effect), upgradeEffectArrow=p(upgrade_arrow),
        clickAudioSource=p(clicks), upgradeClip={"asset": "Sounds/Garage/CarPurchased"},
        installPartClips=[{"asset": "Sounds/Garage/CarPurchased"}], **upgrade_fields,
        allVinylButtons=[p(n) for n in vinyl_entries], installedSprite=p(installed),
        **{field: (p(node) if isinstance(node, Node) else node) for field, node in selector.items()},
    )
    return {"kind": "scene", "objects": [r.to_json() for r in roots]}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write(SCENE, build())
    resources = {}  # the garage's music and clips are WAV files from tools/gen_sounds.py
    resources["MenuObjects/MapCard"] = map_card()
    resources["MenuObjects/CarOfferWindow"] = offer_window()
    resources["MenuObjects/SelectorDot"] = selector_dot()
    resources["Offers/modifiedCars"] = offers()
    for map_id, title, price, scene in MAPS:
        resources["MapObjects/" + map_id] = map_template(map_id, title, price, scene)
    # The storage probe: any object whose load proves the resources are readable.
    resources["Misc/TestObject"] = {"kind": "template", "root": {"name": "TestObject"}}
    for resource, doc in resources.items():
        write(os.path.join(ROOT, "assets", "Resources", resource + ".json"), doc)
    for resource, data in picker_pictures.pictures().items():
        path = os.path.join(ROOT, "assets", "Resources", resource + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
