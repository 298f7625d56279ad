// The game as shipped starts in the garage: the game's own scenes and car content, an empty store,
// a few seconds headless, the status line, and the arrows pressed by path.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/GarageStatus.h"
#include "platform/input/WidgetPress.h"
#include "platform/resources/Resources.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

class GarageGameStartTest : public GarageWorld {};

TEST_F(GarageGameStartTest, FirstStartShowsCarTenOwnedAmongEveryCarOfTheGame) {
  ASSERT_EQ(SceneManager::BuildList().front(), "MainGarage");
  MainGarageManager& mg = Open();
  Runtime::RunSeconds(2.0f, kFrame);
  EXPECT_EQ(Saved::Get(keys::GameStatus), 1);
  EXPECT_EQ(mg.cars.size(), static_cast<std::size_t>(Resources::CountTemplates("CarPrefabs")));
  ASSERT_GE(mg.cars.size(), 2u);
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{0});
  EXPECT_EQ(GarageStatusLine(), "scene=MainGarage menu=Garage cash=0 diamond=0 car=010 shown=010");

  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{1});
  EXPECT_NE(mg.currentCarID, "010");
  EXPECT_TRUE(mg.carLockedParent->activeSelf());
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
}

// The shipped rims and vinyls are for sale on car "010": its own rim first, at its price, and the
// first vinyl of a family the car does not wear.
TEST_F(GarageGameStartTest, TheShippedRimsAndVinylsOpenOnTheFirstCar) {
  MainGarageManager& mg = Open();
  const std::string visual = "UI Root/ScreenRatioPivot/MainMenu/VisualParent/";
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
  ASSERT_TRUE(Click(visual + "VisualButtonsPivot/RimsButton"));
  Runtime::Step(kFrame);
  EXPECT_EQ(mg.currentShowingArray.size(),
            static_cast<std::size_t>(Resources::CountTemplates("Wheels/Rims")));
  EXPECT_EQ(mg.currentArrayNumber, 0) << "rim 010";
  EXPECT_EQ(mg.currentCustomizationPrice, 1500);
  EXPECT_FALSE(mg.selectorUpArrow->isEnabled());
  EXPECT_TRUE(mg.selectorDownArrow->isEnabled());
  EXPECT_EQ(mg.selectorDots.size(), mg.currentShowingArray.size());

  ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/BackButton"));
  ASSERT_TRUE(Click(visual + "VisualButtonsPivot/VinylsButton"));
  ASSERT_TRUE(Click(visual + "VinylButtonsParent/VinylButtonsPivot/CamouflageVinyls"));
  Runtime::Step(kFrame);
  EXPECT_EQ(mg.currentCustomizationName, "CAMOUFLAGE VINYLS");
  EXPECT_EQ(mg.currentArrayNumber, 0);
  EXPECT_GE(mg.currentShowingTextures.size(), 3u);
  ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/SelectorDots/DownArrow"));
  EXPECT_EQ(mg.currentArrayNumber, 1);
  EXPECT_TRUE(mg.colorSetterParent->activeSelf());
}

}  // namespace game::tests
