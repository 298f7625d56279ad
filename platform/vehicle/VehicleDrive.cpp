// The engine and the brakes: rpm, turbo, nitro, the drive torque shared by the driven wheels,
// traction control, the foot brake with ABS and the handbrake; and the steering of the front
// wheels.
#include <algorithm>
#include <cmath>

#include "platform/vehicle/Easing.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleControllerDetail.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

using vehicle_detail::Driven;
using vehicle_detail::Rear;

constexpr float kRpmToRadians = 2 * Mathf::PI / 60;
constexpr float kRpmEasing = 10;  // per second: how fast the rpm follows the wheels
constexpr float kTurboLag = 2;    // per second: how fast the boost pressure builds
constexpr float kNitroTopSpeed = 1.1f;
constexpr float kReverseTopSpeed = 0.3f;  // of maxSpeed
constexpr float kLimiterBand = 4;         // km/h below the top speed over which drive fades out
// Traction control: a driven wheel slipping more than this loses torque at the first rate per
// second (down to the floor) and gets it back at the second once it grips.
constexpr float kTractionSlip = 0.35f;
constexpr float kTractionCut = 7.5f, kTractionReturn = 2.5f, kTractionFloor = 0.2f;
constexpr float kAbsShare = 0.95f;  // of the tyre's peak that ABS lets the brake ask for

// Engine torque against the gear's rpm fraction: full in the middle, a little less at the ends,
// nothing past the limiter.
float TorqueCurve(float fraction) {
  if (fraction > 1.02f) return 0;
  return 0.8f + 0.2f * std::sin(Mathf::PI * Mathf::Clamp01(fraction));
}

}  // namespace

void VehicleController::Steer(float dt) {
  const float lock = Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle,
                                 speed_ / std::max(highSpeedSteerAngleAtSpeed, 1.0f));
  steerAngle_ =
      Mathf::MoveTowards(steerAngle_, in_.steer * lock, std::max(steeringSpeed, 0.0f) * dt);
  for (VehicleWheel* w : {&FrontLeftWheel, &FrontRightWheel})
    if (WheelCollider* c = w->collider.get()) c->steerAngle = steerAngle_;
}

float VehicleController::DrivePedal() const {
  return !canControl ? 0 : direction_ > 0 ? in_.throttle : in_.brake;
}

float VehicleController::StopPedal() const {
  return !canControl ? 1 : direction_ > 0 ? in_.brake : in_.throttle;
}

void VehicleController::DriveWheels(float dt, float forwardSpeed) {
  const float drive = engineRunning_ ? DrivePedal() : 0;
  const float stop = StopPedal();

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
  AutomaticGears(std::max(forwardSpeed, 0.0f) / GearTopSpeed(currentGear_));

  const float idle = minEngineRPM, range = std::max(maxEngineRPM - minEngineRPM, 1.0f);
  const float targetRPM = !engineRunning_ ? 0
                          : changingGear_ ? idle + range * 0.5f * drive
                                          : idle + range * std::min(fraction, 1.05f);
  engineRPM_ += (targetRPM - engineRPM_) * FollowShare(kRpmEasing, dt);

  const float turboTarget = useTurbo ? drive * Mathf::Clamp01(fraction) : 0;
  turbo_ += (turboTarget - turbo_) * FollowShare(kTurboLag, dt);
  boosting_ = useNitro && in_.boost > 1 && nitroAmount > 0 && drive > 0.1f && engineRunning_ &&
              canControl && direction_ > 0;
  if (boosting_) nitroAmount = std::max(0.0f, nitroAmount - std::max(nitroBurnRate, 0.0f) * dt);
  const float top =
      direction_ > 0 ? maxSpeed * (boosting_ ? kNitroTopSpeed : 1) : maxSpeed * kReverseTopSpeed;
  const float limiter = Mathf::Clamp01((top - speed_) / kLimiterBand);
  const float ratio =
      gearRatios.empty() ? 1 : gearRatios[std::clamp(currentGear_, 0, totalGears() - 1)];
  float total = engineTorque * TorqueCurve(fraction) * ratio * finalDriveRatio * drive * limiter *
                espThrottle_ * (boosting_ ? in_.boost : 1) *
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
      const bool spinning = TCS && grounded && hit.forwardSlip * float(direction_) > kTractionSlip;
      traction_[i] = spinning ? std::max(kTractionFloor, traction_[i] - kTractionCut * dt)
                              : std::min(1.0f, traction_[i] + kTractionReturn * dt);
      motor = total / float(drivenCount) * traction_[i];
    }
    float brakeTorqueNow = std::max(brakeTorque, 0.0f) * stop;
    // ABS: never more brake than the tyre can turn into grip (kept just under the peak, where the
    // slip settles on the gripping side), so the wheel keeps turning.
    if (ABS && grounded) {
      const float grip = kAbsShare * c->forwardFriction.extremumValue *
                         c->forwardFriction.stiffness * hit.force * c->radius;
      brakeTorqueNow = std::min(brakeTorqueNow, grip);
    }
    if (Rear(i)) brakeTorqueNow += std::max(handbrakeTorque, 0.0f) * in_.handbrake;
    c->motorTorque = motor;
    c->brakeTorque = brakeTorqueNow;
  }
}

}  // namespace platform
