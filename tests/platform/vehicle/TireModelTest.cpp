#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/TireModel.h"
#include "platform/vehicle/WheelFrictionCurve.h"

namespace {
using namespace platform;
using namespace platform::tire;

TEST(WheelFrictionCurveTest, RisesToThePeakThenSettlesOnTheAsymptote) {
  const WheelFrictionCurve c{0.4f, 1, 0.8f, 0.5f, 1};
  EXPECT_EQ(c.Evaluate(0), 0);
  EXPECT_NEAR(c.Evaluate(0.2f), 0.75f, 1e-6f);
  EXPECT_NEAR(c.Evaluate(0.4f), 1, 1e-6f);
  EXPECT_NEAR(c.Evaluate(-0.4f), 1, 1e-6f);  // either sign
  EXPECT_NEAR(c.Evaluate(0.6f), 0.75f, 1e-6f);
  EXPECT_NEAR(c.Evaluate(0.8f), 0.5f, 1e-6f);
  EXPECT_NEAR(c.Evaluate(5), 0.5f, 1e-6f);
  const WheelFrictionCurve step{0.4f, 1, 0.1f, 0.3f, 1};  // asymptote before the extremum
  EXPECT_NEAR(step.Evaluate(0.5f), 0.3f, 1e-6f);
}

// A wheel of 1.2 kg·m² at 0.35 m carrying 3,700 N, on a body share of 375 kg.
struct Rig {
  WheelFrictionCurve curve{0.4f, 1, 0.8f, 0.5f, 1};
  Spin spin{0, 0.35f, 1.2f, 0, 0, 0.02f};
  float mass = 375;
  float load = 3700;
  float speed = 0;
  float Solve() const {
    Grip g{&curve, load, std::max(std::fabs(speed), 1.0f), false};
    return SolveForce(LongitudinalLine(spin, speed, mass), g);
  }
};

TEST(TireModelTest, ModestTorqueGripsAndPassesThroughToTheRoad) {
  Rig rig;
  rig.speed = 10;
  rig.spin.omega = 10 / 0.35f;
  rig.spin.drive = 700;  // 2,000 N at the road: well under the 3,700 N peak
  const float F = rig.Solve();
  // The wheel hardly spins up: nearly all of the torque reaches the road.
  EXPECT_GT(F, 1500);
  EXPECT_LT(F, 2000);
  const float slip = (rig.spin.After(F) * 0.35f - (10 + F * 0.02f / 375)) / 10;
  EXPECT_GT(slip, 0);
  EXPECT_LT(slip, 0.4f);
}

TEST(TireModelTest, TorqueBeyondGripSpinsTheWheelAndSlides) {
  Rig rig;
  rig.speed = 10;
  rig.spin.omega = 60;  // already spinning far ahead of the road
  rig.spin.drive = 5000;
  const float F = rig.Solve();
  EXPECT_NEAR(F, 0.5f * 3700, 1);  // on the asymptote
  EXPECT_GT(rig.spin.After(F), 60);
}

TEST(TireModelTest, StrongBrakeLocksAndWeakBrakeRolls) {
  Rig rig;
  rig.speed = 20;
  rig.spin.omega = 20 / 0.35f;
  rig.spin.brake = 20000;
  float F = rig.Solve();
  EXPECT_LT(F, -0.4f * 3700);  // braking force against the travel
  Rig locked = rig;
  locked.spin.omega = 0;
  EXPECT_EQ(locked.spin.After(locked.Solve()), 0);
  EXPECT_NEAR(locked.Solve(), -0.5f * 3700, 1);  // a locked wheel slides on the asymptote

  rig.spin.brake = 400;  // 1,140 N worth: the tyre holds it rolling, and the slip builds over steps
  for (int i = 0; i < 25; ++i) {
    F = rig.Solve();
    rig.spin.omega = rig.spin.After(F);
    rig.speed += F * 0.02f / 375;
  }
  // Steady: the brake slows the car and the wheel's own spin, 400 = F·r + I·a / r with a = F / m.
  EXPECT_NEAR(F, -400 / (0.35f + 1.2f / (375 * 0.35f)), 5);
  EXPECT_GT(rig.spin.omega, 0.9f * rig.speed / 0.35f);
}

TEST(TireModelTest, AtRestNothingPushesAndACreepIsStoppedWithoutOvershoot) {
  Rig rig;
  EXPECT_EQ(rig.Solve(), 0);
  rig.spin.brake = 3000;
  rig.speed = 0.03f;
  const float F = rig.Solve();
  EXPECT_LT(F, 0);
  const float after = 0.03f + F * 0.02f / 375;
  EXPECT_GE(after, 0);  // slowed, never pushed backwards
  EXPECT_LT(after, 0.03f);
}

TEST(TireModelTest, SidewaysGripCancelsASmallSlideAndCapsABigOne) {
  const WheelFrictionCurve side{0.11f, 1, 2.5f, 0.55f, 1};
  const Grip g{&side, 3700, 20, true};
  const float small = SolveForce(LateralLine(0.5f, 375, 0.02f), g);
  EXPECT_LT(small, 0);
  EXPECT_GT(0.5f + small * 0.02f / 375, -1e-4f);  // slowed towards zero, not past it
  const float big = SolveForce(LateralLine(15, 375, 0.02f), g);
  EXPECT_LT(big, -0.55f * 3700);
  EXPECT_GT(big, -3700);
}

}  // namespace
