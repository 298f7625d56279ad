/*
 * Drives cars on a test scene through their controller and checks speed, gears, grip, helpers,
 * effects and the handling of bad content. A test usually sets public fields, hands over inputs
 * with Drive, which stay in force until the next Drive, lets the physics run with Steps or
 * Seconds, and then reads the controller, body and wheels. Effects of a single switch are mostly
 * measured against a second car driven alongside, so that the shared physics cancels out. Speeds
 * read from the controller are in km/h, while body velocities are in m/s. The last part replays a
 * fixed script and compares state hashes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/app/Log.h"
#include "platform/runtime/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/platform/vehicle/TestScene.h"

namespace vehicle_test {
namespace {

// ChangeGear is a coroutine and needs a Behaviour to run it. Keeping it on a separate component
// also lets a test stop the routine halfway without touching the controller.
class Shifter : public Behaviour {
  COMPONENT(Shifter)
 public:
  Ref<VehicleController> car;
  void Shift(int gear) { StartCoroutine(car->ChangeGear(gear)); }
};

class VehicleControllerTest : public VehicleTest {
 protected:
  CarParts car;
  // Borrowed from car.controller. Tests that destroy car.root or reset the runtime work with other
  // cars from then on and leave this pointer alone.
  VehicleController* c = nullptr;
  void SetUp() override {
    VehicleTest::SetUp();
    BuildTestScene(60, -40);  // the ramp out of the way ahead, the wall behind the left
    car = PlaceCar(15, -150);
    c = car.controller.get();
    c->maxSpeed = 80;
  }
  // Takes the larger sideways slip of the two rear wheels, regardless of its sign. A wheel without
  // ground contact adds nothing, so 0 can also mean that both are in the air.
  float RearSlip() const {
    float slip = 0;
    for (int i = 2; i < 4; ++i) {
      WheelHit hit;
      if (car.wheels[i]->GetGroundHit(hit)) slip = std::max(slip, std::fabs(hit.sidewaysSlip));
    }
    return slip;
  }
  // From 65 km/h: the handbrake in drift mode sets the drifting flag and swings the tail out;
  // back in grip, coasting straight, the car settles.
  void DriftThenGrip() {
    RunUpTo(65);
    c->driftMode = true;
    c->RefreshFriction();
    c->Drive({.throttle = 1, .steer = 0.5f, .handbrake = 1});
    bool drifted = false;
    float slip = 0;
    // The flag and the peak slip are gathered over 60 steps (1.2 s), because a slide builds up and
    // fades and a single reading at the end could miss it.
    for (int i = 0; i < 60; ++i) {
      Steps(1);
      drifted = drifted || c->isDrifting();
      slip = std::max(slip, RearSlip());
    }
    EXPECT_TRUE(drifted);
    EXPECT_GT(slip, 0.25f);

    c->Drive({.throttle = 0.2f});
    c->driftMode = false;
    c->RefreshFriction();
    Seconds(4);
    EXPECT_FALSE(c->isDrifting());
    EXPECT_LT(RearSlip(), 0.1f);
    EXPECT_LT(std::fabs(car.body->angularVelocity().y), 0.2f);
  }
  // Gives up after 1,500 steps, 30 s at 0.02 s each. A failed ASSERT leaves only this helper, not
  // the calling test, which carries on at the lower speed. Full throttle stays applied on return.
  void RunUpTo(float kmh) {
    c->Drive({.throttle = 1});
    for (int i = 0; i < 1500 && c->speed() < kmh; ++i) Steps(1);
    ASSERT_GE(c->speed(), kmh);
  }
};

TEST_F(VehicleControllerTest, AcceleratesLevelsOffNearTopSpeedAndStopsUnderBraking) {
  c->Drive({.throttle = 1});
  Seconds(2);
  const float early = c->speed();
  EXPECT_GT(early, 20);
  Seconds(10);
  EXPECT_NEAR(c->speed(), 80, 4);
  EXPECT_GT(c->currentGear(), 1);
  EXPECT_GT(c->engineRPM(), c->minEngineRPM);
  EXPECT_LE(c->engineRPM(), c->maxEngineRPM * 1.05f);
  Seconds(2);
  EXPECT_NEAR(c->speed(), 80, 4);  // it stays there

  c->Drive({.brake = 1});
  float slowest = 1e9f;
  const float startZ = car.root->transform().position().z;
  // Ends as soon as the car is almost still. Holding the brake any longer would engage reverse and
  // spoil both the distance and the direction check.
  for (int i = 0; i < 250 && slowest > 0.5f; ++i) {
    Steps(1);
    slowest = std::min(slowest, c->speed());
  }
  EXPECT_LT(slowest, 0.5f);
  // From 80 km/h (22.2 m/s), stopping in 45 m takes a mean deceleration of about 5.5 m/s², from v²
  // / (2 * 45).
  EXPECT_LT(car.root->transform().position().z - startZ, 45);  // ABS keeps it near the grip limit
  EXPECT_EQ(c->direction(), 1);
}

TEST_F(VehicleControllerTest, HeldAtRestItStaysStillAndALaunchStaysBounded) {
  c->Drive({.brake = 1, .handbrake = 1});
  Seconds(0.5f);
  float worst = 0;
  for (int i = 0; i < 250; ++i) {  // 5 s
    Steps(1);
    // Adds m/s and rad/s only to get one figure that rises with creeping as well as with rocking
    // or turning.
    worst = std::max(worst, Speed(car) + car.body->angularVelocity().magnitude());
  }
  EXPECT_LT(worst, 0.05f);
  EXPECT_EQ(c->direction(), 1);  // the handbrake keeps reverse from engaging

  // Traction control off and a strong engine make the driven wheels spin, which is the hard case
  // for pitch and for the limiter.
  c->TCS = false;
  c->engineTorque = 900;
  c->Drive({.throttle = 1});
  float pitch = 0;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    pitch = std::max(pitch, Vector3::Angle(car.root->transform().up(), Vector3::up));
  }
  EXPECT_LT(pitch, 6);
  EXPECT_GT(c->speed(), 10);
  EXPECT_TRUE(c->allWheelsGrounded());
  // The spinning tyres hit the limiter instead of running away.
  const float firstGearTop = 80 / 3.6f * 0.8f / 2.6f;
  // Compares the rim speed of a rear wheel in m/s. The first gear tops out at 22.2 * 0.8 / 2.6 =
  // 6.8 m/s, so the bound is about 8.5 m/s, or 240 rpm at a radius of 0.34 m.
  EXPECT_LT(car.wheels[2]->rpm() * 2 * Mathf::PI / 60 * 0.34f, firstGearTop * 1.25f);
}

TEST_F(VehicleControllerTest, WithoutControlTheCarIsHeldAndIgnoresInputs) {
  c->canControl = false;
  // Handed over once for the whole test. The same full throttle is still in force when the engine
  // stops and starts again, so only the control flag and the engine state decide whether the car
  // moves.
  c->Drive({.throttle = 1, .steer = 1});
  Seconds(2);
  EXPECT_LT(Speed(car), 0.05f);
  EXPECT_EQ(car.wheels[0]->steerAngle, 0);
  c->canControl = true;
  c->StopEngine();
  Seconds(1);
  EXPECT_LT(Speed(car), 0.5f);
  EXPECT_FALSE(c->engineRunning());
  EXPECT_EQ(c->engineSoundVolume(), 0);
  c->StartEngine();
  Seconds(1);
  EXPECT_GT(c->speed(), 5);
}

TEST_F(VehicleControllerTest, PositiveSteeringTurnsTowardsPlusX) {
  RunUpTo(30);
  c->Drive({.throttle = 0.3f, .steer = 0.5f});
  const float x0 = car.root->transform().position().x;
  Seconds(2);
  EXPECT_GT(car.root->transform().position().x - x0, 3);
  EXPECT_GT(car.body->angularVelocity().y, 0.1f);
  c->Drive({.throttle = 0.3f, .steer = 3});  // tilt may pass more: the wheels stop at full lock
  Seconds(0.5f);
  // The expected lock moves from the low-speed angle to the high-speed one with the car's present
  // speed. The one-degree tolerance leaves room for the speed still changing.
  const float lock = Mathf::Lerp(c->maxSteerAngle, c->highSpeedSteerAngle,
                                 c->speed() / c->highSpeedSteerAngleAtSpeed);
  EXPECT_NEAR(car.wheels[0]->steerAngle, lock, 1);
}

TEST_F(VehicleControllerTest, HandbrakeInDriftModeDriftsAndGripModeRecovers) { DriftThenGrip(); }

TEST_F(VehicleControllerTest, TheGameCarDriftsOnTheHandbrakeAndRecoversInGrip) {
  // As the game sets every car up: all-wheel drive, 6,000 N·m brakes, strong steering help.
  c->drivetrain = Drivetrain::AWD;
  c->brakeTorque = 6000;
  c->steerHelperStrength = 0.65f;
  c->maxSpeed = 140;
  DriftThenGrip();
}

TEST_F(VehicleControllerTest, DrivetrainPicksTheDrivenWheels) {
  struct Case {
    Drivetrain drivetrain;
    bool front, rear;
  } cases[] = {{Drivetrain::FWD, true, false},
               {Drivetrain::RWD, false, true},
               {Drivetrain::AWD, true, true}};
  // One car runs through the cases in turn, so torque left over on an axle that is no longer
  // driven shows up: after FWD, the RWD case needs the front wheels back at 0.
  for (const Case& k : cases) {
    c->drivetrain = k.drivetrain;
    c->Drive({.throttle = 1});
    Steps(2);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(car.wheels[i]->motorTorque > 0, i < 2 ? k.front : k.rear)
          << int(k.drivetrain) << " wheel " << i;
  }
  // AWD, the last case, is still in force here, so a front wheel can be compared with a rear one.
  EXPECT_NEAR(car.wheels[0]->motorTorque, car.wheels[3]->motorTorque, 1e-3f);  // shared evenly
}

TEST_F(VehicleControllerTest, TurboPullsHarder) {
  // A twin 10 m to the side with the same inputs and top speed; the turbo flag is the one setting
  // in which the two differ.
  CarParts plain = PlaceCar(25, -150);
  for (VehicleController* k : {c, plain.controller.get()}) {
    k->maxSpeed = 200;
    k->Drive({.throttle = 1});
  }
  c->useTurbo = true;
  c->turboMultiplier = 0.5f;
  plain.controller->turboMultiplier = 0.5f;  // without the use flag the multiplier does nothing
  Seconds(4);
  EXPECT_GT(c->speed(), plain.controller->speed() + 2);
}

// A tail kicked out at speed: each helper on its own takes the slide out sooner than none.
TEST_F(VehicleControllerTest, StabilityTractionAndSteeringHelpCalmASlidingTail) {
  struct Case {
    const char* name;
    bool esp;
    float traction, steering;
  } cases[] = {{"none", false, 0, 0},
               {"ESP", true, 0, 0},
               {"traction help", false, 1, 0},
               {"steering help", false, 0, 1}};
  CarParts cars[4];
  for (int k = 0; k < 4; ++k) {
    // The cars stand 12 m apart, at x = 10, 22, 34 and 46, so that a sliding one has room.
    cars[k] = PlaceCar(10.0f + 12 * k, -150);
    VehicleController& v = *cars[k].controller;
    v.maxSpeed = 120;
    v.ESP = cases[k].esp;
    v.tractionHelperStrength = cases[k].traction;
    v.steerHelperStrength = cases[k].steering;
    v.Drive({.throttle = 1});
  }
  // The fixture's car takes no part, so it is removed before the run; from here on only the cars
  // in the array are used.
  Destroy(car.root);
  Seconds(5);
  for (CarParts& p : cars) {
    // Sets the yaw rate directly, 1.5 rad/s or about 86 degrees a second, so that each car gets
    // the same kick whatever its helpers do.
    p.body->set_angularVelocity({0, 1.5f, 0});
    p.controller->Drive({.throttle = 0.3f});
  }
  Seconds(0.4f);
  auto rearSlip = [](const CarParts& p) {
    float slip = 0;
    for (int i = 2; i < 4; ++i) {
      WheelHit hit;
      if (p.wheels[i]->GetGroundHit(hit)) slip = std::max(slip, std::fabs(hit.sidewaysSlip));
    }
    return slip;
  };
  const float unaided = rearSlip(cars[0]);
  // Makes sure the car without help is still sliding after 0.4 s. With next to no slip left there,
  // the 0.7 ratio below would say nothing.
  EXPECT_GT(unaided, 0.1f);
  for (int k = 1; k < 4; ++k) EXPECT_LT(rearSlip(cars[k]), unaided * 0.7f) << cases[k].name;
}

TEST_F(VehicleControllerTest, FrictionFollowsTheHandlingSwitches) {
  // Taken before a switch is touched, since the expected sideways stiffnesses are factors on these
  // starting curves.
  const WheelFrictionCurve rearSide = car.wheels[2]->sidewaysFriction;
  const WheelFrictionCurve frontSide = car.wheels[0]->sidewaysFriction;
  struct Case {
    bool drift, extreme, burned;
    float rearSideStiffness, rearForwardStiffness, frontSideStiffness;
  } cases[] = {
      {false, false, false, 1, 1, 1},          {true, false, false, 0.55f, 0.9f, 1},
      {true, true, false, 0.45f, 0.85f, 1.1f}, {false, false, true, 0.5f, 0.5f, 1},
      {true, false, true, 0.5f, 0.5f, 1},  // burned caps the drift values too
  };
  for (const Case& k : cases) {
    c->driftMode = k.drift;
    c->driftExtremeMode = k.extreme;
    c->burnedTires = k.burned;
    // The wheels are read right after this call with no step between, so it has to write the
    // curves itself. It must also start from the original curves: scaling the current ones would
    // turn 0.55 followed by 0.45 into 0.2475 instead of 0.45.
    c->RefreshFriction();
    EXPECT_NEAR(car.wheels[3]->sidewaysFriction.stiffness, rearSide.stiffness * k.rearSideStiffness,
                1e-5f);
    // Unlike the sideways figures this one is absolute, so it relies on wheels that start with a
    // forward stiffness of 1, as the first case confirms.
    EXPECT_NEAR(car.wheels[2]->forwardFriction.stiffness, k.rearForwardStiffness, 1e-5f);
    EXPECT_NEAR(car.wheels[1]->sidewaysFriction.stiffness,
                frontSide.stiffness * k.frontSideStiffness, 1e-5f);
  }
  // Grip again gives back exactly the curves the wheels had.
  c->driftMode = c->driftExtremeMode = c->burnedTires = false;
  c->RefreshFriction();
  // Compared exactly, without a tolerance, so undoing the factors by division would not be good
  // enough.
  EXPECT_EQ(car.wheels[2]->sidewaysFriction, rearSide);
}

TEST_F(VehicleControllerTest, ManualGearsChangeOnlyWhenAskedAfterTheDelay) {
  VehicleSettings::automaticGear = false;
  Ref<Shifter> shifter = car.root->AddComponent<Shifter>();
  shifter->car = car.controller;
  c->Drive({.throttle = 1});
  Seconds(3);
  EXPECT_EQ(c->currentGear(), 0);
  const float firstGearTop = c->speed();
  c->gearShiftingDelay = 0.3f;
  shifter->Shift(1);
  EXPECT_TRUE(c->changingGear());
  // The two waits bracket the 0.3 s delay: the old gear still holds at 0.2 s and the new one is in
  // at 0.4 s.
  Seconds(0.2f);
  EXPECT_EQ(c->currentGear(), 0);
  Seconds(0.2f);
  EXPECT_EQ(c->currentGear(), 1);
  EXPECT_FALSE(c->changingGear());
  Seconds(2);
  EXPECT_GT(c->speed(), firstGearTop + 5);

  c->gearShiftingDelay = -0.5f;  // counts as none
  shifter->Shift(4);
  Steps(1);
  EXPECT_EQ(c->currentGear(), 4);
  // Gears count from 0, so a request past the end lands on totalGears() - 1.
  shifter->Shift(99);
  Steps(1);
  EXPECT_EQ(c->currentGear(), c->totalGears() - 1);
  // A shift whose routine is stopped still completes.
  c->gearShiftingDelay = 0.1f;
  shifter->Shift(2);
  shifter->StopAllCoroutines();
  // The stopped routine can no longer do the change after its delay, so the controller has to
  // finish it while being stepped.
  Seconds(0.2f);
  EXPECT_EQ(c->currentGear(), 2);
  EXPECT_FALSE(c->changingGear());
}

TEST_F(VehicleControllerTest, BrakeAtAStandstillReversesAndThrottleGoesForwardAgain) {
  c->Drive({.brake = 1});
  Seconds(1);
  EXPECT_EQ(c->direction(), -1);
  Seconds(2);
  // speed() is positive in reverse too, so the sign has to come from the velocity along the car's
  // forward axis.
  EXPECT_LT(Vector3::Dot(car.body->velocity(), car.root->transform().forward()), -2);
  // Reverse is limited to 0.3 of the top speed: 80 * 0.3 = 24 km/h, with 1 km/h of tolerance.
  EXPECT_LE(c->speed(), 80 * 0.3f + 1);
  for (const auto& w : car.wheels) EXPECT_LT(w->rpm(), 0);
  c->Drive({.throttle = 1});
  Seconds(2);
  EXPECT_EQ(c->direction(), 1);
  EXPECT_GT(Vector3::Dot(car.body->velocity(), car.root->transform().forward()), 0);
}

// Reversing, then the brake pedal let go, or the control taken away (which holds the car): either
// way nothing drives it backwards any more, and it comes to rest.
TEST_F(VehicleControllerTest, ReverseDrivesOnlyWhileTheBrakePedalIsHeld) {
  struct Case {
    const char* name;
    bool takeControl;
  };
  for (const Case& k : {Case{"pedal released", false}, Case{"control taken", true}}) {
    SCOPED_TRACE(k.name);
    // Each case gets a fresh car at x = 0 or 30, 15 m to either side of the fixture's parked one,
    // and destroys it at the end.
    CarParts other = PlaceCar(k.takeControl ? 30 : 0, -150);
    VehicleController& r = *other.controller;
    r.maxSpeed = 80;
    r.Drive({.brake = 1});
    Seconds(1.5f);
    ASSERT_EQ(r.direction(), -1);
    const float atRelease = r.speed();
    EXPECT_GT(atRelease, 5);
    if (k.takeControl)
      r.canControl = false;
    else
      r.Drive({});
    float fastest = 0;
    // Follows the peak over the whole run, because a car that was driven backwards for a while and
    // then slowed would pass a check of the final speed alone.
    for (int i = 0; i < 400; ++i) {  // 8 s
      Steps(1);
      fastest = std::max(fastest, r.speed());
    }
    EXPECT_LE(fastest, atRelease + 1.5f);  // a wheel spinning ahead may still catch up a little
    // Losing control holds the car, so it must stop; with the pedal merely released it rolls on
    // and only has to lose 2 km/h.
    EXPECT_LT(r.speed(), k.takeControl ? 0.5f : atRelease - 2);
    Destroy(other.root);
  }
}

TEST_F(VehicleControllerTest, NitroBurnsAtItsRateAndPullsHarder) {
  CarParts plain = PlaceCar(25, -150);
  plain.controller->maxSpeed = 80;
  plain.controller->Drive({.throttle = 1});
  Ref<GameObject> flames = GameObject::Create("Flames", car.root->transform());
  flames->SetActive(false);
  c->effects.nitroEffect = flames;
  c->useNitro = true;
  c->nitroCap = 100;
  c->nitroAmount = 500;  // more than the tank holds
  c->Drive({.throttle = 1, .boost = 2});
  Steps(1);
  // A single step is enough to cut the overfilled 500 down to the cap of 100.
  EXPECT_LE(c->nitroAmount, 100);
  EXPECT_TRUE(c->isBoosting());
  EXPECT_TRUE(flames->activeSelf());
  Seconds(2);
  // One step and 2 s have passed since the boost began: 100 - 25 * 2.02 = 49.5. One step burns
  // 0.5, so the tolerance allows for being about one step out.
  EXPECT_NEAR(c->nitroAmount, 100 - 25 * (2 + kStep), 0.6f);
  EXPECT_GT(c->speed(), plain.controller->speed() + 5);
  c->nitroAmount = 0;
  Steps(2);
  EXPECT_FALSE(c->isBoosting());
  EXPECT_FALSE(flames->activeSelf());
}

TEST_F(VehicleControllerTest, DownforcePullsAnAirborneCarDown) {
  CarParts other = PlaceCar(25, -150);
  for (const CarParts* p : {&car, &other})
    p->root->transform().set_position(p->root->transform().position() + Vector3{0, 20, 0});
  other.controller->applyDownforce = false;
  Steps(10);
  ASSERT_TRUE(NoneGrounded(car));
  // Both cars fall from the same height, so the subtraction removes gravity and leaves what
  // downforce adds: -9.81 * 0.4 * 0.2 s, about -0.78 m/s.
  const float extra = car.body->velocity().y - other.body->velocity().y;
  // 600 kg more weight on 1,500 kg for 10 steps (air drag is the same for both).
  EXPECT_NEAR(extra, -9.81f * 600 / 1500 * 10 * kStep, 0.05f);
}

TEST_F(VehicleControllerTest, OffroadGroundSlowsByAbilityAndShowsItsEffects) {
  Ref<GameObject> field = GameObject::Create("Field");
  field->set_tag("Offroad");
  field->transform().set_position({20, -0.49f, 0});
  // Covers x from 10 to 30, which takes in both cars at 15 and 22. Its top lies at y = 0.01, so
  // that the wheels meet this box and its tag rather than the ground below.
  field->AddComponent<BoxCollider>()->size = {20, 1, 400};
  Ref<GameObject> dust = GameObject::Create("Dust");
  dust->SetActive(false);
  c->effects.offroadParticles = dust;
  int changes = 0;
  c->onOffroadChanged = [&](bool) { ++changes; };
  CarParts tough = PlaceCar(22, -150);
  tough.controller->maxSpeed = 80;
  tough.controller->offroadAbility = 4;
  c->offroadAbility = 0.5f;
  for (VehicleController* k : {c, tough.controller.get()}) k->Drive({.throttle = 1});
  Seconds(4);
  EXPECT_TRUE(c->isOffroad());
  EXPECT_TRUE(dust->activeSelf());
  // The callback reports a change of surface, not each step spent on it: 4 s are 200 steps but one
  // call.
  EXPECT_EQ(changes, 1);
  EXPECT_GT(tough.controller->speed(), c->speed() + 5);
}

TEST_F(VehicleControllerTest, RepairRequestIsServedOnce) {
  int repairs = 0;
  c->onRepair = [&] { ++repairs; };
  c->repairNow = true;
  // Three steps, so that a request served again in a later step would be counted.
  Steps(3);
  EXPECT_EQ(repairs, 1);
  EXPECT_FALSE(c->repairNow);
}

TEST_F(VehicleControllerTest, NeedlesAndWheelModelsFollowTheCar) {
  Ref<GameObject> needle = GameObject::Create("Needle");
  c->effects.speedNeedle = Ref<Transform>(&needle->transform());
  Ref<GameObject> rim = GameObject::Create("Rim");
  c->FrontLeftWheel.model = Ref<Transform>(&rim->transform());
  RunUpTo(40);
  Steps(1);
  // An angle below zero can read back as its positive equivalent: at 40 km/h the needle stands at
  // -38.6 degrees, which is also 321.4. DeltaAngle brings both to the same value.
  EXPECT_NEAR(Mathf::DeltaAngle(0, needle->transform().localEulerAngles().z),
              -c->speed() / 280 * 270, 1);
  Vector3 p;
  Quaternion q;
  car.wheels[0]->GetWorldPose(p, q);
  EXPECT_NEAR((rim->transform().position() - p).magnitude(), 0, 1e-4f);
}

// Content that cannot drive is refused as the car goes live, with one log line, and the car drives
// on the defaults: never a NaN.
TEST_F(VehicleControllerTest, BadContentIsRefusedWithOneLineAndTheCarStillDrives) {
  struct Case {
    const char* name;
    std::function<void(CarParts&)> spoil;
    // Log lines number the gears from 1 while the vector counts from 0, so gearRatios[1] is
    // reported as gear ratio 2.
    const char* logged;
  } cases[] = {
      {"last gear 0", [](CarParts& p) { p.controller->gearRatios.back() = 0; }, "gear ratio 6 0"},
      {"negative gear", [](CarParts& p) { p.controller->gearRatios[1] = -1.9f; },
       "gear ratio 2 -1.9"},
      {"no final drive", [](CarParts& p) { p.controller->finalDriveRatio = 0; },
       "final drive ratio 0"},
      {"massless body", [](CarParts& p) { p.body->mass = 0; }, "body mass 0"},
      {"flat wheel", [](CarParts& p) { p.wheels[0]->radius = 0; }, "radius of 'Wheel FL' 0"},
      {"weightless wheel", [](CarParts& p) { p.wheels[3]->mass = -20; }, "mass of 'Wheel RR' -20"},
      {"no spring", [](CarParts& p) { p.wheels[2]->suspensionSpring.spring = 0; },
       "spring of 'Wheel RL' 0"},
  };
  Destroy(car.root);
  float x = -100;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Emptied for each case, so that the count of one below cannot include a line from the car
    // before.
    Log::Clear();
    CarParts p = PlaceCar(x += 10, -150);
    // PlaceCar returns a live car whose content has already been checked. It is switched off while
    // being spoiled, so that the check meets the bad value on reactivation and no physics runs on
    // it before.
    p.root->SetActive(false);
    k.spoil(p);
    p.root->SetActive(true);  // goes live again: the content is checked
    EXPECT_EQ(Log::Count("refused"), 1);
    EXPECT_TRUE(Log::Contains(k.logged));
    p.controller->Drive({.throttle = 1});
    Seconds(3);
    EXPECT_TRUE(std::isfinite(p.controller->engineRPM()));
    EXPECT_TRUE(std::isfinite(p.body->position().x));
    EXPECT_GT(p.controller->speed(), 20);
    EXPECT_TRUE(AllGrounded(p));
    Destroy(p.root);
  }
}

// The figures hardly change with the physics step: 0 to 80 km/h and the stop from it, at steps of
// 0.01, 0.02 and 0.033 s, within a few per cent of each other.
TEST_F(VehicleControllerTest, TheStepLengthBarelyChangesAccelerationAndBraking) {
  struct Run {
    float seconds = 0, metres = 0;
  };
  // Runs one complete measurement in a world of its own. The step length is set before the car is
  // placed, and each frame lasts exactly one step, so that frames and physics steps coincide.
  auto drive = [&](float step) {
    Runtime::Reset();
    BuildTestScene(60, -40);
    Time::set_fixedDeltaTime(step);
    CarParts p = PlaceCar(15, -150);
    VehicleController& v = *p.controller;
    v.maxSpeed = 120;
    // Half a second without inputs lets the car settle on its springs before timing starts.
    Runtime::RunFrames(int(0.5f / step), step);
    Run run;
    v.Drive({.throttle = 1});
    // The 30 s cap ends the run for a car that never reaches 80 km/h. Time is counted in whole
    // steps, so the result can be late by up to one step, 0.033 s at the coarsest.
    while (v.speed() < 80 && run.seconds < 30) {
      Runtime::RunFrames(1, step);
      run.seconds += step;
    }
    v.Drive({.brake = 1});
    const Vector3 from = p.root->transform().position();
    for (int i = 0; i < int(10 / step) && v.speed() > 0.5f; ++i) Runtime::RunFrames(1, step);
    run.metres = (p.root->transform().position() - from).magnitude();
    return run;
  };
  const Run base = drive(0.02f);
  for (float step : {0.01f, 0.033f}) {
    SCOPED_TRACE(step);
    const Run r = drive(step);
    EXPECT_NEAR(r.seconds, base.seconds, base.seconds * 0.04f);
    EXPECT_NEAR(r.metres, base.metres, base.metres * 0.04f);
  }
  // The last run leaves the global step at 0.033 s; the step counts and times used in these tests
  // are based on kStep.
  Time::set_fixedDeltaTime(kStep);
}

}  // namespace

// Sits outside the unnamed namespaces, so it has external linkage and other test sources can call
// it with a car of their own. The script lasts 6 s and leaves drift mode on; the hash it returns
// depends on the car's starting state as well as on the inputs.
std::uint64_t ScriptedDrive(const CarParts& car) {
  VehicleController& c = *car.controller;
  c.Drive({.throttle = 1});
  Seconds(3);
  c.Drive({.throttle = 1, .steer = 0.4f, .handbrake = 1});
  c.driftMode = true;
  c.RefreshFriction();
  Seconds(1);
  c.Drive({.throttle = 1, .steer = -0.2f});
  Seconds(2);
  return StateHash(car);
}

namespace {

std::uint64_t ScriptedRun() {
  BuildTestScene(60, 400);
  return ScriptedDrive(PlaceCar(0, 0));
}

TEST_F(VehicleTest, SameInputsEndInTheSameState) {
  const std::uint64_t first = ScriptedRun();
  // The second run must start from an empty world as the first did; a leftover car or scene could
  // change the result. The hashes are compared exactly, so even a tiny difference in the hashed
  // state counts as a failure.
  Runtime::Reset();
  EXPECT_EQ(ScriptedRun(), first);
}

}  // namespace
}  // namespace vehicle_test
