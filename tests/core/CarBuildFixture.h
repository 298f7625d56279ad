#pragma once
// A driving test scene: flat ground and a start point, with the car content registered.
#include "core/TheManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "tests/core/CarFixture.h"
#include "tests/core/CarPurchaseRecord.h"

namespace game::tests {

class CarBuildFixture : public CarFixture {
 protected:
  Ref<GameObject> ground, start;

  void SetUp() override {
    CarFixture::SetUp();
    ground = GameObject::Create("Ground");
    ground->transform().set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    start = GameObject::Create("StartPoint");
    start->transform().set_position({0, 0.2f, 0});
    Saved::Set(keys::CarViewDistanceMultiplier, 1.0f);  // the first run's value
  }

  // The purchased car made current and built for driving at the start point.
  void BuildBought(const std::string& carID) {
    BuyCar(carID);
    TheManager::CreateCarForGamePlay(start->transform());
  }
  static VehicleController& Controller() { return *TheManager::vehicleController; }
};

}  // namespace game::tests
