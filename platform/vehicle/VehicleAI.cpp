/*
 * Drives the car on the same object, one physics step at a time. Drive first lets Feel cast its
 * rays, since both the steering and the speed limit read the flags Feel leaves behind. It then
 * picks a steering value and a wanted speed, turns the gap between that and the car's speed into
 * pedals, and hands the result to the controller as one record.
 */
#include "platform/vehicle/VehicleAI.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

namespace platform {
namespace {
constexpr float kFeelerAngle = 25;  // degrees either side of straight ahead
constexpr float kFeelerHeight = 0.6f;
}  // namespace

void VehicleAI::Fields(FieldVisitor& v) {
  Field(v, "target", target);
  Field(v, "targetPoint", targetPoint);
  Field(v, "useTargetPoint", useTargetPoint);
  Field(v, "limitSpeed", limitSpeed);
  Field(v, "maximumSpeed", maximumSpeed);
  Field(v, "useObstacleAvoidance", useObstacleAvoidance);
  Field(v, "avoidanceDistance", avoidanceDistance);
  Field(v, "obstacleLayers", obstacleLayers);
  Field(v, "fullLockAngle", fullLockAngle);
  Field(v, "cornerSpeedFactor", cornerSpeedFactor);
}

void VehicleAI::OnEnable() { VehicleSystem::Add(*this); }
void VehicleAI::OnDisable() { VehicleSystem::Remove(*this); }

// Clears last step's findings before any return, so switching avoidance off also ends a turn in
// progress. The distance test also keeps the division by avoidanceDistance below away from zero.
void VehicleAI::Feel(const Vector3& origin, const Vector3& forward, const Vector3& up) {
  avoiding_ = blockedAhead_ = false;
  avoidanceSteer_ = 0;
  if (!useObstacleAvoidance || avoidanceDistance <= 0) return;
  const RigidBody* own = GetComponent<RigidBody>().get();
  float room[3];  // left, ahead, right: free distance
  bool hit[3];
  for (int i = 0; i < 3; ++i) {
    const Vector3 dir = Quaternion::AngleAxis(kFeelerAngle * float(i - 1), up) * forward;
    RaycastHit h;
    hit[i] = Physics::RaycastIgnoring(own, origin, dir, h, avoidanceDistance, obstacleLayers);
    // A ray that meets nothing counts as the full distance, so clear sides compare as equal.
    room[i] = hit[i] ? h.distance : avoidanceDistance;
  }
  if (!hit[0] && !hit[1] && !hit[2]) return;
  avoiding_ = true;
  // With the default 15 m the way ahead counts as blocked under 7.5 m; hits at the sides never set
  // this.
  blockedAhead_ = hit[1] && room[1] < avoidanceDistance * 0.5f;
  // Turn towards the freer side, harder the closer the obstacle.
  const float closeness = 1 - std::min({room[0], room[1], room[2]}) / avoidanceDistance;
  // A tie, such as an obstacle met by the middle ray alone, goes to the right so that the car
  // still commits to a side.
  const float side = room[2] > room[0] ? 1.0f : room[2] < room[0] ? -1.0f : 1.0f;
  // With 15 m of reach and the nearest hit at 6 m, closeness is 0.6 and the steering 0.9; from 4.5
  // m inwards it is full lock.
  avoidanceSteer_ = std::clamp(side * (0.3f + closeness), -1.0f, 1.0f);
}

void VehicleAI::Drive(float dt) {
  VehicleController* car = GetComponent<VehicleController>().get();
  if (!car) return;
  const Transform& t = transform();
  const Vector3 up = t.up(), forward = t.forward(), position = t.position();
  Feel(position + up * kFeelerHeight, forward, up);

  VehicleControls asked{.steer = steerWithoutTarget, .boost = 1};  // no nitro
  const bool hasTarget = target || useTargetPoint;
  float offAngle = 0;
  if (hasTarget) {
    const Vector3 aim = target ? target->position() : targetPoint;
    const Vector3 to = Vector3::ProjectOnPlane(aim - position, up);
    // A target at the car's position, or straight above it, leaves no direction to measure and
    // counts as dead ahead.
    offAngle = to.sqrMagnitude() > 1e-6f ? Vector3::SignedAngle(forward, to, up) : 0;
    // Avoidance replaces the steering to the target, with no blending. Otherwise 17.5 degrees off
    // gives half lock at the default 35.
    steer_ = avoiding_ ? avoidanceSteer_
                       : std::clamp(offAngle / std::max(fullLockAngle, 1.0f), -1.0f, 1.0f);
    asked.steer = steer_;
  }

  float wanted = limitSpeed ? maximumSpeed : car->maxSpeed;
  // Halfway to 90 degrees, a factor of 0.5 keeps 75 of 100 km/h. Without a target offAngle stays 0
  // and nothing is taken off.
  wanted *= Mathf::Lerp(1, cornerSpeedFactor, std::fabs(offAngle) / 90);
  if (blockedAhead_) wanted = std::min(wanted, 20.0f);
  const float speed = car->speed();
  if (wanted < 1 && speed < 3) {
    // Standing: the handbrake holds it (the brake pedal would select reverse).
    throttle_ = brake_ = 0;
    asked.handbrake = 1;
  } else {
    // Full throttle until 8 km/h short of the wanted speed, then easing off: wanting 60 at 56
    // gives 0.5. From 60 to 68 the car coasts, and above that it brakes, so the pedals don't
    // alternate around the wanted speed.
    throttle_ = speed < wanted ? Mathf::Clamp01((wanted - speed) / 8) : 0;
    brake_ =
        speed > wanted + (wanted < 1 ? 0 : 8) ? 1.0f : 0.0f;  // to a stop it brakes all the way
  }
  if (car->direction() < 0) brake_ = 0;  // a reversing car is brought back by the throttle
  asked.throttle = throttle_;
  asked.brake = brake_;
  car->Drive(asked);
}

}  // namespace platform
