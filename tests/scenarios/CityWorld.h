#pragma once
// The city as the player gets it: the game's own "Freeroam" content, reached through the transit
// scene with car "010" bought and current, in a fresh engine with an empty store.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CarComponents.h"
#include "core/SceneLoaderManager.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "garage/GarageComponents.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/PlayerPress.h"
#include "tests/core/CarPurchaseRecord.h"
#include "tests/support/GameTest.h"

namespace game::tests {

class CityWorld : public GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterCarComponents();
    RegisterGarageComponents();
    RegisterCustomisationComponents();
    RegisterDrivingComponents();
    BuyCar("010");
  }

  // The room session of an online run: a connection wanted, so the city stays online.
  static void GoOnline() {
    TheManager::onlineMode = true;
    GameObject::Create("OnlineSessionManager")
        ->AddComponent<OnlineSessionManager>()
        ->connectServer = true;
  }

  // Loads the transit scene with "Freeroam" as its target and steps until the city is live and
  // past its first frame.
  void EnterCity() {
    SceneLoaderManager::sceneNameToLoad = "Freeroam";
    ASSERT_TRUE(SceneManager::LoadScene("SceneLoader"));
    for (int k = 0; k < 120 && SceneManager::GetActiveScene().name() != "Freeroam"; ++k)
      Runtime::Step(kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Freeroam") << Errors();
    Step(2);
    ASSERT_TRUE(GamePlayManager::Instance);
    ASSERT_TRUE(MenuController::Instance);
  }

  static void Step(int frames, float dt = kFrame) {
    for (int k = 0; k < frames; ++k) Runtime::Step(dt);
  }

  // Waits up to 0.7 s for the widget at a path to come within a player's reach (panels slide and
  // fade in, a freshly loaded HUD takes its anchors in its first frames).
  static void UntilReachable(const std::string& path) {
    for (int k = 0; k < 42 && !UI::ReachWidget(path).ok(); ++k) Runtime::Step(kFrame);
  }
  // Plays input-script steps (JSON objects, comma separated) from the next frame on.
  static void Play(const std::string& steps) {
    InputScriptLoad script = ParseInputScriptText("{\"steps\": [" + steps + "]}");
    ASSERT_TRUE(script.script) << script.error;
    InputScriptPlayer::Play(std::move(*script.script));
  }
  // Steps frames until `done` holds, at most `frames` of them.
  static bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int k = 0; k < frames; ++k) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& widget) {
    return widget && widget->gameObject().activeInHierarchy();
  }
  // The record of the first starter of that kind and number in the city.
  static Ref<EventProperties> Starter(const std::string& kind, const std::string& number) {
    for (const auto& r :
         GamePlayManager::Instance->eventsParent->GetComponentsInChildren<EventProperties>(true))
      if (r->eventType == kind && r->eventNo == number) return r;
    return {};
  }

  // Every error line logged so far.
  static std::string Errors() {
    std::string all;
    for (const LogLine& line : Log::Lines())
      if (line.level == LogLevel::Error) all += line.text + "\n";
    return all;
  }
};

}  // namespace game::tests
