#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/runtime/Runtime.h"
#include "services/IAPManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

class IAPManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    iap = Spawn<IAPManager>("IAP");
    Runtime::RunFrames(3);
  }
  Ref<IAPManager> iap;
};

TEST_F(IAPManagerTest, StartsTheStoreOnceAndRegistersItself) {
  EXPECT_EQ(TheManager::iapManager, iap);
  EXPECT_TRUE(IAPManager::IsInitialized());
  EXPECT_TRUE(IAPManager::m_StoreController.FindProduct("torvane_car_car1"));
  StoreClient* client = IAPManager::Client();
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
    Prefs::UseMemory();
    ((*iap).*c.buy)();
    Runtime::RunFrames(3);
    EXPECT_EQ(Saved::Get(keys::RemoveAds), 1) << c.car;
    EXPECT_EQ(Saved::Get(keys::CarOwned(c.car)), 1) << c.car;
  }
}

TEST_F(IAPManagerTest, AFailedPurchaseGrantsNothing) {
  IAPManager::Client()->QueueOutcome({"torvane_car_car1", PurchaseFailureReason::UserCancelled});
  iap->BuyCar1();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 0);
  EXPECT_TRUE(Log::Contains("OnPurchaseFailed"));
}

// A product whose grant is not written yet must not be finished, or the player loses it.
TEST_F(IAPManagerTest, APurchaseWithoutAGrantStaysOpen) {
  iap->BuyProductID("torvane_car_cash_1");
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(IAPManager::Client()->OpenTransactions().size(), 1u);
}

}  // namespace
}  // namespace game::tests
