// The race car of the shipped scene, driven by hand on its open ground: at full lock it slides
// rather than rolls at any speed, its handbrake locks the rear wheels, stopping and turning it, and
// left with no input it stays where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lapRace/AiControl.h"
#include "lapRace/CarEngine.h"
#include "lapRace/LapRaceComponents.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenes/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace game::tests {
namespace {

constexpr float kStep = 0.02f;
constexpr float kKmh = 3.6f;  // km/h per m/s

class LapRaceCarHandlingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlatformComponents();
    RegisterLapRaceComponents();
    ASSERT_TRUE(SceneManager::LoadScene("LapRace"));
    Runtime::Step(kStep);
  }

  // Car `name` of the scene, taken out of the race: its driver removed, released, standing still
  // facing +z on open ground far from the circuit and the other cars.
  CarEngine& TakeCar(const char* name) {
    Ref<GameObject> car = GameObject::Find(name);
    EXPECT_TRUE(car);
    if (auto control = car->GetComponent<CarControl>()) Destroy(control.get());
    if (auto ai = car->GetComponent<AiControl>()) Destroy(ai.get());
    Runtime::RunFrames(1, kStep);
    CarEngine& engine = *car->GetComponent<CarEngine>();
    engine._start = true;
    car->transform().set_position({1000, car->transform().position().y + 0.02f, -1000});
    car->transform().set_rotation(Quaternion::identity);
    Body(engine).set_velocity({});
    Body(engine).set_angularVelocity({});
    Drive(engine, 0, 0, 0, 50);
    return engine;
  }
  static RigidBody& Body(CarEngine& car) { return *car.GetComponent<RigidBody>(); }
  static float Kmh(CarEngine& car) { return Body(car).velocity().magnitude() * kKmh; }
  static float Up(CarEngine& car) { return car.transform().up().y; }
  // The driver's inputs, handed in every physics step as the race's controls do.
  static void Drive(CarEngine& car, float steer, float accel, float handbrake, int steps) {
    for (int i = 0; i < steps; ++i) {
      car.GetInput(steer, accel, accel, handbrake);
      Runtime::RunFrames(1, kStep);
    }
  }
  static void RunUpTo(CarEngine& car, float kmh) {
    for (int i = 0; i < 3000 && Kmh(car) < kmh; ++i) Drive(car, 0, 1, 0, 1);
  }
};

TEST_F(LapRaceCarHandlingTest, AtFullLockFrom80To180KmhTheCarSlidesAndStaysOnItsWheels) {
  for (const char* name : {"Car0", "Car1"})  // the player's (speed-sensitive lock) and a rival's
    for (int kmh = 80; kmh <= 180; kmh += 10) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(kmh) + " km/h");
      SetUp();
      CarEngine& car = TakeCar(name);
      RunUpTo(car, static_cast<float>(kmh));
      ASSERT_GE(Kmh(car), kmh - 1.0f);
      float lowest = 1;
      for (int i = 0; i < 200; ++i) {  // four seconds at full lock, the throttle held
        Drive(car, 1, 1, 0, 1);
        lowest = std::min(lowest, Up(car));
      }
      EXPECT_GT(lowest, 0.9f) << "tipped past 25 degrees";
      EXPECT_GT(Up(car), 0.98f);
      EXPECT_GT(std::fabs(Body(car).angularVelocity().y), 0.05f) << "it goes round";
    }
}

TEST_F(LapRaceCarHandlingTest, TheHandbrakeLocksTheRearWheelsStoppingAndTurningTheCar) {
  CarEngine& car = TakeCar("Car0");
  RunUpTo(car, 100);
  const Vector3 from = car.transform().position();
  for (int i = 0; i < 500 && Kmh(car) > 1; ++i) Drive(car, 0, 0, 1, 1);
  EXPECT_LT(Kmh(car), 1);
  const float stopped = (car.transform().position() - from).magnitude();
  EXPECT_LT(stopped, 80) << "a locked rear axle stops the car";
  EXPECT_GT(stopped, 25);
  EXPECT_EQ(car._wheelCollider_Rl->rpm(), 0) << "locked";

  SetUp();
  CarEngine& turning = TakeCar("Car0");
  RunUpTo(turning, 80);
  const float heading = turning.transform().eulerAngles().y;
  Drive(turning, 1, 0, 1, 50);  // a second of handbrake with the steering held
  float turned = std::fabs(turning.transform().eulerAngles().y - heading);
  turned = std::min(turned, 360 - turned);
  EXPECT_GT(turned, 30) << "the tail steps out";
  EXPECT_GT(Up(turning), 0.98f);
}

// With no input a car stays put, held on the grid as released: under 1 mm along the ground in a
// minute.
TEST_F(LapRaceCarHandlingTest, ACarWithNoInputStaysWhereItStands) {
  for (bool released : {false, true}) {
    SCOPED_TRACE(released ? "released" : "held");
    SetUp();
    CarEngine& car = TakeCar("Car0");
    car._start = released;
    Drive(car, 0, 0, 0, 100);  // settled on its springs
    const Vector3 from = car.transform().position();
    Drive(car, 0, 0, 0, 3000);  // a minute
    Vector3 moved = car.transform().position() - from;
    moved.y = 0;  // the springs may still settle a hair
    EXPECT_LT(moved.magnitude(), 0.001f);
  }
}

}  // namespace
}  // namespace game::tests
