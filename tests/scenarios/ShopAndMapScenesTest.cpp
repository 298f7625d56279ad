// The scenes the garage's maps and the city's shop doors lead to, over the shipped build list:
// a bought map drives from its own start and counts as free roam, each map card shows its plan, and a shop door takes
// the player, offline or out of an online room, into the garage's menu for that shop and back.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneOpenerButton.h"
#include "core/TheManager.h"
#include "garage/MapCards.h"
#include "online/OnlineSessionManager.h"
#include "services/AnalyticsManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/HitTest.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/OnlineCityWorld.h"

namespace game::tests {
namespace {
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
}  // namespace

class ShopAndMapScenesTest : public OnlineCityWorld {
 protected:
  template <class F>
  static bool StepUntil(F&& done, float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      if (done()) return true;
      Runtime::Step(kStep);
    }
    return done();
  }
  static MainGarageManager& OpenGarage() {
    EXPECT_TRUE(SceneManager::LoadScene("MainGarage"));
    Step(3, kStep);
    EXPECT_TRUE(MainGarageManager::Instance);
    return *MainGarageManager::Instance;
  }
  static bool Press(const std::string& path) {
    UntilReachable(path);
    const bool pressed = WidgetPress::Send(path, WidgetAction::Click);
    EXPECT_TRUE(pressed) << WidgetPress::lastFailure();
    return pressed;
  }
  // Drives into a shop's door and presses the entry panel's button.
  static void EnterShop(const std::string& shop) {
    MenuController& menu = *MenuController::Instance;
    menu.ShopTrigger(shop, true);  // as the car's trigger contact reports the door
    ASSERT_EQ(menu.shopEnterButtonOpener->sceneName, shop);
    Press(UI::PathOf(menu.shopEnterButtonOpener->gameObject()));
  }
  // The garage's online free roam, pressed as a player presses it, up to the drive.
  void EnterOnlineFreeRoam() {
    OpenOnlinePanel();
    ASSERT_TRUE(Press(std::string(kScreen) +
                      "MainMenu/OnlineModeParent/OnlineModesPivot/OnlineFreeButton"));
    ASSERT_TRUE(StepUntil([] { return Active() == "Freeroam" && MenuController::Instance; }, 5));
    ASSERT_TRUE(StepUntil(
        [] { return !MenuController::Instance->OnlineLoadingPanel->activeSelf(); }, 25));
    ASSERT_TRUE(Game().InRoom());
  }
  static bool InGarageMenu(const std::string& menu) {
    return Active() == "MainGarage" && MainGarageManager::Instance &&
           MainGarageManager::Instance->currentMenu == menu;
  }
};

TEST_F(ShopAndMapScenesTest, ABoughtHarbourDrivesFromItsQuayAndEveryCardShowsItsPlan) {
  Saved::Set(keys::MapUnlocked("020"), 1);
  Saved::Set(keys::LastMap, std::string("020"));
  MainGarageManager& mg = OpenGarage();
  mg.OpenMapsMenu();  // as the first menu's maps button does
  Step(30, kStep);
  ASSERT_EQ(mg.mapKeepers.size(), 2u);
  for (const Ref<MapKeeper>& card : mg.mapKeepers) {
    ASSERT_TRUE(card && card->mapTexture);
    EXPECT_TRUE(card->mapTexture->mainTexture) << "no picture for map " << card->mapID;
    EXPECT_GE(SceneManager::BuildIndexOf(card->mapSceneName), 0) << card->mapSceneName;
  }
  ASSERT_EQ(mg.currentMapArrayNo, 1);
  ASSERT_TRUE(Press(std::string(kScreen) + "MapsMenu/StartMapButton"));
  ASSERT_TRUE(StepUntil([] { return Active() == "Harbour" && GamePlayManager::Instance; }, 3))
      << Errors();
  Step(60, kStep);
  const Vector3 start = GameObject::Find("CarStartPositionMain")->transform().position();
  const Vector3 at = TheManager::carObject->transform().position();
  EXPECT_GT(start.x, 195) << "the start stands on the port's quay";
  EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {start.x, 0, start.z}), 1.0f);
  EXPECT_TRUE(TheManager::vehicleController->allWheelsGrounded());
  EXPECT_EQ(TheManager::currentScene, "Gameplay");
  ASSERT_TRUE(AnalyticsManager::Instance);
  EXPECT_TRUE(AnalyticsManager::Instance->freeroamActivate) << "a map's drive is free roam";
  Runtime::RunFrames(59, 1.0f);
  EXPECT_EQ(AnalyticsManager::Instance->freeroamTimer, 60);
  EXPECT_EQ(Errors(), "");
}

TEST_F(ShopAndMapScenesTest, EachShopDoorOpensItsGarageMenuAndTheCarDrivesBack) {
  struct Case {
    const char* shop;
    const char* menu;
  } cases[] = {{"TuningShop", "Upgrade"}, {"CarShop", "Garage"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shop);
    EnterCity();
    EnterShop(c.shop);
    ASSERT_TRUE(StepUntil([&] { return InGarageMenu(c.menu); }, 2)) << Errors();
    MainGarageManager& mg = *MainGarageManager::Instance;
    Step(30, kStep);
    if (std::string(c.menu) == "Upgrade") {
      EXPECT_TRUE(mg.upgradeParent->activeInHierarchy());
      ASSERT_TRUE(Press(std::string(kScreen) + "BackButton"));
      Step(30, kStep);
    }
    EXPECT_TRUE(mg.carsMenuParent->activeInHierarchy()) << "the showroom";
    ASSERT_TRUE(Press(std::string(kScreen) + "MainMenu/MainButtons/CarsMenu/OpenMapsButton"));
    ASSERT_TRUE(StepUntil([] { return Active() == "Freeroam" && MenuController::Instance; }, 3))
        << Errors();
    Step(2, kStep);
  }
  EXPECT_EQ(Errors(), "");
}

// The door keeps the room through the transit's wait; the shop then ends online play, so the
// garage never opens with the player still seated in a room.
TEST_F(ShopAndMapScenesTest, AShopDoorTakenOnlineLeavesTheRoomBeforeTheGarage) {
  EnterOnlineFreeRoam();
  EnterShop("TuningShop");
  EXPECT_TRUE(TheManager::onlineMode) << "the door itself keeps online play";
  Step(int(1.0f / kStep), kStep);
  EXPECT_EQ(Active(), "SceneLoader") << "the online wait";
  ASSERT_TRUE(StepUntil([] { return Active() == "MainGarage"; }, 2)) << Errors();
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_FALSE(Game().InRoom());
  EXPECT_FALSE(Game().IsConnected());
  ASSERT_TRUE(StepUntil([] { return InGarageMenu("Upgrade"); }, 1));
}

}  // namespace game::tests

namespace game::tests {

// A hop to a scene the build lacks falls back to the garage; taken online, the garage that opens
// leaves the room all the same.
TEST_F(ShopAndMapScenesTest, TheGarageLeavesARoomStillJoinedWhenAHopFallsBackToIt) {
  EnterOnlineFreeRoam();
  SceneLoaderManager::LoadThrough("Arena");  // no such scene in this build
  ASSERT_TRUE(StepUntil([] { return Active() == "MainGarage"; }, 3)) << Errors();
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_FALSE(Game().InRoom());
}

}  // namespace game::tests
