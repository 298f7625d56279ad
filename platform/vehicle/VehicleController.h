#pragma once
// A car's driving model on four WheelColliders and the RigidBody of its object. The game writes
// the inputs, the settings and the handling switches; it reads speed, rpm, gear, direction,
// drifting and nitro back. The platform never reads game state. What each value does is in
// docs/vehicle.md. One class in several files by concern: VehicleController.cpp (the step),
// VehicleGears, VehicleDrive (engine, brakes, steering), VehicleAssists, VehicleForces,
// VehicleFriction and VehicleContentCheck; its needles, sound and effects are a VehicleEffects.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/text/EnumNames.h"
#include "platform/vehicle/VehicleControls.h"
#include "platform/vehicle/VehicleEffects.h"
#include "platform/vehicle/WheelFrictionCurve.h"

namespace platform {

class GameObject;
class RigidBody;
class Transform;
class WheelCollider;

enum class Drivetrain { FWD, RWD, AWD };

// One corner of the car: its wheel collider and what follows it.
struct VehicleWheel {
  Ref<WheelCollider> collider;
  Ref<Transform> model;    // posed from the collider every frame (position, steering, spin)
  Ref<Transform> caliper;  // follows position and steering, not the spin
  bool hasCaliper = false;
  bool leftSide = false;
  void Fields(FieldVisitor& v);
};

class VehicleController final : public Behaviour {
  COMPONENT(VehicleController)
 public:
  // The driver hands over the whole record; the car reads it at the start of every physics step
  // and keeps it until the next one is handed over.
  void Drive(const VehicleControls& asked) { controls_ = asked; }
  const VehicleControls& controls() const { return controls_; }

  // Engine and gears.
  float engineTorque = 300;  // N·m
  float maxSpeed = 200;      // km/h
  float minEngineRPM = 800;
  float maxEngineRPM = 7000;
  static constexpr std::array<float, 6> kDefaultGearRatios{2.6f, 1.9f, 1.45f, 1.15f, 0.95f, 0.8f};
  static constexpr float kDefaultFinalDrive = 4.0f;
  static constexpr float kDefaultBodyMass = 1500;  // kg, for a body whose content mass is unusable
  std::vector<float> gearRatios{kDefaultGearRatios.begin(), kDefaultGearRatios.end()};
  float finalDriveRatio = kDefaultFinalDrive;
  float engineInertia = 0.25f;     // kg·m²; in gear it turns with the driven wheels
  float gearShiftingDelay = 0.3f;  // s; a negative value counts as 0
  float turboMultiplier = 0;
  bool useTurbo = false;
  bool useNitro = false;
  float nitroAmount = 0;     // in the tank; the game may add to it
  float nitroCap = 100;      // the tank's size
  float nitroBurnRate = 25;  // units per second while boosting
  Drivetrain drivetrain = Drivetrain::RWD;
  // Brakes and steering.
  float brakeTorque = 3000;      // N·m per wheel at full brake
  float handbrakeTorque = 6000;  // N·m on each rear wheel
  float maxSteerAngle = 40;      // degrees at a standstill
  float highSpeedSteerAngle = 15;
  float highSpeedSteerAngleAtSpeed = 120;  // km/h
  float steeringSpeed = 240;               // degrees per second the front wheels turn
  float steerHelperStrength = 0.1f;        // 0..1
  float tractionHelperStrength = 0.1f;     // 0..1
  bool ABS = true, ESP = true, TCS = true;
  bool canControl = true;
  bool aiDriven = false;  // marked by the game for its computer cars
  // Handling switches the game sets.
  bool driftMode = false;
  bool driftExtremeMode = false;
  bool burnedTires = false;
  bool applyDownforce = true;
  float offroadAbility = 1;            // more: off-road slows the car less
  std::string offroadTag = "Offroad";  // ground with this tag (or a TerrainCollider) is off-road
  std::function<void(bool offroad)> onOffroadChanged;
  std::function<void()> onRepair;  // serves the repair request
  bool repairNow = false;          // request: cleared once served

  VehicleWheel FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel;
  Ref<GameObject> chassis;
  // Needles, engine sound and effects the game wires (their fields are listed with ours).
  VehicleEffects effects;

  void Fields(FieldVisitor& v) override;

  // Read-backs.
  float speed() const { return speed_; }  // km/h, never negative
  float engineRPM() const { return engineRPM_; }
  int currentGear() const { return currentGear_; }  // 0 is first
  int totalGears() const { return int(gearRatios.size()); }
  bool changingGear() const { return changingGear_; }
  int direction() const { return direction_; }  // 1 forwards, -1 reverse
  bool isDrifting() const { return drifting_; }
  bool isBoosting() const { return boosting_; }
  bool isOffroad() const { return offroad_; }
  bool engineRunning() const { return engineRunning_; }
  bool allWheelsGrounded() const;
  float engineSoundPitch() const;
  float engineSoundVolume() const;
  std::array<VehicleWheel*, 4> wheels() {
    return {&FrontLeftWheel, &FrontRightWheel, &RearLeftWheel, &RearRightWheel};
  }

  void StartEngine() { engineRunning_ = true; }
  void StopEngine() { engineRunning_ = false; }
  // Shifts to `gear` after the shifting delay (below 0: reverse); the routine ends with the shift.
  Routine ChangeGear(int gear);
  // Puts the handling the switches ask for into the wheel's friction curves.
  void RefreshFriction(VehicleWheel& wheel);
  void RefreshFriction();

  // The vehicle step.
  void BeforeWheels(float dt);
  void AfterWheels(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Baseline {
    Ref<WheelCollider> wheel;
    WheelFrictionCurve forward, sideways;
  };
  // What the wheels report after they pushed the body, gathered once per step.
  struct Readings {
    bool allGrounded = false, anyGrounded = false, rearGrounded = false, offroad = false;
    float rearSlip = 0;      // the larger rear slip angle, radians
    float lateralForce = 0;  // the tyres' force across the car, N
    float lateralGrip = 0;   // the most the tyres can give across the car, N
  };

  // VehicleController.cpp: the step.
  VehicleControls ReadControls() const;
  void SelectDirection(float dt, float forwardSpeed);
  Readings ReadWheels(const RigidBody& body) const;
  bool HelpersStandAside() const;
  // VehicleGears.cpp
  void BeginShift(int gear);
  void AdvanceShift(float dt);
  void AutomaticGears(float fraction);
  float GearTopSpeed(int gear) const;  // m/s
  static Routine ShiftRoutine(Ref<VehicleController> self);
  // VehicleDrive.cpp
  void DriveWheels(float dt, float forwardSpeed);
  void Steer(float dt);
  // VehicleAssists.cpp
  void SteeringHelp(RigidBody& body, const Readings& wheels, float dt);
  void TractionHelp(RigidBody& body, const Readings& wheels, float dt);
  void StabilityControl(RigidBody& body, const Readings& wheels);
  void DriftRecovery(RigidBody& body, const Readings& wheels, float dt);
  // VehicleForces.cpp
  void ApplyForces(RigidBody& body, const Readings& wheels);
  void FollowOffroad(bool offroad);
  // VehicleContentCheck.cpp
  void CheckContent();
  // VehicleFriction.cpp
  const Baseline& BaselineOf(int corner);
  VehicleEffects::State EffectsState() const;
  // The pedal that drives and the one that stops: they swap in reverse. Without control the
  // brakes hold the car whichever way it was going (the held brake must not drive it backwards).
  float DrivePedal() const;
  float StopPedal() const;

  VehicleControls controls_;  // as the driver handed them over
  VehicleControls in_;        // this step's controls, clamped
  float speed_ = 0, engineRPM_ = 0, steerAngle_ = 0, turbo_ = 0;
  int currentGear_ = 0, targetGear_ = 0, direction_ = 1;
  bool changingGear_ = false, drifting_ = false, boosting_ = false, offroad_ = false;
  bool recovering_ = false;  // the drift recovery holds the yaw (the other yaw helpers wait)
  bool engineRunning_ = true;
  float shiftTimer_ = 0;
  float stillOnBrake_ = 0;  // seconds held still on the brake
  float espThrottle_ = 1;
  float lastYaw_ = 0;
  bool haveYaw_ = false;
  std::array<float, 4> traction_{1, 1, 1, 1};
  std::array<Baseline, 4> baseline_;
};

}  // namespace platform

ENUM_NAMES(platform::Drivetrain, {platform::Drivetrain::FWD, "FWD"},
           {platform::Drivetrain::RWD, "RWD"}, {platform::Drivetrain::AWD, "AWD"})
