/*
 * Runs the shop overlay: store packs, the exchange of diamonds for cash, and a one-card gift after
 * a purchase. The Buy methods only pass a request to IAPManager; the grant finds the shop again
 * through TheManager::shopManager, which Awake fills, and sets packPower before
 * TransactionCompleted. From there the steps are ContinueButton, TurnCard and ContinueEndButton,
 * which unlocks the shop's buttons again. Balances live in Saved, and the labels are copies
 * redrawn by SetWalletValues. MarketParent carries the overlay across scene changes and hangs it
 * under the new scene's widget root.
 */
#include "services/ShopManager.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UIRoot.h"
#include "services/IAPManager.h"
#include "services/SceneHooks.h"

namespace game {
namespace {

std::string N0(int value) { return Format(value, "n0"); }

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Only an object with a LayoutRect has an alpha to set; others are left as they are.
void SetAlpha(const Ref<GameObject>& object, float alpha) {
  if (!object) return;
  if (auto rect = object->GetComponent<LayoutRect>()) rect->set_alpha(alpha);
}

void SetLocal(const Ref<GameObject>& object, Vector3 position, float scale) {
  if (!object) return;
  object->transform().set_localPosition(position);
  object->transform().set_localScale(Vector3(scale, scale, scale));
}

// The gift table: by tier, the three equally likely outcomes.
struct Gift {
  // True pays the amount in diamonds, false in cash.
  bool diamond;
  int amount;
};
// The row is the pack power less 1 and the column the draw less 1: power 3 with draw 2 reads
// kGifts[2][1], which is 100 diamonds.
constexpr Gift kGifts[4][3] = {
    {{false, 50000}, {true, 20}, {false, 30000}},
    {{false, 100000}, {true, 40}, {false, 70000}},
    {{false, 200000}, {true, 100}, {false, 170000}},
    {{false, 500000}, {true, 200}, {false, 300000}},
};

}  // namespace

// The strings are the names for calls by name, so they must stay as they are even if a member
// function is renamed.
DEFINE_METHODS(ShopManager, Behaviour, {"SetWalletValues", Method(&ShopManager::SetWalletValues)},
               {"BuyCash1", Method(&ShopManager::BuyCash1)},
               {"BuyCash2", Method(&ShopManager::BuyCash2)},
               {"BuyCash3", Method(&ShopManager::BuyCash3)},
               {"BuyCash4", Method(&ShopManager::BuyCash4)},
               {"BuyDiamond1", Method(&ShopManager::BuyDiamond1)},
               {"BuyDiamond2", Method(&ShopManager::BuyDiamond2)},
               {"BuyDiamond3", Method(&ShopManager::BuyDiamond3)},
               {"BuyDiamond4", Method(&ShopManager::BuyDiamond4)},
               {"AskConfirmation", Method(&ShopManager::AskConfirmation)},
               {"Confirm", Method(&ShopManager::Confirm)},
               {"CloseConfirmation", Method(&ShopManager::CloseConfirmation)},
               {"CloseNotEnoughDiamonds", Method(&ShopManager::CloseNotEnoughDiamonds)},
               {"TransactionCompleted", Method(&ShopManager::TransactionCompleted)},
               {"ContinueButton", Method(&ShopManager::ContinueButton)},
               {"Card1", Method(&ShopManager::Card1)}, {"Card2", Method(&ShopManager::Card2)},
               {"Card3", Method(&ShopManager::Card3)},
               {"ContinueEndButton", Method(&ShopManager::ContinueEndButton)})

void ShopManager::Fields(FieldVisitor& v) {
  // The strings name the fields to the visitor. The label and line that TurnCard picks for the
  // chosen card, packPower and cardTurned_ are left out, because they are set while the shop runs.
  Field(v, "cashToBuy", cashToBuy);
  Field(v, "requiredDiamond", requiredDiamond);
  Field(v, "allButtons", allButtons);
  Field(v, "cashLabel", cashLabel);
  Field(v, "diamondLabel", diamondLabel);
  Field(v, "notEnoughDiamondParent", notEnoughDiamondParent);
  Field(v, "notEnoughDiamondPivot", notEnoughDiamondPivot);
  Field(v, "confirmationParent", confirmationParent);
  Field(v, "confirmationLabel", confirmationLabel);
  Field(v, "transactionCompletedParent", transactionCompletedParent);
  Field(v, "transactionVortex", transactionVortex);
  Field(v, "purchasedCashParent", purchasedCashParent);
  Field(v, "purchasedCashLabel", purchasedCashLabel);
  Field(v, "purchasedDiamondParent", purchasedDiamondParent);
  Field(v, "purchasedDiamondLabel", purchasedDiamondLabel);
  Field(v, "giftParent", giftParent);
  Field(v, "giftTitleParent", giftTitleParent);
  Field(v, "giftBackgroundPivot", giftBackgroundPivot);
  Field(v, "giftCardsParent", giftCardsParent);
  Field(v, "card1", card1);
  Field(v, "card2", card2);
  Field(v, "card3", card3);
  Field(v, "card1Button", card1Button);
  Field(v, "card2Button", card2Button);
  Field(v, "card3Button", card3Button);
  Field(v, "card1GiftSide", card1GiftSide);
  Field(v, "card2GiftSide", card2GiftSide);
  Field(v, "card3GiftSide", card3GiftSide);
  Field(v, "giftCashParent1", giftCashParent1);
  Field(v, "giftCashParent2", giftCashParent2);
  Field(v, "giftCashParent3", giftCashParent3);
  Field(v, "giftDiamondParent1", giftDiamondParent1);
  Field(v, "giftDiamondParent2", giftDiamondParent2);
  Field(v, "giftDiamondParent3", giftDiamondParent3);
  Field(v, "giftCashLabel1", giftCashLabel1);
  Field(v, "giftCashLabel2", giftCashLabel2);
  Field(v, "giftCashLabel3", giftCashLabel3);
  Field(v, "giftDiamondLabel1", giftDiamondLabel1);
  Field(v, "giftDiamondLabel2", giftDiamondLabel2);
  Field(v, "giftDiamondLabel3", giftDiamondLabel3);
  Field(v, "selectedCardGlow", selectedCardGlow);
  Field(v, "cardScaleParent", cardScaleParent);
  Field(v, "scaleParentStartCard", scaleParentStartCard);
  Field(v, "continueGiftButton", continueGiftButton);
  Field(v, "background", background);
}

// The shop that woke last is the one purchases are shown on.
void ShopManager::Awake() { TheManager::shopManager = Ref<ShopManager>(this); }

// The wallet can change while the shop is hidden, so the labels are redrawn whenever it is
// enabled.
void ShopManager::OnEnable() { SetWalletValues(); }

void ShopManager::OnDestroy() {
  // Cleared only while it still points here: if a newer shop woke before this one was destroyed,
  // its entry must stay.
  if (TheManager::shopManager.get() == this) TheManager::shopManager = nullptr;
}

void ShopManager::SetWalletValues() {
  if (cashLabel) cashLabel->text = N0(Saved::Get(keys::Cash));
  if (diamondLabel) diamondLabel->text = N0(Saved::Get(keys::Diamond));
}

// Locks the shop's buttons while a panel lies over them. Whatever calls this with false needs a
// closing path that calls it with true, or the shop stays locked.
void ShopManager::SetActiveAllButtons(bool enabled) {
  for (const auto& button : allButtons)
    if (button) button->set_isEnabled(enabled);
}

// This and the Buy methods below only start a purchase. Nothing is paid here: the grant comes
// later in IAPManager::ProcessPurchase, which adds to the wallet and opens the completion panel.
void ShopManager::BuyCash1() {
  if (auto iap = IAPManager::Current()) iap->BuyCash1();
}
void ShopManager::BuyCash2() {
  if (auto iap = IAPManager::Current()) iap->BuyCash2();
}
void ShopManager::BuyCash3() {
  if (auto iap = IAPManager::Current()) iap->BuyCash3();
}
void ShopManager::BuyCash4() {
  if (auto iap = IAPManager::Current()) iap->BuyCash4();
}
void ShopManager::BuyDiamond1() {
  if (auto iap = IAPManager::Current()) iap->BuyDiamondPack1();
}
void ShopManager::BuyDiamond2() {
  if (auto iap = IAPManager::Current()) iap->BuyDiamondPack2();
}
void ShopManager::BuyDiamond3() {
  if (auto iap = IAPManager::Current()) iap->BuyDiamondPack3();
}
void ShopManager::BuyDiamond4() {
  if (auto iap = IAPManager::Current()) iap->BuyDiamondPack4();
}

// ---- Diamond-to-cash exchange -------------------------------------------------------------------

void ShopManager::AskConfirmation() {
  // Nothing is spent at this point; the balance only decides which panel opens. With
  // requiredDiamond at 100, a wallet of 100 gets the question and one of 99 gets the refusal.
  currentDiamond = Saved::Get(keys::Diamond);
  if (currentDiamond < requiredDiamond) {
    Show(notEnoughDiamondParent, true);
    TheManager::AlphaTweener(notEnoughDiamondParent);
    TheManager::ScaleTweener(notEnoughDiamondPivot);
  } else {
    if (confirmationLabel)
      confirmationLabel->text = "Are you sure you wish to get " + N0(cashToBuy) +
                                " Cash in exchange for " + N0(requiredDiamond) + " Diamonds?";
    TheManager::AlphaTweener(confirmationParent);
    Show(confirmationParent, true);
  }
  // Both panels lock the buttons; Confirm, CloseConfirmation and CloseNotEnoughDiamonds each
  // unlock them.
  SetActiveAllButtons(false);
}

void ShopManager::Confirm() {
  // The wallet is read again: diamonds spent since the question (a gift, another scene) count.
  currentDiamond = Saved::Get(keys::Diamond);
  // The panel closes and the buttons unlock before the balance is tested, so a refused exchange
  // does not leave the shop locked.
  Show(confirmationParent, false);
  SetActiveAllButtons(true);
  if (currentDiamond < requiredDiamond) {
    Log::Debug("Shop: not enough diamonds any more; nothing exchanged");
  } else {
    currentCash = Saved::Get(keys::Cash);
    Saved::Add(keys::Cash, cashToBuy);
    // The test above keeps this from going below zero: 130 diamonds at a price of 100 leave 30.
    Saved::Set(keys::Diamond, currentDiamond - requiredDiamond);
  }
  SetWalletValues();
}

void ShopManager::CloseConfirmation() {
  SetActiveAllButtons(true);
  Show(confirmationParent, false);
}

void ShopManager::CloseNotEnoughDiamonds() {
  SetActiveAllButtons(true);
  Show(notEnoughDiamondParent, false);
}

// ---- Completion panel and gift cards ------------------------------------------------------------

void ShopManager::TransactionCompleted() {
  // The buttons stay locked through the whole gift sequence, until ContinueEndButton.
  SetActiveAllButtons(false);
  // Made transparent before it is shown, so the panel does not flash at full strength ahead of its
  // tween.
  SetAlpha(transactionCompletedParent, 0);
  Show(transactionCompletedParent, true);
  TheManager::AlphaTweener(transactionCompletedParent);
  TheManager::AlphaTweener(transactionVortex);
  TheManager::ScaleTweener(transactionVortex);
  TheManager::RotationTweener(transactionVortex);
}

// Lays the gift table out afresh. The same three cards serve every purchase, so what TurnCard
// moved, faded or hid last time must be put back before the player may choose.
void ShopManager::ContinueButton() {
  Show(transactionCompletedParent, false);
  Show(giftParent, true);
  TheManager::PositionTweener(giftTitleParent);
  TheManager::ScaleTweener(giftBackgroundPivot);
  TheManager::AlphaTweener(giftCardsParent);
  for (const auto& button : {card1Button, card2Button, card3Button}) Show(button, true);
  // The cards stand 260 apart around the middle one, which is slightly larger.
  SetLocal(card1, Vector3(-260, -61, -44), 1);
  SetLocal(card2, Vector3(0, -61, -44), 1.1f);
  SetLocal(card3, Vector3(260, -61, -44), 1);
  // The gift sides start transparent, and TurnCard fades in only the chosen one.
  for (const auto& face : {card1GiftSide, card2GiftSide, card3GiftSide}) SetAlpha(face, 0);
  if (giftCardsParent) giftCardsParent->transform().set_localScale(Vector3(0.8f, 0.8f, 0.8f));
  Show(selectedCardGlow, false);
  TheManager::ScaleTweener(scaleParentStartCard);
  // TurnCard runs an alpha tween on the two cards not chosen, so full alpha is restored here.
  for (const auto& card : {card1, card2, card3}) SetAlpha(card, 1);
  // Allows one new turn; without this reset TurnCard would return at once after the first
  // purchase.
  cardTurned_ = false;
}

void ShopManager::TurnCard(int k) {
  // One card per purchase, even if a second press reaches us before the buttons hide.
  if (cardTurned_) return;
  // Set before anything is paid, so a repeated press finds it true and draws no second gift.
  cardTurned_ = true;
  const Ref<GameObject> cards[] = {card1, card2, card3};
  const Ref<GameObject> faces[] = {card1GiftSide, card2GiftSide, card3GiftSide};
  const Ref<GameObject> cashLines[] = {giftCashParent1, giftCashParent2, giftCashParent3};
  const Ref<GameObject> diamondLines[] = {giftDiamondParent1, giftDiamondParent2,
                                          giftDiamondParent3};
  const Ref<Label> cashLabels[] = {giftCashLabel1, giftCashLabel2, giftCashLabel3};
  const Ref<Label> diamondLabels[] = {giftDiamondLabel1, giftDiamondLabel2, giftDiamondLabel3};
  // Cards are numbered from 1 and the arrays from 0, so k must be 1 to 3. For k = 2, i is 1: card2
  // turns while card1 and card3 get the tweens in the loop.
  const int i = k - 1;
  TheManager::PositionTweener(cards[i]);
  TheManager::RotationTweener(cards[i]);
  for (int other = 0; other < 3; ++other) {
    if (other == i) continue;
    TheManager::ScaleTweener(cards[other]);
    TheManager::AlphaTweener(cards[other]);
  }
  for (const auto& button : {card1Button, card2Button, card3Button}) Show(button, false);
  TheManager::AlphaTweener(faces[i]);
  // RandomGift writes through these four members, so they must point at the chosen card before it
  // is called.
  giftCashLabel = cashLabels[i];
  giftDiamondLabel = diamondLabels[i];
  giftCashParent = cashLines[i];
  giftDiamondParent = diamondLines[i];
  TheManager::ScaleTweener(giftCardsParent);
  // The gift goes into the wallet here, while the card is still turning, and not when the player
  // presses continue.
  RandomGift(packPower);
  if (selectedCardGlow && cards[i]) {
    selectedCardGlow->transform().set_position(cards[i]->transform().position());
    // As a child of the card the glow moves along with it. Its local scale is set afterwards
    // because it is relative to this new parent.
    selectedCardGlow->transform().SetParent(&cards[i]->transform());
    TheManager::AlphaTweener(selectedCardGlow);
    Show(selectedCardGlow, true);
    selectedCardGlow->transform().set_localScale(Vector3(1, 1, 1));
  }
  TheManager::ScaleTweener(cardScaleParent);
  TheManager::AlphaTweener(continueGiftButton);
}

// Draws and pays one gift for a pack power of 1 to 4, the range GrantPack hands over in packPower.
void ShopManager::RandomGift(int power) {
  // Both lines are hidden first, so only the drawn kind shows and nothing from an earlier gift
  // remains on the card.
  Show(giftCashParent, false);
  Show(giftDiamondParent, false);
  if (power < 1 || power > 4) {
    Log::Warning("Shop: no gift for pack power " + std::to_string(power));
    return;
  }
  // When drawGift is set it supplies the outcome in place of the random draw. A result outside 1
  // to 3 pays nothing and leaves both lines hidden.
  const int r = drawGift ? drawGift() : Random::Range(1, 4);
  if (r < 1 || r > 3) return;
  const Gift gift = kGifts[power - 1][r - 1];
  Saved::Add(gift.diamond ? keys::Diamond : keys::Cash, gift.amount);
  const Ref<GameObject> line = gift.diamond ? giftDiamondParent : giftCashParent;
  const Ref<Label> label = gift.diamond ? giftDiamondLabel : giftCashLabel;
  Show(line, true);
  if (label) label->text = N0(gift.amount);
}

// Ends the sequence: the buttons locked by TransactionCompleted work again, and the labels take in
// the gift, which RandomGift added without redrawing them.
void ShopManager::ContinueEndButton() {
  Show(giftParent, false);
  SetActiveAllButtons(true);
  SetWalletValues();
}

// ---- The overlay --------------------------------------------------------------------------------

namespace {
constexpr std::string_view kMarketTemplate = "MenuObjects/MarketParent";
}  // namespace

// Returns the one shared overlay, created on first use, or an empty reference when the template
// does not exist or cannot be instantiated. It places the overlay but does not activate it.
Ref<GameObject> MarketParent::ShowUnder(Transform& uiRoot) {
  if (!TheManager::marketParent) {
    if (!Resources::Exists(kMarketTemplate)) return {};
    const Ref<GameObject> shop = Resources::Load<GameObject>(kMarketTemplate);
    TheManager::marketParent =
        Resources::Instantiate(shop, uiRoot.position(), Quaternion::identity);
    if (!TheManager::marketParent) return {};
  }
  Transform& overlay = TheManager::marketParent->transform();
  if (overlay.parent().get() != &uiRoot) overlay.SetParent(&uiRoot, false);
  // The local placement is reset on every call, so nothing is carried over from the previous root
  // or from the position given at creation.
  overlay.set_localPosition(Vector3::zero);
  overlay.set_localRotation(Quaternion::identity);
  overlay.set_localScale(Vector3::one);
  if (const auto rect = TheManager::marketParent->GetComponent<LayoutRect>()) {
    // The anchors are worked out again because the overlay may now hang under a different root.
    rect->ResetAnchors();
    rect->UpdateAnchors();
  }
  return TheManager::marketParent;
}

void MarketParent::Awake() {
  DontDestroyOnLoad(gameObject());
  // Shown, it is a child of the scene's widget root: it leaves that root before the scene goes,
  // and an overlay left open comes up under the next scene's root.
  const Ref<MarketParent> self(this);
  beforeChange_ = SceneManager::AddBeforeChangeListener([self](auto&, auto&) {
    // Without a parent the overlay is not part of the scene's widget tree, so there is nothing to
    // detach.
    if (!self || !self->transform().parent()) return;
    // Detached first and then marked to persist, since as a child it would go down with the root
    // above it.
    self->transform().SetParent(nullptr, false);
    DontDestroyOnLoad(self->gameObject());
  });
  loaded_ = SceneManager::AddSceneLoadedListener([self](Scene&) {
    // A hidden overlay is left without a parent until ShowUnder is next called for it.
    if (!self || !self->gameObject().activeSelf()) return;
    // A root that sits inside the overlay is passed over, as the overlay cannot be hung under its
    // own child. The first other root found is used.
    for (const Ref<UIRoot>& root : FindObjectsOfType<UIRoot>())
      if (root && !root->GetComponentInParent<MarketParent>()) {
        ShowUnder(root->transform());
        return;
      }
  });
}

void MarketParent::OnDestroy() {
  // The listeners are removed with the object, so scene changes stop calling them. A negative id
  // counts as not registered.
  if (beforeChange_ >= 0) SceneManager::RemoveBeforeChangeListener(beforeChange_);
  if (loaded_ >= 0) SceneManager::RemoveSceneLoadedListener(loaded_);
}

DEFINE_METHODS(CloseMarketButton, Behaviour, {"OnClick", Method(&CloseMarketButton::OnClick)})

void CloseMarketButton::OnClick() {
  // Closing belongs to the controller of the running scene: the garage is reached through a hook,
  // the city through its named method. In other scenes the click does nothing.
  if (TheManager::currentScene == "MainGarage") {
    SceneHooks::Call(SceneHooks::closeGarageMarket);
  } else if (TheManager::currentScene == "Gameplay") {
    if (Behaviour* menu = SceneHooks::LiveCity()) menu->CallMethod("CloseMarket");
  }
}

}  // namespace game
