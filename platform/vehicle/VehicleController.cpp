#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleSystem.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kRpmToRadians = 2 * Mathf::PI / 60;
// The car counts as drifting above this speed while a rear tyre slides beyond this angle.
constexpr float kDriftSpeed = 15;         // km/h
constexpr float kDriftSlipAngle = 0.25f;  // radians, about 14 degrees
// Automatic gears: up near the top of a gear; down when low in it, to the highest gear that
// leaves room below its top (well apart, so a shift never undoes itself).
constexpr float kShiftUpAt = 0.92f;
constexpr float kShiftDownBelow = 0.4f;
constexpr float kShiftDownTo = 0.85f;
// Resistance: ½·ρ·Cd·A of a small car and its rolling resistance.
constexpr float kAirDrag = 0.36f;
constexpr float kRolling = 0.012f;
constexpr float kNitroThrust = 3;  // m/s² for each unit of boost above 1
constexpr float kNitroTopSpeed = 1.1f;
constexpr float kReverseTopSpeed = 0.3f;  // of maxSpeed
constexpr float kDownforce = 600;         // kg: the extra weight of an airborne car
constexpr float kOffroadDrag = 1.5f;      // m/s² at speed, divided by the off-road ability
constexpr float kReverseAfter = 0.2f;     // s held still on the brake before reverse engages

// Engine torque against the gear's rpm fraction: full in the middle, a little less at the ends,
// nothing past the limiter.
float TorqueCurve(float fraction) {
  if (fraction > 1.02f) return 0;
  return 0.8f + 0.2f * std::sin(Mathf::PI * Mathf::Clamp01(fraction));
}

bool Driven(Drivetrain d, int corner) {
  return d == Drivetrain::AWD || (d == Drivetrain::FWD ? corner < 2 : corner >= 2);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

float Yaw(const Vector3& forward) { return std::atan2(forward.x, forward.z) * Mathf::Rad2Deg; }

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
  Field(v, "maxEngineSoundPitch", maxEngineSoundPitch);
  Field(v, "maxEngineSoundVolume", maxEngineSoundVolume);
  Field(v, "offroadAbility", offroadAbility);
  Field(v, "offroadTag", offroadTag);
  Field(v, "skidMaterial", skidMaterial);
  Field(v, "offroadParticles", offroadParticles);
  Field(v, "offroadSound", offroadSound);
  Field(v, "nitroEffect", nitroEffect);
  Field(v, "FrontLeftWheel", FrontLeftWheel);
  Field(v, "FrontRightWheel", FrontRightWheel);
  Field(v, "RearLeftWheel", RearLeftWheel);
  Field(v, "RearRightWheel", RearRightWheel);
  Field(v, "chassis", chassis);
  Field(v, "speedNeedle", speedNeedle);
  Field(v, "engineSound", engineSound);
  Field(v, "rpmNeedle", rpmNeedle);
  Field(v, "needleMaxSpeed", needleMaxSpeed);
  Field(v, "needleSweep", needleSweep);
}

void VehicleController::OnEnable() {
  VehicleSystem::Add(*this);
  haveYaw_ = false;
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

bool VehicleController::allWheelsGrounded() const {
  for (const VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel, &RearLeftWheel, &RearRightWheel})
    if (!w->collider || !w->collider->isGrounded()) return false;
  return true;
}

float VehicleController::engineSoundPitch() const {
  const float fraction =
      Mathf::Clamp01((engineRPM_ - minEngineRPM) / std::max(maxEngineRPM - minEngineRPM, 1.0f));
  return Mathf::Lerp(0.7f, maxEngineSoundPitch, fraction);
}

float VehicleController::engineSoundVolume() const {
  if (!engineRunning_) return 0;
  return maxEngineSoundVolume *
         (0.35f + 0.65f * Mathf::Clamp01(direction_ > 0 ? throttleInput : brakeInput));
}

// --- gears ----------------------------------------------------------------------------------

Routine VehicleController::ChangeGear(int gear) {
  BeginShift(gear);
  return ShiftRoutine(Ref<VehicleController>(this));
}

Routine VehicleController::ShiftRoutine(Ref<VehicleController> self) {
  // The shift itself runs in the physics step, so it completes even if this routine is stopped.
  while (self && self->changingGear()) co_await WaitFixedStep();
}

void VehicleController::BeginShift(int gear) {
  changingGear_ = true;
  targetGear_ = gear;
  shiftTimer_ = std::max(gearShiftingDelay, 0.0f);
}

float VehicleController::GearTopSpeed(int gear) const {
  const float top = std::max(maxSpeed, 1.0f) / kMsToKmh;
  if (gearRatios.empty()) return top;
  const float ratio = gearRatios[std::clamp(gear, 0, totalGears() - 1)];
  return ratio > 0 ? top * gearRatios.back() / ratio : top;
}

void VehicleController::AutomaticGears(float fraction) {
  if (changingGear_ || direction_ < 0 || gearRatios.empty()) return;
  const float roadSpeed = fraction * GearTopSpeed(currentGear_);
  if (currentGear_ < totalGears() - 1 && fraction > kShiftUpAt && throttleInput > 0.1f) {
    BeginShift(currentGear_ + 1);
    return;
  }
  if (currentGear_ == 0 || fraction >= kShiftDownBelow) return;
  // Down to the highest gear that still has room below its top, in one shift.
  int best = currentGear_ - 1;
  while (best > 0 && roadSpeed < kShiftDownTo * GearTopSpeed(best - 1)) --best;
  if (roadSpeed < kShiftDownTo * GearTopSpeed(best)) BeginShift(best);
}

// --- the step -------------------------------------------------------------------------------

void VehicleController::BeforeWheels(float dt) {
  RigidBody* body = GetComponent<RigidBody>().get();
  if (!body || !body->inWorld()) return;
  if (repairNow) {
    repairNow = false;
    if (onRepair) onRepair();
  }
  nitroAmount = std::clamp(nitroAmount, 0.0f, std::max(nitroCap, 0.0f));
  const Vector3 velocity = body->velocity();
  const float forwardSpeed = Vector3::Dot(velocity, transform().forward());
  speed_ = velocity.magnitude() * kMsToKmh;

  if (changingGear_ && (shiftTimer_ -= dt) <= 0) {
    changingGear_ = false;
    if (targetGear_ < 0) {
      direction_ = -1;
      currentGear_ = 0;
    } else {
      direction_ = 1;
      currentGear_ = std::clamp(targetGear_, 0, std::max(totalGears() - 1, 0));
    }
  }
  // Reverse: the brake held at a standstill; forwards again with the throttle.
  if (canControl) {
    const bool stillOnBrake =
        brakeInput > 0.1f && throttleInput < 0.1f && handbrakeInput < 0.1f && forwardSpeed < 0.3f;
    stillOnBrake_ = direction_ > 0 && stillOnBrake ? stillOnBrake_ + dt : 0;
    if (stillOnBrake_ >= kReverseAfter) {
      direction_ = -1;
      currentGear_ = 0;
      stillOnBrake_ = 0;
    } else if (direction_ < 0 && throttleInput > 0.1f && forwardSpeed > -0.5f) {
      direction_ = 1;
    }
  }
  Steer(dt);
  DriveWheels(dt, forwardSpeed);
}

void VehicleController::Steer(float dt) {
  const float input = canControl ? std::clamp(steerInput, -1.0f, 1.0f) : 0;
  const float lock = Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle,
                                 speed_ / std::max(highSpeedSteerAngleAtSpeed, 1.0f));
  steerAngle_ = Mathf::MoveTowards(steerAngle_, input * lock, std::max(steeringSpeed, 0.0f) * dt);
  for (VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel})
    if (WheelCollider* c = w->collider.get()) c->steerAngle = steerAngle_;
}

void VehicleController::DriveWheels(float dt, float forwardSpeed) {
  const float throttle = canControl ? Mathf::Clamp01(throttleInput) : 0;
  const float brake =
      canControl ? Mathf::Clamp01(brakeInput) : 1;  // without control the car is held
  const float handbrake = canControl ? Mathf::Clamp01(handbrakeInput) : 0;
  // In reverse the pedals swap: the brake drives backwards, the throttle stops.
  float drive = direction_ > 0 ? throttle : brake;
  const float stop = direction_ > 0 ? brake : throttle;
  if (!engineRunning_) drive = 0;

  std::array<VehicleWheel*, 4> corners = wheels();
  float wheelSpeed = 0;
  int drivenCount = 0;
  for (int i = 0; i < 4; ++i)
    if (WheelCollider* c = corners[i]->collider.get(); c && Driven(drivetrain, i)) {
      wheelSpeed += std::fabs(c->rpm()) * kRpmToRadians * c->radius;
      ++drivenCount;
    }
  if (drivenCount) wheelSpeed /= float(drivenCount);
  // The engine turns with the wheels (a spinning tyre revs it); shifts go by the road speed.
  const float fraction = wheelSpeed / GearTopSpeed(currentGear_);
  if (VehicleSettings::automaticGear)
    AutomaticGears(std::max(forwardSpeed, 0.0f) / GearTopSpeed(currentGear_));

  const float idle = minEngineRPM, range = std::max(maxEngineRPM - minEngineRPM, 1.0f);
  const float targetRPM = !engineRunning_ ? 0
                          : changingGear_ ? idle + range * 0.5f * drive
                                          : idle + range * std::min(fraction, 1.05f);
  engineRPM_ += (targetRPM - engineRPM_) * std::min(1.0f, dt * 10);

  const float turboTarget = useTurbo ? drive * Mathf::Clamp01(fraction) : 0;
  turbo_ += (turboTarget - turbo_) * std::min(1.0f, dt * 2);
  boosting_ = useNitro && boostInput > 1 && nitroAmount > 0 && drive > 0.1f && engineRunning_ &&
              canControl && direction_ > 0;
  if (boosting_) nitroAmount = std::max(0.0f, nitroAmount - std::max(nitroBurnRate, 0.0f) * dt);
  const float top =
      direction_ > 0 ? maxSpeed * (boosting_ ? kNitroTopSpeed : 1) : maxSpeed * kReverseTopSpeed;
  const float limiter = Mathf::Clamp01((top - speed_) / 4);
  const float ratio =
      gearRatios.empty() ? 1 : gearRatios[std::clamp(currentGear_, 0, totalGears() - 1)];
  float total = engineTorque * TorqueCurve(fraction) * ratio * finalDriveRatio * drive * limiter *
                espThrottle_ * (boosting_ ? boostInput : 1) *
                (1 + std::max(turboMultiplier, 0.0f) * turbo_) * float(direction_);
  if (changingGear_) total = 0;
  // In gear the engine's inertia, geared up, spins with the driven wheels (so they cannot flare).
  const float geared = ratio * finalDriveRatio;
  const float engineShare = changingGear_ || !drivenCount ? 0
                                                          : std::max(engineInertia, 0.0f) * geared *
                                                                geared / float(drivenCount);

  for (int i = 0; i < 4; ++i) {
    WheelCollider* c = corners[i]->collider.get();
    if (!c) continue;
    WheelHit hit;
    const bool grounded = c->GetGroundHit(hit);
    float motor = 0;
    c->drivetrainInertia = Driven(drivetrain, i) ? engineShare : 0;
    if (Driven(drivetrain, i) && drivenCount) {
      // Traction control eases off a spinning wheel and gives it back as it grips.
      const bool spinning = TCS && grounded && hit.forwardSlip * float(direction_) > 0.35f;
      traction_[i] =
          spinning ? std::max(0.2f, traction_[i] - 0.15f) : std::min(1.0f, traction_[i] + 0.05f);
      motor = total / float(drivenCount) * traction_[i];
    }
    float brakeTorqueNow = std::max(brakeTorque, 0.0f) * stop;
    // ABS: never more brake than the tyre can turn into grip, so the wheel keeps turning.
    if (ABS && grounded) {
      const float grip =
          c->forwardFriction.extremumValue * c->forwardFriction.stiffness * hit.force * c->radius;
      brakeTorqueNow = std::min(brakeTorqueNow, grip);
    }
    if (i >= 2) brakeTorqueNow += std::max(handbrakeTorque, 0.0f) * handbrake;
    c->motorTorque = motor;
    c->brakeTorque = brakeTorqueNow;
  }
}

void VehicleController::AfterWheels(float dt) {
  RigidBody* body = GetComponent<RigidBody>().get();
  if (!body || !body->inWorld()) return;
  Assist(*body, dt);
  ReadBack();
}

void VehicleController::Assist(RigidBody& body, float dt) {
  const bool all = allWheelsGrounded();
  const Vector3 up = transform().up();
  const Vector3 forward = transform().forward();
  if (applyDownforce && !all) body.AddForce(up * (Physics::gravity().y * kDownforce));

  bool any = false;
  float rearSlip = 0;
  std::array<VehicleWheel*, 4> corners = wheels();
  for (int i = 0; i < 4; ++i) {
    WheelHit hit;
    WheelCollider* c = corners[i]->collider.get();
    if (!c || !c->GetGroundHit(hit)) continue;
    any = true;
    if (i >= 2) rearSlip = std::max(rearSlip, std::fabs(hit.sidewaysSlip));
  }

  // Steering help: the velocity follows the turn the car made this step.
  const float yaw = Yaw(forward);
  Vector3 velocity = body.velocity();
  if (all && haveYaw_ && steerHelperStrength > 0) {
    const float turned = Mathf::DeltaAngle(lastYaw_, yaw);
    if (std::fabs(turned) < 10)
      velocity = Quaternion::AngleAxis(turned * Mathf::Clamp01(steerHelperStrength), up) * velocity;
    body.set_velocity(velocity);
  }
  lastYaw_ = yaw;
  haveYaw_ = true;

  const bool sliding = driftMode || driftExtremeMode || handbrakeInput > 0.1f;
  Vector3 spin = body.angularVelocity();
  const float yawRate = Vector3::Dot(spin, up);
  // Traction help: a sliding tail is slowed in its swing.
  if (all && !sliding && tractionHelperStrength > 0) {
    const float damp = std::clamp(tractionHelperStrength * rearSlip * 10 * dt, 0.0f, 0.5f);
    spin -= up * (yawRate * damp);
    body.set_angularVelocity(spin);
  }
  // Stability control: turns the car back towards the yaw the steering asks for, easing the
  // throttle.
  espThrottle_ = 1;
  if (ESP && all && !sliding && rearSlip > 0.12f) {
    const float front = FrontLeftWheel.collider ? FrontLeftWheel.collider->LocalHub(body).z : 1.3f;
    const float rear = RearLeftWheel.collider ? RearLeftWheel.collider->LocalHub(body).z : -1.3f;
    const float wheelBase = std::max(front - rear, 0.5f);
    const float wanted =
        Vector3::Dot(velocity, forward) * std::tan(steerAngle_ * Mathf::Deg2Rad) / wheelBase;
    const float error = yawRate - wanted;
    if (std::fabs(error) > 0.1f) {
      body.AddTorque(up * (-4 * error), ForceMode::Acceleration);
      espThrottle_ = 0.5f;
    }
  }

  // Resistance: air always, rolling on the ground.
  const float v = velocity.magnitude();
  if (v > 1e-3f) {
    float resist = kAirDrag * v * v;
    if (any)
      resist += kRolling * body.mass * Physics::gravity().magnitude() * std::min(v / 0.5f, 1.0f);
    body.AddForce(velocity * (-resist / v));
  }
  if (boosting_ && any) body.AddForce(forward * (body.mass * kNitroThrust * (boostInput - 1)));

  // Off-road: ground with the off-road tag or a terrain slows the car by its ability.
  bool offroad = false;
  for (VehicleWheel* w : corners) {
    WheelHit hit;
    if (!w->collider || !w->collider->GetGroundHit(hit) || !hit.collider) continue;
    Collider* ground = hit.collider.get();
    if (dynamic_cast<TerrainCollider*>(ground) ||
        (!offroadTag.empty() && ground->CompareTag(offroadTag)))
      offroad = true;
  }
  if (offroad && v > 1e-3f)
    body.AddForce(velocity * (-body.mass * kOffroadDrag * std::min(v / 5, 1.0f) /
                              std::max(offroadAbility, 0.2f) / v));
  if (offroad != offroad_) {
    offroad_ = offroad;
    if (onOffroadChanged) onOffroadChanged(offroad);
  }
  const bool effects = offroad_ && speed_ > 5;
  SetShown(offroadParticles, effects);
  SetShown(offroadSound, effects);
  SetShown(nitroEffect, boosting_);
}

void VehicleController::ReadBack() {
  bool rearGrounded = false;
  float rearSlip = 0;
  for (VehicleWheel* w : {&RearLeftWheel, &RearRightWheel}) {
    WheelHit hit;
    if (!w->collider || !w->collider->GetGroundHit(hit)) continue;
    rearGrounded = true;
    rearSlip = std::max(rearSlip, std::fabs(hit.sidewaysSlip));
  }
  drifting_ = rearGrounded && speed_ > kDriftSpeed && rearSlip > kDriftSlipAngle;
}

// --- friction -------------------------------------------------------------------------------

const VehicleController::Baseline& VehicleController::BaselineOf(int corner) {
  Baseline& b = baseline_[corner];
  const Ref<WheelCollider>& wheel = wheels()[corner]->collider;
  if (!(b.wheel == wheel) && wheel)
    b = Baseline{wheel, wheel->forwardFriction, wheel->sidewaysFriction};
  return b;
}

void VehicleController::RefreshFriction(VehicleWheel& wheel) {
  std::array<VehicleWheel*, 4> corners = wheels();
  const int corner = int(std::find(corners.begin(), corners.end(), &wheel) - corners.begin());
  WheelCollider* c = wheel.collider.get();
  if (corner >= 4 || !c) return;
  const Baseline& base = BaselineOf(corner);
  const bool rear = corner >= 2;
  WheelFrictionCurve forward = base.forward, sideways = base.sideways;
  if (driftExtremeMode) {
    if (rear) {
      sideways.stiffness *= 0.45f;
      sideways.asymptoteValue *= 0.8f;
      forward.stiffness *= 0.85f;
    } else {
      sideways.stiffness *= 1.1f;
    }
  } else if (driftMode && rear) {
    sideways.stiffness *= 0.55f;
    sideways.asymptoteValue *= 0.85f;
    forward.stiffness *= 0.9f;
  }
  if (burnedTires && rear) {
    forward.stiffness = std::min(forward.stiffness, 0.5f);
    sideways.stiffness = std::min(sideways.stiffness, 0.5f);
  }
  c->forwardFriction = forward;
  c->sidewaysFriction = sideways;
}

void VehicleController::RefreshFriction() {
  for (VehicleWheel* w : wheels()) RefreshFriction(*w);
}

// --- visuals --------------------------------------------------------------------------------

void VehicleController::Update() {
  for (VehicleWheel* w : wheels()) {
    WheelCollider* c = w->collider.get();
    if (!c) continue;
    Vector3 position;
    Quaternion rotation;
    c->GetWorldPose(position, rotation);
    if (Transform* model = w->model.get()) model->SetPositionAndRotation(position, rotation);
    if (Transform* caliper = w->caliper.get(); caliper && w->hasCaliper)
      caliper->SetPositionAndRotation(
          position, c->transform().rotation() * Quaternion::Euler(0, c->steerAngle, 0));
  }
  const float sweep = needleSweep;
  if (Transform* n = speedNeedle.get())
    n->set_localEulerAngles(
        {0, 0, -Mathf::Clamp01(speed_ / std::max(needleMaxSpeed, 1.0f)) * sweep});
  if (Transform* n = rpmNeedle.get())
    n->set_localEulerAngles(
        {0, 0, -Mathf::Clamp01(engineRPM_ / std::max(maxEngineRPM, 1.0f)) * sweep});
  if (AudioSource* sound = engineSound.get()) {
    sound->pitch = engineSoundPitch();
    sound->volume = engineSoundVolume();
  }
}

}  // namespace platform
