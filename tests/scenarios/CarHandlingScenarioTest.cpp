// Every game car, built by CreateCarForGamePlay at upgrade level 0 on flat ground, drives as its
// numbers say: it reaches its top speed, accelerates and brakes within a sane range, corners within
// its tyres' grip, a handbrake turn drifts and comes out driving in every handling mode, and a car
// at rest stays put.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "tests/core/CarFixture.h"
#include "tests/core/CarIDs.h"
#include "tests/core/CarPurchaseRecord.h"

namespace game::tests {
namespace {

constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

// A wide flat ground and start points facing +z: far out, and at the origin.
constexpr std::string_view kFlatGround = R"({"kind": "scene", "objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [6000, 1, 6000]}}]},
  {"name": "StartPoint", "transform": {"position": [0, 0.1, -2500]}},
  {"name": "Origin", "transform": {"position": [0, 0.1, 0]}}
]})";

class CarHandlingScenarioTest : public CarFixture {
 protected:
  void SetUp() override {
    CarFixture::SetUp();
    content::SceneBuild scene =
        content::BuildSceneText(kFlatGround, "FlatGround", Resources::ContentResolver());
    ASSERT_TRUE(scene.ok());
    for (auto& root : scene.roots) World::Adopt(World::ActiveScene(), std::move(root));
    Saved::Set(keys::CarViewDistanceMultiplier, 1.0f);
  }

  // A fresh scene with the bought car built on it and settled on its springs.
  VehicleController& Build(const char* id, const char* start = "StartPoint") {
    Runtime::Reset();
    SetUp();
    BuyCar(id);
    TheManager::CreateCarForGamePlay(GameObject::Find(start)->transform());
    VehicleController& car = *TheManager::vehicleController;
    Asked() = {};
    Steps(50);
    return car;
  }

  static void Steps(int n) { Runtime::RunFrames(n, kStep); }
  // The player's car is driven through the player's driver, as the controls drive it.
  static VehicleControls& Asked() { return PlayerDriver::Current()->controls; }
  static RigidBody& Body(VehicleController& car) { return *car.GetComponent<RigidBody>(); }
  static float ForwardSpeed(VehicleController& car) {
    return Vector3::Dot(Body(car).velocity(), car.transform().forward());
  }

  // Throttle to `kmh`; the seconds it took (or the seconds allowed when it never got there).
  static float RunUpTo(VehicleController& car, float kmh, float allowed = 60) {
    Asked().throttle = 1;
    float t = 0;
    while (car.speed() < kmh && t < allowed) {
      Steps(1);
      t += kStep;
    }
    return t;
  }

  // Holds the speed near `kmh` with the throttle alone.
  static void Cruise(VehicleController& car, float kmh, float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      Asked().throttle = std::clamp((kmh - car.speed()) / 5, 0.0f, 1.0f);
      Steps(1);
    }
  }
};

struct Figures {
  float topSpeed = 0, zeroTo100 = 0, braking = 0, lateral = 0;
};

TEST_F(CarHandlingScenarioTest, EveryCarReachesItsTopSpeedAcceleratesBrakesAndCornersInRange) {
  float starter0To100 = 0, others0To100 = 0;  // the slowest of the others
  for (const char* id : kCarIDs) {
    SCOPED_TRACE(id);
    Figures f;
    {
      VehicleController& car = Build(id);
      f.zeroTo100 = RunUpTo(car, 100);
      float last = 0;
      for (int s = 0; s < 90 && car.speed() - last > 0.2f; ++s) {
        last = car.speed();
        Steps(50);
      }
      f.topSpeed = car.speed();
      EXPECT_GT(f.topSpeed, car.maxSpeed * 0.95f);
      EXPECT_LT(f.topSpeed, car.maxSpeed * 1.01f);
    }
    {
      VehicleController& car = Build(id);
      RunUpTo(car, 100);
      Asked() = {.brake = 1};
      const Vector3 from = car.transform().position();
      for (int i = 0; i < 500 && car.speed() > 0.5f; ++i) Steps(1);
      f.braking = (car.transform().position() - from).magnitude();
    }
    {
      VehicleController& car = Build(id);
      car.steerHelperStrength = 1;
      RunUpTo(car, 50);
      Asked().steer = 1;
      Cruise(car, 50, 3);
      // Steady now: the turn of the path over one more second gives the lateral acceleration.
      const Vector3 before = Body(car).velocity();
      Cruise(car, 50, 1);
      const Vector3 after = Body(car).velocity();
      const float turned = Vector3::Angle(before, after) * Mathf::Deg2Rad;
      f.lateral = 0.5f * (before.magnitude() + after.magnitude()) * turned / kG;
      EXPECT_GT(car.speed(), 40) << "the car keeps going round";
      EXPECT_FALSE(car.isDrifting()) << "a full-lock turn does not spin the car";
    }
    EXPECT_GE(f.zeroTo100, 4);
    EXPECT_LE(f.zeroTo100, 15);
    EXPECT_GE(f.braking, 35);
    EXPECT_LE(f.braking, 50);
    EXPECT_GT(f.lateral, 0.5f);
    EXPECT_LE(f.lateral, 1.2f);
    if (std::string_view(id) == "010")
      starter0To100 = f.zeroTo100;
    else
      others0To100 = std::max(others0To100, f.zeroTo100);
  }
  EXPECT_GT(starter0To100, others0To100) << "the starter car is the slowest off the line";
}

// A one-second handbrake pull at 80 km/h at full lock drifts the car; with the handbrake let go
// and the steering straightened it comes out driving within 3 s (no longer drifting, hardly
// turning, going where it points), for every car at each steering-help strength: in grip, in drift
// mode (which the pull sets and the slide keeps on) and with the drift switch on as well.
TEST_F(CarHandlingScenarioTest, AHandbrakePullAtFullLockDriftsAndComesOutDrivingInEveryMode) {
  struct Mode {
    const char* name;
    bool drift, extreme;
  };
  for (const char* id : kCarIDs)
    for (float strength : {0.45f, 0.75f, 1.0f})
      for (Mode mode : {Mode{"grip", false, false}, Mode{"drift mode", true, false},
                        Mode{"drift switch", true, true}}) {
        SCOPED_TRACE(std::string(id) + " help " + std::to_string(strength) + " " + mode.name);
        VehicleController& car = Build(id);
        // The car follows the hub's switches each step.
        TheManager::driftMode = mode.drift;
        TheManager::driftExtremeMode = mode.extreme;
        car.steerHelperStrength = strength;
        RunUpTo(car, 80);
        Asked() = {.steer = 1, .handbrake = 1};
        bool drifted = false;
        for (int i = 0; i < 50; ++i) {
          Steps(1);
          drifted = drifted || car.isDrifting();
        }
        EXPECT_TRUE(drifted);
        Asked() = {.throttle = 0.3f};
        Steps(150);
        const float off = Vector3::Angle(car.transform().forward(), Body(car).velocity());
        EXPECT_FALSE(car.isDrifting());
        EXPECT_LT(std::fabs(Body(car).angularVelocity().y), 0.1f);
        EXPECT_LT(off, 5);
        EXPECT_GT(car.speed(), 20);
      }
}

// A parked car with no input stays where it stands, at the origin (where positions resolve finest,
// so any creep shows) as far out as the start point: under 1 mm in a minute.
TEST_F(CarHandlingScenarioTest, EveryCarAtRestStaysPutForAMinuteAnywhere) {
  for (const char* start : {"Origin", "StartPoint"})
    for (const char* id : kCarIDs) {
      SCOPED_TRACE(std::string(id) + " at " + start);
      VehicleController& car = Build(id, start);
      Steps(100);  // settled on its springs
      const Vector3 from = car.transform().position();
      Steps(3000);  // a minute
      EXPECT_LT((car.transform().position() - from).magnitude(), 0.001f);
    }
}

// The game car driven twice with the same inputs (a run-up, a handbrake drift, a recovery) ends in
// the same state, bit for bit.
TEST_F(CarHandlingScenarioTest, TheSameInputsEndInTheSameState) {
  auto run = [&] {
    VehicleController& car = Build("230");
    RunUpTo(car, 80);
    Asked() = {.steer = 0.6f, .handbrake = 1};
    Steps(40);
    Asked() = {.throttle = 0.5f, .steer = -0.2f};
    Steps(100);
    const RigidBody& body = Body(car);
    const Vector3 p = body.position(), v = body.velocity(), w = body.angularVelocity();
    const Quaternion q = body.rotation();
    return std::vector<float>{p.x,
                              p.y,
                              p.z,
                              v.x,
                              v.y,
                              v.z,
                              w.x,
                              w.y,
                              w.z,
                              q.x,
                              q.y,
                              q.z,
                              q.w,
                              car.engineRPM(),
                              float(car.currentGear())};
  };
  const std::vector<float> first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace game::tests
