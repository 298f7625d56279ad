#pragma once
// The physics world's settings and queries. One Bullet world holds the bodies and colliders of
// every live object; it steps once per fixed step (after FixedUpdate) and is cleared by
// Runtime::Reset.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class RigidBody;

class Physics {
 public:
  static Vector3 gravity();
  static void set_gravity(const Vector3& g);
  // Whether queries with QueryTriggers::UseGlobal report triggers (default true).
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool hit);

  // The layer collision matrix; every pair collides until told otherwise.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = Layers::kDefaultRaycast,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = Mathf::Infinity, int layerMask = Layers::kDefaultRaycast,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity,
                                            int layerMask = Layers::kDefaultRaycast,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);
  // A sphere swept along the ray; hit.point is where it first touches.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance = Mathf::Infinity,
                         int layerMask = Layers::kDefaultRaycast,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);
  // The nearest solid hit that is not part of `ignore` (wheels and sensors of a body).
  static bool RaycastIgnoring(const RigidBody* ignore, const Vector3& origin,
                              const Vector3& direction, RaycastHit& hit, float maxDistance,
                              int layerMask);

  // Work that must run inside each step, after transforms are pushed into the world and before
  // it integrates (wheels, vehicle controllers). Lower order runs first; a name replaces.
  static void AddStepHook(std::string name, int order, std::function<void(float step)> hook);
  // One physics step now (the frame calls this itself; benchmarks and tools may too).
  static void Simulate(float step);
  // Bodies and colliders in the world (tests, benchmarks).
  static int BodyCount();
  static int ColliderCount();
};

}  // namespace platform
