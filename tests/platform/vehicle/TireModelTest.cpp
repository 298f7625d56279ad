#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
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

// Whichever way it is found (at once below the peak, by search past it), the answer is a force the
// curve gives for the slip it leaves: F = grip(U(F)), on every piece of the line.
TEST(TireModelTest, TheForceFoundMeetsTheCurveForItsOwnSlip) {
  struct Case {
    float speed, omega, drive, brake;
  } cases[] = {
      {10, 10 / 0.35f, 700, 0},   // drive, gripping
      {10, 10 / 0.35f, 0, 400},   // light brake, rolling
      {20, 20 / 0.35f, 0, 900},   // harder brake
      {20, 0, 0, 20000},          // locked
      {5, 5 / 0.35f, 2500, 0},    // near the peak
      {10, 60, 5000, 0},          // spinning
      {-8, -8 / 0.35f, 600, 0},   // rolling backwards, driven forwards
      {0.3f, 0.5f, 0, 3000},      // creeping on the brake
      {15, 15 / 0.35f, -900, 0},  // engine braking
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.speed = c.speed;
    rig.spin.omega = c.omega;
    rig.spin.drive = c.drive;
    rig.spin.brake = c.brake;
    const float F = rig.Solve();
    const Grip g{&rig.curve, rig.load, std::max(std::fabs(c.speed), 1.0f), false};
    const SlipLine line = LongitudinalLine(rig.spin, c.speed, rig.mass);
    EXPECT_NEAR(F, g.Force(line.U(F)), 2e-3f * rig.load)
        << c.speed << " " << c.omega << " " << c.drive << " " << c.brake;
    EXPECT_LE(std::fabs(F), rig.load * 1.0001f);
  }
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

// Sideways too (the angle's root below the peak found by Newton steps, past it by search): from a
// hair of slide to a full skid, either way, slow and fast, on a light and on a heavy body share
// (where the force is a small difference of large terms), the force meets the curve at the slip
// it leaves, never passes the peak, and the slip reported is that slip.
TEST(TireModelTest, TheSidewaysForceFoundMeetsTheCurveForItsOwnSlip) {
  const WheelFrictionCurve curves[] = {
      {0.2f, 1, 0.5f, 0.75f, 1}, {0.2f, 1, 0.5f, 0.64f, 0.55f}, {0.11f, 1, 2.5f, 0.55f, 2.5f}};
  for (const WheelFrictionCurve& curve : curves)
    for (float mass : {375.0f, 1500.0f})
      for (float vref : {1.0f, 20.0f, 51.0f})
        for (float slide = -15.1f; slide < 15; slide += slide * slide < 0.01f ? 0.003f : 0.137f) {
          const Grip g{&curve, curve.stiffness * 500, vref, true};
          const SlipLine line = LateralLine(slide, mass, 0.02f);
          const Solution s = Solve(line, g);
          EXPECT_NEAR(s.force, g.Force(line.U(s.force)), 0.02f * g.scale)
              << curve.stiffness << " " << mass << " " << vref << " " << slide;
          EXPECT_LE(std::fabs(s.force), 1.02f * g.scale);
          EXPECT_NEAR(s.slip, g.Slip(line.U(s.force)), 1e-4f);
          EXPECT_LE(s.force * slide, 0);  // against the slide
          EXPECT_EQ(s.force, SolveForce(line, g));
        }
}

// The friction ellipse, on the game's tyres and the lap-race car's: walking the slip in many
// directions through a combined slip of 1 and far past it, the force moves in small steps (no
// jump at the limit), stays inside the ellipse of the two peaks, and matches each curve alone
// where the other slip is 0.
TEST(TireModelTest, CombinedForceIsContinuousAndBoundedAcrossTheCombinedLimit) {
  struct Tyres {
    const char* name;
    WheelFrictionCurve forward, sideways;
  } tyres[] = {{"game", {0.4f, 1, 0.8f, 0.5f, 1}, {0.2f, 1, 0.5f, 0.75f, 1}},
               {"lap race", {0.4f, 1, 0.8f, 0.55f, 1}, {0.11f, 1, 2.5f, 0.55f, 2.5f}}};
  const float load = 4000;
  for (const Tyres& t : tyres) {
    SCOPED_TRACE(t.name);
    const Grip forward{&t.forward, t.forward.stiffness * load, 1, false};
    const Grip sideways{&t.sideways, t.sideways.stiffness * load, 1, true};
    const float peakX = t.forward.extremumValue * forward.scale;
    const float peakY = t.sideways.extremumValue * sideways.scale;
    for (float degrees = 0; degrees <= 360; degrees += 7.5f) {
      const float a = degrees * Mathf::Deg2Rad;
      Forces last = Combine(0, 0, forward, sideways);
      float worstJump = 0;
      for (float s = 0.01f; s <= 3; s += 0.01f) {  // combined slip, 1 at the peak
        const float sx = s * std::cos(a) * t.forward.extremumSlip;
        const float sy = s * std::sin(a) * t.sideways.extremumSlip;
        const Forces f = Combine(sx, sy, forward, sideways);
        const float ellipse = std::hypot(f.longitudinal / peakX, f.lateral / peakY);
        ASSERT_LE(ellipse, 1 + 1e-5f) << degrees << "° at " << s;
        worstJump = std::max(
            worstJump, std::hypot(f.longitudinal - last.longitudinal, f.lateral - last.lateral) /
                           std::max(peakX, peakY));
        last = f;
      }
      EXPECT_LT(worstJump, 0.03f) << degrees << "°";
    }
    // Alone, each direction is its own curve.
    for (float slip : {0.05f, 0.4f, 1.5f}) {
      EXPECT_NEAR(Combine(slip, 0, forward, sideways).longitudinal,
                  t.forward.Evaluate(slip) * forward.scale, 1e-2f);
      EXPECT_NEAR(Combine(0, -slip, forward, sideways).lateral,
                  -t.sideways.Evaluate(slip) * sideways.scale, 1e-2f);
    }
    // A locked wheel (slip ratio -1) has little left across it.
    const Forces locked = Combine(-1, t.sideways.extremumSlip, forward, sideways);
    EXPECT_LT(std::fabs(locked.lateral), 0.5f * peakY);
  }
}

}  // namespace
