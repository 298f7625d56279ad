/*
 * Gathers the rigid body, the five collider kinds and the fixed joint in one call; a new physics
 * component needs a line here to be covered by it.
 */
#include "platform/physics/PhysicsRegistration.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void RegisterPhysicsComponents() {
  REGISTER_COMPONENT(RigidBody);
  REGISTER_COMPONENT(BoxCollider);
  REGISTER_COMPONENT(SphereCollider);
  REGISTER_COMPONENT(CapsuleCollider);
  REGISTER_COMPONENT(MeshCollider);
  REGISTER_COMPONENT(TerrainCollider);
  REGISTER_COMPONENT(FixedJoint);
}

}  // namespace platform
