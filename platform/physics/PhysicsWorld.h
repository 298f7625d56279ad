#pragma once
// Internal: the one Bullet world and the entries that tie components to Bullet objects. Owned
// in one place (PhysicsWorld::Get), created on first use and dropped by Runtime::Reset.
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RayTree.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider;
class RigidBody;
class FixedJoint;
class Transform;
}  // namespace platform

namespace platform::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) {
  return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

// A built shape and the data Bullet reads from it in place.
struct ShapeData {
  std::vector<float> heights;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btCollisionShape> shape;          // declared last: destroyed before what it reads
  btTransform offset = btTransform::getIdentity();  // shape frame in the collider's centre frame
};

struct BodyEntry;
struct StaticGroup;

enum ObjectKind { kBodyObject = 1, kStandaloneObject = 2, kStaticGroupObject = 3 };

struct ColliderEntry {
  Ref<Collider> collider;
  Collider* raw = nullptr;  // valid while registered; the component clears the entry first
  std::unique_ptr<ShapeData> shape;
  std::vector<float> key;  // what the shape was built from
  bool trigger = false;
  int layer = 0;
  BodyEntry* host = nullptr;     // compound holding it (solid) or body it follows (trigger)
  StaticGroup* group = nullptr;  // the shared static compound holding it (static, solid, convex)
  int childIndex = -1;           // in host's or group's compound
  btTransform localToHostObject =
      btTransform::getIdentity();             // shape frame in the host object's frame
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
  float volume = 0;
  bool errorReported = false;  // a shape that cannot be built is logged once per change
  Vector3 scale;               // the world scale the shape was built at
  // A static collider on a static object stops being polled for in-place shape edits once it
  // has been through one step (Collider::Refresh asks again); moves still reach it.
  bool settled = false;
  bool polled = false;   // in the world's list of colliders polled each step
  std::size_t slot = 0;  // in the world's collider list
  static void Link(Collider& c, ColliderEntry* e);
  static void Unsettle(Collider& c);
};

struct BodyEntry {
  Ref<RigidBody> body;
  RigidBody* raw = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;
  std::vector<ColliderEntry*> children;  // in the compound's child order
  std::vector<ColliderEntry*> triggers;  // trigger colliders riding on this body
  Vector3 com;                           // centre of mass in use, object axes
  bool massDirty = true;
  // Values last pushed into Bullet.
  float mass = -1;
  bool kinematic = false;
  bool gravity = true;
  int constraints = -1;
  int layer = 0;
  Vector3 gravityApplied{0, 1e9f, 0};
  btVector3 velocityBeforeStep{0, 0, 0},
      spinBeforeStep{0, 0, 0};  // contacts report the impact speed
  // The object's pose as last written or read.
  Vector3 lastPos;
  Quaternion lastRot;
  bool hasMovePos = false, hasMoveRot = false;
  Vector3 movePos;
  Quaternion moveRot;
  static void Link(RigidBody& b, BodyEntry* e);
  static Vector3& PendingVelocity(RigidBody& b);
  static Vector3& PendingAngularVelocity(RigidBody& b);
};

// Static solid colliders of convex shapes (boxes, spheres, capsules) share one compound per layer
// and material, so Bullet's per-object passes over the world see a few objects however many
// props a scene holds. The compound sits at the world origin: its children are in world frames.
class GroupShape final : public btCompoundShape {
 public:
  GroupShape() : btCompoundShape(true) {}
  // Widens the compound's bounds to take in a child's box; true when they grew.
  bool Hold(const btVector3& min, const btVector3& max);
};

struct StaticGroup {
  int layer = 0;
  float friction = 0, restitution = 0;
  GroupShape compound;
  btCollisionObject object;
  std::vector<ColliderEntry*> children;  // in the compound's child order
  bool inWorld = false;
  int added = 0;  // children added since the compound's tree was last rebuilt
  // The compact copy of the compound's tree that ray casts walk; dropped by any change to the
  // group and copied again once the group has gone unchanged for a few steps, so a prop moved
  // every step costs no copies (rays walk Bullet's tree meanwhile).
  RayTree rays;
  int quietSteps = 0;
  void Changed() {
    rays.Clear();
    quietSteps = 0;
  }
};

struct JointEntry {
  Ref<FixedJoint> joint;
  FixedJoint* raw = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  const btRigidBody* boundA = nullptr;
  const btRigidBody* boundB = nullptr;
  float breakForce = 0;  // the settings the constraint was made with
  bool enableCollision = false;
  static void Link(FixedJoint& j, JointEntry* e);
  static void SetBroken(FixedJoint& j, bool broken);
};

struct StepHook {
  std::string name;
  int order = 0;
  std::function<void(float)> hook;
};

// Settings that outlive the world (reset to defaults by Runtime::Reset).
struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  unsigned ignore[32] = {};     // bit j of ignore[i]: layers i and j do not collide
  std::vector<StepHook> hooks;  // kept across resets: modules install them once
  bool Collides(int a, int b) const { return !(ignore[a & 31] & (1u << (b & 31))); }
  static PhysicsSettings& Get();
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static PhysicsWorld* IfExists();
  static void Destroy();
  ~PhysicsWorld();

  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider, bool destroying);
  void AddJoint(FixedJoint& joint);
  void RemoveJoint(FixedJoint& joint);

  void Step(float dt);
  btDiscreteDynamicsWorld& bt() { return *world_; }
  // The collider a Bullet object stands for, given the compound child index of a hit.
  ColliderEntry* ColliderOf(const btCollisionObject* object, int childIndex) const;
  BodyEntry* BodyOf(const btCollisionObject* object) const;
  int bodyCount() const { return int(bodies_.size()); }
  int colliderCount() const { return int(colliders_.size()) - removedColliders_; }
  // The collider is checked for edits at each step until it settles again.
  void Poll(ColliderEntry& entry);
  void ApplyGravity();

 private:
  PhysicsWorld();
  void Host(ColliderEntry& entry);
  void DropJointsOf(const btRigidBody* rb);
  void DropJoint(JointEntry& joint);
  void CheckChildPose(BodyEntry& body, ColliderEntry& entry, const btTransform& objectPose);
  void Unhost(ColliderEntry& entry);
  void RehostUnder(RigidBody& body);
  void AddChild(BodyEntry& body, ColliderEntry& entry);
  void RemoveChild(BodyEntry& body, ColliderEntry& entry);
  void AddStandalone(ColliderEntry& entry);
  void AddToGroup(ColliderEntry& entry);
  void RemoveFromGroup(ColliderEntry& entry);
  void PlaceInGroup(ColliderEntry& entry, const btTransform& frame);
  void RefreshGroupTrees();
  void UpdateMass(BodyEntry& body);
  void AddToWorld(BodyEntry& body);
  void SyncBody(BodyEntry& body, float dt);
  void SyncStandalone(ColliderEntry& entry);
  void SyncJoint(JointEntry& joint);
  void CheckCollider(ColliderEntry& entry);
  void VisitMoved(Transform& moved);
  void SyncStatic(ColliderEntry& entry);
  void DropRemovedColliders();
  void WriteBack(BodyEntry& body);
  void BreakJoints(float dt);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // null slots until the next step
  int removedColliders_ = 0;
  std::vector<ColliderEntry*> polled_;  // colliders not settled: checked for edits each step
  std::vector<std::unique_ptr<StaticGroup>> groups_;
  std::vector<std::unique_ptr<JointEntry>> joints_;
  ContactTracker contacts_;
};

// The object pose of a transform, and a collider's shape frame in the world.
btTransform PoseOf(const Transform& t);
btTransform ShapeFrameOf(const Collider& c, const ShapeData& shape);

}  // namespace platform::physics_detail
