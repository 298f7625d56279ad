#pragma once
// The currency shop inside the shop overlay: the wallet, the pack buttons (bought through the
// store), the diamond-to-cash exchange, and after each currency pack the completion panel and
// three face-down gift cards of which the player turns one.
#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game {

class ShopManager : public Behaviour {
  COMPONENT(ShopManager)
  DECLARE_METHODS()

 public:
  int cashToBuy = 0;        // cash of one exchange
  int requiredDiamond = 0;  // diamonds one exchange costs
  int currentCash = 0;
  int currentDiamond = 0;
  int packPower = 0;  // tier 1..4 of the last currency pack granted

  std::vector<Ref<Button>> allButtons;
  Ref<Label> cashLabel, diamondLabel;
  Ref<GameObject> notEnoughDiamondParent, notEnoughDiamondPivot;
  Ref<GameObject> confirmationParent;
  Ref<Label> confirmationLabel;
  Ref<GameObject> transactionCompletedParent, transactionVortex;
  Ref<GameObject> purchasedCashParent, purchasedDiamondParent;
  Ref<Label> purchasedCashLabel, purchasedDiamondLabel;
  Ref<GameObject> giftParent, giftTitleParent, giftBackgroundPivot, giftCardsParent;
  Ref<GameObject> card1, card2, card3;
  Ref<GameObject> card1Button, card2Button, card3Button;
  Ref<GameObject> card1GiftSide, card2GiftSide, card3GiftSide;
  Ref<GameObject> giftCashParent1, giftCashParent2, giftCashParent3;
  Ref<GameObject> giftDiamondParent1, giftDiamondParent2, giftDiamondParent3;
  Ref<Label> giftCashLabel1, giftCashLabel2, giftCashLabel3;
  Ref<Label> giftDiamondLabel1, giftDiamondLabel2, giftDiamondLabel3;
  Ref<GameObject> giftCashParent, giftDiamondParent;  // the lines of the card turned last
  Ref<Label> giftCashLabel, giftDiamondLabel;
  Ref<GameObject> selectedCardGlow, cardScaleParent, scaleParentStartCard, continueGiftButton;
  Ref<GameObject> background;

  // Draws the gift outcome 1, 2 or 3; replaced by tests.
  static inline std::function<int()> drawGift;

  void SetWalletValues();
  void SetActiveAllButtons(bool enabled);
  void BuyCash1();
  void BuyCash2();
  void BuyCash3();
  void BuyCash4();
  void BuyDiamond1();
  void BuyDiamond2();
  void BuyDiamond3();
  void BuyDiamond4();

  void AskConfirmation();
  void Confirm();
  void CloseConfirmation();
  void CloseNotEnoughDiamonds();

  void TransactionCompleted();
  void ContinueButton();
  void Card1() { TurnCard(1); }
  void Card2() { TurnCard(2); }
  void Card3() { TurnCard(3); }
  void RandomGift(int power);
  void ContinueEndButton();

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void TurnCard(int k);
  bool cardTurned_ = false;
};

// The overlay's root: made once per process and kept across scene loads, but shown as a child
// of the running scene's widget root, so it is drawn and touched like that scene's own widgets.
class MarketParent : public Behaviour {
  COMPONENT(MarketParent)

 public:
  // TheManager::marketParent under `uiRoot`, made from its template the first time; null (and a
  // log line) when the build has no overlay.
  static Ref<GameObject> ShowUnder(Transform& uiRoot);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int beforeChange_ = -1;
  int loaded_ = -1;
};

// The shop's close button: hands the close to the running scene's controller.
class CloseMarketButton : public Behaviour {
  COMPONENT(CloseMarketButton)
  DECLARE_METHODS()

 public:
  void OnClick();
};

}  // namespace game
