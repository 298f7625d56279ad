// The city's popups leave again: each is shown at its moment and hidden by the end of the tween
// the scene binds to it, and the opening fade clears the road.
#include <gtest/gtest.h>

#include "platform/ui/LayoutRect.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityPopupsTest : public CityWorld {};

TEST_F(CityPopupsTest, EachPickupPopupIsHiddenAgainByItsTween) {
  EnterCity();
  MenuController& menu = *MenuController::Instance;
  struct Case {
    const char* what;
    std::function<void()> show;
    Ref<GameObject> popup;
  };
  const Case cases[] = {
      {"cash", [&] { menu.GeneralCash(500); }, menu.generalCashParent},
      {"diamond", [&] { menu.DiamondCollect("Test"); }, menu.diamondCollectParent},
      {"map piece", [&] { menu.MapCollected(); }, menu.mapCollectedParent},
      {"message", [&] { menu.OpenMessage("A short message"); }, menu.messageParent},
      {"best drift",
       [&] {
         menu.scoreType = "drift";
         menu.bestDriftScore = 0;
         menu.scoreToShow = 120;
         menu.FinishedScore();
       },
       menu.bestScoreParent},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.popup) << c.what;
    EXPECT_FALSE(Shown(c.popup)) << c.what << " shows before its moment";
    c.show();
    Step(10);
    EXPECT_TRUE(Shown(c.popup)) << c.what;
    EXPECT_TRUE(StepUntil([&] { return !Shown(c.popup); }, 10 * 60))
        << c.what << " stays on screen after its tween";
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(CityPopupsTest, TheOpeningAndRestartFadesClear) {
  EnterCity();
  MenuController& menu = *MenuController::Instance;
  EXPECT_TRUE(StepUntil([&] { return !Shown(menu.faderpanel); }, 3 * 60))
      << "the opening fade stays over the road";
  menu.RestartZone(TheManager::carObject->transform(), menu.RestartZones[0]->transform());
  Step(5);
  EXPECT_TRUE(Shown(menu.faderEvent));
  EXPECT_TRUE(StepUntil([&] { return !Shown(menu.faderpanel); }, 3 * 60))
      << "the restart fade stays over the road";
}

// Nothing in the code opens the free-mode start panel; scene data may, and its OK closes it.
TEST_F(CityPopupsTest, TheFreeModeStartPanelClosesByItsOkButton) {
  EnterCity();
  MenuController& menu = *MenuController::Instance;
  ASSERT_TRUE(menu.freeModeStart);
  EXPECT_FALSE(Shown(menu.freeModeStart));
  menu.freeModeStart->SetActive(true);
  const std::string ok = "UI Root/Screen/Challenge/FreeModeStart/OkButton";
  UntilReachable(ok);
  Play("{\"click\": \"" + ok + "\"}");
  Step(3);
  EXPECT_FALSE(Shown(menu.freeModeStart));
  EXPECT_EQ(Errors(), "");
}

}  // namespace game::tests
