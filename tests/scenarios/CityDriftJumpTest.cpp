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
  // Puts the car at rest at `at`, facing +z (or `yaw` degrees round from it).
  static void PlaceCar(Vector3 at, float yaw = 0) {
    Transform& car = TheManager::carObject->transform();
    car.set_position(at);
    car.set_rotation(Quaternion::Euler(0, yaw, 0));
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

// Driven off the city's edge, the car falls out of the world: it is put back where it last stood,
// upright and still, and the fall never banks as a jump.
TEST_F(CityDriftJumpTest, ACarDrivenOffTheWorldIsPutBackWithoutAJump) {
  PlaceCar({120, 0.3f, -90}, 90);  // on the cross street, 45 m from the edge, heading out
  menu_->gasButton->OnPress(true);
  bool flew = false, back = false;
  for (int k = 0; k < 900 && !back; ++k) {
    Step(1);
    flew = flew || menu_->jumpActivated;
    back = Log::Contains("The car left the world");
    if (TheManager::carObject->transform().position().x > 170) menu_->gasButton->OnPress(false);
  }
  menu_->gasButton->OnPress(false);
  ASSERT_TRUE(flew) << "off the edge the car flies";
  ASSERT_TRUE(back) << "and is put back once it has fallen out of the world";
  const Vector3 at = TheManager::carObject->transform().position();
  EXPECT_LT(at.x, 160) << "back on the ground it stood on, clear of the edge";
  EXPECT_GT(at.x, 120);
  EXPECT_NEAR(at.y, 3.3f, 1.0f);
  EXPECT_LT(TheManager::carObject->GetComponent<RigidBody>()->velocity().magnitude(), 0.01f);
  EXPECT_FALSE(menu_->jumpActivated);
  EXPECT_EQ(menu_->scoreToShow, 0);
  Step(120);  // down on its wheels again
  EXPECT_TRUE(TheManager::carCollision->grounded);
  EXPECT_EQ(menu_->jumpKM, 0) << "the fall scored nothing";
  EXPECT_EQ(Saved::Get(keys::car::BestJump.For(TheManager::currentCarID)), 0);
}

}  // namespace game::tests
