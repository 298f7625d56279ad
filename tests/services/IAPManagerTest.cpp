/*
 * Checks the path of a purchase from a Buy method through the store client to the saved grant. The
 * fixture spawns an IAPManager and runs frames until the store is ready; a test then buys, runs a
 * few more frames for the store to deliver, and reads Saved, the log or the open transactions. The
 * client and the shopPurchase flag are reached through the class, so they are shared by all
 * managers. Offer cars also need a CarOffer in the scene, and packs report to a ShopManager when
 * there is one.
 */
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/StoreJournal.h"
#include "platform/ui/Label.h"
#include "services/CarOffer.h"
#include "services/IAPManager.h"
#include "services/ShopManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

class IAPManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    iap = Spawn<IAPManager>("IAP");
    // Store start-up needs frames to finish; buying before then is refused, as
    // BuyingBeforeTheStoreIsReadyOnlyLogs shows.
    Runtime::RunFrames(3);
  }
  Ref<IAPManager> iap;
};

TEST_F(IAPManagerTest, StartsTheStoreOnceAndRegistersItself) {
  EXPECT_EQ(TheManager::iapManager, iap);
  EXPECT_TRUE(IAPManager::IsInitialized());
  EXPECT_TRUE(IAPManager::m_StoreController.FindProduct("torvane_car_car1"));
  StoreClient* client = IAPManager::Client();
  // A second manager takes over the TheManager slot but keeps the running client, so the store is
  // not started twice.
  auto again = Spawn<IAPManager>("IAP2");
  Runtime::RunFrames(3);
  EXPECT_EQ(IAPManager::Client(), client);
  EXPECT_EQ(TheManager::iapManager, again);
}

TEST_F(IAPManagerTest, RealMoneyCarsRemoveAdvertsAndAreOwned) {
  struct Case {
    void (IAPManager::*buy)();
    const char* car;
  } cases[] = {{&IAPManager::BuyCar1, "210"}, {&IAPManager::BuyCar2, "230"}};
  for (const Case& c : cases) {
    // Each case starts from an empty record; otherwise RemoveAds left by the first car would
    // satisfy the check for the second.
    Prefs::UseMemory();
    ((*iap).*c.buy)();
    Runtime::RunFrames(3);
    EXPECT_EQ(Saved::Get(keys::RemoveAds), 1) << c.car;
    EXPECT_EQ(Saved::Get(keys::CarOwned(c.car)), 1) << c.car;
  }
}

TEST_F(IAPManagerTest, AFailedPurchaseGrantsNothing) {
  // The outcome is queued before the buy, so this purchase ends as cancelled by the user.
  IAPManager::Client()->QueueOutcome({"torvane_car_car1", PurchaseFailureReason::UserCancelled});
  iap->BuyCar1();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 0);
  EXPECT_TRUE(Log::Contains("OnPurchaseFailed"));
}

// A purchase that cannot be granted now must not be finished, or the player loses it.
TEST_F(IAPManagerTest, APurchaseThatCannotBeGrantedYetStaysOpen) {
  iap->BuyModifiedCar("040");  // no offer list in this scene
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("040")), 0);
  // The missing grant alone would look the same if the purchase were lost; the open transaction is
  // what tells the two apart.
  EXPECT_EQ(IAPManager::Client()->OpenTransactions().size(), 1u);
}

// An offer entry with every field its grant writes.
std::string CompleteOffer(std::string_view id) {
  // Window and spoiler fields are left out, and the entry still counts as complete for ShowOffer.
  // The rim "R2" is what the catalogue test reads back.
  return R"({"name": ")" + std::string(id) + R"(", "rimID": "R2", "tireID": "020",
    "camberValue": 1, "suspensionValue": 0.2, "vinylType": "Plain", "bodyColor": "FF0000",
    "bodyOverlayColor": "00FF00", "bodyGlossiness": 0.9, "bodyMetallic": 0.3,
    "bodyOverlayMainTex": "000", "hoodColor": "0000FF", "hoodGlossiness": 0.8, "hoodMetallic": 0.2,
    "roofColor": "FFFFFF", "roofGlossiness": 0.7, "roofMetallic": 0.1, "caliperColor": "FFFF00",
    "caliperGlossiness": 0.6, "caliperMetallic": 0, "rimColor": "FFFFFF", "rimGlossiness": 0.5,
    "rimMetallic": 1, "ledEnabled": 1, "ledColor": "00FFFF"})";
}

TEST_F(IAPManagerTest, EveryProductOfTheCatalogueGrantsWhatItPaysFor) {
  auto offer = Spawn<CarOffer>("Offers");
  std::string list = "[";
  // A comma goes before each entry but the first: at that point the list is just "[", of size 1,
  // so none is added.
  for (std::string_view car : IAPManager::kOfferCarIds)
    list += (list.size() > 1 ? "," : "") + CompleteOffer(car);
  offer->modifiedCars = list + "]";
  struct Expect {
    std::string key;
    int value;
  };
  struct Case {
    std::string product;
    std::vector<Expect> expected;  // every other key stays absent but the granted-purchase list
    // Expected value of shopPurchase: true for the diamond and cash packs, false for everything
    // else.
    bool shop;
  };
  std::vector<Case> cases = {
      {"torvane_car_diamond_1", {{"Diamond", 100}, {"RemoveAds", 1}}, true},
      {"torvane_car_diamond_2", {{"Diamond", 220}, {"RemoveAds", 1}}, true},
      {"torvane_car_diamond_3", {{"Diamond", 600}, {"RemoveAds", 1}}, true},
      {"torvane_car_diamond_4", {{"Diamond", 1400}, {"RemoveAds", 1}}, true},
      {"torvane_car_cash_1", {{"Cash", 250000}, {"RemoveAds", 1}}, true},
      {"torvane_car_cash_2", {{"Cash", 600000}, {"RemoveAds", 1}}, true},
      {"torvane_car_cash_3", {{"Cash", 1500000}, {"RemoveAds", 1}}, true},
      {"torvane_car_cash_4", {{"Cash", 4000000}, {"RemoveAds", 1}}, true},
      {"torvane_car_remove_ads", {{"RemoveAds", 1}}, false},
      {"torvane_car_car1", {{"RemoveAds", 1}, {"210", 1}}, false},
      {"torvane_car_car2", {{"RemoveAds", 1}, {"230", 1}}, false},
      {"torvane_car_premium", {{"Premium", 1}, {"RemoveAds", 1}}, false},
  };
  // Offer versions come from the same id list as the offers above. For "040" the expected key is
  // "040_v1", set to 1.
  for (std::string_view car : IAPManager::kOfferCarIds)
    cases.push_back({IAPManager::CarVersionProduct(car), {{std::string(car) + "_v1", 1}}, false});
  // A product added to the catalogue without a case here makes the counts differ and stops the
  // test.
  ASSERT_EQ(cases.size(), Settings::StoreCatalogue().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // Wallets start at zero again, so each expected amount is what that one product pays.
    Prefs::DeleteAll();
    iap->BuyProductID(c.product);
    Runtime::RunFrames(3);
    EXPECT_EQ(IAPManager::shopPurchase, c.shop);
    for (const Expect& e : c.expected) EXPECT_EQ(Prefs::GetInt(e.key), e.value) << e.key;
    EXPECT_FALSE(Prefs::HasUnsavedChanges()) << "saved before the store hears it is complete";
    // No open transaction means the store was told that the purchase is complete.
    EXPECT_TRUE(IAPManager::Client()->OpenTransactions().empty());
    // car1 and car2 share this prefix but expect two keys, so a size of 1 leaves the offer
    // versions. The first three characters of "040_v1" are the car id.
    if (c.product.rfind("torvane_car_car", 0) == 0 && c.expected.size() == 1) {
      const std::string car = c.expected[0].key.substr(0, 3);
      EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For(car)), "R2") << "the look is written";
      EXPECT_EQ(Saved::Get(keys::CarOwned(car)), 0) << "the version does not own the car";
    }
  }
}

TEST_F(IAPManagerTest, PacksAddToTheWalletAndFillTheShopsCompletionPanel) {
  auto shop = Spawn<ShopManager>("Shop");
  shop->purchasedDiamondParent = GameObject::Create("PurchasedDiamond");
  shop->purchasedCashParent = GameObject::Create("PurchasedCash");
  shop->purchasedDiamondLabel = GameObject::Create("DiamondLabel")->AddComponent<Label>();
  shop->transactionCompletedParent = GameObject::Create("Completed");
  shop->transactionCompletedParent->SetActive(false);
  // A balance of 5 separates adding from overwriting: 5 + 1400 is 1405, while the label shows the
  // pack's own 1,400.
  Saved::Set(keys::Diamond, 5);
  iap->BuyDiamondPack4();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::Diamond), 1405);
  EXPECT_EQ(shop->packPower, 4);
  EXPECT_EQ(shop->purchasedDiamondLabel->text, "1,400");
  EXPECT_TRUE(shop->purchasedDiamondParent->activeSelf());
  // New objects start active, so the shop must have switched the cash side off itself.
  EXPECT_FALSE(shop->purchasedCashParent->activeSelf());
  EXPECT_TRUE(shop->transactionCompletedParent->activeSelf());

  // A car version right after a pack leaves the completion panel closed.
  shop->transactionCompletedParent->SetActive(false);
  auto offer = Spawn<CarOffer>("Offers");
  offer->modifiedCars = "[" + CompleteOffer("040") + "]";
  iap->BuyModifiedCar("040");
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("040")), 1);
  EXPECT_FALSE(shop->transactionCompletedParent->activeSelf());
  // The diamond side was left on by the pack, so the version's purchase has to clear it as well.
  EXPECT_FALSE(shop->purchasedDiamondParent->activeSelf());
}

TEST_F(IAPManagerTest, BuyingBeforeTheStoreIsReadyOnlyLogs) {
  // Drops the manager that SetUp started. No frame runs before the buy, so the new one is not
  // initialized yet.
  Runtime::Reset();
  Prefs::UseMemory();
  auto early = Spawn<IAPManager>("IAP");  // not started yet
  ASSERT_FALSE(IAPManager::IsInitialized());
  Log::Clear();
  early->BuyCash1();
  EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
  // The store may start during these frames. The refused buy must not be kept and carried out
  // then.
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  for (const StoreRecord& r : IAPManager::Client()->Journal())
    EXPECT_NE(r.event, StoreEvent::PurchaseStarted) << "no purchase reached the store";
}

TEST_F(IAPManagerTest, AnOfferCarOutsideTheListStartsNothing) {
  Log::Clear();
  // An id has to match the offer list exactly: a full product id and the shortened "04" are turned
  // away like an unknown car.
  for (const char* id : {"000", "215", "", "torvane_car_car040", "04"}) iap->BuyModifiedCar(id);
  Runtime::RunFrames(3);
  EXPECT_FALSE(Log::Contains("Purchasing product"));
  // No failure line either: the id is dropped before BuyProductID has anything to report.
  EXPECT_FALSE(Log::Contains("FAIL"));
}

TEST_F(IAPManagerTest, AGrantInTheCityTakesEffectAtOnce) {
  TheManager::currentScene = "Gameplay";
  iap->BuyPremium();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::Premium), 1);
  // The running flag changes together with the saved key, without a scene change to load it.
  EXPECT_TRUE(TheManager::premium) << "no advert countdown waits for the next garage";
  iap->BuyCash2();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::Cash), 600000);
}

TEST_F(IAPManagerTest, APurchaseDeliveredAgainAfterAKillIsGrantedOnce) {
  // ProcessPurchase is called directly with a hand-made product, which lets the test deliver the
  // same transaction ID twice.
  Product pack;
  pack.definition = {"torvane_car_cash_1", "torvane_car_cash_1", ProductKind::Consumable};
  pack.transactionID = "T-7";
  EXPECT_EQ(IAPManager::ProcessPurchase({pack}), PurchaseProcessingResult::Complete);
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  // The store never heard "complete" and delivers it again at the next start.
  EXPECT_EQ(IAPManager::ProcessPurchase({pack}), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Saved::Get(keys::Cash), 250000);
  // Repeats are told apart by transaction ID, not by product: T-8 adds another 250000.
  pack.transactionID = "T-8";  // a second purchase of the same pack pays again
  IAPManager::ProcessPurchase({pack});
  EXPECT_EQ(Saved::Get(keys::Cash), 500000);
}

TEST_F(IAPManagerTest, ARealCarGrantedWithoutTheGarageKeepsTheCurrentCar) {
  Saved::Set(keys::CurrentCarID, std::string("010"));
  // The rim "R9" marks an existing look; a grant that wrote default parts over it would lose the
  // mark.
  Saved::Set(keys::car::CurrentRimID.For("230"), std::string("R9"));
  Saved::Set(keys::CarOwned("230"), 1);  // restored on a car already dressed
  iap->BuyCar2();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("230")), "R9") << "the look survives";
}

TEST_F(IAPManagerTest, RestoreOnlyWhereThePlatformHasIt) {
  Application::SetPlatform(PlatformKind::Android);
  iap->RestorePurchases();
  EXPECT_TRUE(
      Log::Contains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

TEST_F(IAPManagerTest, TheOfferWindowShowsTheStoresPrice) {
  auto offer = Spawn<CarOffer>("Offers");
  offer->modifiedCars = "[" + CompleteOffer("040") + "]";
  offer->showroomTemplate = GameObject::Create("OfferWindow");
  // The names Screen and Price must match the path in CarOffer::kPriceLabel, or the label is not
  // found. The text "0.99$" is there to be replaced.
  const Ref<GameObject> screen = GameObject::Create("Screen", offer->showroomTemplate->transform());
  GameObject::Create("Price", screen->transform())->AddComponent<Label>()->text = "0.99$";
  offer->ShowOffer("040");
  ASSERT_TRUE(offer->showroom);
  const auto product = IAPManager::m_StoreController.FindProduct("torvane_car_car040");
  ASSERT_TRUE(product);
  // Without this check, an empty store price could match an empty label and prove nothing.
  ASSERT_FALSE(product->metadata.localizedPriceString.empty());
  EXPECT_EQ(offer->showroom->transform()
                .Find(CarOffer::kPriceLabel)
                ->gameObject()
                .GetComponent<Label>()
                ->text,
            product->metadata.localizedPriceString);
}

}  // namespace
}  // namespace game::tests
