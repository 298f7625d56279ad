/*
 * Forwards a component's physics calls to its Bullet body while it has one, and otherwise answers
 * from the component's own fields and the transform. entry_ decides which: it is null while the
 * body is out of the world. Forces, torques, sleep and effective mass go through Dynamic, so they
 * also pass over kinematic bodies. Bullet puts a body's origin at its centre of mass, so poses and
 * lever arms are converted with the entry's com. MovePosition and MoveRotation only leave a
 * request in the entry for the next step.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {
using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// The Bullet body of a dynamic body in the world; null otherwise (forces do nothing then).
btRigidBody* Dynamic(const RigidBody& b) {
  auto* e = b.entry();
  return e && !e->kinematic ? e->rb.get() : nullptr;
}
}  // namespace

void RigidBody::Fields(FieldVisitor& v) {
  Field(v, "mass", mass);
  Field(v, "drag", drag);
  Field(v, "angularDrag", angularDrag);
  Field(v, "useGravity", useGravity);
  Field(v, "isKinematic", isKinematic);
  Field(v, "constraints", constraints);
  Field(v, "centerOfMass", centerOfMass);
  Field(v, "automaticCenterOfMass", automaticCenterOfMass);
  Field(v, "maxAngularVelocity", maxAngularVelocity);
}

void RigidBody::OnEnable() { physics_detail::PhysicsWorld::Get().AddBody(*this); }

void RigidBody::OnDisable() {
  if (entry_) physics_detail::PhysicsWorld::Get().RemoveBody(*this);
}

Vector3 RigidBody::velocity() const {
  return entry_ ? FromBt(entry_->rb->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::set_velocity(const Vector3& v) {
  if (!entry_) {
    pendingVelocity_ = v;
    return;
  }
  entry_->rb->setLinearVelocity(ToBt(v));
  // Setting a velocity does not wake a sleeping Bullet body, so motion has to wake it here. A zero
  // velocity leaves a resting body asleep.
  if (v.sqrMagnitude() > 0) entry_->rb->activate(true);
}

Vector3 RigidBody::angularVelocity() const {
  return entry_ ? FromBt(entry_->rb->getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::set_angularVelocity(const Vector3& w) {
  if (!entry_) {
    pendingAngularVelocity_ = w;
    return;
  }
  entry_->rb->setAngularVelocity(ToBt(w));
  if (w.sqrMagnitude() > 0) entry_->rb->activate(true);
}

Vector3 RigidBody::localCenterOfMass() const {
  if (entry_) return entry_->com;
  // Out of the world no colliders have been weighed, so an automatic centre reads as the object's
  // origin.
  return automaticCenterOfMass ? Vector3{} : centerOfMass;
}

Vector3 RigidBody::worldCenterOfMass() const {
  if (entry_) return FromBt(entry_->rb->getCenterOfMassPosition());
  // No scale is applied, because the local centre is given in unscaled axes.
  return transform().position() + transform().rotation() * localCenterOfMass();
}

Vector3 RigidBody::position() const {
  if (!entry_) return transform().position();
  const btTransform& t = entry_->rb->getWorldTransform();
  // Bullet's origin is the centre of mass, so the rotated offset is taken off again. With origin
  // (5, 2, 0), com (0, 1, 0) and no rotation the object is at (5, 1, 0).
  return FromBt(t.getOrigin() - t.getBasis() * ToBt(entry_->com));
}

Quaternion RigidBody::rotation() const {
  return entry_ ? FromBt(entry_->rb->getWorldTransform().getRotation()) : transform().rotation();
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* rb = Dynamic(*this);
  if (!rb) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      rb->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Dividing by the inverse mass multiplies by the mass, which Bullet divides out again. For
      // mass 4 the inverse is 0.25, so an acceleration of 3 becomes a force of 12.
      rb->applyCentralForce(f / rb->getInvMass());
      break;
    case ForceMode::Impulse:
      rb->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Bullet's force and impulse calls apply the linear factor themselves, but setLinearVelocity
      // does not. Without it here, a locked axis would gain speed.
      rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor());
      break;
  }
  // A sleeping body is not integrated, so without this the push would have no effect until
  // something else woke it.
  rb->activate(true);
}

void RigidBody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(rotation() * force, mode);
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* rb = Dynamic(*this);
  if (!rb) return;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      rb->applyTorque(t);
      break;
    case ForceMode::Acceleration: {
      // Torque = I × α, with the world inertia built from the body's principal values.
      const btMatrix3x3& r = rb->getWorldTransform().getBasis();
      // The transpose of a rotation is its inverse, so this brings the torque into the principal
      // axes, where inertia is one number per axis. An unrotated body with inertia (2, 1, 1) and a
      // request of (3, 0, 0) gets torque (6, 0, 0), which is 3 radians per second squared.
      const btVector3 local = r.transpose() * t;
      const btVector3 inertia = rb->getLocalInertia();
      rb->applyTorque(
          r * btVector3(local.x() * inertia.x(), local.y() * inertia.y(), local.z() * inertia.z()));
      break;
    }
    case ForceMode::Impulse:
      rb->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
      break;
  }
  rb->activate(true);
}

void RigidBody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  btRigidBody* rb = Dynamic(*this);
  if (!rb) return;
  // Bullet expects the lever arm from the centre of mass, in world axes, not the world point
  // itself.
  const btVector3 rel = ToBt(position) - rb->getCenterOfMassPosition();
  btVector3 f = ToBt(force);
  // Scaling by the mass turns these two modes into a plain force or impulse, so the branches below
  // serve all four.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f /= rb->getInvMass();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    rb->applyForce(f, rel);
  else
    rb->applyImpulse(f, rel);
  rb->activate(true);
}

void RigidBody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  const Vector3 com = worldCenterOfMass();
  // The lowered centre counts for distance as well as direction. A body level with the blast and 3
  // away, with a modifier of 4, is at distance 5; with radius 10 it gets half the force, 0.8 of
  // that upwards.
  const Vector3 blast = position - Vector3::up * upwardsModifier;
  const Vector3 away = com - blast;
  const float distance = away.magnitude();
  if (radius > 0 && distance > radius) return;
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  // At the centre of the blast there is no direction to normalise, so the push goes straight up.
  const Vector3 direction = distance > 1e-6f ? away / distance : Vector3::up;
  AddForce(direction * (force * falloff), mode);
}

void RigidBody::MovePosition(const Vector3& p) {
  if (!entry_) {
    transform().set_position(p);
    return;
  }
  // Only the latest request before a step counts, since a second call overwrites the first.
  entry_->hasMovePos = true;
  entry_->movePos = p;
}

void RigidBody::MoveRotation(const Quaternion& q) {
  if (!entry_) {
    transform().set_rotation(q);
    return;
  }
  entry_->hasMoveRot = true;
  entry_->moveRot = q.normalized();
}

Vector3 RigidBody::GetPointVelocity(const Vector3& p) const {
  if (!entry_)
    return pendingVelocity_ + Vector3::Cross(pendingAngularVelocity_, p - worldCenterOfMass());
  const btRigidBody& rb = *entry_->rb;
  // Despite its name, getVelocityInLocalPoint takes an offset from the centre of mass in world
  // axes.
  return FromBt(rb.getVelocityInLocalPoint(ToBt(p) - rb.getCenterOfMassPosition()));
}

void RigidBody::Sleep() {
  btRigidBody* rb = Dynamic(*this);
  if (!rb) return;
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  // The velocities are cleared first so that waking does not resume the old motion. The forced
  // call sets the state even where setActivationState would refuse.
  rb->forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
  if (btRigidBody* rb = Dynamic(*this)) rb->activate(true);
}

bool RigidBody::IsSleeping() const {
  const btRigidBody* rb = Dynamic(*this);
  return rb && !rb->isActive();
}

float RigidBody::EffectiveMassAt(const Vector3& worldPoint, const Vector3& direction) const {
  const btRigidBody* rb = Dynamic(*this);
  if (!rb) return 1e30f;
  const btVector3 d = ToBt(direction);
  const btVector3 rxd = (ToBt(worldPoint) - rb->getCenterOfMassPosition()).cross(d);
  // This is 1/m + (r × d) · I⁻¹(r × d). With inverse mass 0.5 and a lever arm adding another 0.5,
  // the point feels like mass 1 although the body's mass is 2. A push through the centre adds
  // nothing and gives the full mass.
  const btScalar inverse = rb->getInvMass() + rxd.dot(rb->getInvInertiaTensorWorld() * rxd);
  return inverse > 0 ? float(1 / inverse) : 1e30f;
}

}  // namespace platform
