"""The challenges' panels on screen, for tools/city_hud.py: the entry card, the countdown, each
mode's dashboard, the speed-camera cards and the results card with its buttons, and the advert
offers' cards.

Same coordinates as the HUD: virtual pixels of the 1080-high root around the screen's centre.
"""
from gen_garage import Node
from city_hud import (ACCENT, CASH, DIAMOND, MARGIN, PLATE, WARN, as_panel, caption, fields,
                      label, place, plate, reparent, rise, text)

GREY = [0.8, 0.85, 0.9, 1]
BOOST_Y = 250  # the boost buttons, right, under the camera and leave buttons


def strip(node, *types):
    node.components = [c for c in node.components if c["type"] not in types]
    node.children = [c for c in node.children if c.name != "Caption" or "Button" not in types]
    return node


def as_button(node, value, position, w=300, h=90, size=32, color=None, side=None):
    f = fields(node, "Sprite")
    f.update(width=w, height=h)
    if color:
        f["color"] = color
    caption(node, value, size)
    if side:
        place(node, position[0], position[1], side=side)
    else:
        node.position = position
    return node


def readout(parent, name, made_pairs, position, title, w=360):
    """A plate with a caption and its figures ("GATES 2 / 5"), figures set by the game."""
    p = plate(name, parent, position, w, 64)
    label("Caption", p, title, [-w / 2 + 70, 0, 0], 26, 120, 40, GREY)
    for node, x, value in made_pairs:
        reparent(node, p, [x, 0, 0])
        text(node, value, 36, w=90, h=50)
    return p


def entry(made):
    """The starter's card: title, reward, start; the speed camera's info card; the countdown."""
    first = made["firstParent"]
    place(first, 0, 160)
    plate("Card", first, [0, 0, 0], 760, 400)
    pivot = made["firstTitlePivot"]
    text(made["eventTitleLabel"], "CHALLENGE", 56, ACCENT, 700, 72)
    made["eventTitleLabel"].position = [0, 120, 0]
    del pivot
    label("RewardCaption", first, "REWARD", [0, 50, 0], 28, 200, 40, GREY)
    label("CashIcon", first, "$", [-130, -5, 0], 48, 50, 64, CASH)
    reparent(made["winCashLabel"], first, [20, -5, 0])
    text(made["winCashLabel"], "0", 48, CASH, 240, 64)
    as_button(made["startEventButton"], "START", [0, -120, 0], 380, 100, 44, ACCENT)

    # The speed camera's card sits low on the left, clear of a starter's card when both show.
    info = as_panel(made["fastEventInfoParent"])
    info.components[0]["fields"]["depth"] = -1  # under a challenge's own cards
    place(info, -384, -120)
    plate("Card", info, [0, 0, 0], 600, 260)
    for k, (name, value, size, color) in enumerate((("fastEventNameLabel", "SPEED CAMERA", 44, ACCENT),
                                                    ("fastEventPurposeLabel", "0", 36, None),
                                                    ("fastEventCashLabel", "0", 36, CASH))):
        reparent(made[name], info, [0, 70 - k * 60, 0])
        text(made[name], value, size, color, 300, 56)
    label("LimitCaption", info, "AT LEAST", [-200, 10, 0], 24, 130, 36, GREY)
    label("RewardCaption", info, "REWARD $", [-200, -50, 0], 24, 130, 36, GREY)
    close = Node("CloseButton", info, position=[250, 90, 0])
    close.add("Sprite", spriteName="CloseButton", width=70, height=70, hitBox=True)
    close.add("Button").add("DisableObjectButton", objectToDisable=info.path)
    caption(close, "X", 32)

    wait = made["starterWaitParent"]
    place(wait, 0, 120)
    text(made["starterWaitLabel"], "3", 200, ACCENT, 600, 240)


def dashboards(made):
    """Timers top centre, gate counts and scores under them, boosts on the right."""
    # Beside the pause button, no wider than its longest title (PARKOUR CHALLENGE), so on 4:3
    # it stays clear of the timer and the gate count at the top centre.
    title = made["currentDashboardTitleLabel"]
    text(title, "", 30, ACCENT, 340, 50)
    place(title, 36 + 120 + 24, 480, side="L")
    leave = made["leaveEventButton"]
    as_button(leave, "LEAVE", [MARGIN, 480 - 90 - 24], 180, 90, 30, WARN, side="R")

    tt = made["timeTrialDashboardParent"]
    reparent(made["timeTrialTimerLabel"], tt, [0, 470, 0])
    text(made["timeTrialTimerLabel"], "00:00", 64, w=320, h=80)
    readout(tt, "Gates", [(made["completedCheckpointLabel"], 30, "0"),
                          (made["totalCheckpointLabel"], 130, "0")], [0, 395, 0], "GATES")
    label("Slash", tt.children[-1], "/", [80, 0, 0], 36, 30, 50)
    laps = made["timeTrialLapParent"]
    readout(laps, "Laps", [(made["currentLapLabel"], 30, "1"), (made["totalLapLabel"], 130, "1")],
            [0, 325, 0], "LAP")
    label("Slash", laps.children[-1], "/", [80, 0, 0], 36, 30, 50)
    boost(made["extraTimeTrialButton"], "+TIME", made["extraTimeTimeLabel"],
          made["extraTimeTrialDiamondLabel"])

    pk = made["parkourDashboardParent"]
    p = readout(pk, "Gates", [(made["parkourCompleted"], 30, "0"), (made["parkourTotal"], 130, "0")],
                [0, 440, 0], "GATES")
    label("Slash", p, "/", [80, 0, 0], 36, 30, 50)
    as_button(made["returnParkourButton"], "RETURN", [MARGIN, BOOST_Y], 200, 90, 30, ACCENT,
              side="R")
    priced(made["nextCheckpointParkourButton"], "SKIP GATE", made["nextCheckpointDiamondLabel"],
           BOOST_Y - 135)
    hint = made["returnParkourAdvisorParent"]
    place(hint, 0, 330)
    label("Text", hint, "FELL OFF THE COURSE? PRESS RETURN", [0, 0, 0], 32, color=ACCENT)

    ss = made["streetShowDashboardParent"]
    reparent(made["streetShowTimerLabel"], ss, [0, 470, 0])
    text(made["streetShowTimerLabel"], "00:00", 64, w=320, h=80)
    p = readout(ss, "Points", [(made["streetShowCurrentPointsLabel"], 10, "0"),
                               (made["streetShowRequiredPointsLabel"], 150, "0")],
                [0, 395, 0], "POINTS", 420)
    label("Slash", p, "/", [80, 0, 0], 36, 30, 50)
    bar(made["streetShowSlider"], [0, 340, 0], 420)
    made["smashPointParent"].position = [0, 250, 0]
    text(made["smashPointLabel"], "+0", 56, CASH, 300, 72)
    boost(made["extraTimeSmashButton"], "+TIME", made["extraTimeSmashLabel"],
          made["extraTimeSmashDiamondLabel"])
    finish = made["streetShowFinishParent"]
    place(finish, 0, 250)
    label("Text", finish, "TIME'S UP!", [0, 0, 0], 56, color=ACCENT)

    dx = made["driftExtremeDashboardParent"]
    reparent(made["driftExtremeTimeParent"], dx, [0, 470, 0])
    reparent(made["driftExtremeTimerLabel"], made["driftExtremeTimeParent"], [0, 0, 0])
    text(made["driftExtremeTimerLabel"], "00:00", 64, w=320, h=80)
    gates = reparent(made["driftExtremeCheckpointParent"], dx, [0, 0, 0])
    p = readout(gates, "Gates", [(made["driftCurrentCheckpointLabel"], 30, "0"),
                                 (made["driftTotalCheckpointsLabel"], 130, "0")],
                [0, 470, 0], "GATES")
    label("Slash", p, "/", [80, 0, 0], 36, 30, 50)
    p = readout(dx, "Points", [(made["driftExtremeCurrentPointsLabel"], 10, "0"),
                               (made["driftExtremeRequiredPointsLabel"], 150, "0")],
                [0, 395, 0], "DRIFT", 420)
    label("Slash", p, "/", [80, 0, 0], 36, 30, 50)
    bar(made["driftExtremeSlider"], [0, 340, 0], 420)
    priced(made["doubleDriftButton"], "x2 DRIFT", made["doubleDriftDiamondLabel"], BOOST_Y)
    active = made["doubleDriftParent"]
    place(active, 0, 290)
    label("Caption", active, "x2 DRIFT", [-300, 0, 0], 28, 160, 40, DIAMOND)
    bar(made["doubleDriftSlider"], [0, 0, 0], 420, DIAMOND)

    extra = made["extraTimeParent"]
    as_button(extra, "", [0, 250, 0], 260, 90)
    extra.children = [c for c in extra.children if c.name != "Caption"]
    text(made["extraTimeLabel"], "+0 s", 44, CASH, 240, 60)


def boost(node, title, amount, diamonds):
    """A paid boost on the right: its caption, what it gives and its price in diamonds."""
    as_button(node, title, [MARGIN, BOOST_Y], 200, 110, 28, DIAMOND, side="R")
    node.children[0].position = [0, 20, 0]
    reparent(amount, node, [-45, -28, 0])
    text(amount, "", 24, w=100, h=34)
    reparent(diamonds, node, [50, -28, 0])
    text(diamonds, "1", 24, DIAMOND, 80, 34)


def priced(node, title, diamonds, y):
    """A diamond-priced button on the right: its caption over its price, both on the button."""
    as_button(node, title, [MARGIN, y], 200, 110, 26, DIAMOND, side="R")
    next(c for c in node.children if c.name == "Caption").position = [0, 20, 0]
    reparent(diamonds, node, [0, -28, 0])
    text(diamonds, "1", 24, DIAMOND, 120, 34)


def bar(node, position, w, color=ACCENT):
    """A slider the game fills: a track and its fill."""
    node.position = position
    fields(node, "Sprite").update(width=w, height=28, color=PLATE)
    fill = Node("Fill", node).add("Sprite", spriteName="Fill", type="Filled",
                                  fillDirection="Horizontal", fillAmount=0, width=w - 8, height=20,
                                  color=color, depth=1)
    node.components.append({"type": "_foreground", "fill": fill})


def speed_cards(made):
    cap = made["speedCapturedParent"]
    place(cap, 0, 160)
    plate("Card", cap, [0, 0, 0], 700, 380)
    label("Title", cap, "CAPTURED!", [0, 130, 0], 52, color=CASH)
    label("SpeedCaption", cap, "YOUR SPEED", [-170, 50, 0], 26, 220, 40, GREY)
    text(made["speedCapturedSpeedLabel"], "0", 44, w=260, h=60)
    made["speedCapturedSpeedLabel"].position = [110, 50, 0]
    label("CashCaption", cap, "REWARD $", [-170, -20, 0], 26, 220, 40, GREY)
    text(made["speedCamCapturedCashLabel"], "0", 44, CASH, 260, 60)
    made["speedCamCapturedCashLabel"].position = [110, -20, 0]
    ok = next(c for c in cap.children if c.name == "CloseButton")
    as_button(ok, "OK", [0, -120, 0], 240, 80, 32, ACCENT)

    slow = made["tooSlowParent"]
    place(slow, 0, 160)
    plate("Card", slow, [0, 0, 0], 700, 420)
    label("Title", made["tooSlowText"], "TOO SLOW!", [0, 0, 0], 52, color=WARN)
    made["tooSlowText"].position = [0, 150, 0]
    made["tooSlowCapturedPivot"].position = [0, 70, 0]
    label("Caption", made["tooSlowCapturedPivot"], "YOUR SPEED", [-170, 0, 0], 26, 220, 40, GREY)
    text(made["tooSlowCapturedSpeedLabel"], "0", 40, WARN, 260, 56)
    made["tooSlowCapturedSpeedLabel"].position = [110, 0, 0]
    made["tooSlowRequiredPivot"].position = [0, 0, 0]
    label("Caption", made["tooSlowRequiredPivot"], "NEEDED", [-170, 0, 0], 26, 220, 40, GREY)
    reparent(made["tooSlowRequiredSpeedLabel"], made["tooSlowRequiredPivot"], [110, 0, 0])
    text(made["tooSlowRequiredSpeedLabel"], "0", 40, w=260, h=56)
    label("DiamondCaption", slow, "LOWER THE LIMIT FOR \u25c6", [-60, -70, 0], 24, 360, 36, GREY)
    text(made["lowerSpeedDiamondLabel"], "1", 28, DIAMOND, 80, 40)
    made["lowerSpeedDiamondLabel"].position = [170, -70, 0]
    for name in ("tooSlowBackground", "tooSlowBackEffect"):
        made[name].position = [0, 0, 0]
    # The card's parts fade and slide in when it opens; shown with it, not left switched off.
    for name in ("tooSlowText", "tooSlowCapturedPivot", "tooSlowRequiredPivot", "tooSlowBackground",
                 "tooSlowBackEffect"):
        made[name].active = True
    for name in ("tooSlowText", "tooSlowCapturedPivot", "tooSlowRequiredPivot"):  # rise to place
        at = made[name].position
        rise(made[name], [at[0], at[1] - 30, 0], list(at), 0.4)
    ok = next(c for c in slow.children if c.name == "CloseButton")
    as_button(ok, "OK", [0, -150, 0], 240, 80, 32, ACCENT)
    flash = made["flash"]
    del flash


def results(made):
    """The results card: the outcome, the reward counting up, the table online, the buttons."""
    fin = made["finishedParent"]
    plate("Card", fin, [0, -20, 0], 1150, 780)
    label("Title", made["finishedTextParent"], "CHALLENGE COMPLETE!", [0, 250, 0], 64, color=ACCENT)
    label("Title", made["eventFailedParent"], "CHALLENGE FAILED", [0, 250, 0], 64, color=WARN)
    label("Title", made["finishedTopLeftText"], "COMPLETED", [0, 300, 0], 44, color=ACCENT)
    total = made["finishedTotalParent"]
    total.position = [0, 90, 0]
    label("Caption", total, "REWARD", [0, 110, 0], 30, 200, 44, GREY)
    made["cashBackground"].components = [
        c for c in made["cashBackground"].components if c["type"] != "Panel"]
    made["cashBackground"].components.insert(0, {"type": "Sprite", "fields": {
        "spriteName": "CashBackground", "width": 520, "height": 120, "color": CASH, "depth": -1}})
    label("Icon", made["finishedCashPivot"], "$", [-180, 0, 0], 64, 70, 80, CASH)
    text(made["finishedCashLabel"], "0", 64, CASH, 340, 84)
    table = made["FinalPanelOnline"]
    table.position = [0, 40, 0]

    # One column of buttons under the figures; the primary one largest.
    strip(made["continueEventButtonParent"], "Sprite", "Button")
    made["continueEventButtonParent"].add("Widget")
    as_button(made["eventFinishedContinueButton"], "CONTINUE", [0, -250, 0], 360, 100, 40, ACCENT)
    # The offer shows offline and online alike: each button rides on its own reward box (the
    # count-up offline, the table online), so one DOUBLE CASH shows, not two stacked.
    as_button(made["doubleCashButtonParent"], "DOUBLE CASH (AD)", [0, -120, 0], 460, 96, 34, CASH)
    reparent(made["doubleCashButtonParent"], total, [0, -210, 0])
    as_button(made["doubleCashButtonOnlineParent"], "DOUBLE CASH (AD)", [0, -120, 0], 460, 96, 34,
              CASH)
    reparent(made["doubleCashButtonOnlineParent"], table, [0, -160, 0])
    as_button(made["doubleCashNoThanks"], "NO THANKS", [0, -250, 0], 300, 76, 28)
    as_button(made["continueNoThanks"], "CONTINUE", [0, -250, 0], 360, 100, 40, ACCENT)
    as_button(made["continueRacingBtnObj"], "CONTINUE RACING", [0, -120, 0], 460, 96, 32, ACCENT)
    buttons = made["finalButtonsParent"]
    as_button(made["retryEventButton"], "RETRY", [-330, -250, 0], 280, 96, 36, ACCENT)
    as_button(made["leaveEventbutton"], "LEAVE", [330, -250, 0], 280, 96, 36)
    as_button(made["openMarketButton"], "SHOP", [0, -250, 0], 240, 96, 32)
    del buttons
    as_button(made["videoAdNitroButtonParent"], "NITRO AND RETRY (AD)", [0, -120, 0], 520, 96, 32,
              DIAMOND)
    as_button(made["videoAdNoThanksObj"], "NO THANKS", [0, -250, 0], 300, 76, 28)
    # What the nitro offer pays, over its buttons: it shows with them (nothing else shows it) and
    # rises into place there.
    offer = reparent(made["videoNitroCashParent"], made["watchVideoNitroParent"], shown=True)
    place(offer, 0, 120)
    rise(offer, [0, 80, 0], [0, 120, 0])
    label("Text", offer, "FILL THE NITRO AND TRY AGAIN", [0, 0, 0], 36, color=DIAMOND)


def adverts(made):
    """The advert offers: a small card each, its text and its buttons."""
    def card(node, y, title, body=None, h=340):
        place(as_panel(node), 0, y)
        plate("Card", node, [0, 0, 0], 760, h)
        label("Title", node, title, [0, h / 2 - 60, 0], 44, color=ACCENT)
        if body:
            label("Text", node, body, [0, h / 2 - 120, 0], 28, 700, 44)

    card(made["adTimerParent"], 120, "FREE CASH", "WATCH A SHORT VIDEO FOR A REWARD", 420)
    for child in made["adTimerParent"].children:
        if child.name == "WatchVideoButton":
            as_button(child, "WATCH", [-150, -120, 0], 240, 86, 32, ACCENT)
        if child.name == "SkipButton":
            as_button(child, "SKIP", [150, -120, 0], 240, 86, 32)
    for name in ("adTimerEffect", "adTimerBackground", "adTimerPivot"):
        made[name].position = [0, 0, 0]
    card(made["askRewardedParent"], 120, "NOT ENOUGH DIAMONDS", "WATCH A VIDEO FOR ONE")
    for child in made["askRewardedParent"].children:
        if child.name == "WatchVideoButton":
            as_button(child, "WATCH", [0, -100, 0], 260, 86, 32, ACCENT)
    card(made["adEventTimerParent"], 120, "BONUS", "WATCH A VIDEO TO DOUBLE IT", 420)
    for child in made["adEventTimerParent"].children:
        if child.name == "OkButton":
            as_button(child, "OK", [0, -140, 0], 240, 86, 32, ACCENT)
    made["adEventCashParent"].position = [0, 0, 0]
    label("Icon", made["adEventCashParent"], "$", [-110, 0, 0], 44, 60, 60, CASH)
    text(made["adEventCashLabel"], "0", 44, CASH, 200, 60)
    label("Icon", made["adEventDiamondParent"], "+1 \u25c6", [0, 0, 0], 44, 200, 60, DIAMOND)
    card(made["internetOrAdErrorPanel"], 120, "NO VIDEO", "NO VIDEO IS AVAILABLE RIGHT NOW")
    for child in made["internetOrAdErrorPanel"].children:
        if child.name == "OkButton":
            as_button(child, "OK", [0, -100, 0], 240, 86, 32, ACCENT)
    success = made["adEventSuccessParent"]
    card(success, 120, "REWARD COLLECTED", None, 240)
    label("Icon", made["adEventSuccessCashParent"], "$", [-110, -20, 0], 44, 60, 60, CASH)
    text(made["adEventSuccessCashLabel"], "0", 44, CASH, 200, 60)
    made["adEventSuccessCashLabel"].position = [20, -20, 0]
    label("Icon", made["adEventSuccessDiamondParent"], "+1 \u25c6", [0, -20, 0], 44, 200, 60,
          DIAMOND)
    card(made["rewardAdSuccessParent"], 120, "THANKS FOR WATCHING", None, 200)
    card(made["premiumPurchasedParent"], 120, "PREMIUM ACTIVE", "NO MORE ADVERTS", 240)
    free = made["rewardedVideoGameplayButtonObject"]
    as_button(free, "FREE $", [MARGIN, 250], 180, 80, 28, CASH, side="R")


def dress(made):
    entry(made)
    dashboards(made)
    speed_cards(made)
    results(made)
    adverts(made)
