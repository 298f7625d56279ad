#pragma once
// A simulated body. Its colliders are those on its object and on children that have no body of
// their own nearer. Field changes take effect at the next physics step; velocities and forces act
// on the simulation at once. Drag slows the body by 1 / (1 + drag × step) each step.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace platform {

namespace physics_detail {
struct BodyEntry;
}

class RigidBody final : public Behaviour {
  COMPONENT(RigidBody)
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = FreezeNone;  // RigidBodyConstraints bits
  // Centre of mass in the object's axes (unscaled); used when automaticCenterOfMass is off,
  // otherwise the volume-weighted centre of the colliders.
  Vector3 centerOfMass;
  bool automaticCenterOfMass = true;
  float maxAngularVelocity = 50;  // radians per second

  void Fields(FieldVisitor& v) override;

  Vector3 velocity() const;
  void set_velocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void set_angularVelocity(const Vector3& w);
  // The centre of mass now in use, local and in the world.
  Vector3 localCenterOfMass() const;
  Vector3 worldCenterOfMass() const;
  // The simulated pose (the object's pose as of the last step).
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to 0 at `radius` (radius 0: no falloff);
  // upwardsModifier lowers the centre of the blast so the body is also lifted.
  void AddExplosionForce(float force, const Vector3& position, float radius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
  // Kinematic bodies travel there during the next step (pushing what they meet); dynamic bodies
  // are placed there before it.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // Mass felt at a world point when pushed along a unit direction (rotation included).
  float EffectiveMassAt(const Vector3& worldPoint, const Vector3& direction) const;
  bool inWorld() const { return entry_ != nullptr; }
  physics_detail::BodyEntry* entry() const { return entry_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::BodyEntry;
  physics_detail::BodyEntry* entry_ = nullptr;  // owned by the physics world
  // Kept while the body is out of the world, applied when it enters.
  Vector3 pendingVelocity_, pendingAngularVelocity_;
};

}  // namespace platform
