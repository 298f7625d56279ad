// Buying the car on show: the wallet test, the shared confirmation window and its answers, the
// stock record of a newly owned car, the celebration, and the store's real-money and pre-tuned
// cars.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarRecord.h"
#include "core/TheManager.h"
#include "garage/CustomisationHooks.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "services/AnalyticsManager.h"
#include "services/CarOffer.h"
#include "services/IAPManager.h"

namespace game {

namespace {
// BuyCar matches these two ids against the car's own id. A real-money car with another id starts
// no store purchase.
constexpr std::string_view kFirstRealCar = "210";
constexpr std::string_view kSecondRealCar = "230";

const Key<int>& WalletOf(bool diamonds) { return diamonds ? keys::Diamond : keys::Cash; }

bool Owned(std::string_view carId) { return Saved::Get(keys::CarOwned(carId)) == 1; }

void SetText(const Ref<Label>& label, int value) {
  if (label) label->text = Format(value, "n0");
}

// Purchases and wallet changes go to disk at once: a kill right after one loses nothing.
void SaveNow() { Prefs::Save(); }

// The scene search is the fallback while TheManager holds no store. The result may still be empty,
// so BuyCar tests it.
Ref<IAPManager> Store() {
  if (TheManager::iapManager) return TheManager::iapManager;
  return FindObjectOfType<IAPManager>();
}
}  // namespace

// Moves no wallet money itself. A real-money car goes to the store, a short wallet leads to the
// market, and otherwise CarBuy opens the window whose yes does the charging.
void MainGarageManager::BuyCar() {
  if (!scp) return;
  if (scp->realPrice) {
    // The flag is up just for the length of the store call.
    realCarBuy = true;
    if (auto store = Store(); store && scp->carID == kFirstRealCar)
      store->BuyCar1();
    else if (store && scp->carID == kSecondRealCar)
      store->BuyCar2();
    realCarBuy = false;
    return;
  }
  const Confirming car{"Garage", currentCarNumber, currentPrice, scp->diamondPrice};
  if (!CanAfford(car)) {
    NotEnoughCash();
    return;
  }
  CarBuy();
}

// A real-money car skips the window and is handed over at once, without a wallet charge. BuyCar
// returns before it gets here with such a car.
void MainGarageManager::CarBuy() {
  if (!scp) return;
  if (scp->realPrice) {
    BuyCarYes();
    return;
  }
  OpenConfirmation({"Garage", currentCarNumber, currentPrice, scp->diamondPrice});
}

// An exact match is enough: 500 in the wallet buys an item priced 500 and leaves 0.
bool MainGarageManager::CanAfford(const Confirming& item) const {
  return Saved::Get(WalletOf(item.diamonds)) >= item.price;
}

// Remembers the item as well as showing it, because ConfirmYes takes no argument and works from
// confirming_. Opening the window again replaces the earlier item.
void MainGarageManager::OpenConfirmation(const Confirming& item) {
  confirming_ = item;
  ShowWithFade(buyConfirmationParent);
  TheManager::ScaleTweener(buyConfirmationPivot);
  if (item.diamonds) {
    SetText(diamondConfirmPriceLabel, item.price);
    SetText(diamondConfirmBankLabel, Saved::Get(keys::Diamond));
  } else {
    SetText(buyPriceLabel, item.price);
    SetText(buyBankLabel, Saved::Get(keys::Cash));
  }
  SetActive(diamondPriceConfirmationParent, item.diamonds);
  SetActive(cashPriceConfirmationParent, !item.diamonds);
}

// Forgets the pending item too, so a later yes cannot complete a purchase that the wallet did not
// cover.
void MainGarageManager::NotEnoughCash() {
  OpenMarket();
  SetActive(buyConfirmationParent, false);
  confirming_ = {};
}

// The answer completes the item the window was opened for, never whatever is on show now, and
// tests the wallet again: the player may have spent in between.
void MainGarageManager::ConfirmYes() {
  // Copied before the member is cleared, so this call keeps the item while a second yes no longer
  // finds it.
  const Confirming item = confirming_;
  confirming_ = {};
  SetActive(buyConfirmationParent, false);
  // In these menus the same window answers for the customisation, and the remembered item is not
  // consulted.
  if (currentMenu == "Visual" || currentMenu == "Parts") {
    // An item opened from another menu than the current one is dropped: the window closes and
    // nothing is charged.
    CustomisationHooks::Run(CustomisationHooks::applyChanges, *this);
  } else if ((currentMenu == "Garage" || currentMenu == "Maps") && item.menu == currentMenu) {
    if (!CanAfford(item)) {
      NotEnoughCash();
    } else if (item.menu == "Garage") {
      if (item.index != currentCarNumber) {  // browsed on behind the window: back to the car
        // UpdateShowingCar moves by currentDirection, so the whole gap goes in as one step. Window
        // opened on car 2 with car 5 now on show: 2 - 5 = -3, and 5 - 3 = 2.
        currentDirection = item.index - currentCarNumber;
        UpdateShowingCar();
      }
      CompleteCarPurchase(item.index, true, item.price);
    } else {
      // UnlockMapYes takes no arguments, so the confirmed map and price are put back into the
      // members first.
      currentMapArrayNo = item.index;
      currentPrice = item.price;
      UnlockMapYes();
    }
  }
  UpdateMainLabels();
}

void MainGarageManager::BuyNo() {
  SetActive(buyConfirmationParent, false);
  confirming_ = {};
}

void MainGarageManager::BuyCarYes() {
  const bool charge = !(scp && scp->realPrice);
  CompleteCarPurchase(currentCarNumber, charge, scp ? scp->price : 0);
}

// Index, car and component are checked before any money moves, so a bad index costs nothing. After
// that the order matters: charge, stock record, ownership, then one save covering all three.
void MainGarageManager::CompleteCarPurchase(int carNumber, bool charge, int price) {
  if (carNumber < 0 || carNumber >= static_cast<int>(cars.size()) || !cars[carNumber]) return;
  scp = cars[carNumber]->GetComponent<StockCarProperties>();
  if (!scp) return;
  SetActive(showOfferBtnObj, Saved::Get(keys::CarOfferBought(scp->carID)) == 0);
  if (charge && !scp->realPrice) Saved::Add(WalletOf(scp->diamondPrice), -price);

  currentCarID = scp->carID;  // the record goes to the car bought, whatever is on show
  // Must come before the ownership flag is set. SetCarPrefs leaves an owned car alone, so the
  // other order would leave the new car without its stock record.
  SetCarPrefs();
  Saved::Set(keys::CarOwned(scp->carID), 1);
  Saved::Set(keys::CurrentCarID, scp->carID);
  SaveNow();
  TheManager::GetCurrentCarValues(true);

  SetEnabled(openMapsButton, true);
  SetActive(carLockedParent, false);
  SetActive(carDashboardParent, true);
  for (const Ref<Label>& label : {totalDriveLabel, bestDriftLabel, bestJumpLabel})
    if (label) label->text = "0";

  Celebrate(purchasedCarParent, purchasedCarPivot, purchasedBackground, purchasedCarVortex);
  SetActive(customizationButtonsParent, true);
  if (effectAudioSource) effectAudioSource->PlayOneShot(carPurchasedClip);
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->Boughted(currentCarID);
  offerPoint = scp->offerPoint;
  StartCoroutine(ShowOfferCoroutine());
}

// Alpha, scale and colour of the window; the vortex, when given, fades, grows and spins too.
void MainGarageManager::Celebrate(const Ref<GameObject>& parent, const Ref<GameObject>& pivot,
                                  const Ref<GameObject>& background,
                                  const Ref<GameObject>& vortex) {
  ShowWithFade(parent);
  TheManager::ScaleTweener(pivot);
  TheManager::ColorTweener(background);
  if (!vortex) return;
  TheManager::AlphaTweener(vortex);
  TheManager::ScaleTweener(vortex);
  TheManager::RotationTweener(vortex);
}

// Expects currentCarID and scp to describe the same car, since the id names the record and scp
// supplies its values.
void MainGarageManager::SetCarPrefs() {
  if (!scp) return;
  if (Owned(currentCarID)) {
    Log::Debug("SetCarPrefs: car " + currentCarID + " is owned already; its look stays");
    return;
  }
  WriteStockCarRecord(currentCarID, *scp);
}

void MainGarageManager::ClosePurchased() {
  SetActive(purchasedCarParent, false);
  SetActiveAllButtons(true);
}

void MainGarageManager::ModifiedCarBought() {
  Celebrate(purchasedCarParent, purchasedCarPivot, purchasedBackground, nullptr);
}

// Neither charges the wallet nor marks the car as owned; it refreshes the offer button, closes the
// offer and plays the sound.
void MainGarageManager::BuyModifiedCar() {
  if (currentCarNumber >= 0 && currentCarNumber < static_cast<int>(cars.size()) &&
      cars[currentCarNumber])
    scp = cars[currentCarNumber]->GetComponent<StockCarProperties>();
  if (scp) SetActive(showOfferBtnObj, Saved::Get(keys::CarOfferBought(scp->carID)) == 0);
  if (auto offers = CarOffer::Instance.get()) offers->CloseOffer();
  if (effectAudioSource) effectAudioSource->PlayOneShot(carPurchasedClip);
}

// The car id is read after the wait, so the offer is for the car that is current by then.
Routine MainGarageManager::ShowOfferCoroutine() {
  co_await Wait(2);
  if (auto offers = CarOffer::Instance.get()) offers->ShowOffer(currentCarID);
}

}  // namespace game
