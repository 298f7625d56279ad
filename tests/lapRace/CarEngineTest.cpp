// The race car model: steering by speed, gearbox, torque and brake rules, traction control, the
// engine on the grid, and the car driving and being held on real wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "tests/lapRace/LapRaceTest.h"

namespace game::tests {

// Tests the car model in two ways. The rule tests write the engine's fields, call its methods and
// read the answer with no physics step in between, so the values they set are the ones the rule
// sees. The driving tests hand inputs to GetInput, or leave that to CarControl, and step the
// simulation. The expected torques rest on the curve that MakeRaceCar sets, so changing that curve
// changes them too.
class CarEngineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ground = MakeGround();
    car = MakeRaceCar();
    Steps(1);
  }
  static void Steps(int n) { Runtime::RunFrames(n, Time::fixedDeltaTime()); }
  // A velocity along the car's nose giving this CurrentSpeed (negative: backwards).
  void SetSpeed(float currentSpeed) {
    // Uses the world's +z as the nose, which holds because MakeRaceCar faces the car that way and
    // the tests calling this do not turn it.
    car.parts.body->set_velocity(Vector3::forward * (currentSpeed / CarEngine::kMphFactor));
  }
  CarEngine& engine() { return *car.engine; }

  Ref<GameObject> ground;
  RaceCar car;
};

TEST_F(CarEngineTest, ThePlayersSteeringNarrowsWithSpeedAndTheComputersNever) {
  const struct {
    float speed;
    float player, computer;
  } cases[] = {{0, 30, 30}, {10, 30, 30}, {20, 15, 30}, {60, 5, 30}, {-20, 15, 30}};
  for (const auto& c : cases) {
    SetSpeed(c.speed);
    engine()._isPlayer = true;
    // Up to 10 the player keeps the full 30 degrees; above that the lock shrinks as 30 * 10 /
    // speed, so 20 gives 15 and 60 gives 5. The sign of the speed does not matter.
    EXPECT_NEAR(engine().SteerAngleFor(1), c.player, 1e-3f) << c.speed;
    EXPECT_NEAR(engine().SteerAngleFor(-2), -c.player, 1e-3f) << "input clamped at " << c.speed;
    engine()._isPlayer = false;
    EXPECT_NEAR(engine().SteerAngleFor(0.5f), c.computer / 2, 1e-3f) << c.speed;
  }
}

TEST_F(CarEngineTest, TheGearboxShiftsByRpmAboveWalkingPace) {
  const struct {
    float mph;
    int gear;
    float rpm;
    int expected;
    bool upShift;
  } cases[] = {
      {4.9f, 3, 5000, 0, false},  // below 5 mph always first
      {50, 5, 4600, 5, false},    // top gear is never left upwards
      {50, 2, 4600, 3, true},    {50, 2, 1900, 1, false},
      {50, 0, 1900, 0, false},   {50, 3, 3000, 3, false},
  };
  for (const auto& c : cases) {
    SetSpeed(c.mph);
    engine()._currentGear = c.gear;
    engine()._rpm = c.rpm;
    // A throttle above zero makes the cut visible: after the call it is zero exactly when the gear
    // went up.
    engine()._throttle = 0.8f;
    engine()._gearChange = -1;
    engine().ShiftAndTraction();
    // 4600 rpm shifts up, 1900 shifts down and 3000 holds. Gear 0 is the lowest, so 1900 rpm
    // leaves it alone, and below 5 mph even 5000 rpm does not shift up.
    EXPECT_EQ(engine().GetCurrentGear(), c.expected) << c.mph << " mph, gear " << c.gear;
    EXPECT_EQ(engine()._throttle == 0, c.upShift);
    if (c.upShift) {
      EXPECT_FLOAT_EQ(engine()._gearChange, 0.5f);
    }
    EXPECT_FLOAT_EQ(engine().Revs, c.rpm / 5000);
  }
}

TEST_F(CarEngineTest, MotorTorqueReadsTheCurveBetween1000And5500Rpm) {
  engine()._throttle = 1;
  engine()._currentGear = 0;
  const float scale = 2.3f * 3.42f * 0.7f;
  for (float rpm : {0.0f, 800.0f, -800.0f, 1000.0f}) {
    engine()._rpm = rpm;
    // Below the curve's first key the torque is held at that key's 300, whichever way the wheels
    // turn; above the last key, 6000 rpm reads the 250 set at 5500.
    EXPECT_NEAR(engine().MotorTorque(), 300 * scale, 1e-2f) << rpm;
  }
  engine()._rpm = 6000;
  EXPECT_NEAR(engine().MotorTorque(), 250 * scale, 1e-2f);
  engine()._rpm = 3000;
  engine()._throttle = 0.5f;
  engine()._tractionControl = true;
  engine()._tractionScale = 0.5f;
  // At 3000 rpm the curve gives 400. Half throttle and a traction scale of 0.5 multiply, leaving a
  // quarter of it: 100 times the scale.
  EXPECT_NEAR(engine().MotorTorque(), 400 * 0.25f * scale, 1e-2f);
  engine()._currentGear = 9;  // a gear the ratios do not hold drives nothing
  EXPECT_EQ(engine().MotorTorque(), 0);
}

TEST_F(CarEngineTest, BrakingComesFromTheThrottleAgainstTheTravel) {
  engine()._rpm = 600;
  // 0.54 * 600 / 60 = 5.4, so pulling back at half throttle while rolling forwards brakes with
  // 505.4.
  const float engineBraking = 0.54f * 600 / 60;
  const struct {
    float throttle, vz, torque;
  } cases[] = {
      {-1, 0.005f, 0},                  // standing: no brake whatever the inputs
      {1, -0.005f, 0},                  //
      {0, 5, 0},                        // coasting forwards
      {0, -5, engineBraking},           // coasting backwards: engine braking only
      {-0.5f, 5, 500 + engineBraking},  // pulling back while rolling forwards
      {1, 5, 0},                        // driving on
  };
  for (const auto& c : cases) {
    engine()._throttle = c.throttle;
    EXPECT_NEAR(engine().BrakeTorqueFor(c.vz), c.torque, 1e-3f) << c.throttle << " at " << c.vz;
  }
  engine()._rpm = -600;  // turning backwards still brakes, never pushes
  engine()._throttle = 0;
  EXPECT_NEAR(engine().BrakeTorqueFor(-5), engineBraking, 1e-3f);
}

TEST_F(CarEngineTest, TractionControlCutsInTwentyStepsAndComesBack) {
  engine()._tractionControl = true;
  engine()._forwardSlip = 0.5f;
  for (int k = 0; k < 20; ++k) engine().ShiftAndTraction();
  // Twenty float subtractions may leave a tiny remainder, hence the tolerance. The next call must
  // clamp it to exactly 0.
  EXPECT_NEAR(engine()._tractionScale, 0, 1e-5f);
  engine().ShiftAndTraction();
  EXPECT_EQ(engine()._tractionScale, 0);
  engine()._forwardSlip = 0.1f;
  // Twice as many calls as the cut took, so the scale has to stop at exactly 1 and not climb past
  // it.
  for (int k = 0; k < 40; ++k) engine().ShiftAndTraction();
  EXPECT_EQ(engine()._tractionScale, 1);
}

TEST_F(CarEngineTest, SpeedsAreSignedAlongTheNoseAndCurrentSpeedIsNot) {
  car.parts.body->set_velocity(Vector3::back * 10);
  EXPECT_NEAR(engine().GetCurrentMPH(), -32.36936f, 1e-3f);
  EXPECT_NEAR(engine().GetCurrentKPH(), -46, 1e-3f);
  EXPECT_NEAR(engine().CurrentSpeed(), 32.36936f, 1e-3f);
  EXPECT_NEAR(CarEngine::Convert_Meters_Per_Second_To_Miles_Per_Hour(10), 22.36936f, 1e-4f);
  EXPECT_NEAR(CarEngine::Convert_Miles_Per_Hour_To_Meters_Per_Second(10), 4.4704f, 1e-4f);
}

TEST_F(CarEngineTest, OnTheGridTheRevCounterFollowsTheThrottleAndTheCarStays) {
  engine()._start = false;
  engine().GetInput(0, 0.5f, 0.5f, 0);
  // Held on the grid, the counter comes from the throttle and not from the wheels: 0.5 gives 2250
  // with no physics step run. A negative throttle gives 0 and shows up as brake input.
  EXPECT_FLOAT_EQ(engine().GetCurrentRPM(), 2250);
  engine().GetInput(0, -0.4f, -0.4f, 0);
  EXPECT_FLOAT_EQ(engine().GetCurrentRPM(), 0);
  EXPECT_FLOAT_EQ(engine().BrakeInput, 0.4f);
  for (int k = 0; k < 100; ++k) {
    engine().GetInput(0, 1, 1, 0);
    Steps(1);
  }
  EXPECT_LT(std::abs(car.parts.root->transform().position().z), 0.05f);
  EXPECT_EQ(engine().GetCurrentGear(), 0);
}

TEST_F(CarEngineTest, ReleasedItAcceleratesShiftsUpAndTheThrottleReturnsAfterAShift) {
  int shifts = 0, gear = 0;
  float throttleAfterShift = -1;
  for (int k = 0; k < 400; ++k) {
    engine().GetInput(0, 1, 1, 0);
    Steps(1);
    if (engine().GetCurrentGear() > gear) {
      ++shifts;
      // Each later shift overwrites this, so the check below judges the last one. Without a shift
      // it would stay -1 and pass, which is why the shift count is checked too.
      throttleAfterShift = engine()._throttle;
    }
    // Follows the gear down as well, so an upward shift after a downward one is counted again.
    gear = engine().GetCurrentGear();
  }
  EXPECT_GT(car.parts.root->transform().position().z, 20);
  EXPECT_GT(engine().GetCurrentKPH(), 20);
  EXPECT_GE(shifts, 1);
  EXPECT_LT(throttleAfterShift, 0.5f);        // cut at the shift...
  EXPECT_NEAR(engine()._throttle, 1, 1e-3f);  // ...and back by now
}

TEST_F(CarEngineTest, ThePlayersControlReadsTheKeyboardAxes) {
  auto control = car.parts.root->AddComponent<CarControl>();
  ASSERT_EQ(control->car, car.engine);
  Input::SetAxis("Horizontal", -1);
  Input::SetAxis("Vertical", 0.5f);
  Steps(1);
  // The car is standing, so the full 30 degrees apply and an axis of -1 gives -30.
  EXPECT_NEAR(engine()._steer, -30, 1e-3f);
  EXPECT_FLOAT_EQ(engine()._controllerThrottle, 0.5f);
}

}  // namespace game::tests
