// A real-money car bought at the garage's buy button completes the garage's purchase when the
// store answers later; the same product delivered without that request (a restore) only owns it.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/input/WidgetPress.h"
#include "services/IAPManager.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

class GarageRealCarPurchaseTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}, {"210", 0, false, true, 2.99f}});
  }
  MainGarageManager& ShowRealCar() {
    MainGarageManager& garage = Open();
    Runtime::RunFrames(3, kFrame);
    EXPECT_TRUE(WidgetPress::Send(std::string(kCars) + "RightArrowCars", WidgetAction::Click));
    EXPECT_EQ(garage.currentCarID, "210");
    return garage;
  }
};

TEST_F(GarageRealCarPurchaseTest, TheBuyButtonsPurchaseEndsInTheGaragesOwnCompletion) {
  MainGarageManager& garage = ShowRealCar();
  garage.BuyCar();
  EXPECT_FALSE(garage.realCarBuy) << "the garage's mark ends with its call";
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(Saved::Get(keys::CarOwned("210")), 1);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "210") << "the garage completed its purchase";
  EXPECT_TRUE(IAPManager::pendingGarageCars.empty());
}

TEST_F(GarageRealCarPurchaseTest, ADeliveryTheGarageDidNotAskForKeepsTheCurrentCar) {
  ShowRealCar();
  TheManager::iapManager->BuyCar1();  // not through the buy button: no mark
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(Saved::Get(keys::CarOwned("210")), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("210")), "001") << "its stock record";
}

TEST_F(GarageRealCarPurchaseTest, ACancelledPurchaseLeavesNoMark) {
  MainGarageManager& garage = ShowRealCar();
  IAPManager::Client()->QueueOutcome({IAPManager::car_1, PurchaseFailureReason::UserCancelled});
  garage.BuyCar();
  Runtime::RunFrames(3, kFrame);
  EXPECT_TRUE(IAPManager::pendingGarageCars.empty());
  EXPECT_EQ(Saved::Get(keys::CarOwned("210")), 0);
}

}  // namespace game::tests
