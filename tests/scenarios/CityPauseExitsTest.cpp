// The free-roam pause menu's ways out: the same city again, or back to the garage, pressed as a
// player would with the clock stopped by the pause.
#include <gtest/gtest.h>

#include "garage/MainGarageManager.h"
#include "platform/runtime/Time.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Walks the pause menu's exits by clicking widgets by their scene paths, then waits for the next
// scene to become active. Each test enters the city, pauses, presses an exit and steps frames
// until the load is done. The log is read afterwards to see whether the freeroam exit was
// reported, and the online test also checks that online mode has ended.
class CityPauseExitsTest : public CityWorld {
 protected:
  static inline const std::string kPause =
      "UI Root/Screen/Hud/GamePlayParent/PauseButton";
  static inline const std::string kExits =
      "UI Root/Screen/Pause/PauseParent/PauseGeneralParent/PauseFreeroamParent/";
  static void Click(const std::string& path) {
    UntilReachable(path);
    Play("{\"click\": \"" + path + "\"}");
    Step(2);
  }
  // Counts lines, not occurrences: a line holding the text twice still adds one.
  static int LogLinesWith(const std::string& text) {
    int n = 0;
    for (const LogLine& line : Log::Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(CityPauseExitsTest, EachExitFadesThenOpensItsSceneWithTheClockRunning) {
  struct Case {
    const char* button;
    const char* scene;
    int freeroamExits;
  };
  for (const Case c :
       {Case{"RestartGameButton", "Freeroam", 0}, Case{"BackToGarageButton", "MainGarage", 1}}) {
    SCOPED_TRACE(c.button);
    EnterCity();
    Log::Clear();
    // Held from before the click, because the restart case loads a scene of the same name. Waiting
    // on the name alone would succeed at once, so the wait below also needs this reference to turn
    // empty, which shows that the old city is gone.
    const Ref<MenuController> before = MenuController::Instance;
    Click(kPause);
    ASSERT_TRUE(before->paused);
    ASSERT_EQ(Time::timeScale(), 0);
    Click(kExits + c.button);
    EXPECT_TRUE(Shown(before->sceneLoadFade));
    ASSERT_TRUE(StepUntil(
        [&] { return !before && SceneManager::GetActiveScene().name() == std::string(c.scene); },
        240))
        << Errors();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Errors(), "") << "the fade is a widget with its tween";
    EXPECT_EQ(LogLinesWith("FreeroamExit where:backToGarageButton"), c.freeroamExits);
    EXPECT_EQ(static_cast<bool>(MainGarageManager::Instance), std::string(c.scene) == "MainGarage");
  }
}

TEST_F(CityPauseExitsTest, OnlineTheGarageButtonLeavesTheRoomOnTheWayOut) {
  GoOnline();
  EnterCity();
  Click(kPause);
  Click(kExits + "BackToGarageButton");
  ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name() == "MainGarage"; }, 240))
      << Errors();
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_EQ(LogLinesWith("FreeroamExit where:backToGarageButton"), 1);
}

}  // namespace game::tests
