// What the city shows of the player's standing: the pause menu's challenge progress and the
// notice of a career restored from the cloud profile, pressed as a player would.
#include <gtest/gtest.h>

#include "challenges/EventStatus.h"
#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityNoticesTest : public CityWorld {
 protected:
  static void Click(const std::string& path) {
    Play("{\"click\": \"" + path + "\"}");
    Step(2);
  }
};

TEST_F(CityNoticesTest, ThePauseMenuShowsTheShareOfCompletedChallenges) {
  Saved::Set(keys::ChallengeLevel("Parkour", "0"), 1);
  Saved::Set(keys::ChallengeLevel("TimeTrial", "0"), 1);
  EnterCity();
  ASSERT_TRUE(EventStatus::Instance);
  const float share = EventStatus::Instance->totalEventCompletedPercentage;
  ASSERT_GT(share, 0);
  Click("UI Root/Screen/Hud/GamePlayParent/PauseButton");
  MenuController& menu = *MenuController::Instance;
  ASSERT_TRUE(Shown(menu.pauseParent));
  EXPECT_FLOAT_EQ(menu.settingsEventCompleted->value(), share);
}

// The restored wallet is the garage's to show: continue takes the player there.
TEST_F(CityNoticesTest, ARestoredCareerShowsTheCityNoticeAndContinueGoesToTheGarage) {
  EnterCity();
  MenuController& menu = *MenuController::Instance;
  ASSERT_TRUE(CloudSaving::Instance);
  ASSERT_FALSE(Shown(menu.careerLoadedParent));
  CloudSaving::DeliverCopies(700, 3, 0, 0);
  CloudSaving::Instance->UpdatePlayerPrefs();
  EXPECT_EQ(Saved::Get(keys::Cash), 700);
  ASSERT_TRUE(Shown(menu.careerLoadedParent));
  EXPECT_LT(menu.careerLoadedParent->GetComponent<LayoutRect>()->alpha(), 1) << "it fades in";
  Step(60);
  Click("UI Root/Screen/Areas/CareerLoadedParent/ContinueButton");
  EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name() == "MainGarage"; }, 120));
}

}  // namespace game::tests
