#pragma once
// Turns a rigid body through the physics engine every physics step, so bodies it meets are
// pushed rather than passed through. It turns at 70 % of the given velocity.
#include "core/Prelude.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"

namespace game {

class RigidbodyRotator : public Behaviour {
  COMPONENT(RigidbodyRotator)

 public:
  Ref<RigidBody> rb;
  Vector3 velocity;  // degrees per second about each axis
  Quaternion dr;     // the step applied last

  void Fields(FieldVisitor& v) override;
  void FixedUpdate() override;
};

}  // namespace game
