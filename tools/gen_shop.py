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
# What each pack pays (the store's grants), in the order of its products.
PACKS = {"diamond": [100, 220, 600, 1400], "cash": [250000, 600000, 1500000, 4000000]}
CASH_COLOUR, DIAMOND_COLOUR = [1, 0.8, 0.2, 1], [0.3, 0.9, 1, 1]
SLIDE = {"type": "PositionTween", "enabled": False,
         "fields": {"from": [0, 200, 0], "to": [0, 0, 0], "duration": 0.4}}


def slide_down(to):
    """Slides in from 200 units above its place."""
    return {"type": "PositionTween", "enabled": False,
            "fields": {"from": [to[0], to[1] + 200, to[2]], "to": to, "duration": 0.4}}


def lay_card(node, width=1400, height=800):
    """The card a dialogue of the shop stands on, over the packs."""
    Node("Card", node).add("Sprite", spriteName="card", color=[0.13, 0.15, 0.19, 1], width=width,
                           height=height, depth=-1)


def marked(name, parent, text, mark, colour, position, size):
    """A figure with its currency's mark before it."""
    figure = label(name, parent, text, position, size)
    x = position[0] - 3.3 * size  # clear of a figure of up to nine characters
    label(name + "Mark", parent, mark, [x, position[1], 0], size).components[-1]["fields"]["color"] = colour
    return figure
TURN = {"type": "RotationTween", "enabled": False,
        "fields": {"from": [0, 0, 0], "to": [0, 360, 0], "duration": 0.5}}


def shop_button(name, parent, text, position, shop, method, width=260, height=90, active=True,
                caption_size=24):
    n = Node(name, parent, active, position)
    n.add("Sprite", spriteName=name, width=width, height=height, hitBox=True)
    n.add("Button", onClick=[{"target": shop.path, "method": method}])
    label("Caption", n, text, [0, 0, 0], caption_size)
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

    label("Title", shop, "BANK", [0, 440, 0], 40)
    wallet = Node("Wallet", shop, position=[0, 330, 0])
    cash_label = label("CashLabel", wallet, "0", [-200, 0, 0])
    diamond_label = label("DiamondLabel", wallet, "0", [200, 0, 0])
    for name, mark, colour, x in (("CashMark", "$", CASH_COLOUR, -300),
                                  ("DiamondMark", "\u25c6", DIAMOND_COLOUR, 100)):
        label(name, wallet, mark, [x, 0, 0], 30).components[-1]["fields"]["color"] = colour

    packs = Node("Packs", shop)
    buttons = []
    for n in range(1, 5):
        x = -540 + (n - 1) * 360
        for name, mark, colour, y, product in (("Diamond", "\u25c6", DIAMOND_COLOUR, 160, "diamond"),
                                               ("Cash", "$", CASH_COLOUR, -60, "cash")):
            # Each pack: what it pays beside its currency's mark, and the store's price under it.
            pack = shop_button(f"{name}{n}", packs, f"{PACKS[product][n - 1]:,}", [x, y, 0], shop,
                               f"Buy{name}{n}", 300, 130)
            pack.children[0].position = [20, 22, 0]
            icon = label("Mark", pack, mark, [-100, 22, 0], 28)
            icon.components[-1]["fields"]["color"] = colour
            price = label("Price", pack, "", [0, -30, 0], 24)
            price.add("StorePriceLabel", productId=f"torvane_car_{product}_{n}")
            buttons.append(pack)
    buttons.append(shop_button("Exchange", packs, "10 DIAMONDS TO 15,000 CASH", [0, -280, 0], shop,
                               "AskConfirmation", 560))

    not_enough = panel("NotEnoughDiamonds", shop)
    not_enough.components[0]["fields"]["depth"] = 20
    lay_card(not_enough)
    not_enough_pivot = Node("Pivot", not_enough).add_raw(POP_IN)
    label("Text", not_enough_pivot, "Not enough diamonds", [0, 40, 0])
    shop_button("Close", not_enough_pivot, "OK", [0, -80, 0], shop, "CloseNotEnoughDiamonds")

    confirmation = panel("Confirmation", shop)
    confirmation.components[0]["fields"]["depth"] = 20
    lay_card(confirmation)
    confirmation_label = label("Text", confirmation, "", [0, 60, 0])
    shop_button("Yes", confirmation, "YES", [-160, -80, 0], shop, "Confirm")
    shop_button("No", confirmation, "NO", [160, -80, 0], shop, "CloseConfirmation")

    completed = panel("TransactionCompleted", shop)
    completed.components[0]["fields"]["depth"] = 20
    lay_card(completed)
    label("Title", completed, "PURCHASE COMPLETE", [0, 200, 0], 40)
    vortex = Node("Vortex", completed).add("Widget", width=600, height=600).add_raw(FADE_IN) \
        .add_raw(POP_IN).add_raw(TURN)
    purchased_cash = Node("PurchasedCash", completed, False, [0, 40, 0])
    purchased_cash_label = marked("Amount", purchased_cash, "0", "$", CASH_COLOUR, [0, 0, 0], 40)
    purchased_diamond = Node("PurchasedDiamond", completed, False, [0, 40, 0])
    purchased_diamond_label = marked("Amount", purchased_diamond, "0", "\u25c6", DIAMOND_COLOUR, [0, 0, 0], 40)
    shop_button("Continue", completed, "CONTINUE", [0, -200, 0], shop, "ContinueButton")

    gift = panel("Gift", shop, fade=False)
    gift.components[0]["fields"]["depth"] = 20
    lay_card(gift, 1400, 780)  # under the close button
    gift_title = label("Title", gift, "CHOOSE A GIFT", [0, 310, 0], 40).add_raw(slide_down([0, 310, 0]))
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
            "cashLabel": marked("Amount", cash_line, "0", "$", CASH_COLOUR, [20, 0, 0], 24),
            "diamondLabel": marked("Amount", diamond_line, "0", "\u25c6", DIAMOND_COLOUR, [20, 0, 0], 24),
            # Face down: the mark on its back says there is something to turn.
            "button": shop_button("Turn", card, "?", [0, 0, 0], shop, f"Card{k}", 220, 320, caption_size=64),
        })
    glow = Node("SelectedGlow", gift, False).add("Widget", width=260, height=360).add_raw(FADE_IN)
    continue_gift = shop_button("ContinueGift", gift, "CONTINUE", [0, -300, 0], shop,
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
