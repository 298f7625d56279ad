#pragma once
// The result of a ray or sphere cast.
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace platform {

class Collider;
class RigidBody;
class GameObject;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<RigidBody> rigidbody;    // the collider's body, null for static colliders
  Ref<GameObject> gameObject;  // the collider's object
  Ref<Transform> transform;    // the body's transform, or the collider's when static
};

}  // namespace platform
