#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/VehicleSystem.h"
#include "tests/platform/vehicle/TestScene.h"

namespace vehicle_test {
namespace {

// Pushes its body down with a constant force every step.
class Ballast : public Behaviour {
  COMPONENT(Ballast)
 public:
  float newtons = 0;
  void FixedUpdate() override { GetComponent<RigidBody>()->AddForce({0, -newtons, 0}); }
};

class WheelColliderTest : public VehicleTest {
 protected:
  CarParts car;
  void SetUp() override {
    VehicleTest::SetUp();
    BuildTestScene();
    car = PlaceCar(0, 0, 0, false);
  }
  // The lap-race wheels: 2.5 cm of travel, springs of 9,250 and 2,250 N/m, damper 350, heavy
  // wheels, and its forward and sideways curves (sideways stiffness as it sets it each step).
  CarParts LapRaceCar(float centerOfMassHeight = CarSpec{}.centerOfMassHeight) {
    CarSpec spec;
    spec.controller = false;
    spec.suspensionDistance = 0.025f;
    spec.centerOfMassHeight = centerOfMassHeight;
    spec.position = {10, spec.restHeight(), 0};
    CarParts lap = BuildCar(spec);
    for (int i = 0; i < 4; ++i) {
      auto& w = lap.wheels[i];
      w->suspensionDistance = 0.025f;
      w->suspensionSpring = {i < 2 ? 9250.0f : 2250.0f, 350, 0.5f};
      w->mass = 150;
      w->wheelDampingRate = 1.25f;
      w->forwardFriction = {0.4f, 1, 0.8f, 0.55f, 1};
      w->sidewaysFriction = {0.11f, 1, 2.5f, 0.55f, 2.5f};
    }
    return lap;
  }
  void Drive(float torque, float brake = 0) {
    for (const auto& w : car.wheels) {
      w->motorTorque = torque;
      w->brakeTorque = brake;
    }
  }
};

TEST_F(WheelColliderTest, WeightSharesBalanceTheBody) {
  const std::vector<float> even =
      VehicleSystem::WeightShares({{-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}});
  for (float w : even) EXPECT_NEAR(w, 0.25f, 1e-6f);
  // Centre of mass a quarter of the way to the front axle: the front carries 62.5 %.
  const std::vector<float> front =
      VehicleSystem::WeightShares({{-1, 0, 0.5f}, {1, 0, 0.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}});
  EXPECT_NEAR(front[0] + front[1], 0.75f, 1e-5f);
  EXPECT_NEAR(front[0], front[1], 1e-6f);
  EXPECT_EQ(VehicleSystem::WeightShares({{0, 0, 1}, {0, 0, -1}}), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(WheelColliderTest, SuspensionSettlesWhereSpringAndLoadPredict) {
  Seconds(3);
  ASSERT_TRUE(AllGrounded(car));
  const float rest = 0.5f * 0.2f;  // target 0.5 of 0.2 m travel
  for (const auto& w : car.wheels) {
    EXPECT_NEAR(w->sprungMass(), 375, 1);
    EXPECT_NEAR(w->compression(), rest, 2e-3f);
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, 375 * 9.81f, 40);
  }
  EXPECT_NEAR(car.root->transform().position().y, CarSpec{}.restHeight(), 3e-3f);
  // 4,000 N more on the body: each spring takes a quarter more at 35,000 N/m.
  car.root->AddComponent<Ballast>()->newtons = 4000;
  Seconds(3);
  for (const auto& w : car.wheels) EXPECT_NEAR(w->compression(), rest + 1000.0f / 35000, 2e-3f);
  EXPECT_LT(std::fabs(car.body->velocity().y), 1e-3f);
}

TEST_F(WheelColliderTest, StiffShortTravelOfTheLapRaceCarStandsStill) {
  Destroy(car.root);
  car = LapRaceCar();
  Seconds(3);
  float worst = 0;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    worst =
        std::max(worst, car.body->velocity().magnitude() + car.body->angularVelocity().magnitude());
  }
  EXPECT_TRUE(AllGrounded(car));
  EXPECT_LT(worst, 0.01f);
  for (const auto& w : car.wheels) EXPECT_NEAR(w->compression(), 0.0125f, 1e-3f);
  // And it drives: the soft rear and stiff front stay on the road under full torque.
  for (const auto& w : car.wheels) w->motorTorque = 800;
  Seconds(3);
  EXPECT_TRUE(AllGrounded(car));
  EXPECT_GT(Speed(car), 10);
  EXPECT_LT(Vector3::Angle(car.root->transform().up(), Vector3::up), 5);
}

// Its thresholds (0.3 forward, 0.15 sideways) sit just short of the curves' peaks: torque the tyre
// can carry keeps the slip under the forward peak of 0.4, more spins it far past; a corner within
// grip keeps the rear slip angle under the sideways peak of 0.11 rad.
TEST_F(WheelColliderTest, LapRaceCurvesPeakWhereItsThresholdsSit) {
  Destroy(car.root);
  car = LapRaceCar(-0.3f);  // its centre-of-mass marker sits low, as a race car's does
  Seconds(1);
  auto rearForwardSlip = [&] {
    WheelHit hit;
    EXPECT_TRUE(car.wheels[2]->GetGroundHit(hit));
    return hit.forwardSlip;
  };
  // Peak grip: 3,700 N at 0.34 m, about 1,260 N·m plus what spins the 150 kg wheel up.
  struct Case {
    float torque, lowest, highest;
  } cases[] = {{500, 0.03f, 0.12f}, {1000, 0.1f, 0.25f}, {1500, 0.2f, 0.4f}, {2500, 1, 100}};
  for (const Case& k : cases) {
    for (const auto& w : car.wheels) w->motorTorque = k.torque;
    Steps(15);
    EXPECT_GT(rearForwardSlip(), k.lowest) << k.torque;
    EXPECT_LT(rearForwardSlip(), k.highest) << k.torque;
  }
  for (const auto& w : car.wheels) w->motorTorque = 400;
  Seconds(2);
  ASSERT_GT(Speed(car), 12);
  float previous = 0;
  for (float lock : {5.0f, 10.0f}) {
    car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = lock;
    Seconds(1);
    float rear = 0;
    for (int i = 2; i < 4; ++i) {
      WheelHit hit;
      ASSERT_TRUE(car.wheels[i]->GetGroundHit(hit));
      rear = std::max(rear, std::fabs(hit.sidewaysSlip));
    }
    EXPECT_GT(rear, previous + 0.02f) << lock;
    EXPECT_LT(rear, 0.11f) << lock;
    previous = rear;
  }
  EXPECT_TRUE(AllGrounded(car));
  EXPECT_LT(Vector3::Angle(car.root->transform().up(), Vector3::up), 5);
}

// With its hub at full compression under the road (the wheel's first ray starts inside the
// ground), the wheel still finds the road from a radius higher: the stop pushes the car back up to
// its rest height rather than letting it sink onto its box.
TEST_F(WheelColliderTest, AWheelPressedPastItsStopStillFindsTheRoad) {
  const float rest = car.root->transform().position().y;
  car.root->transform().set_position({0, -0.1f, 0});
  Steps(1);
  EXPECT_TRUE(AllGrounded(car));
  for (const auto& w : car.wheels) EXPECT_NEAR(w->compression(), 0.2f, 1e-6f) << "at the stop";
  Seconds(3);
  EXPECT_TRUE(AllGrounded(car));
  EXPECT_NEAR(car.root->transform().position().y, rest, 3e-3f);
}

TEST_F(WheelColliderTest, BrakedAtRestStaysStill) {
  Drive(0, 3000);
  Seconds(1);
  float worst = 0, worstSpin = 0;
  for (int i = 0; i < 250; ++i) {  // 5 s
    Steps(1);
    worst = std::max(worst, Speed(car));
    worstSpin = std::max(worstSpin, car.body->angularVelocity().magnitude());
  }
  EXPECT_LT(worst, 0.05f);
  EXPECT_LT(worstSpin, 0.05f);
  for (const auto& w : car.wheels) EXPECT_EQ(w->rpm(), 0);
}

TEST_F(WheelColliderTest, WheelRpmMatchesSpeedAndRadius) {
  Drive(300);
  Seconds(4);
  Drive(0);
  Seconds(0.5f);
  const float v = Vector3::Dot(car.body->velocity(), car.root->transform().forward());
  ASSERT_GT(v, 5);
  const float expected = v / (2 * Mathf::PI * 0.34f) * 60;
  for (const auto& w : car.wheels) EXPECT_NEAR(w->rpm(), expected, expected * 0.01f);
  Drive(-300);  // reversing turns them the other way
  Seconds(6);
  for (const auto& w : car.wheels) EXPECT_LT(w->rpm(), 0);
}

TEST_F(WheelColliderTest, FullThrottleFromRestStaysBounded) {
  for (int i = 2; i < 4; ++i) car.wheels[i]->motorTorque = 4000;  // far beyond grip
  float worstPitch = 0;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    const Vector3 up = car.root->transform().up();
    worstPitch = std::max(worstPitch, Vector3::Angle(up, Vector3::up));
    ASSERT_TRUE(std::isfinite(car.body->velocity().z));
  }
  EXPECT_LT(worstPitch, 6);
  EXPECT_GT(Speed(car), 5);
  EXPECT_LT(Speed(car), 25);  // grip, not torque, sets the pace
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  EXPECT_GT(hit.forwardSlip, 0.4f);  // spinning
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_LT(std::fabs(hit.forwardSlip), 0.05f);  // the free front wheels roll
}

TEST_F(WheelColliderTest, PositiveSteeringTurnsTowardsPlusX) {
  Drive(150);
  car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 15;
  Seconds(4);
  EXPECT_GT(car.root->transform().position().x, 2);
  EXPECT_GT(Vector3::SignedAngle(Vector3::forward, car.root->transform().forward(), Vector3::up),
            20);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_NEAR(Vector3::SignedAngle(car.root->transform().forward(), hit.forwardDir, Vector3::up),
              15, 0.5f);
  Vector3 position;
  Quaternion rotation;
  car.wheels[0]->GetWorldPose(position, rotation);
  EXPECT_NEAR((position - (hit.point + Vector3::up * 0.34f)).magnitude(), 0, 0.02f);
}

TEST_F(WheelColliderTest, JumpOffTheRampLeavesTheGroundAndLands) {
  Drive(600);
  bool flew = false, landed = false;
  for (int i = 0; i < 600 && !landed; ++i) {
    Steps(1);
    if (car.root->transform().position().z > 74 && NoneGrounded(car)) flew = true;
    if (flew && AllGrounded(car)) landed = true;
  }
  EXPECT_TRUE(flew);
  EXPECT_TRUE(landed);
  Drive(0, 3000);
  Seconds(3);
  EXPECT_LT(Vector3::Angle(car.root->transform().up(), Vector3::up), 5);  // on its wheels
}

}  // namespace
}  // namespace vehicle_test
