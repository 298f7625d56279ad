// The map menu: cards built from the map templates, scaled by their distance from the centre,
// bought through the shared window and started through the transit scene.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/MapCards.h"
#include "platform/input/WidgetPress.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kMaps = "UI Root/ScreenRatioPivot/MapsMenu/";
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
}  // namespace

TEST(MapCardScaleTest, CardsShrinkAwayFromTheCentreBetweenOneAndOneOverOnePointEight) {
  struct Case {
    float x, scale;
  } cases[] = {{0, 1},           {0.25f, 1},        {-0.25f, 1},
               {0.5f, 1 / 1.2f}, {-0.5f, 1 / 1.2f}, {1.25f, 1 / 1.8f},
               {5, 1 / 1.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(MapParentSizeSetter::CardScale(c.x), c.scale, 1e-5f);
  }
}

class GarageMapsTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010", 0}});
  }
  MainGarageManager& OpenMapMenu() {
    MainGarageManager& mg = Open();
    mg.OpenMapsMenu();
    Runtime::RunSeconds(0.5f, kFrame);
    return mg;
  }
  static bool ClickCard(const char* mapId) {
    return Click(std::string(kMaps) + "MapList/Map" + mapId);
  }
};

TEST_F(GarageMapsTest, AFreshInstallShowsOnlyTheFreeMapUnlockedAndCentresTheFirstCard) {
  MainGarageManager& mg = OpenMapMenu();
  EXPECT_EQ(mg.currentMenu, "Maps");
  ASSERT_EQ(mg.mapKeepers.size(), 2u);
  EXPECT_FALSE(mg.mapMenuPivot) << "the cards are built once per visit";
  EXPECT_FALSE(mg.carPosition->activeSelf());
  EXPECT_FALSE(mg.mainCamera->enabled());
  const MapKeeper& free = *mg.mapKeepers[0];
  const MapKeeper& harbour = *mg.mapKeepers[1];
  EXPECT_EQ(free.mapID, "010");
  EXPECT_TRUE(free.unlocked);
  EXPECT_EQ(free.bestScoreLabel->text, "0");
  EXPECT_EQ(free.totalDriftLabel->text, "0");
  EXPECT_EQ(harbour.mapID, "020");
  EXPECT_FALSE(harbour.unlocked);
  EXPECT_TRUE(harbour.lockedParent->activeSelf());
  EXPECT_EQ(harbour.costLabel->text, "50,000");
  EXPECT_EQ(mg.currentMapArrayNo, 0);
  EXPECT_TRUE(mg.nextMapButton->isEnabled());
  EXPECT_FALSE(mg.leftMapArrow->isEnabled());
  EXPECT_TRUE(mg.rightMapArrow->isEnabled());
  EXPECT_FLOAT_EQ(mg.mapParents[0]->transform().localScale().x, 1);
  EXPECT_NEAR(mg.mapParents[1]->transform().localScale().x, 1 / 1.8f, 1e-5f);
}

TEST_F(GarageMapsTest, OnlyTheCentredCardIsBoughtAndTheWindowChargesTheCardItOpenedFor) {
  Saved::Set(keys::Cash, 60000);
  MainGarageManager& mg = OpenMapMenu();
  // A card off the centre waits beyond the list's clip, out of a player's reach; its handler,
  // called directly, ignores it too.
  EXPECT_FALSE(ClickCard("020"));
  mg.mapParents[1]->GetComponent<MapButton>()->OnClick();
  EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());

  ASSERT_TRUE(Click(std::string(kMaps) + "RightMapArrow"));
  Runtime::RunSeconds(1.0f, kFrame);
  ASSERT_EQ(mg.currentMapArrayNo, 1);
  EXPECT_FALSE(mg.nextMapButton->isEnabled()) << "a locked map cannot be started";
  EXPECT_TRUE(mg.leftMapArrow->isEnabled());
  EXPECT_FALSE(mg.rightMapArrow->isEnabled());

  ASSERT_TRUE(ClickCard("020"));
  ASSERT_TRUE(mg.buyConfirmationParent->activeSelf());
  EXPECT_EQ(mg.buyPriceLabel->text, "50,000");
  EXPECT_EQ(mg.buyBankLabel->text, "60,000");
  // The window's dim keeps a player from scrolling behind it; the arrow's handler is called
  // directly to show that the yes-answer charges the card the window opened for.
  mg.ClickedMapArrowLeft();  // scrolled away behind the window
  Runtime::RunSeconds(1.0f, kFrame);
  ASSERT_EQ(mg.currentMapArrayNo, 0);
  ASSERT_TRUE(Click(std::string(kScreen) + "BuyConfirmation/Pivot/YesButton"));
  EXPECT_EQ(Saved::Get(keys::MapUnlocked("020")), 1);
  EXPECT_EQ(Saved::Get(keys::MapUnlocked("010")), 0);
  EXPECT_EQ(Saved::Get(keys::Cash), 10000);
  EXPECT_TRUE(mg.mapKeepers[1]->unlocked);
  EXPECT_TRUE(mg.mapKeepers[1]->unlockedParent->activeSelf());
  EXPECT_TRUE(mg.mapUnlockedParent->activeSelf());
  EXPECT_EQ(mg.cashLabel->text, "10,000");
}

TEST_F(GarageMapsTest, TheFirstCardIsNeverForSaleAndAShortWalletOpensTheBank) {
  Saved::Set(keys::Cash, 100);
  MainGarageManager& mg = OpenMapMenu();
  mg.currentPrice = 0;
  mg.UnlockMap();  // card 0, whatever its id
  EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());
  EXPECT_EQ(Saved::Get(keys::BankOpened), 0);

  ASSERT_TRUE(Click(std::string(kMaps) + "RightMapArrow"));
  Runtime::RunSeconds(1.0f, kFrame);
  ASSERT_TRUE(ClickCard("020"));
  EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());
  EXPECT_EQ(Saved::Get(keys::BankOpened), 1);
}

TEST_F(GarageMapsTest, StartingAMapLeavesForItsSceneAndALockedOneStaysPut) {
  Saved::Set(keys::MapUnlocked("020"), 1);
  Saved::Set(keys::LastMap, std::string("020"));
  MainGarageManager& mg = OpenMapMenu();
  Runtime::RunSeconds(1.0f, kFrame);
  ASSERT_EQ(mg.currentMapArrayNo, 1) << "the menu opens on the last map";

  mg.mapKeepers[1]->unlocked = false;  // a stale press on a locked card's start control
  mg.SelectMap();
  Runtime::RunSeconds(0.5f, kFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainGarage");

  mg.mapKeepers[1]->unlocked = true;
  Runtime::Step(kFrame);  // the scaler enables the start control again
  ASSERT_TRUE(Click(std::string(kMaps) + "StartMapButton"));
  EXPECT_EQ(Saved::Get(keys::LastMap), "020");
  EXPECT_EQ(TheManager::currentMapID, "020");
  Runtime::RunSeconds(0.5f, kFrame);
  // This scratch build carries no harbour scene: the transit scene says so and the garage opens
  // again.
  EXPECT_EQ(Log::Count("SceneLoader: no scene \"Harbour\""), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainGarage");
  EXPECT_TRUE(MainGarageManager::Instance);
}

TEST_F(GarageMapsTest, BackToTheCarsRestoresTheShowroom) {
  MainGarageManager& mg = OpenMapMenu();
  ASSERT_TRUE(Click(std::string(kMaps) + "BackButton"));
  EXPECT_EQ(mg.currentMenu, "Garage");
  Runtime::RunSeconds(0.5f, kFrame);
  EXPECT_TRUE(mg.carsMenuParent->activeSelf());
  EXPECT_FALSE(mg.mapsMenuParent->activeSelf());
  EXPECT_TRUE(mg.carPosition->activeSelf());
  EXPECT_TRUE(mg.mainCamera->enabled());
  EXPECT_EQ(mg.mainTitleLabel->text, "GARAGE");
  mg.OpenMapsMenu();
  Runtime::RunSeconds(0.5f, kFrame);
  EXPECT_EQ(mg.mapParents.size(), 2u) << "nothing rebuilt";
}

}  // namespace game::tests
