// What each product pays for. The grant writes the store whether or not any scene controller is
// running, saves it before the purchase is answered complete, and only then, if the garage or the
// driving scene runs, refreshes its widgets.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarProperties.h"
#include "core/StockCarRecord.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "services/AnalyticsManager.h"
#include "services/CarOffer.h"
#include "services/IAPManager.h"
#include "services/SceneHooks.h"
#include "services/ShopManager.h"

namespace game {
namespace {

struct Pack {
  const std::string& id;
  bool diamond;
  int amount;
  int power;
};

std::optional<Pack> FindPack(const std::string& id) {
  const Pack packs[] = {
      {IAPManager::diamondPack_1, true, 100, 1}, {IAPManager::diamondPack_2, true, 220, 2},
      {IAPManager::diamondPack_3, true, 600, 3}, {IAPManager::diamondPack_4, true, 1400, 4},
      {IAPManager::cash_1, false, 250000, 1},    {IAPManager::cash_2, false, 600000, 2},
      {IAPManager::cash_3, false, 1500000, 3},   {IAPManager::cash_4, false, 4000000, 4},
  };
  for (const Pack& p : packs)
    if (p.id == id) return p;
  return std::nullopt;
}

// The car of a pre-tuned version's product, or "".
std::string OfferCarOf(const std::string& productId) {
  for (std::string_view car : IAPManager::kOfferCarIds)
    if (productId == IAPManager::CarVersionProduct(car)) return std::string(car);
  return {};
}

bool Running(const char* scene) { return TheManager::currentScene == scene; }

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void GrantPack(const Pack& pack) {
  Saved::Add(pack.diamond ? keys::Diamond : keys::Cash, pack.amount);  // stops at the int limit
  IAPManager::shopPurchase = true;
  Saved::Set(keys::RemoveAds, 1);
  ShopManager* shop = TheManager::shopManager.get();
  if (!shop) return;
  shop->packPower = pack.power;
  Show(pack.diamond ? shop->purchasedDiamondParent : shop->purchasedCashParent, true);
  const Ref<Label> label = pack.diamond ? shop->purchasedDiamondLabel : shop->purchasedCashLabel;
  if (label) label->text = Format(pack.amount, "n0");
}

// The widgets that change with a flag live on the scene controllers, which own their names.
void RefreshScene(const char* method) {
  if (Running("Gameplay")) {
    if (Behaviour* menu = SceneHooks::LiveCity()) menu->CallMethod(method);
  } else if (Running("MainGarage")) {
    if (Behaviour* garage = SceneHooks::LiveGarage()) garage->CallMethod(method);
  }
}

constexpr const char* kWillArrive =
    "Your purchase could not be saved: the device's storage is full. The store keeps it and "
    "delivers it again when the game next starts, so nothing is lost.";

// On the running scene's message panel; an open shop, which would cover it, closes first.
void TellPlayer(const std::string& text) {
  const bool shopOpen = TheManager::marketParent && TheManager::marketParent->activeSelf();
  if (Running("Gameplay")) {
    Behaviour* menu = SceneHooks::LiveCity();
    if (!menu) return;
    if (shopOpen) menu->CallMethod("CloseMarket");
    SceneHooks::Call(SceneHooks::cityMessage, text);
  } else if (Running("MainGarage")) {
    if (!SceneHooks::LiveGarage()) return;
    if (shopOpen) SceneHooks::Call(SceneHooks::closeGarageMarket);
    SceneHooks::Call(SceneHooks::garageMessage, text);
  }
}

void GrantPremium() {
  Saved::Set(keys::Premium, 1);
  Saved::Set(keys::RemoveAds, 1);
  IAPManager::shopPurchase = false;
  // Bought anywhere, it holds at once: no prompt or in-game advert waits for the next garage.
  TheManager::premium = true;
  if (Running("MainGarage") && SceneHooks::LiveGarage()) {
    SceneHooks::Call(SceneHooks::garagePremiumGranted);
  } else {
    RefreshScene("PremiumPurchased");
  }
}

// A real-money car bought elsewhere than at the garage's buy button (a restore, a purchase left
// open): owned, and its stock record written when it was not owned before, so a restore never
// resets a car the player has already dressed. The current car stays.
void GrantCarInBackground(const std::string& carId) {
  const bool wasOwned = Saved::Get(keys::CarOwned(carId)) == 1;
  Saved::Set(keys::CarOwned(carId), 1);
  if (wasOwned) return;
  const auto stock = Resources::Load<StockCarProperties>("CarPrefabs/" + carId + "_Car");
  if (stock)
    WriteStockCarRecord(carId, *stock);
  else
    Log::Warning("IAPManager: no template for car " + carId + "; owned without a stock record");
}

void GrantRealCar(const std::string& productId, const std::string& carId) {
  IAPManager::shopPurchase = false;
  Saved::Set(keys::RemoveAds, 1);
  const auto mark = IAPManager::pendingGarageCars.find(productId);
  const bool garageAsked = mark != IAPManager::pendingGarageCars.end() && mark->second == carId;
  if (mark != IAPManager::pendingGarageCars.end()) IAPManager::pendingGarageCars.erase(mark);
  Behaviour* garage = SceneHooks::LiveGarage();
  // The garage completes its own purchase only while it still shows the car that was bought.
  const std::string shownCar = SceneHooks::garageShownCarId ? SceneHooks::garageShownCarId() : "";
  if (garageAsked && garage && shownCar == carId && garage->CallMethod("BuyCarYes")) return;
  GrantCarInBackground(carId);
}

// False when the grant cannot be made now (the offer list is not loaded).
bool GrantCarVersion(const std::string& carId) {
  CarOffer* offer = CarOffer::Instance.get();
  if (!offer || !offer->myCarInList(carId)) return false;
  IAPManager::shopPurchase = false;
  offer->ModifiedCarBought(carId);
  if (Behaviour* garage = SceneHooks::LiveGarage()) garage->CallMethod("BuyModifiedCar");
  return true;
}

constexpr std::size_t kGrantedKept = 64;

std::vector<std::string> GrantedTransactions() {
  std::vector<std::string> ids;
  const std::string text = Saved::Get(keys::GrantedTransactions);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (end > at) ids.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return ids;
}

bool AlreadyGranted(const std::string& transactionId) {
  if (transactionId.empty()) return false;
  const auto ids = GrantedTransactions();
  return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void RememberGranted(const std::string& transactionId) {
  if (transactionId.empty()) return;
  auto ids = GrantedTransactions();
  ids.push_back(transactionId);
  if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - kGrantedKept);
  std::string text;
  for (const auto& id : ids) text += id + "\n";
  Saved::Set(keys::GrantedTransactions, text);
}

}  // namespace

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEvent& purchase) {
  const Product& product = purchase.purchasedProduct;
  const std::string& id = product.definition.id;
  if (AlreadyGranted(product.transactionID)) {
    // Granted and saved before a kill took the store's completion: finish it, grant nothing.
    Log::Debug("ProcessPurchase: '" + id + "' was granted before; completed without a grant");
    return PurchaseProcessingResult::Complete;
  }
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->Purchased(id, product.metadata.localizedPriceString, true);
  ShopManager* shop = TheManager::shopManager.get();
  if (shop) {
    Show(shop->purchasedDiamondParent, false);
    Show(shop->purchasedCashParent, false);
  }
  const std::string offerCar = OfferCarOf(id);
  if (const auto pack = FindPack(id)) {
    GrantPack(*pack);
  } else if (id == removeAds) {
    Saved::Set(keys::RemoveAds, 1);
    shopPurchase = false;
    RefreshScene("RemoveAdsPurchased");
  } else if (id == car_1) {
    GrantRealCar(id, "210");
  } else if (id == car_2) {
    GrantRealCar(id, "230");
  } else if (id == premium) {
    GrantPremium();
  } else if (!offerCar.empty() && GrantCarVersion(offerCar)) {
  } else {
    // Kept open: the store delivers it again at the next start, when it can be granted.
    Log::Warning("ProcessPurchase: '" + id + "' cannot be granted now; left pending");
    return PurchaseProcessingResult::Pending;
  }
  // Saved, with the transaction, before the store forgets the purchase: a kill after this loses
  // nothing and grants nothing twice.
  RememberGranted(product.transactionID);
  if (!Prefs::Save().ok()) {
    // Not on disk (a full disk): the store keeps it open and delivers it again at the next start;
    // should a later save of this run get through, that delivery completes with no second grant.
    Log::Warning("ProcessPurchase: '" + id + "' granted but not saved; left pending");
    if (shop) shop->SetWalletValues();
    TellPlayer(kWillArrive);
    return PurchaseProcessingResult::Pending;
  }
  if (shopPurchase && shop) {
    shop->SetWalletValues();
    shop->TransactionCompleted();
  }
  Log::Debug("ProcessPurchase: PASS. Product: '" + id + "'");
  return PurchaseProcessingResult::Complete;
}

}  // namespace game
