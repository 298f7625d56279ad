#pragma once
// A challenge run in the shipped city: the car put into a starter, the entry panel's start
// pressed through an input script, and the countdown stepped to GO.
#include <string>

#include "core/TheManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityChallengeRun : public CityWorld {
 protected:
  static constexpr const char* kGas = "UI Root/Screen/Hud/GamePlayParent/GasButton";
  static constexpr const char* kStart =
      "UI Root/Screen/Challenge/EventTriggerParent/FirstParent/StartEventButton";

  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    menu_ = MenuController::Instance.get();
    car_ = TheManager::vehicleController.get();
  }
  // Drops the car into the starter, presses start on its entry panel and steps to GO.
  void StartAt(const std::string& kind, const std::string& number, const std::string& title) {
    const Ref<EventProperties> starter = Starter(kind, number);
    ASSERT_TRUE(starter) << kind << number;
    starterAt_ = starter->transform().position();
    starterTurn_ = starter->transform().rotation();
    Transform& car = TheManager::carObject->transform();
    car.set_position(starterAt_);
    car.set_rotation(starterTurn_);
    ASSERT_TRUE(StepUntil([&] { return Shown(menu_->eventTriggerParent); }, 60));
    EXPECT_EQ(menu_->eventTitleLabel->text, title);
    Play(std::string("{\"click\": \"") + kStart + "\"}");
    Step(1);
    ASSERT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
    ASSERT_EQ(menu_->runEvent.eventType, kind);
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 400)) << Errors();
    ASSERT_TRUE(car_->canControl);
  }
  static void Press(const char* path, bool down) {
    Play(std::string("{\"") + (down ? "press" : "lift") + "\": \"" + path + "\"}");
  }
  static void Click(const std::string& path) { Play("{\"click\": \"" + path + "\"}"); }
  static Vector3 CarAt() { return TheManager::carObject->transform().position(); }
  static Vector3 CarVelocity() {
    return TheManager::carObject->GetComponent<RigidBody>()->velocity();
  }
  bool Running() const { return menu_->runOutcome == MenuController::RunOutcome::Running; }

  MenuController* menu_ = nullptr;
  VehicleController* car_ = nullptr;
  Vector3 starterAt_;
  Quaternion starterTurn_;
};

}  // namespace game::tests
