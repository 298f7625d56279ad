#pragma once
// A wheel of our own on a Bullet ray cast. It hangs from its object's position (+ center), which
// is the wheel's centre at full compression, and travels suspensionDistance down its object's -y.
// The spring carries the wheel's share of the body's weight at the target position and adds
// spring × (compression − rest); past full compression a stop holds the body up. Grip is
// curve(slip) × stiffness × load along the wheel's heading and across it. Forces go to the
// RigidBody on this object or a parent; the ground body (if any) gets the reaction.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/WheelFrictionCurve.h"

namespace platform {

class Collider;
class GameObject;
class RigidBody;

struct SuspensionSpring {
  static constexpr float kDefaultSpring = 35000;
  float spring = kDefaultSpring;  // N/m
  float damper = 4500;            // N·s/m
  float targetPosition = 0.5f;  // rest point along the travel: 1 fully extended, 0 fully compressed
  void Fields(FieldVisitor& v) {
    Field(v, "spring", spring);
    Field(v, "damper", damper);
    Field(v, "targetPosition", targetPosition);
  }
};

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0;          // the suspension's load on the ground, N
  float forwardForce = 0;   // the grip pushing the car along forwardDir this step, N
  float sidewaysForce = 0;  // the grip pushing the car along sidewaysDir this step, N
  float forwardSlip = 0;    // slip ratio, positive while the tyre spins faster than the road
  float sidewaysSlip = 0;   // slip angle in radians, positive while the contact slides to the right
  Ref<Collider> collider;
};

// What every wheel of one vehicle step shares.
struct WheelStep {
  float dt = 0;
  Vector3 gravity;
  float weightPerKg = 0;  // gravity's magnitude
};

// A body as its wheels see it in one step: its motion, read once (forces only gather until
// Bullet integrates, so it holds for every wheel), and what they push it with, applied once: the
// sum of the forces and their moment about the centre of mass (as Bullet takes a force at a
// point: the moment of what its frozen axes let through).
struct WheelBody {
  RigidBody& body;
  Vector3 centerOfMass, velocity, angularVelocity;
  Vector3 linearFactor = Vector3::one;
  Vector3 force, torque;
  bool pushed = false;
  explicit WheelBody(RigidBody& body);
  Vector3 PointVelocity(const Vector3& p) const {
    return velocity + Vector3::Cross(angularVelocity, p - centerOfMass);
  }
  void Add(const Vector3& f, const Vector3& at);
  void Apply() const;
};

class WheelCollider final : public Behaviour {
  COMPONENT(WheelCollider)
 public:
  static constexpr float kDefaultRadius = 0.5f, kDefaultMass = 20;
  float radius = kDefaultRadius;
  float mass = kDefaultMass;
  float suspensionDistance = 0.3f;
  SuspensionSpring suspensionSpring;
  float wheelDampingRate = 0.25f;
  float forceAppPointDistance = 0;  // friction acts this far above the contact
  WheelFrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
  float motorTorque = 0;  // N·m, signed
  float brakeTorque = 0;  // N·m, resists rotation either way
  float steerAngle = 0;   // degrees about the wheel's up, positive to the right
  float camber = 0;       // degrees, for the pose only
  float drivetrainInertia =
      0;  // kg·m² turning with the wheel (an engine in gear); set by its controller
  Vector3 center;

  void Fields(FieldVisitor& v) override;

  float rpm() const;  // signed by rolling direction: positive rolling forwards
  bool isGrounded() const { return grounded_; }
  bool GetGroundHit(WheelHit& hit) const;
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  float sprungMass() const { return sprungMass_; }
  float compression() const { return compression_; }  // metres along the travel
  Ref<RigidBody> attachedRigidbody() const;
  float load() const { return grounded_ ? hit_.force : 0; }  // N on the ground, 0 in the air

  // Called by the vehicle step for every wheel of one body: first the suspension of all, then
  // their grip (which shares the body's mass by load). layerMask: what the body collides with.
  //
  // Prepare finds the attached body and reads the wheel's place for the step in one walk up the
  // hierarchy. The body is looked up again only when the hierarchy may have changed (its holder
  // is no longer above the wheel, it left the world, or a body joined or left the world:
  // worldBodies is the world's body count). Null without a body.
  RigidBody* Prepare(int worldBodies);
  // The hub at full compression in the body's object axes, from Prepare's walk: the same every
  // step while the wheel stays where it is on the body (for the weight shares).
  const Vector3& bodyHub() const { return bodyHub_; }
  void StepSuspension(const WheelBody& body, float sprungMass, int layerMask,
                      const WheelStep& step);
  void StepGrip(WheelBody& body, float loadShare, const WheelStep& step);
  void Lift();  // off the ground and still (no body to ride on)
  // The wheel's hub at full compression in the body's object frame, from the world poses.
  Vector3 LocalHub(const RigidBody& body) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float omega_ = 0;      // rad/s
  float spinAngle_ = 0;  // degrees
  bool grounded_ = false;
  float compression_ = 0;
  float sprungMass_ = 0;
  WheelHit hit_;
  Ref<RigidBody> groundBody_;
  Ref<RigidBody> body_;                 // Prepare's answer
  const GameObject* holder_ = nullptr;  // the object that holds it
  int worldBodies_ = -1;                // the world's body count when it was found
  Vector3 hubWorld_;
  Vector3 contactVelocity_;  // the contact's velocity over the ground's, from the suspension step
  Vector3 suspensionForce_;  // waits for the grip step, which pushes both
  void Push(WheelBody& body, const Vector3& grip, const Vector3& at);
  bool ReadPlace();                                 // Prepare's walk: false if it missed holder_
  Vector3 top_, upWorld_, forwardWorld_, bodyHub_;  // from Prepare
};

}  // namespace platform
