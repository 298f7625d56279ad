#pragma once
// A challenge played in the shipped city: the car put into or just short of a starter, an input
// script that presses start (or drives in first), and the waits a run needs.
#include <string>

#include "core/TheManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityChallengeRun : public CityWorld {
 protected:
  static inline const std::string kGas = "UI Root/Screen/Hud/GamePlayParent/GasButton";
  static inline const std::string kBrake = "UI Root/Screen/Hud/GamePlayParent/BrakeButton";
  static inline const std::string kStart =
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
    Click(kStart);
    Step(1);
    ASSERT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
    ASSERT_EQ(menu_->runEvent.eventType, kind);
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 400)) << Errors();
    ASSERT_TRUE(car_->canControl);
  }
  static void Press(const std::string& path, bool down) {
    Play(std::string("{\"") + (down ? "press" : "lift") + "\": \"" + path + "\"}");
  }
  static void Click(const std::string& path) { Play("{\"click\": \"" + path + "\"}"); }
  static Vector3 CarAt() { return TheManager::carObject->transform().position(); }
  static Vector3 CarVelocity() {
    return TheManager::carObject->GetComponent<RigidBody>()->velocity();
  }
  bool Running() const { return menu_->runOutcome == MenuController::RunOutcome::Running; }
  static int StarterCount(const std::string& kind, const std::string& number) {
    int n = 0;
    for (const auto& r :
         GamePlayManager::Instance->eventsParent->GetComponentsInChildren<EventProperties>(true))
      if (r->eventType == kind && r->eventNo == number) ++n;
    return n;
  }
  // The car at rest `back` metres short of the record's object, facing it.
  static void PutCarBefore(const Ref<EventProperties>& record, float back) {
    ASSERT_TRUE(record);
    Transform& at = record->transform();
    Transform& car = TheManager::carObject->transform();
    car.set_rotation(at.rotation());
    car.set_position(at.position() - at.forward() * back + Vector3{0, -0.7f, 0});
    if (const auto body = TheManager::carObject->GetComponent<RigidBody>()) {
      body->set_velocity({});
      body->set_angularVelocity({});
    }
    Step(2);
  }
  // Drives into the starter, put just ahead of the car, stops inside it and presses start.
  void DriveInAndStart(const Ref<EventProperties>& record, const char* title) {
    PutCarBefore(record, 8);
    DriveAheadAndStart(title);
  }
  void DriveAheadAndStart(const char* title) {
    Press(kGas, true);
    ASSERT_TRUE(StepUntil([&] { return Shown(menu_->eventTriggerParent); }, 600))
        << "the car never reached the starter";
    // Braked to a stop and let go at once: held longer at a standstill it would select reverse.
    Press(kGas, false);
    Press(kBrake, true);
    StepUntil([&] { return car_->speed() < 2; }, 120);
    Press(kBrake, false);
    Step(2);
    ASSERT_TRUE(Shown(menu_->eventTriggerParent)) << "the car stopped inside the starter";
    EXPECT_EQ(menu_->eventTitleLabel->text, title);
    Click(kStart);
    Step(1);
    ASSERT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
  }
  // Through this run's countdown ("GO!" may still show from the run before).
  void UntilGo() {
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "3"; }, 600));
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "GO!"; }, 600));
  }

  MenuController* menu_ = nullptr;
  VehicleController* car_ = nullptr;
  Vector3 starterAt_;
  Quaternion starterTurn_;
};

}  // namespace game::tests
