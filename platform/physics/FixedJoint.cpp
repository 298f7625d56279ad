/*
 * Enters the joint in the physics world while the component is enabled and takes it out again; the
 * world forms, checks and breaks the actual constraint.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

void FixedJoint::Fields(FieldVisitor& v) {
  Field(v, "connectedBody", connectedBody);
  Field(v, "autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  Field(v, "anchor", anchor);
  Field(v, "connectedAnchor", connectedAnchor);
  Field(v, "breakForce", breakForce);
  Field(v, "enableCollision", enableCollision);
}

void FixedJoint::OnEnable() { physics_detail::PhysicsWorld::Get().AddJoint(*this); }

void FixedJoint::OnDisable() {
  if (entry_) physics_detail::PhysicsWorld::Get().RemoveJoint(*this);
}

// An entry alone is not enough: it stays without a constraint while a needed body is missing.
bool FixedJoint::formed() const { return entry_ && entry_->constraint != nullptr; }

}  // namespace platform
