// The driving aids that act on the body: steering help, traction help, stability control and, in a
// drift mode, the drift recovery. All act only with every wheel down, and step aside while the
// handbrake is on or, in a drift mode, the steering is off centre, so a slide the player asks for
// is never taken away.
#include <algorithm>
#include <cmath>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

constexpr float kMaxHelpedTurn = 10;     // degrees of yaw in one step; more is a crash, not a turn
constexpr float kTractionDamping = 10;   // per second, per radian of rear slide, at full strength
constexpr float kStabilitySlip = 0.12f;  // rear slide (radians) from which stability control acts
constexpr float kStabilityError = 0.1f;  // rad/s of yaw off the asked-for rate it tolerates
constexpr float kStabilityGain = 4;      // per second²
constexpr float kStabilityThrottle = 0.5f;
// Drift recovery: the yaw it asks for per radian of slide (at most the second figure, rad/s), and
// how fast the body's yaw follows it at full strength (per second).
constexpr float kRecoveryTurn = 2.5f, kRecoveryMostTurn = 2;
constexpr float kRecoveryFollow = 8;
constexpr float kRecoverySpeed = 2;  // m/s: slower than this there is no path to turn back to

float Yaw(const Vector3& forward) { return std::atan2(forward.x, forward.z) * Mathf::Rad2Deg; }

// Radians from the car's heading to its path, about its up (positive: the path is to the right).
float SlideAngle(const Transform& car, const Vector3& velocity) {
  return std::atan2(Vector3::Dot(velocity, car.right()), Vector3::Dot(velocity, car.forward()));
}

}  // namespace

// The velocity follows a share of the turn the car made this step, but only with the grip the
// tyres have left: the helper straightens the path towards the heading, it never corners harder
// than the tyres could.
void VehicleController::SteeringHelp(RigidBody& body, const Readings& wheels, float dt) {
  const Vector3 up = transform().up();
  const float yaw = Yaw(transform().forward());
  const float turned = haveYaw_ ? Mathf::DeltaAngle(lastYaw_, yaw) : 0;
  lastYaw_ = yaw;
  haveYaw_ = true;
  const float strength = Mathf::Clamp01(steerHelperStrength);
  if (!wheels.allGrounded || HelpersStandAside() || strength <= 0 ||
      std::fabs(turned) >= kMaxHelpedTurn)
    return;
  const Vector3 velocity = body.velocity();
  const float speed = velocity.magnitude();
  if (speed < 1e-3f) return;
  const float room = std::max(0.0f, wheels.lateralGrip - std::fabs(wheels.lateralForce));
  const float mostRadians = room / std::max(body.mass, 1e-3f) * dt / speed;
  const float radians = std::clamp(turned * strength * Mathf::Deg2Rad, -mostRadians, mostRadians);
  body.set_velocity(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, up) * velocity);
}

// In a drift mode the rear grips less than the front, so a car sliding at a wide angle is pushed
// further round by its own tyres: left alone it spins to face backwards, and damping its swing only
// leaves it sliding sideways. Once the player lets the slide go (handbrake off, steering centred)
// the nose is turned back towards the path, faster the wider the slide; the traction help and
// stability control, which would hold the swing, wait meanwhile.
void VehicleController::DriftRecovery(RigidBody& body, const Readings& wheels, float dt) {
  const float strength = Mathf::Clamp01(steerHelperStrength);
  const float slide = SlideAngle(transform(), body.velocity());
  recovering_ = (driftMode || driftExtremeMode) && wheels.allGrounded && !HelpersStandAside() &&
                strength > 0 && direction_ > 0 && wheels.rearSlip > kStabilitySlip &&
                std::fabs(slide) < Mathf::PI / 2 && body.velocity().magnitude() > kRecoverySpeed;
  if (!recovering_) return;
  const Vector3 up = transform().up();
  const Vector3 spin = body.angularVelocity();
  const float yawRate = Vector3::Dot(spin, up);
  const float wanted = std::clamp(kRecoveryTurn * slide, -kRecoveryMostTurn, kRecoveryMostTurn);
  const float kept = std::exp(-strength * kRecoveryFollow * dt);
  body.set_angularVelocity(spin + up * ((wanted - yawRate) * (1 - kept)));
}

// A sliding tail is slowed in its swing, in proportion to the slide.
void VehicleController::TractionHelp(RigidBody& body, const Readings& wheels, float dt) {
  const float strength = Mathf::Clamp01(tractionHelperStrength);
  if (!wheels.allGrounded || HelpersStandAside() || recovering_ || strength <= 0) return;
  const Vector3 up = transform().up();
  const Vector3 spin = body.angularVelocity();
  const float yawRate = Vector3::Dot(spin, up);
  const float kept = std::exp(-strength * wheels.rearSlip * kTractionDamping * dt);
  body.set_angularVelocity(spin - up * (yawRate * (1 - kept)));
}

// Turns the car back towards the yaw the steering asks for (speed × tan(steer) / wheelbase, but
// no more than the tyres' grip can hold on a path at this speed), easing the throttle meanwhile.
void VehicleController::StabilityControl(RigidBody& body, const Readings& wheels) {
  espThrottle_ = 1;
  if (!ESP || !wheels.allGrounded || HelpersStandAside() || recovering_ ||
      wheels.rearSlip <= kStabilitySlip)
    return;
  const Vector3 up = transform().up();
  const float front = FrontLeftWheel.collider ? FrontLeftWheel.collider->LocalHub(body).z : 1.3f;
  const float rear = RearLeftWheel.collider ? RearLeftWheel.collider->LocalHub(body).z : -1.3f;
  const float wheelBase = std::max(front - rear, 0.5f);
  const float forwardSpeed = Vector3::Dot(body.velocity(), transform().forward());
  const float asked = forwardSpeed * std::tan(steerAngle_ * Mathf::Deg2Rad) / wheelBase;
  const float held =
      wheels.lateralGrip / std::max(body.mass, 1e-3f) / std::max(std::fabs(forwardSpeed), 1.0f);
  const float wanted = std::clamp(asked, -held, held);
  const float error = Vector3::Dot(body.angularVelocity(), up) - wanted;
  if (std::fabs(error) <= kStabilityError) return;
  body.AddTorque(up * (-kStabilityGain * error), ForceMode::Acceleration);
  espThrottle_ = kStabilityThrottle;
}

}  // namespace platform
