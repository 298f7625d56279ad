#pragma once
// A fresh engine and store with the game's content registered, for tests that load the car
// templates from assets/Resources.
#include "core/CarComponents.h"
#include "driving/DrivingComponents.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "tests/core/CoreTest.h"

namespace game::tests {

inline void RegisterCarContent() {
  RegisterPlatformComponents();
  RegisterCarComponents();
  RegisterDrivingComponents();
}

class CarFixture : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    RegisterCarContent();
  }
};

}  // namespace game::tests
