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

  ASSERT_TRUE(WidgetPress::Send(std::string(kCars) + "RightArrowCars", WidgetAction::Click));
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{1});
  EXPECT_NE(mg.currentCarID, "010");
  EXPECT_TRUE(mg.carLockedParent->activeSelf());
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
}

}  // namespace game::tests
