/*
 * Runs the car's step in two halves, one before and one after the wheels' own. BeforeWheels cleans
 * the requested controls into in_, then settles gear, direction, steering and wheel torques in
 * that order. AfterWheels gathers the ground contacts into one Readings record, which the driving
 * aids and body forces share. The aids also consult in_, so BeforeWheels has to have run first.
 * Outside the step, Update poses the visible wheels from the colliders and refreshes the gauges.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleControllerDetail.h"
#include "platform/vehicle/VehicleSystem.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

using vehicle_detail::kMsToKmh;
using vehicle_detail::Rear;

// The car counts as drifting above this speed while a rear tyre slides beyond this angle.
constexpr float kDriftSpeed = 15;         // km/h
constexpr float kDriftSlipAngle = 0.25f;  // radians, about 14 degrees
constexpr float kReverseAfter = 0.2f;     // s held still on the brake before reverse engages
constexpr float kPressed = 0.1f;          // a pedal counts as pressed above this

}  // namespace

void VehicleWheel::Fields(FieldVisitor& v) {
  Field(v, "collider", collider);
  Field(v, "model", model);
  Field(v, "caliper", caliper);
  Field(v, "hasCaliper", hasCaliper);
  Field(v, "leftSide", leftSide);
}

void VehicleController::Fields(FieldVisitor& v) {
  Field(v, "engineTorque", engineTorque);
  Field(v, "maxSpeed", maxSpeed);
  Field(v, "minEngineRPM", minEngineRPM);
  Field(v, "maxEngineRPM", maxEngineRPM);
  Field(v, "gearRatios", gearRatios);
  Field(v, "finalDriveRatio", finalDriveRatio);
  Field(v, "engineInertia", engineInertia);
  Field(v, "gearShiftingDelay", gearShiftingDelay);
  Field(v, "turboMultiplier", turboMultiplier);
  Field(v, "useTurbo", useTurbo);
  Field(v, "useNitro", useNitro);
  Field(v, "nitroAmount", nitroAmount);
  Field(v, "nitroCap", nitroCap);
  Field(v, "nitroBurnRate", nitroBurnRate);
  Field(v, "drivetrain", drivetrain);
  Field(v, "brakeTorque", brakeTorque);
  Field(v, "handbrakeTorque", handbrakeTorque);
  Field(v, "maxSteerAngle", maxSteerAngle);
  Field(v, "highSpeedSteerAngle", highSpeedSteerAngle);
  Field(v, "highSpeedSteerAngleAtSpeed", highSpeedSteerAngleAtSpeed);
  Field(v, "steeringSpeed", steeringSpeed);
  Field(v, "steerHelperStrength", steerHelperStrength);
  Field(v, "tractionHelperStrength", tractionHelperStrength);
  Field(v, "ABS", ABS);
  Field(v, "ESP", ESP);
  Field(v, "TCS", TCS);
  Field(v, "canControl", canControl);
  Field(v, "aiDriven", aiDriven);
  Field(v, "driftMode", driftMode);
  Field(v, "driftExtremeMode", driftExtremeMode);
  Field(v, "burnedTires", burnedTires);
  Field(v, "applyDownforce", applyDownforce);
  Field(v, "offroadAbility", offroadAbility);
  Field(v, "offroadTag", offroadTag);
  Field(v, "FrontLeftWheel", FrontLeftWheel);
  Field(v, "FrontRightWheel", FrontRightWheel);
  Field(v, "RearLeftWheel", RearLeftWheel);
  Field(v, "RearRightWheel", RearRightWheel);
  Field(v, "chassis", chassis);
  effects.Fields(v);
}

void VehicleController::OnEnable() {
  VehicleSystem::Add(*this);
  // Forgets the heading saved before the car was disabled; otherwise the first SteeringHelp would
  // take the whole change since then for one step's turn.
  haveYaw_ = false;
  recovering_ = false;
  CheckContent();
}

void VehicleController::OnDisable() {
  VehicleSystem::Remove(*this);
  // Left alone the wheels would keep their last torques: hold the car instead.
  for (VehicleWheel* w : wheels())
    if (WheelCollider* c = w->collider.get()) {
      c->motorTorque = 0;
      c->brakeTorque = brakeTorque;
    }
}

// A corner without a collider counts as off the ground, so a car missing one never reports true.
bool VehicleController::allWheelsGrounded() const {
  for (const VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel, &RearLeftWheel, &RearRightWheel})
    if (!w->collider || !w->collider->isGrounded()) return false;
  return true;
}

// --- the step -------------------------------------------------------------------------------

VehicleControls VehicleController::ReadControls() const {
  if (!canControl) return {.brake = 1};  // without control the car is held
  const VehicleControls& c = controls_;
  // Boost has a floor of 1 but no ceiling here; a value that is not finite becomes 1, meaning no
  // boost.
  return {.throttle = Mathf::Clamp01(c.throttle),
          .brake = Mathf::Clamp01(c.brake),
          .steer = std::clamp(c.steer, -1.0f, 1.0f),
          .handbrake = Mathf::Clamp01(c.handbrake),
          .boost = std::isfinite(c.boost) ? std::max(c.boost, 1.0f) : 1.0f};
}

void VehicleController::BeforeWheels(float dt) {
  RigidBody* body = GetComponent<RigidBody>().get();
  if (!body || !body->inWorld()) return;
  if (repairNow) {
    // Cleared before the callback runs, so a repair requested from inside it is kept for the next
    // step.
    repairNow = false;
    if (onRepair) onRepair();
  }
  in_ = ReadControls();
  // A negative cap is treated as 0, because std::clamp needs its upper bound to be no less than
  // its lower one.
  nitroAmount = std::clamp(nitroAmount, 0.0f, std::max(nitroCap, 0.0f));
  const Vector3 velocity = body->velocity();
  // Signed and in m/s, for telling rolling forwards from rolling back; speed_ is the size of the
  // whole velocity in km/h, sideways and vertical motion included.
  const float forwardSpeed = Vector3::Dot(velocity, transform().forward());
  speed_ = velocity.magnitude() * kMsToKmh;

  AdvanceShift(dt);
  // Comes before DriveWheels, so a change of direction is already in place when the wheels are
  // driven this step.
  SelectDirection(dt, forwardSpeed);
  Steer(dt);
  DriveWheels(dt, forwardSpeed);
}

// Reverse: the brake held at a standstill; forwards again with the throttle.
void VehicleController::SelectDirection(float dt, float forwardSpeed) {
  // ReadControls answers a car without control with a full brake, which would otherwise be taken
  // here as a request for reverse after 0.2 s.
  if (!canControl) return;
  const bool stillOnBrake = in_.brake > kPressed && in_.throttle < kPressed &&
                            in_.handbrake < kPressed && forwardSpeed < 0.3f;
  // The time must be unbroken: a touch of throttle or handbrake, or rolling forwards at 0.3 m/s,
  // starts it again from 0. At steps of 0.02 s reverse takes about ten of them.
  stillOnBrake_ = direction_ > 0 && stillOnBrake ? stillOnBrake_ + dt : 0;
  if (stillOnBrake_ >= kReverseAfter) {
    direction_ = -1;
    currentGear_ = 0;
    stillOnBrake_ = 0;
  } else if (direction_ < 0 && in_.throttle > kPressed && forwardSpeed > -0.5f) {
    // While the car still rolls back faster than 0.5 m/s the throttle leaves the direction at
    // reverse; it changes once the car has slowed below that.
    direction_ = 1;
  }
}

// A slide the player asks for is left alone: the handbrake, or in a drift mode the steering.
bool VehicleController::HelpersStandAside() const {
  const bool drifting = driftMode || driftExtremeMode;
  // The handbrake counts in every mode, the steering just in the drift modes.
  return in_.handbrake > kPressed || (drifting && std::fabs(in_.steer) > kPressed);
}

VehicleController::Readings VehicleController::ReadWheels(const RigidBody& body) const {
  Readings r;
  // Starts true and is cleared by the first corner that lacks a collider or a contact; such a
  // corner adds nothing to the sums either.
  r.allGrounded = true;
  const Vector3 right = body.rotation() * Vector3::right;
  const VehicleWheel* corners[4] = {&FrontLeftWheel, &FrontRightWheel, &RearLeftWheel,
                                    &RearRightWheel};
  for (int i = 0; i < 4; ++i) {
    const WheelCollider* c = corners[i]->collider.get();
    WheelHit hit;
    if (!c || !c->GetGroundHit(hit)) {
      r.allGrounded = false;
      continue;
    }
    r.anyGrounded = true;
    if (Rear(i)) {
      r.rearGrounded = true;
      // The worse of the two rear tyres, whichever way it slides.
      r.rearSlip = std::max(r.rearSlip, std::fabs(hit.sidewaysSlip));
    }
    // A steered wheel's axes are turned from the car's, so part of its drive or braking force also
    // pushes the car sideways. Both forces are therefore summed before the share along the car's
    // right is taken.
    const Vector3 grip = hit.forwardDir * hit.forwardForce + hit.sidewaysDir * hit.sidewaysForce;
    r.lateralForce += Vector3::Dot(grip, right);
    const WheelFrictionCurve& side = c->sidewaysFriction;
    // The most sideways force this tyre could give under its present load: peaks of 1 and 0.75,
    // stiffness 1 and a load of 3000 N add 3000 N. SteeringHelp works with what lateralForce
    // leaves of the total, and StabilityControl limits the yaw rate by it.
    r.lateralGrip += std::max(side.extremumValue, side.asymptoteValue) *
                     std::max(side.stiffness, 0.0f) * hit.force;
    // One wheel on terrain or on a tagged collider is enough. With no offroadTag set, terrain
    // alone decides.
    if (Collider* ground = hit.collider.get())
      r.offroad = r.offroad || dynamic_cast<TerrainCollider*>(ground) ||
                  (!offroadTag.empty() && ground->CompareTag(offroadTag));
  }
  return r;
}

void VehicleController::AfterWheels(float dt) {
  RigidBody* body = GetComponent<RigidBody>().get();
  if (!body || !body->inWorld()) return;
  const Readings wheels = ReadWheels(*body);
  SteeringHelp(*body, wheels, dt);
  // Must run before TractionHelp and StabilityControl: it sets recovering_, on which both hold
  // back. Run later, they would act on the previous step's answer and damp the swing that the
  // recovery needs.
  DriftRecovery(*body, wheels, dt);
  TractionHelp(*body, wheels, dt);
  StabilityControl(*body, wheels);
  ApplyForces(*body, wheels);
  FollowOffroad(wheels.offroad);
  // Needs a rear contact, more than 15 km/h and more than 0.25 rad of slide together. The speed is
  // the one BeforeWheels took, before this step's forces.
  drifting_ = wheels.rearGrounded && speed_ > kDriftSpeed && wheels.rearSlip > kDriftSlipAngle;
  effects.ShowEffects(EffectsState());
}

// --- what it shows --------------------------------------------------------------------------

VehicleEffects::State VehicleController::EffectsState() const {
  // The effects, the gauges and the engine sound are all fed from this one snapshot, so they can't
  // disagree about the car.
  return {.speed = speed_,
          .rpm = engineRPM_,
          .minRpm = minEngineRPM,
          .maxRpm = maxEngineRPM,
          .pedal = DrivePedal(),
          .engineRunning = engineRunning_,
          .offroad = offroad_,
          .boosting = boosting_};
}

float VehicleController::engineSoundPitch() const { return effects.EnginePitch(EffectsState()); }

float VehicleController::engineSoundVolume() const { return effects.EngineVolume(EffectsState()); }

// The wheel models and calipers posed from the colliders, then the gauges.
void VehicleController::Update() {
  for (VehicleWheel* w : wheels()) {
    WheelCollider* c = w->collider.get();
    // Without a collider there is no pose to follow, so the model stays where it is.
    if (!c) continue;
    Vector3 position;
    Quaternion rotation;
    c->GetWorldPose(position, rotation);
    if (Transform* model = w->model.get()) model->SetPositionAndRotation(position, rotation);
    // The caliper shares the wheel's position but not its rotation: that is built from the
    // collider's transform and steerAngle, so it turns with the steering without spinning with the
    // wheel.
    if (Transform* caliper = w->caliper.get(); caliper && w->hasCaliper)
      caliper->SetPositionAndRotation(
          position, c->transform().rotation() * Quaternion::Euler(0, c->steerAngle, 0));
  }
  effects.ShowGauges(EffectsState());
}

}  // namespace platform
