#pragma once
// A fresh engine, an empty store in memory, the hub at its initial values and a clock that stands
// still, for the service components.
#include "core/GameSettings.h"
#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Settings.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace game::tests {

class ServicesTest : public testing_support::EngineTest {
 protected:
  static constexpr std::int64_t kStart = 1700000000;  // a fixed instant, UTC

  void SetUp() override {
    EngineTest::SetUp();
    Prefs::UseMemory();
    RegisterGameSettings();
    Settings::Reset();
    Application::Reset();
    TheManager::ResetForTests();
    Clock::SetFixed(kStart);
  }
  void TearDown() override {
    TheManager::ResetForTests();
    EngineTest::TearDown();
    Application::Reset();
    Clock::UseSystem();
  }

  template <class T>
  Ref<T> Spawn(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
};

}  // namespace game::tests
