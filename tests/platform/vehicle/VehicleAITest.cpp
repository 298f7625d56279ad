/*
 * Lets an AI component drive a test car, then checks the steering and pedals that reach the car's
 * controller and how the car moves. The fixture puts the AI on the root of a freshly placed car; a
 * test sets the AI's public fields, runs physics steps and reads both the AI's own figures and the
 * controller's controls. Both are read after the same step, so they can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/VehicleAI.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/TestScene.h"

namespace vehicle_test {
namespace {

class VehicleAITest : public VehicleTest {
 protected:
  CarParts car;
  Ref<VehicleAI> ai;
  void SetUp() override {
    VehicleTest::SetUp();
    BuildTestScene(300, 40);
    car = PlaceCar(0, -100);
    ai = car.root->AddComponent<VehicleAI>();
  }
};

TEST_F(VehicleAITest, SteersToATargetPointAndKeepsItsSpeedLimit) {
  ai->useTargetPoint = true;
  ai->targetPoint = {-30, 0, 0};  // ahead and to the left
  ai->limitSpeed = true;
  ai->maximumSpeed = 50;
  float fastest = 0;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    fastest = std::max(fastest, car.controller->speed());
  }
  EXPECT_LT(car.controller->controls().steer, 0.3f);
  EXPECT_LT(car.root->transform().position().x, -10);
  EXPECT_LT(fastest, 50 + 3);
  // Without this lower bound a car that barely moved would pass the limit check too.
  EXPECT_GT(fastest, 35);
  EXPECT_EQ(ai->throttle(), car.controller->controls().throttle);
}

TEST_F(VehicleAITest, BrakesWhenTheLimitDropsAndHoldsAtZeroWithoutReversing) {
  ai->limitSpeed = true;
  ai->maximumSpeed = 60;
  ai->useObstacleAvoidance = false;
  Seconds(5);
  ASSERT_GT(car.controller->speed(), 45);
  ai->maximumSpeed = 0;
  bool braked = false;
  for (int i = 0; i < 300; ++i) {
    Steps(1);
    braked = braked || (ai->brake() == 1 && car.controller->controls().brake == 1);
  }
  EXPECT_TRUE(braked);
  EXPECT_LT(car.controller->speed(), 0.5f);
  // A brake pedal held at a standstill would make the controller reverse, so the AI has to let go
  // of it once the car stands.
  EXPECT_EQ(car.controller->direction(), 1);
  EXPECT_EQ(ai->brake(), 0);  // standing on the handbrake now
  Seconds(2);
  EXPECT_LT(car.controller->speed(), 0.5f);
}

TEST_F(VehicleAITest, AvoidsAWallAheadAndTellsWhichWayToTurn) {
  Ref<GameObject> block = GameObject::Create("Block");
  block->transform().set_position({-1.5f, 1, -80});  // ahead, a little to the left
  // Spans x from -3.5 to 0.5, so a car at x = 0 clears it by moving far less to the right than to
  // the left.
  block->AddComponent<BoxCollider>()->size = {4, 2, 1};
  ai->limitSpeed = true;
  ai->maximumSpeed = 30;
  ai->useTargetPoint = true;
  ai->targetPoint = {0, 0, 200};
  bool avoided = false;
  float steer = 0;
  // Stops at the first avoiding step, so the saved steer and the controls compared below belong to
  // the same step.
  for (int i = 0; i < 200 && !avoided; ++i) {
    Steps(1);
    if (ai->isAvoiding()) {
      avoided = true;
      steer = ai->avoidanceSteer();
    }
  }
  ASSERT_TRUE(avoided);
  EXPECT_GT(steer, 0);  // more room on the right
  EXPECT_EQ(car.controller->controls().steer, steer);
  ai->useObstacleAvoidance = false;
  Steps(1);
  EXPECT_FALSE(ai->isAvoiding());
}

// The game's steering goes to the car with the AI's pedals; what the AI does not work is at rest,
// whatever the car was handed before.
TEST_F(VehicleAITest, WithoutATargetItHandsOverTheGamesSteeringAndNothingStale) {
  car.controller->Drive({.handbrake = 1, .boost = 3});
  ai->steerWithoutTarget = 0.25f;
  ai->useObstacleAvoidance = false;
  Seconds(1);
  EXPECT_EQ(car.controller->controls().steer, 0.25f);
  EXPECT_GT(car.controller->controls().throttle, 0);
  EXPECT_EQ(car.controller->controls().handbrake, 0);
  EXPECT_EQ(car.controller->controls().boost, 1) << "no nitro";
  ai->set_enabled(false);
  car.controller->Drive({});
  Steps(2);
  EXPECT_EQ(car.controller->controls().throttle, 0);
}

}  // namespace
}  // namespace vehicle_test
