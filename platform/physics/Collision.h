#pragma once
// What a collision callback receives. Seen from the receiver: `collider`, `rigidbody` and
// `gameObject` are the other side; normals point from the other side towards the receiver;
// relativeVelocity is the receiver's contact velocity minus the other's.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace platform {

class Collider;
class RigidBody;
class GameObject;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative while the surfaces overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

struct Collision {
  Ref<Collider> collider;
  Ref<RigidBody> rigidbody;  // null when the other side is static
  Ref<GameObject> gameObject;
  Ref<Transform> transform;  // the other body's transform, or the collider's when static
  Vector3 relativeVelocity;
  Vector3 impulse;  // total impulse the solver applied to the receiver in the last step
  std::vector<ContactPoint> contacts;
};

}  // namespace platform
