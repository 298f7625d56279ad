/*
 * Clones a template, poses the copy, makes its rigid body non-kinematic, and only then hands it to
 * the active scene.
 */
#include "core/DynamicInstance.h"

#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"

namespace game {

Ref<GameObject> InstantiateDynamic(const Ref<GameObject>& prototype, const Vector3& position,
                                   const Quaternion& rotation) {
  if (!prototype) {
    Log::Error("Instantiate: the template is null (not loaded, or unloaded)");
    return {};
  }
  IdMap remap;
  std::unique_ptr<GameObject> copy = CloneTree(*prototype, remap);
  copy->set_name(prototype->name() + "(Clone)");
  // The copy has no parent yet, so its local pose is its world pose.
  copy->transform().set_localPosition(position);
  copy->transform().set_localRotation(rotation);
  if (const Ref<RigidBody> body = copy->GetComponent<RigidBody>()) body->isKinematic = false;
  // Ownership moves to the world here, so changes through the local pointer must come before this
  // line.
  return World::Adopt(World::ActiveScene(), std::move(copy)).self();
}

}  // namespace game
