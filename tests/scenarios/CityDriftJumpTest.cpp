// Driving the city through the HUD controls: a handbrake slide on the open lot scores a drift and
// a run off a ramp scores a jump, from the car's own slip and flight.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/Controls.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityDriftJumpTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    menu_ = MenuController::Instance.get();
  }
  // Puts the car at rest at `at`, facing +z.
  static void PlaceCar(Vector3 at) {
    Transform& car = TheManager::carObject->transform();
    car.set_position(at);
    car.set_rotation(Quaternion::identity);
    const auto body = TheManager::carObject->GetComponent<RigidBody>();
    body->set_velocity({});
    body->set_angularVelocity({});
    Step(60);
  }
  MenuController* menu_ = nullptr;
};

TEST_F(CityDriftJumpTest, AHandbrakeSlideOnTheLotScoresADrift) {
  PlaceCar({60, 0.3f, -84});  // the open lot between the avenues
  menu_->gasButton->OnPress(true);
  Step(150);
  menu_->rightButton->OnPress(true);
  menu_->handBrakeButton->OnPress(true);
  float most = 0;
  for (int k = 0; k < 90; ++k) {
    Step(1);
    most = std::max(most, menu_->scoreToShow);
  }
  menu_->handBrakeButton->OnPress(false);
  menu_->rightButton->OnPress(false);
  menu_->gasButton->OnPress(false);
  EXPECT_TRUE(menu_->driftActivated || menu_->driftKM > 0);
  EXPECT_GT(most, 3) << "metres slid while the car reported drifting";
  Step(180);  // the slide ends and the drift closes a second later
  EXPECT_FALSE(menu_->driftActivated);
  EXPECT_GT(menu_->driftKM, 0);
  EXPECT_GT(Saved::Get(keys::car::BestDrift.For(TheManager::currentCarID)), 3);
  EXPECT_FALSE(TheManager::driftMode) << "the closed drift gives the grip back";
}

TEST_F(CityDriftJumpTest, ARunOffTheRampScoresAJump) {
  PlaceCar({33, 0.3f, -158});  // 38 m before the ramp on the avenue, heading up it
  menu_->gasButton->OnPress(true);
  float most = 0;
  bool flew = false;
  for (int k = 0; k < 600 && !(flew && menu_->jumpKM > 0); ++k) {
    Step(1);
    flew = flew || menu_->jumpActivated;
    most = std::max(most, menu_->scoreToShow);
  }
  menu_->gasButton->OnPress(false);
  EXPECT_TRUE(flew);
  EXPECT_GT(most, 3);
  EXPECT_GT(menu_->jumpKM, 0);
  EXPECT_GT(Saved::Get(keys::car::BestJump.For(TheManager::currentCarID)), 3);
}

}  // namespace game::tests
