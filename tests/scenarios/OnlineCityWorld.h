#pragma once
// The city world for online play from the garage: the network reachable, the game's room client
// on the in-process server, and the garage's online panel one call away.
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/WidgetPress.h"
#include "platform/rooms/RoomService.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class OnlineCityWorld : public CityWorld {
 protected:
  static constexpr float kStep = 1.0f / 30;

  void SetUp() override {
    CityWorld::SetUp();
    Application::SetInternetReachability(Reachability::ViaLocalArea);
  }
  void TearDown() override {
    Input::ReleaseKey(KeyCode::C);
    Application::Reset();
    CityWorld::TearDown();
  }
  static std::string Active() { return SceneManager::GetActiveScene().name(); }
  static platform::rooms::RoomClient& Game() { return platform::rooms::RoomService::Client(); }

  // The garage as the game opens it, with the online panel up (`touch`: the owned car's drive
  // button and the online mode pressed as a player presses them).
  MainGarageManager& OpenOnlinePanel(bool touch = false) {
    EXPECT_TRUE(SceneManager::LoadScene("MainGarage"));
    Step(3, kStep);
    EXPECT_TRUE(MainGarageManager::Instance);
    MainGarageManager& mg = *MainGarageManager::Instance;
    if (!touch) {
      mg.DriveButton();
      mg.OnlineModeButton();
      Step(1, kStep);
      return mg;
    }
    for (const char* button : {"MainButtons/CarsMenu/CustomizationButtons/DriveButton",
                               "DriveParent/DriveModesPivot/OnlineModeButton"}) {
      EXPECT_TRUE(WidgetPress::Send(std::string("UI Root/ScreenRatioPivot/MainMenu/") + button,
                                    WidgetAction::Click))
          << WidgetPress::lastFailure();
      Step(1, kStep);
    }
    return mg;
  }
};

}  // namespace game::tests
