// The shop overlay over the city and purchases that land while the city runs: the car and the
// clock stop behind the shop, closing hands back to driving or to the pause panel it was opened
// from, the overlay outlives the scene, and premium or advert removal bought here hold at once.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/input/WidgetPress.h"
#include "platform/runtime/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/VehicleController.h"
#include "services/IAPManager.h"
#include "services/ShopManager.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Opens and closes the shop over a running city and checks what is handed back: the car, the
// clock, the panels and the still picture. SetUp has already entered the city, so each test starts
// from driving and first puts the menu into the state it needs. The overlay is reached through
// TheManager's static references, and purchases go through an IAPManager that the test creates
// itself.
class CityShopTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    menu_ = MenuController::Instance.get();
  }
  // False for an empty reference, and false when a parent is inactive. Checks that use activeSelf
  // instead look at the object's own flag, whatever its parents do.
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  static VehicleController& Car() { return *TheManager::vehicleController; }
  // A plain pointer to the city's controller, so it must not be used once another scene has been
  // loaded.
  MenuController* menu_ = nullptr;
};

TEST_F(CityShopTest, TheShopStopsTheCarAndClosingGivesItBack) {
  menu_->OpenMarket();
  ASSERT_TRUE(Shown(TheManager::marketParent));
  EXPECT_TRUE(TheManager::shopManager);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(Car().enabled());
  EXPECT_FALSE(Shown(menu_->gamePlayParent));
  EXPECT_FALSE(Shown(menu_->topBarParent));
  Step(3);
  EXPECT_TRUE(menu_->renderTexturePanel->activeSelf()) << "a still picture behind the shop";

  menu_->CloseMarket();
  EXPECT_FALSE(Shown(TheManager::marketParent));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Car().enabled());
  EXPECT_TRUE(Shown(menu_->gamePlayParent));
  EXPECT_FALSE(menu_->renderTexturePanel->activeSelf());
  EXPECT_FALSE(menu_->freezeFrameCo);
}

TEST_F(CityShopTest, ClosingTheShopOpenedFromPauseReturnsToPause) {
  menu_->PauseGame();
  Step(3);
  // Goes through the pause panel's own button instead of calling OpenMarket, so the button's
  // binding is tested too.
  ASSERT_TRUE(
      WidgetPress::Send("UI Root/Screen/Pause/PauseParent/ShopButton", WidgetAction::Click));
  Step(1);
  ASSERT_TRUE(Shown(TheManager::marketParent));
  EXPECT_FALSE(Shown(menu_->pauseParent));

  menu_->CloseMarket();
  EXPECT_TRUE(Shown(menu_->pauseParent));
  EXPECT_TRUE(menu_->topBarParent->activeSelf());
  EXPECT_FALSE(Car().enabled()) << "the car stays stopped";
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(menu_->renderTexturePanel->activeSelf()) << "the pause's still picture stays";

  menu_->PlayGame();
  EXPECT_TRUE(Car().enabled());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(CityShopTest, AChallengeEntryPanelComesBackAfterTheShop) {
  menu_->eventMenu = true;
  menu_->eventTriggerParent->SetActive(true);
  menu_->OpenMarket();
  EXPECT_FALSE(menu_->eventTriggerParent->activeSelf());
  menu_->CloseMarket();
  EXPECT_TRUE(menu_->eventTriggerParent->activeSelf());
  EXPECT_TRUE(menu_->topBarParent->activeSelf());
  // The entry panel is up again, so closing the shop must not start the car.
  EXPECT_FALSE(Car().enabled());
}

TEST_F(CityShopTest, OverTheMapTheShopKeepsThePictureAndBringsItsBackdrop) {
  menu_->map = true;
  menu_->OpenMarket();
  const Ref<GameObject> backdrop = TheManager::shopManager->background;
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->activeSelf());
  EXPECT_EQ(backdrop->transform().parent().get(), &menu_->transform());
  EXPECT_FALSE(menu_->freezeFrameCo);
  menu_->CloseMarket();
  EXPECT_FALSE(backdrop->activeSelf());
  // The backdrop has to return to the overlay: left under the city's menu, it would go when that
  // scene is unloaded.
  EXPECT_EQ(backdrop->transform().parent().get(), &TheManager::marketParent->transform());
}

TEST_F(CityShopTest, APackBoughtInTheCityShowsInTheWalletOnClose) {
  const Ref<IAPManager> iap = GameObject::Create("IAP")->AddComponent<IAPManager>();
  Step(3);
  const int cash = Saved::Get(keys::Cash);
  menu_->OpenMarket();
  iap->BuyCash1();
  Step(3);
  // Without a real rise in cash the label check below could pass on the old balance.
  ASSERT_GT(Saved::Get(keys::Cash), cash);
  menu_->CloseMarket();
  EXPECT_EQ(menu_->cashLabel->text, Format(Saved::Get(keys::Cash), "n0"));
}

TEST_F(CityShopTest, PremiumBoughtInTheCityHoldsAtOnce) {
  const Ref<IAPManager> iap = GameObject::Create("IAP")->AddComponent<IAPManager>();
  Step(3);
  menu_->ShowInGameAD();
  ASSERT_TRUE(Shown(menu_->adTimerParent));
  iap->BuyPremium();
  Step(3);
  EXPECT_TRUE(TheManager::premium);
  EXPECT_FALSE(menu_->premiumButtonPause->activeSelf());
  EXPECT_TRUE(menu_->premiumEnabledPause->activeSelf());
  EXPECT_TRUE(menu_->premiumPurchasedParent->activeSelf());
  EXPECT_FALSE(Shown(menu_->adTimerParent)) << "the countdown on screen goes";
  // A long time without adverts, so that a countdown would be due if premium did not hold it back.
  TheManager::noAdTime = 500;
  Step(3);
  EXPECT_FALSE(Shown(menu_->adTimerParent)) << "and no new one starts";

  iap->BuyRemoveAds();
  Step(3);
  EXPECT_FALSE(menu_->removeAdsPauseButton->activeSelf());
  EXPECT_TRUE(menu_->removedAdsObjectPause->activeSelf());
}

TEST_F(CityShopTest, TheOverlayOpenedInTheCityIsTheOneTheGarageFinds) {
  menu_->OpenMarket();
  const Ref<GameObject> overlay = TheManager::marketParent;
  ASSERT_TRUE(overlay);
  menu_->CloseMarket();
  ASSERT_TRUE(SceneManager::LoadScene("MainGarage"));
  Step(10);
  // The reference turns empty if its object is destroyed, so this shows that the overlay survived;
  // the next line shows that the garage uses this one and not a second.
  EXPECT_TRUE(overlay) << "kept across the load";
  EXPECT_EQ(TheManager::marketParent, overlay);
}

}  // namespace game::tests
