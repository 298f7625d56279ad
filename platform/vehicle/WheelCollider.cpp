#include "platform/vehicle/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/InlineMath.h"
#include "platform/vehicle/TireModel.h"
#include "platform/vehicle/VehicleSystem.h"

namespace platform {
using vehicle_math::Rotate;
using vehicle_math::Unit;
using vehicle_math::WrapDegrees;
namespace {

// Below this road speed slip is measured against it, so a creeping car has finite slip.
constexpr float kSlowestReference = 1.0f;
// The bump stop takes the compression speed out within the step and pushes the wheel back out of
// the stop at this speed per metre of overlap (per second).
constexpr float kStopRecovery = 10;

constexpr float kRadiansToRpm = 60.0f / (2 * Mathf::PI);

}  // namespace

WheelBody::WheelBody(RigidBody& b)
    : body(b),
      centerOfMass(b.worldCenterOfMass()),
      velocity(b.velocity()),
      angularVelocity(b.angularVelocity()) {
  if (const int k = b.constraints; k & FreezePosition)
    linearFactor = {k & FreezePositionX ? 0.0f : 1.0f, k & FreezePositionY ? 0.0f : 1.0f,
                    k & FreezePositionZ ? 0.0f : 1.0f};
}

void WheelBody::Add(const Vector3& f, const Vector3& at) {
  force += f;
  torque += Vector3::Cross(at - centerOfMass, Vector3::Scale(f, linearFactor));
  pushed = true;
}

void WheelBody::Apply() const {
  if (!pushed) return;
  body.AddForce(force);
  body.AddTorque(torque);
}

void WheelCollider::Fields(FieldVisitor& v) {
  Field(v, "radius", radius);
  Field(v, "mass", mass);
  Field(v, "suspensionDistance", suspensionDistance);
  Field(v, "suspensionSpring", suspensionSpring);
  Field(v, "wheelDampingRate", wheelDampingRate);
  Field(v, "forceAppPointDistance", forceAppPointDistance);
  Field(v, "forwardFriction", forwardFriction);
  Field(v, "sidewaysFriction", sidewaysFriction);
  Field(v, "motorTorque", motorTorque);
  Field(v, "brakeTorque", brakeTorque);
  Field(v, "steerAngle", steerAngle);
  Field(v, "camber", camber);
  Field(v, "drivetrainInertia", drivetrainInertia);
  Field(v, "center", center);
}

void WheelCollider::OnEnable() { VehicleSystem::Add(*this); }

void WheelCollider::OnDisable() {
  VehicleSystem::Remove(*this);
  Lift();
}

float WheelCollider::rpm() const { return omega_ * kRadiansToRpm; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

Ref<RigidBody> WheelCollider::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (Ref<RigidBody> rb = o->GetComponent<RigidBody>(); rb && rb->inWorld()) return rb;
  return {};
}

RigidBody* WheelCollider::Prepare(int bodies) {
  RigidBody* body = body_.get();
  if (body && bodies == worldBodies_ && body->inWorld() && ReadPlace()) return body;
  body_ = attachedRigidbody();
  holder_ = body_ ? &body_->gameObject() : nullptr;
  worldBodies_ = bodies;
  if (body_) ReadPlace();
  return body_.get();
}

Vector3 WheelCollider::LocalHub(const RigidBody& body) const {
  return Quaternion::Inverse(body.rotation()) *
         (transform().TransformPoint(center) - body.position());
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  const float travel = std::max(suspensionDistance, 0.0f);
  position = grounded_ ? hubWorld_ : t.TransformPoint(center) - t.up() * travel;
  rotation = t.rotation() * Quaternion::Euler(0, steerAngle, 0) * Quaternion::Euler(0, 0, camber) *
             Quaternion::Euler(spinAngle_, 0, 0);
}

void WheelCollider::Lift() {
  grounded_ = false;
  suspensionForce_ = Vector3{};
  compression_ = 0;
  hit_ = WheelHit{};
  groundBody_ = nullptr;
}

bool WheelCollider::ReadPlace() {
  // The hub at full compression and the wheel's rotation, in one walk up the hierarchy; on the
  // way the hub as it stands in the holder's axes.
  const Transform& t = transform();
  Quaternion q = t.localRotation();
  bool metHolder = &gameObject() == holder_;
  if (metHolder) bodyHub_ = Vector3::Scale(t.localScale(), center);
  Vector3 top = t.localPosition() + Rotate(q, Vector3::Scale(t.localScale(), center));
  for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
    const Transform& p = o->transform();
    const Quaternion r = p.localRotation();
    const Vector3 scaled = Vector3::Scale(p.localScale(), top);
    if (o == holder_) bodyHub_ = scaled, metHolder = true;
    top = p.localPosition() + Rotate(r, scaled);
    q = r * q;
  }
  top_ = top;
  // The rotation's up and forward axes (the second and third columns of its matrix).
  upWorld_ = {2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z),
              2 * (q.y * q.z + q.w * q.x)};
  forwardWorld_ = {2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x),
                   1 - 2 * (q.x * q.x + q.y * q.y)};
  return metHolder;
}

void WheelCollider::StepSuspension(const WheelBody& wheelBody, float sprungMass, int layerMask,
                                   const WheelStep& step) {
  const RigidBody& body = wheelBody.body;
  const Vector3 up = upWorld_;
  const Vector3 top = top_;
  const float r = std::max(radius, 0.01f);
  const float travel = std::max(suspensionDistance, 0.0f);
  sprungMass_ = sprungMass;
  // From the top down the travel and a radius, as far as the tyre reaches. Only when that finds
  // nothing (in the air, or the top itself pressed into the road) a ray from a radius higher looks
  // again, so a wheel pressed past its stop still finds the road.
  RaycastHit ray;
  float below = 0;  // from a radius above the top to the road
  if (Physics::RaycastIgnoring(&body, top, -up, ray, travel + r, layerMask)) {
    below = ray.distance + r;
  } else if (Physics::RaycastIgnoring(&body, top + up * r, -up, ray, travel + 2 * r, layerMask)) {
    below = ray.distance;
  } else {
    Lift();
    hubWorld_ = top - up * travel;
    return;
  }
  grounded_ = true;
  const float extension = below - 2 * r;  // top to hub
  const float beyond = std::max(0.0f, -extension);
  compression_ = std::clamp(travel - extension, 0.0f, travel);
  hubWorld_ = top - up * std::clamp(extension, 0.0f, travel);
  groundBody_ = ray.rigidbody;

  Vector3 relative = wheelBody.PointVelocity(ray.point);
  if (RigidBody* ground = groundBody_.get()) relative -= ground->GetPointVelocity(ray.point);
  contactVelocity_ = relative;  // forces only gather until Bullet's step: grip reads it as well
  const float rate = -Vector3::Dot(relative, up);  // positive while compressing

  const SuspensionSpring& s = suspensionSpring;
  const float rest = (1 - Mathf::Clamp01(s.targetPosition)) * travel;
  const float weight = body.useGravity ? sprungMass * step.weightPerKg : 0;
  const float carried = rest > 0 ? weight * std::min(compression_ / rest, 1.0f) : weight;
  float force = std::max(0.0f, carried + s.spring * (compression_ - rest) + s.damper * rate);
  if (beyond > 0) force += sprungMass * std::max(0.0f, rate + kStopRecovery * beyond) / step.dt;

  hit_ = WheelHit{};
  hit_.point = ray.point;
  hit_.normal = ray.normal;
  hit_.collider = ray.collider;
  hit_.force = force * std::max(0.0f, Vector3::Dot(up, ray.normal));
  suspensionForce_ = up * force;  // pushed with the grip, in one go
}

void WheelCollider::Push(WheelBody& body, const Vector3& grip, const Vector3& at) {
  // The spring acts at the contact, the grip forceAppPointDistance above it.
  const Vector3 spring = suspensionForce_;
  suspensionForce_ = Vector3{};
  RigidBody* ground = groundBody_.get();
  if (at == hit_.point) {
    body.Add(spring + grip, at);
    if (ground) ground->AddForceAtPosition(-(spring + grip), at);
    return;
  }
  body.Add(spring, hit_.point);
  body.Add(grip, at);
  if (ground) {
    ground->AddForceAtPosition(-spring, hit_.point);
    ground->AddForceAtPosition(-grip, at);
  }
}

void WheelCollider::StepGrip(WheelBody& wheelBody, float loadShare, const WheelStep& step) {
  const RigidBody& body = wheelBody.body;
  const float dt = step.dt;
  const float r = std::max(radius, 0.01f);
  const float inertia = std::max(0.5f * mass * r * r, 1e-3f) + std::max(drivetrainInertia, 0.0f);
  omega_ /= 1 + dt * std::max(wheelDampingRate, 0.0f) / inertia;
  tire::Spin spin{omega_, r, inertia, motorTorque, std::max(brakeTorque, 0.0f), dt};
  if (!grounded_ || loadShare <= 0) {
    if (grounded_) Push(wheelBody, Vector3{}, hit_.point);
    omega_ = spin.After(0);
    spinAngle_ = WrapDegrees(spinAngle_ + omega_ * dt * Mathf::Rad2Deg);
    return;
  }
  // The wheel's heading on the road plane, and across it to the right.
  const Vector3 n = hit_.normal;
  Vector3 heading = forwardWorld_;
  if (steerAngle != 0) {  // turned about the wheel's up, towards its right for a positive angle
    const float a = steerAngle * Mathf::Deg2Rad;
    heading = forwardWorld_ * std::cos(a) + Vector3::Cross(upWorld_, forwardWorld_) * std::sin(a);
  }
  Vector3 forward = Unit(heading - n * Vector3::Dot(heading, n));
  if (forward.sqrMagnitude() == 0)
    forward = Unit(Vector3::Cross(Vector3::Cross(upWorld_, forwardWorld_), n));
  const Vector3 side = Vector3::Cross(n, forward);
  hit_.forwardDir = forward;
  hit_.sidewaysDir = side;

  Vector3 velocity = contactVelocity_;
  if (body.isKinematic) {
    Push(wheelBody, Vector3{}, hit_.point);
    omega_ = Vector3::Dot(velocity, forward) / r;  // carried along: it just rolls
    spinAngle_ = WrapDegrees(spinAngle_ + omega_ * dt * Mathf::Rad2Deg);
    return;
  }
  if (body.useGravity) velocity += step.gravity * dt;  // what gravity adds along the road this step
  const float vLong = Vector3::Dot(velocity, forward);
  const float vLat = Vector3::Dot(velocity, side);
  const float reference = std::max(std::fabs(vLong), kSlowestReference);
  const float load = hit_.force;
  const tire::Grip longGrip{&forwardFriction, std::max(forwardFriction.stiffness, 0.0f) * load,
                            reference, false};
  const tire::Grip latGrip{&sidewaysFriction, std::max(sidewaysFriction.stiffness, 0.0f) * load,
                           reference, true};
  const tire::SlipLine longLine =
      tire::LongitudinalLine(spin, vLong, body.EffectiveMassAt(hit_.point, forward) * loadShare);
  const tire::SlipLine latLine =
      tire::LateralLine(vLat, body.EffectiveMassAt(hit_.point, side) * loadShare, dt);
  // Each direction solved on its own, then both read off the friction ellipse at the slips found.
  const float forwardSlip = tire::Solve(longLine, longGrip).slip;
  const float sidewaysSlip = tire::Solve(latLine, latGrip).slip;
  const tire::Forces grip = tire::Combine(forwardSlip, sidewaysSlip, longGrip, latGrip);
  const float fLong = grip.longitudinal, fLat = grip.lateral;
  omega_ = spin.After(fLong);
  spinAngle_ = WrapDegrees(spinAngle_ + omega_ * dt * Mathf::Rad2Deg);
  // The slips the contact is left with once the forces have acted.
  hit_.forwardSlip = longGrip.Slip(longLine.U(fLong));
  hit_.sidewaysSlip = -latGrip.Slip(latLine.U(fLat));
  hit_.forwardForce = fLong;
  hit_.sidewaysForce = fLat;

  Push(wheelBody, forward * fLong + side * fLat, hit_.point + upWorld_ * forceAppPointDistance);
}

}  // namespace platform
