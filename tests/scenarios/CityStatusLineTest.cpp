// The status line the headless game prints each second in the city: the camera view, and
// "paused" while the pause menu is open.
#include <gtest/gtest.h>

#include "driving/CityStatus.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityStatusLineTest : public CityWorld {
 protected:
  static void Click(const std::string& path) {
    Play("{\"click\": \"" + path + "\"}");
    Step(2);
  }
  static bool Says(const std::string& fragment) {
    return CityStatusLine().find(fragment) != std::string::npos;
  }
};

TEST_F(CityStatusLineTest, ItNamesTheViewAndThePause) {
  EnterCity();
  EXPECT_TRUE(Says(" view=TPS")) << CityStatusLine();
  EXPECT_FALSE(Says(" paused"));
  Click("UI Root/Screen/Hud/GamePlayParent/CameraButton");
  EXPECT_TRUE(Says(" view=" + MenuController::Instance->currentCameraMode)) << CityStatusLine();
  EXPECT_FALSE(Says(" view=TPS")) << "the camera button changed the view";
  Click("UI Root/Screen/Hud/GamePlayParent/PauseButton");
  EXPECT_TRUE(Says(" paused")) << CityStatusLine();
  Click("UI Root/Screen/Pause/PauseParent/ResumeButton");
  EXPECT_FALSE(Says(" paused"));
}

}  // namespace game::tests
