#pragma once
// A fresh engine, an empty store in memory and the state hub at its initial values for every test.
#include "core/GameSettings.h"
#include "core/TheManager.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/EngineTest.h"

namespace game::tests {

class GameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    RegisterGameSettings();
    TheManager::ResetForTests();
  }
  void TearDown() override {
    TheManager::ResetForTests();
    EngineTest::TearDown();
  }
};

}  // namespace game::tests
