// What the city shows of the player's standing: the pause menu's challenge progress and the
// notice of a career restored from the cloud profile, pressed as a player would.
#include <gtest/gtest.h>

#include "challenges/EventStatus.h"
#include "core/CloudSaving.h"
#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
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

// The pause menu's two sibling-game buttons open their own settings' store pages.
TEST_F(CityNoticesTest, ThePauseMenusSiblingGameLinksOpenTheirSettings) {
  EnterCity();
  Click("UI Root/Screen/Hud/GamePlayParent/PauseButton");
  ASSERT_TRUE(Shown(MenuController::Instance->pauseParent));
  struct Case {
    const char* button;
    std::string_view setting;
  } cases[] = {{"MotorcycleGameButton", SettingKey::MotorcycleGameStoreLink},
               {"ClassicsGameButton", SettingKey::ClassicsGameStoreLink}};
  for (const Case& c : cases) {
    const std::string url = "https://example.test/" + std::string(c.setting);
    Settings::Set(c.setting, url);
    const auto before = Application::OpenedURLs().size();
    Click(std::string("UI Root/Screen/Pause/PauseParent/") + c.button);
    ASSERT_EQ(Application::OpenedURLs().size(), before + 1) << c.button;
    EXPECT_EQ(Application::OpenedURLs().back(), url);
  }
}

}  // namespace game::tests
