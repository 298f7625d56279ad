#!/usr/bin/env python3
"""Writes the garage scene, assets/scenes/MainGarage.json, and the garage's music clips.

The scene is data; this script only keeps its many widgets and the controller's references to
them in one readable place. Run it from anywhere and commit what it writes:

    python3 tools/gen_garage.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
SCENE = os.path.join(ROOT, "assets", "scenes", "MainGarage.json")
CLIPS = {
    "Sounds/Garage/Intro": {"kind": "AudioClip", "length": 4.0},
    "Sounds/Garage/Loop": {"kind": "AudioClip", "length": 32.0},
}

FADE_IN = {"type": "AlphaTween", "enabled": False,
           "fields": {"from": 0, "to": 1, "duration": 0.3, "method": 0}}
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
        if self.components:
            o["components"] = self.components
        if self.children:
            o["children"] = [c.to_json() for c in self.children]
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
    """A sprite that takes touches, a Button, and its caption as a child label."""
    n = Node(name, parent, active, position)
    n.add("Sprite", spriteName=name, width=width, height=height, hitBox=True)
    fields = {}
    if handler:
        target, method = handler
        fields["onClick"] = [{"target": target.path, "method": method}]
    n.add("Button", **fields)
    if text:
        label("Caption", n, text, [0, 0, 0], 24)
    return n


def build():
    roots = []

    # ---- World: light, sky, camera rig, car stand -------------------------------------------
    light = Node("Directional Light", rotation=[50, -30, 0], position=[0, 3, 0])
    light.add("Light", type=0, intensity=1.1, shadows=2)
    sky = Node("Sky").add("Sky", hour=12)
    camera_center = Node("CameraCenter", position=[0, 1.25, 0], rotation=[0, -140, 0])
    rotate_pivot = Node("CameraRotatePivot", camera_center)
    anim_pivot = Node("CameraAnimPivot", rotate_pivot)
    main_camera = Node("Main Camera", anim_pivot, position=[0, 0.4, -5.5], rotation=[5, 0, 0], tag="MainCamera")
    main_camera.add("Camera", fieldOfView=40, farClipPlane=300)
    main_camera.add("BlurEffect", enabled=False, blurSize=6)
    main_camera.add("AmbientOcclusion")
    main_camera.add("AudioListener")
    garage = Node("Garage")
    Node("Floor", garage, position=[0, -0.1, 0]).add("BoxCollider", size=[40, 0.2, 40])
    car_position = Node("CarPosition", garage, position=[0, 0, 0])
    lens_right = Node("FrontLensPivotRight", garage, position=[2.2, 1, 4.5])
    lens_left = Node("FrontLensPivotLeft", garage, position=[-2.2, 1, 4.5])
    audio = Node("Audio")
    music = Node("BackgroundMusic", audio).add("AudioSource", playOnAwake=False, volume=0.6)
    effects = Node("Effects", audio).add("AudioSource", playOnAwake=False)
    roots += [light, sky, camera_center, garage, audio]

    # ---- Services kept across scene loads (the first copy of each stays) ---------------------
    for service in ("CloudSaving", "AnalyticsManager", "Advertisements", "OnlineSessionManager"):
        roots.append(Node(service).add(service))

    manager = Node("GarageManager")
    roots.append(manager)

    # ---- Widgets ------------------------------------------------------------------------------
    ui = Node("UI Root").add("UIRoot", manualHeight=1080).add("WidgetCamera", orthographicSize=1)
    roots.append(ui)
    screen = Node("ScreenRatioPivot", ui)

    top_bar = Node("TopBar", screen, position=[0, 490, 0])
    cash = label("CashLabel", top_bar, "0", [560, 0, 0])
    diamond = label("DiamondLabel", top_bar, "0", [800, 0, 0])
    title = label("Title", top_bar, "GARAGE", [0, 0, 0], 40).add_raw(FADE_IN)
    ad_badge = label("AdvertBadge", top_bar, "ADS", [320, 0, 0], 20)

    top_left = Node("TopLeftButtons", screen, position=[-800, 420, 0])
    settings_button = button("SettingsButton", top_left, "SETTINGS", [0, 0, 0])
    market_button = button("OpenMarketButton", top_left, "BANK", [0, -90, 0])
    premium_main = button("PremiumButtonMain", top_left, "PREMIUM", [0, -180, 0])
    premium_enabled_main = label("PremiumEnabledMain", top_left, "PREMIUM", [0, -180, 0], active=False)
    rewarded_button = button("RewardedVideoButton", top_left, "FREE DIAMOND", [0, -270, 0])
    insta = button("InstaFollowButton", top_left, "FOLLOW", [0, -360, 0], active=False)
    insta.add_raw(FADE_IN).add_raw(slide_in([-200, -360, 0], [0, -360, 0]))

    top_arrows = Node("TopArrows", screen, position=[0, 380, 0])
    right_arrow = button("RightArrow", top_arrows, ">", [300, 0, 0], 80, 80)
    left_arrow = button("LeftArrow", top_arrows, "<", [-300, 0, 0], 80, 80)

    main_menu = Node("MainMenu", screen)
    main_buttons = panel("MainButtons", main_menu, active=True)
    first_menu = Node("FirstMenu", main_buttons, position=[0, -420, 0])
    cars_menu = Node("CarsMenu", main_buttons)
    right_cars = button("RightArrowCars", cars_menu, ">", [820, 0, 0], 120, 120)
    right_cars.add("CarShopArrowsButton", mg=manager.path, right=True)
    left_cars = button("LeftArrowCars", cars_menu, "<", [-820, 0, 0], 120, 120)
    left_cars.add("CarShopArrowsButton", mg=manager.path, left=True)

    locked = panel("CarLocked", cars_menu, position=[0, -300, 0])
    cash_price = Node("CashPrice", locked)
    price_label = label("PriceLabel", cash_price, "0", [0, 0, 0], 36)
    diamond_price = Node("DiamondPrice", locked, active=False)
    diamond_price_label = label("DiamondPriceLabel", diamond_price, "0", [0, 0, 0], 36)
    real_price = Node("RealPrice", locked, active=False)
    real_price_label = label("RealPriceLabel", real_price, "0", [0, 0, 0], 36)
    button("BuyButton", locked, "BUY", [0, -80, 0])

    dashboard = Node("CarDashboard", cars_menu, position=[-600, -250, 0])
    total_drive = label("TotalDriveLabel", dashboard, "0", [0, 0, 0])
    best_drift = label("BestDriftLabel", dashboard, "0", [0, -50, 0])
    best_jump = label("BestJumpLabel", dashboard, "0", [0, -100, 0])
    km_label = label("DistanceUnitLabel", dashboard, "KM", [120, 0, 0], 20)
    bars = Node("PerformanceBars", cars_menu, position=[600, -250, 0])
    bar_nodes = []
    for k, name in enumerate(("AccelerationBar", "HandlingBar", "OffroadBar")):
        bar = Node(name, bars, position=[0, -50 * k, 0])
        bar.add("Sprite", spriteName="bar", width=300, height=20, pivot=3)
        bar_nodes.append(bar)

    customization = Node("CustomizationButtons", cars_menu, position=[0, -340, 0])
    # Selecting stores the car on show without an ownership test, so the button lives with the
    # owned car's buttons and a locked car cannot be made the current car.
    button("SelectCarButton", customization, "SELECT", [0, -80, 0], handler=(manager, "SelectCarButton"))
    premium_custom = Node("PremiumCustomization", customization, active=False)
    normal_custom = Node("NormalCustomization", customization)
    nitro_locked = Node("NitroLocked", customization)
    nitro_unlocked = Node("NitroUnlocked", customization, active=False)
    maps_button = button("OpenMapsButton", cars_menu, "DRIVE", [700, -420, 0])

    drive = Node("DriveParent", main_menu, active=False)
    online = Node("OnlineModeParent", main_menu, active=False)

    settings = panel("SettingsParent", screen)
    km_button = button("KmButton", settings, "KM", [-150, 200, 0])
    mile_button = button("MileButton", settings, "MILE", [150, 200, 0])
    arrows_button = button("ArrowsButton", settings, "ARROWS", [-300, 80, 0])
    steering_button = button("SteeringButton", settings, "WHEEL", [0, 80, 0])
    tilt_button = button("TiltButton", settings, "TILT", [300, 80, 0])
    low_button = button("LowGraphicsButton", settings, "LOW", [-300, -40, 0])
    medium_button = button("MediumGraphicsButton", settings, "MEDIUM", [0, -40, 0])
    high_button = button("HighGraphicsButton", settings, "HIGH", [300, -40, 0])
    speed_label = label("SpeedUnitLabel", settings, "KMH", [0, -160, 0], 20)
    premium_settings = button("PremiumButtonSettings", settings, "PREMIUM", [0, -260, 0])
    premium_enabled_settings = label("PremiumEnabledSettings", settings, "PREMIUM", [0, -260, 0], active=False)

    daily = panel("DailyRewardsParent", screen)
    back = button("BackButton", screen, "BACK", [-800, 460, 0], active=False)
    offer_button = button("ShowOfferButton", screen, "OFFER", [0, 0, 0], active=False)

    ask_rewarded = panel("AskRewarded", screen)
    button("WatchButton", ask_rewarded, "WATCH", [0, -80, 0])
    ask_enjoying = panel("AskForEnying", screen)
    enjoying_pivot = Node("Pivot", ask_enjoying).add_raw(slide_in([0, -600, 0], [0, 0, 0]))
    label("Question", enjoying_pivot, "DO YOU ENJOY THE GAME?", [0, 60, 0], 32)
    ask_premium = panel("AskForPremium", screen)
    premium_pivot = Node("Pivot", ask_premium).add_raw(POP_IN)
    label("Offer", premium_pivot, "GO PREMIUM", [0, 60, 0], 32)
    bank_advisor = panel("BankAdvisor", screen, position=[-700, 330, 0])
    label("Hint", bank_advisor, "OPEN THE BANK", [0, 0, 0], 20)

    confirm = panel("BuyConfirmation", screen)
    confirm_pivot = Node("Pivot", confirm).add_raw(POP_IN)
    cash_variant = Node("CashVariant", confirm_pivot)
    buy_price = label("BuyPriceLabel", cash_variant, "0", [0, 40, 0], 32)
    buy_bank = label("BuyBankLabel", cash_variant, "0", [0, -20, 0], 24)
    diamond_variant = Node("DiamondVariant", confirm_pivot, active=False)
    label("DiamondConfirmPriceLabel", diamond_variant, "0", [0, 40, 0], 32)
    label("DiamondConfirmBankLabel", diamond_variant, "0", [0, -20, 0], 24)

    career_loaded = panel("CareerLoaded", screen)
    label("Notice", career_loaded, "CAREER LOADED", [0, 0, 0], 32)
    career_saved = Node("CareerWillBeSaved", screen, active=False, position=[0, 600, 0])
    career_saved.add_raw(slide_in([0, 600, 0], [0, 400, 0]))
    label("Notice", career_saved, "YOUR CAREER WILL BE SAVED", [0, 0, 0], 24)
    cloud_warning = Node("WarningCloudSaving", screen, active=False)
    label("Warning", cloud_warning, "LOADING A PROFILE REPLACES YOUR WALLET", [0, 0, 0], 24)
    cloud_panel = Node("CloudSavingPanelForAndroid", screen, active=False)
    dev_panel = Node("DevModePanel", screen)

    rendered = Node("RenderedTexture", ui).add("TextureWidget", width=1920, height=1080, depth=-10)
    fade_start = panel("FadeStart", ui, fade=False).add(
        "AlphaTween", **{"from": 1, "to": 0, "duration": 1.0})
    fade_start.add("Widget", color=[0, 0, 0, 1], width=1920, height=1080, depth=100)
    fade_loading = panel("FadeLoading", ui, fade=False).add(
        "AlphaTween", **{"from": 1, "to": 0, "duration": 0.5})
    fade_loading.add("Widget", color=[0, 0, 0, 1], width=1920, height=1080, depth=100)
    fade_close = panel("FadeClose", ui)

    # ---- Remote configuration: its fetch activates the advert manager, whatever the outcome ---
    adverts = next(r for r in roots if r.name == "Advertisements")
    adverts.active = False
    json_controller = Node("JsonController")
    roots.append(json_controller)
    cross_promo = panel("CrossPromoPanel", screen)
    button("CrossPromoLink", cross_promo, "PLAY NOW", [0, 0, 0], 600, 400,
           handler=(json_controller, "OpenCrossPromoLink"))
    hide_cross_promo = button("HideCrossPromo", cross_promo, "X", [360, 260, 0], 80, 80,
                              handler=(json_controller, "HideCrossPromox"), active=False)
    hide_cross_promo.add_raw(FADE_IN)
    json_controller.add("JsonController", adSdkManager=adverts.path,
                        crossPromoPanel=cross_promo.path, hideCrossPromo=hide_cross_promo.path)

    # ---- The controller and its references ---------------------------------------------------
    def p(node, component=None):
        return node.path + (":" + component if component else "")

    manager.add(
        "MainGarageManager",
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
        premiumObjects=[p(ad_badge)], widgetCamera=p(ui),
        screenRatioPivot=p(screen), fadeStart=p(fade_start), fadeLoading=p(fade_loading),
        CloudSavingPanelForAndroid=p(cloud_panel), DEV_MODE_PANEL=p(dev_panel),
        intro={"asset": "Sounds/Garage/Intro"}, loop={"asset": "Sounds/Garage/Loop"},
        backgroundMusicSource=p(music), directionalLight=p(light), skyController=p(sky),
        frontLensPivotRight=p(lens_right), frontLensPivotLeft=p(lens_left),
        cashLabel=p(cash), diamondLabel=p(diamond),
        careerLoadedParent=p(career_loaded), careerWillBeSavedParent=p(career_saved),
        WarningCloudSaving=p(cloud_warning),
    )
    # Both top arrows and the shop buttons take no handler of this scene yet.
    del settings_button, market_button
    return {"kind": "scene", "objects": [r.to_json() for r in roots]}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write(SCENE, build())
    for resource, doc in CLIPS.items():
        write(os.path.join(ROOT, "assets", "Resources", resource + ".json"), doc)


if __name__ == "__main__":
    main()
