#!/usr/bin/env python3
"""Writes the shop overlay template, assets/Resources/MenuObjects/MarketParent.json.

One overlay serves both scenes: the wallet, four diamond and four cash packs, the diamond-to-cash
exchange with its two dialogues, the purchase-completed panel and the three gift cards. Paths in
the template are relative to its root. Run it from anywhere and commit what it writes:

    python3 tools/gen_shop.py
"""
import os

from gen_garage import FADE_IN, POP_IN, ROOT, Node, label, panel, write

TEMPLATE = os.path.join(ROOT, "assets", "Resources", "MenuObjects", "MarketParent.json")
SLIDE = {"type": "PositionTween", "enabled": False,
         "fields": {"from": [0, 200, 0], "to": [0, 0, 0], "duration": 0.4}}
TURN = {"type": "RotationTween", "enabled": False,
        "fields": {"from": [0, 0, 0], "to": [0, 360, 0], "duration": 0.5}}


def shop_button(name, parent, text, position, shop, method, width=260, height=90, active=True):
    n = Node(name, parent, active, position)
    n.add("Sprite", spriteName=name, width=width, height=height, hitBox=True)
    n.add("Button", onClick=[{"target": shop.path, "method": method}])
    label("Caption", n, text, [0, 0, 0], 24)
    return n


def build():
    # The root's children are named from the root, so their paths leave the root out.
    shop = Node("Shop")
    # Top right of the packs, inside even a 4:3 screen.
    close = Node("CloseMarket", None, True, [600, 440, 0])
    close.add("Sprite", spriteName="CloseMarket", width=90, height=90, hitBox=True)
    close.add("CloseMarketButton")
    close.add("Button")  # the click's "OnClick" message reaches CloseMarketButton itself
    label("Caption", close, "X", [0, 0, 0], 40)
    background = Node("Background", None, False).add("Widget", width=1920, height=1080, depth=-10)
    # The garage or city behind, dimmed; it takes the touches that miss the shop's own buttons.
    dim = Node("Dim").add("Sprite", spriteName="dim", color=[0.05, 0.06, 0.08, 0.75], width=4000,
                          height=3000, depth=-20, hitBox=True)

    wallet = Node("Wallet", shop, position=[0, 420, 0])
    cash_label = label("CashLabel", wallet, "0", [-200, 0, 0])
    diamond_label = label("DiamondLabel", wallet, "0", [200, 0, 0])

    packs = Node("Packs", shop)
    buttons = []
    for n in range(1, 5):
        x = -540 + (n - 1) * 360
        buttons.append(shop_button(f"Diamond{n}", packs, f"DIAMONDS {n}", [x, 160, 0], shop, f"BuyDiamond{n}"))
        buttons.append(shop_button(f"Cash{n}", packs, f"CASH {n}", [x, -60, 0], shop, f"BuyCash{n}"))
    buttons.append(shop_button("Exchange", packs, "10 DIAMONDS TO 15,000 CASH", [0, -280, 0], shop,
                               "AskConfirmation", 560))

    not_enough = panel("NotEnoughDiamonds", shop)
    not_enough.components[0]["fields"]["depth"] = 20
    Node("Card", not_enough).add("Sprite", spriteName="card", width=1400, height=800, depth=-1)
    not_enough_pivot = Node("Pivot", not_enough).add_raw(POP_IN)
    label("Text", not_enough_pivot, "Not enough diamonds", [0, 40, 0])
    shop_button("Close", not_enough_pivot, "OK", [0, -80, 0], shop, "CloseNotEnoughDiamonds")

    confirmation = panel("Confirmation", shop)
    confirmation.components[0]["fields"]["depth"] = 20
    Node("Card", confirmation).add("Sprite", spriteName="card", width=1400, height=800, depth=-1)
    confirmation_label = label("Text", confirmation, "", [0, 60, 0])
    shop_button("Yes", confirmation, "YES", [-160, -80, 0], shop, "Confirm")
    shop_button("No", confirmation, "NO", [160, -80, 0], shop, "CloseConfirmation")

    completed = panel("TransactionCompleted", shop)
    completed.components[0]["fields"]["depth"] = 20
    vortex = Node("Vortex", completed).add("Widget", width=600, height=600).add_raw(FADE_IN) \
        .add_raw(POP_IN).add_raw(TURN)
    purchased_cash = Node("PurchasedCash", completed, False, [0, 40, 0])
    purchased_cash_label = label("Amount", purchased_cash, "0", [0, 0, 0], 40)
    purchased_diamond = Node("PurchasedDiamond", completed, False, [0, 40, 0])
    purchased_diamond_label = label("Amount", purchased_diamond, "0", [0, 0, 0], 40)
    shop_button("Continue", completed, "CONTINUE", [0, -200, 0], shop, "ContinueButton")

    gift = Node("Gift", shop, False)
    gift_title = label("Title", gift, "CHOOSE A GIFT", [0, 380, 0], 40).add_raw(SLIDE)
    gift_background = Node("BackgroundPivot", gift).add("Widget", width=1400, height=700) \
        .add_raw(POP_IN)
    cards_parent = Node("Cards", gift).add_raw(FADE_IN).add_raw(POP_IN)
    start_scale = Node("StartScale", gift).add_raw(POP_IN)
    card_scale = Node("CardScale", gift).add_raw(POP_IN)
    cards = []
    for k in range(1, 4):
        card = Node(f"Card{k}", cards_parent, position=[-520 + 260 * k, -61, -44])
        card.add("Widget", width=220, height=320).add_raw(SLIDE).add_raw(TURN).add_raw(POP_IN) \
            .add_raw(FADE_IN)
        face = Node("GiftSide", card).add("Widget", width=220, height=320).add_raw(FADE_IN)
        cash_line = Node("Cash", face, False)
        diamond_line = Node("Diamond", face, False)
        cards.append({
            "card": card, "face": face, "cash": cash_line, "diamond": diamond_line,
            "cashLabel": label("Amount", cash_line, "0", [0, 0, 0]),
            "diamondLabel": label("Amount", diamond_line, "0", [0, 0, 0]),
            "button": shop_button("Turn", card, "", [0, 0, 0], shop, f"Card{k}", 220, 320),
        })
    glow = Node("SelectedGlow", gift, False).add("Widget", width=260, height=360).add_raw(FADE_IN)
    continue_gift = shop_button("ContinueGift", gift, "CONTINUE", [0, -420, 0], shop,
                                "ContinueEndButton").add_raw(FADE_IN)

    def p(node, component=None):
        return node.path + (":" + component if component else "")

    fields = dict(
        cashToBuy=15000, requiredDiamond=10,
        allButtons=[p(b, "Button") for b in buttons] + [p(close, "Button")],
        cashLabel=p(cash_label, "Label"), diamondLabel=p(diamond_label, "Label"),
        notEnoughDiamondParent=p(not_enough), notEnoughDiamondPivot=p(not_enough_pivot),
        confirmationParent=p(confirmation), confirmationLabel=p(confirmation_label, "Label"),
        transactionCompletedParent=p(completed), transactionVortex=p(vortex),
        purchasedCashParent=p(purchased_cash), purchasedCashLabel=p(purchased_cash_label, "Label"),
        purchasedDiamondParent=p(purchased_diamond),
        purchasedDiamondLabel=p(purchased_diamond_label, "Label"),
        giftParent=p(gift), giftTitleParent=p(gift_title), giftBackgroundPivot=p(gift_background),
        giftCardsParent=p(cards_parent), selectedCardGlow=p(glow), cardScaleParent=p(card_scale),
        scaleParentStartCard=p(start_scale), continueGiftButton=p(continue_gift),
        background=p(background),
    )
    for k, c in enumerate(cards, 1):
        fields[f"card{k}"] = p(c["card"])
        fields[f"card{k}Button"] = p(c["button"])
        fields[f"card{k}GiftSide"] = p(c["face"])
        fields[f"giftCashParent{k}"] = p(c["cash"])
        fields[f"giftDiamondParent{k}"] = p(c["diamond"])
        fields[f"giftCashLabel{k}"] = p(c["cashLabel"], "Label")
        fields[f"giftDiamondLabel{k}"] = p(c["diamondLabel"], "Label")
    shop.add("Panel", alpha=1, depth=11).add("ShopManager", **fields)  # over the dim backdrop

    root = Node("MarketParent").add("MarketParent").add("Panel", alpha=1, depth=10).add_raw(FADE_IN)
    root.children = [dim, background, shop, close]
    return {"kind": "template", "root": root.to_json()}


def main():
    write(TEMPLATE, build())


if __name__ == "__main__":
    main()
