#pragma once
// Holds the body on this object fixed to `connectedBody` (or to the world when that is null).
// With autoConfigureConnectedAnchor the pose the two have when the joint forms is kept; otherwise
// `anchor` (this body's space) is held on `connectedAnchor` (the connected body's space).
#include <memory>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class RigidBody;
namespace physics_detail {
struct JointEntry;
}

class FixedJoint final : public Behaviour {
  COMPONENT(FixedJoint)
 public:
  Ref<RigidBody> connectedBody;
  bool autoConfigureConnectedAnchor = true;
  Vector3 anchor;
  Vector3 connectedAnchor;
  float breakForce = Mathf::Infinity;
  bool enableCollision = false;

  void Fields(FieldVisitor& v) override;
  // Formed in the world now (both bodies present and not broken).
  bool formed() const;
  bool broken() const { return broken_; }
  physics_detail::JointEntry* entry() const { return entry_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::JointEntry;
  physics_detail::JointEntry* entry_ = nullptr;  // owned by the physics world
  bool broken_ = false;
};

}  // namespace platform
