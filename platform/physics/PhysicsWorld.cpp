/*
 * Keeps the scene's physics components and one Bullet world in agreement. Components join and
 * leave through the Add and Remove methods, which give each an entry linked both ways. Solid
 * colliders become children of the nearest body's compound or of a shared static group, and the
 * rest get their own object. Step pushes changed shapes, poses, masses and joints into Bullet,
 * runs the hooks, steps once, then breaks joints, writes poses back and updates contacts. Bullet
 * holds a body at its centre of mass, so code here shifts by com between an object's pose and
 * Bullet's.
 */
#include "platform/physics/PhysicsWorld.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform::physics_detail {
namespace {

// Broadphase groups: static things never pair with each other.
constexpr int kMovingGroup = 1;
constexpr int kStaticGroup = 2;

std::unique_ptr<PhysicsWorld>& Holder() {
  static std::unique_ptr<PhysicsWorld> world;
  return world;
}

// Layers, and the parts of one body (a trigger riding on it) never meeting each other.
class LayerDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    if (!PhysicsSettings::Get().Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
    // Null means the object belongs to no body, and two such objects may meet. A body's own object
    // and a trigger riding on it yield the same BodyEntry pointer and are kept apart.
    const void* ha = HostOf(a);
    return !ha || ha != HostOf(b);
  }

 private:
  static const void* HostOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return o->getUserPointer();
    if (o->getUserIndex() == kStandaloneObject)
      return static_cast<const ColliderEntry*>(o->getUserPointer())->host;
    return nullptr;
  }
};

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Static props share compounds; a ground or road this long keeps its own object, since it meets
// every car and every wheel's ray anyway and would only deepen the props' tree.
constexpr btScalar kLongestGroupedSide = 50;

// Size is taken from the world box, so rotation counts: a 40 by 40 m slab turned by 45 degrees
// measures about 56.6 and stays out. Shapes that are not convex stay out at any size.
bool Groupable(const ShapeData& shape, const btTransform& frame) {
  if (!shape.shape->isConvex()) return false;
  btVector3 min, max;
  shape.shape->getAabb(frame, min, max);
  const btVector3 size = max - min;
  return size[size.maxAxis()] <= kLongestGroupedSide;
}

btTransform Translation(const Vector3& v) {
  return btTransform(btQuaternion::getIdentity(), ToBt(v));
}

void InstallFrameHooks() {
  static bool installed = false;
  if (installed) return;
  // Once per process: the hooks outlive the world they were installed with, so a world built after
  // a reset must not add them again.
  installed = true;
  Runtime::SetPhysicsStep([](float step) { Physics::Simulate(step); });
  Runtime::AddResetHook("physics", [] {
    PhysicsWorld::Destroy();
    PhysicsSettings& s = PhysicsSettings::Get();
    // Everything else in the settings returns to its default, while the step hooks are carried
    // over; otherwise each would have to be registered again after a reset.
    std::vector<StepHook> hooks = std::move(s.hooks);
    s = PhysicsSettings{};
    s.hooks = std::move(hooks);
  });
}

void ApplyMaterial(btCollisionObject& o, const Collider& c) {
  o.setFriction(c.friction());
  o.setRestitution(c.bounciness());
}

// q and -q describe the same rotation, so the dot product is compared by its absolute value.
bool Near(const btTransform& a, const btTransform& b) {
  constexpr btScalar kEps = 1e-5f;
  return (a.getOrigin() - b.getOrigin()).length2() < kEps * kEps &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < kEps;
}

// A new entry for a component, linked both ways and owned by `list`.
template <class Entry, class C>
Entry& Enlist(std::vector<std::unique_ptr<Entry>>& list, C& component, Ref<C> Entry::*ref) {
  // Entries are allocated one by one, so pointers to them held by components, bodies and Bullet
  // objects stay valid while the list grows or closes up.
  auto entry = std::make_unique<Entry>();
  (*entry).*ref = Ref<C>(&component);
  entry->raw = &component;
  Entry::Link(component, entry.get());
  list.push_back(std::move(entry));
  return *list.back();
}

}  // namespace

PhysicsSettings& PhysicsSettings::Get() {
  static PhysicsSettings settings;
  return settings;
}

void ColliderEntry::Link(Collider& c, ColliderEntry* e) { c.entry_ = e; }
void BodyEntry::Link(RigidBody& b, BodyEntry* e) { b.entry_ = e; }
Vector3& BodyEntry::PendingVelocity(RigidBody& b) { return b.pendingVelocity_; }
Vector3& BodyEntry::PendingAngularVelocity(RigidBody& b) { return b.pendingAngularVelocity_; }
void JointEntry::Link(FixedJoint& j, JointEntry* e) { j.entry_ = e; }
void JointEntry::SetBroken(FixedJoint& j, bool broken) { j.broken_ = broken; }

btTransform PoseOf(const Transform& t) {
  return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

// The frame carries no scale, since BuildShape has already worked it into the shape.
btTransform ShapeFrameOf(const Collider& c, const ShapeData& shape) {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center))) * shape.offset;
}

// --- lifetime -------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
  std::unique_ptr<PhysicsWorld>& world = Holder();
  if (!world) {
    world.reset(new PhysicsWorld());
    InstallFrameHooks();
  }
  return *world;
}

PhysicsWorld* PhysicsWorld::IfExists() { return Holder().get(); }

void PhysicsWorld::Destroy() { Holder().reset(); }

PhysicsWorld::PhysicsWorld() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<LayerDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The dynamics world uses these four parts through plain pointers and does not own them, so they
  // must outlive it.
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(btVector3(0, 0, 0));  // bodies get theirs one by one (useGravity)
  // Bullet refreshes the boxes of active bodies; whatever else moves (static colliders, kinematic
  // riders, teleported bodies) is refreshed where it is moved.
  world_->setForceUpdateAllAabbs(false);
  gCalculateCombinedFrictionCallback = AverageFriction;
  gCalculateCombinedRestitutionCallback = AverageRestitution;
}

PhysicsWorld::~PhysicsWorld() {
  // Constraints refer to bodies, so joints go first. raw is followed only while its Ref still
  // resolves, as a component may be gone before the world is. Surviving components get a null
  // entry and can join a later world.
  for (auto& j : joints_) {
    DropJoint(*j);
    if (j->raw && j->joint) JointEntry::Link(*j->raw, nullptr);
  }
  for (auto& g : groups_)
    if (g->inWorld) world_->removeCollisionObject(&g->object);
  for (auto& c : colliders_) {
    if (!c) continue;
    if (c->object) world_->removeCollisionObject(c->object.get());
    if (c->raw && c->collider) ColliderEntry::Link(*c->raw, nullptr);
  }
  for (auto& b : bodies_) {
    world_->removeRigidBody(b->rb.get());
    if (b->raw && b->body) BodyEntry::Link(*b->raw, nullptr);
  }
  contacts_.Clear();
}

// --- colliders ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.entry()) return;
  ColliderEntry& entry = Enlist(colliders_, collider, &ColliderEntry::collider);
  // RemoveCollider finds the owning pointer through this index, so it must stay equal to the
  // entry's position in colliders_.
  entry.slot = colliders_.size() - 1;
  Host(entry);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool destroying) {
  ColliderEntry* entry = collider.entry();
  if (!entry) return;
  ColliderEntry::Link(collider, nullptr);
  Unhost(*entry);
  // polled_ holds plain pointers and must let go of the entry before it is freed below.
  if (entry->polled) std::erase(polled_, entry);
  contacts_.EndPairsOf(collider, destroying);
  colliders_[entry->slot].reset();  // a scene's worth of removals costs one pass, not one each
  ++removedColliders_;
}

void PhysicsWorld::DropRemovedColliders() {
  if (removedColliders_ == 0) return;
  // With slots 0 to 3 and slot 1 empty, the entries at 2 and 3 move to 1 and 2 and are renumbered
  // to match.
  std::erase(colliders_, nullptr);
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot = i;
  removedColliders_ = 0;
}

// Builds the collider's shape and picks its place in Bullet. Runs for a new collider and, after
// Unhost, when its shape, trigger flag, scale, group or body changes. The entry must be out of the
// Bullet world when this is called.
void PhysicsWorld::Host(ColliderEntry& entry) {
  Collider& c = *entry.raw;
  entry.trigger = c.isTrigger;
  entry.layer = c.gameObject().layer();
  entry.key.clear();
  c.ShapeKey(entry.key);
  std::string error;
  const Vector3 scale = c.transform().lossyScale();
  entry.scale = scale;
  entry.shape = c.BuildShape(scale, error);
  if (!entry.shape) {
    entry.errorReported = false;
    Poll(entry);
    return;  // reported by the next step unless the data is fixed first
  }
  entry.volume = c.Volume(scale);
  Poll(entry);
  BodyEntry* host = nullptr;
  // Starts at the collider's own object and climbs to the nearest body that has an entry. A body
  // without one, such as one just taken out by RemoveBody, is passed over.
  for (GameObject* o = &c.gameObject(); o && !host; o = o->parent())
    if (Ref<RigidBody> rb = o->GetComponent<RigidBody>(); rb && rb->entry()) host = rb->entry();
  entry.host = host;
  if (host)
    entry.localToHostObject =
        PoseOf(host->raw->transform()).inverse() * ShapeFrameOf(c, *entry.shape);
  // Solid parts of a body go into its compound and move with it. Solid shapes without a body share
  // a group when Groupable allows it. What is left, triggers and large or concave static shapes,
  // gets its own object.
  if (host && !entry.trigger)
    AddChild(*host, entry);
  else if (!host && !entry.trigger && Groupable(*entry.shape, ShapeFrameOf(c, *entry.shape)))
    AddToGroup(entry);
  else
    AddStandalone(entry);
}

void PhysicsWorld::Unhost(ColliderEntry& entry) {
  // The object is tested first because a trigger on a body has both an object and a host.
  if (entry.object) {
    world_->removeCollisionObject(entry.object.get());
    entry.object.reset();
    if (entry.host) std::erase(entry.host->triggers, &entry);
  } else if (entry.host) {
    RemoveChild(*entry.host, entry);
  } else if (entry.group) {
    RemoveFromGroup(entry);
  }
  entry.host = nullptr;
  // Comes last, since Bullet uses the shape through a plain pointer until the calls above have
  // taken it out.
  entry.shape.reset();
}

void PhysicsWorld::AddChild(BodyEntry& body, ColliderEntry& entry) {
  // children and the compound's child list must keep the same order, because ColliderOf turns a
  // Bullet child number into a collider by indexing children.
  entry.childIndex = int(body.children.size());
  body.children.push_back(&entry);
  // The compound's origin is the centre of mass: with com at (0, 1, 0), a collider at the object's
  // origin is placed at (0, -1, 0).
  body.compound->addChildShape(Translation(-body.com) * entry.localToHostObject,
                               entry.shape->shape.get());
  // Bullet has one friction and one restitution per object, so the first collider sets them for
  // the whole body.
  if (body.children.size() == 1) ApplyMaterial(*body.rb, *entry.raw);
  world_->updateSingleAabb(body.rb.get());
  body.massDirty = true;
}

void PhysicsWorld::RemoveChild(BodyEntry& body, ColliderEntry& entry) {
  // Bullet moves the last child into the freed slot; mirror that.
  const int i = entry.childIndex;
  const int last = int(body.children.size()) - 1;
  body.compound->removeChildShapeByIndex(i);
  body.compound->recalculateLocalAabb();
  // Removing A from [A, B, C] leaves [C, B], and C's childIndex becomes 0.
  if (i != last) {
    body.children[i] = body.children[last];
    body.children[i]->childIndex = i;
  }
  body.children.pop_back();
  entry.childIndex = -1;
  if (body.rb->getBroadphaseHandle()) world_->updateSingleAabb(body.rb.get());
  body.massDirty = true;
}

void PhysicsWorld::AddStandalone(ColliderEntry& entry) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(entry.shape->shape.get());
  object->setUserPointer(&entry);
  object->setUserIndex(kStandaloneObject);
  object->setUserIndex2(entry.layer);
  ApplyMaterial(*object, *entry.raw);
  // Overlaps are still detected, but the solver pushes nothing apart.
  int flags = entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (entry.host) {
    // A riding trigger is placed by SyncStandalone and WriteBack, not by the solver. It is kept
    // from sleeping because Bullet skips a pair when both objects are inactive.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setActivationState(DISABLE_DEACTIVATION);
    object->setWorldTransform(PoseOf(entry.host->raw->transform()) * entry.localToHostObject);
    entry.host->triggers.push_back(&entry);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    object->setActivationState(ISLAND_SLEEPING);
    object->setWorldTransform(ShapeFrameOf(*entry.raw, *entry.shape));
    entry.raw->transform().Watch();  // its moves (and its parents') come back through VisitMoved
  }
  object->setCollisionFlags(flags);
  const bool moving = entry.host != nullptr;
  world_->addCollisionObject(
      object.get(), moving ? kMovingGroup : kStaticGroup,
      moving ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ kStaticGroup);
  entry.object = std::move(object);
}

// Widens the bounds to take in a box and says whether they changed, so that callers touch the
// broadphase only when needed. With x from -1 to 1, a child reaching 3 moves the upper bound to 3
// and gives true; one inside gives false.
bool GroupShape::Hold(const btVector3& min, const btVector3& max) {
  const btVector3 oldMin = m_localAabbMin, oldMax = m_localAabbMax;
  m_localAabbMin.setMin(min);
  m_localAabbMax.setMax(max);
  return !(m_localAabbMin == oldMin) || !(m_localAabbMax == oldMax);
}

void PhysicsWorld::AddToGroup(ColliderEntry& entry) {
  Collider& c = *entry.raw;
  const float friction = c.friction(), restitution = c.bounciness();
  StaticGroup* group = nullptr;
  // Bullet stores layer, friction and restitution per object, so colliders that differ in one of
  // them cannot share a group.
  for (auto& g : groups_)
    if (g->layer == entry.layer && g->friction == friction && g->restitution == restitution)
      group = g.get();
  if (!group) {
    groups_.push_back(std::make_unique<StaticGroup>());
    group = groups_.back().get();
    group->layer = entry.layer;
    group->friction = friction;
    group->restitution = restitution;
    btCollisionObject& o = group->object;
    o.setCollisionShape(&group->compound);
    o.setUserPointer(group);
    o.setUserIndex(kStaticGroupObject);
    o.setUserIndex2(entry.layer);
    o.setFriction(friction);
    o.setRestitution(restitution);
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o.setActivationState(ISLAND_SLEEPING);
  }
  entry.group = group;
  entry.childIndex = int(group->children.size());
  group->children.push_back(&entry);
  const btTransform frame = ShapeFrameOf(c, *entry.shape);
  btVector3 min, max;
  entry.shape->shape->getAabb(frame, min, max);
  // Must run before addChildShape, which widens the same bounds itself: called afterwards, Hold
  // would find nothing to change and the broadphase box would stay too small.
  const bool grew = group->compound.Hold(min, max);
  group->compound.addChildShape(frame, entry.shape->shape.get());
  ++group->added;
  group->Changed();
  c.transform().Watch();  // its moves (and its parents') come back through VisitMoved
  if (!group->inWorld) {
    group->compound.recalculateLocalAabb();  // bounds left from earlier children go
    world_->addCollisionObject(&group->object, kStaticGroup,
                               btBroadphaseProxy::AllFilter ^ kStaticGroup);
    group->inWorld = true;
  } else if (grew) {
    world_->updateSingleAabb(&group->object);
  }
}

void PhysicsWorld::RemoveFromGroup(ColliderEntry& entry) {
  StaticGroup& group = *entry.group;
  // Bullet moves the last child into the freed slot; mirror that. The bounds stay as wide as
  // they were: the compound's own tree is exact, the bounds only let the broadphase in.
  const int i = entry.childIndex;
  const int last = int(group.children.size()) - 1;
  group.compound.removeChildShapeByIndex(i);
  group.Changed();
  if (i != last) {
    group.children[i] = group.children[last];
    group.children[i]->childIndex = i;
  }
  group.children.pop_back();
  entry.childIndex = -1;
  entry.group = nullptr;
  // The empty group stays in groups_ and goes back into the world when a matching collider
  // arrives.
  if (group.children.empty() && group.inWorld) {
    world_->removeCollisionObject(&group.object);
    group.inWorld = false;
  }
}

void PhysicsWorld::PlaceInGroup(ColliderEntry& entry, const btTransform& frame) {
  StaticGroup& group = *entry.group;
  // The false skips recomputing the bounds over all children, which would cost a pass over the
  // group for each moved prop; Hold widens them instead.
  group.compound.updateChildTransform(entry.childIndex, frame, false);
  group.Changed();
  btVector3 min, max;
  entry.shape->shape->getAabb(frame, min, max);
  if (group.compound.Hold(min, max)) world_->updateSingleAabb(&group.object);
}

void PhysicsWorld::RefreshGroupTrees() {
  // Children added one by one make a lopsided tree (a scene loads thousands); rebuild it top
  // down once enough joined, so a ray or a car meets only the props near it.
  constexpr int kQuietStepsBeforeCopy = 8;
  for (auto& g : groups_) {
    // Rebuilds when the children added since the last rebuild are at least a sixteenth of the
    // group: at 160 children, 10 are enough and 9 are not.
    if (g->added > 0 && g->added * 16 >= int(g->children.size())) {
      if (btDbvt* tree = g->compound.getDynamicAabbTree()) tree->optimizeTopDown();
      g->added = 0;
      g->Changed();
    }
    // Ray queries walk this copy when it exists and Bullet's tree until then, so putting it off
    // changes their speed and not their results.
    if (g->rays.empty() && ++g->quietSteps >= kQuietStepsBeforeCopy) g->rays.Build(g->compound);
  }
}

void PhysicsWorld::Poll(ColliderEntry& entry) {
  // Cleared even when the collider is already listed, so that an earlier verdict does not take it
  // off the list. The polled flag below keeps it from being listed twice.
  entry.settled = false;
  if (entry.polled) return;
  entry.polled = true;
  polled_.push_back(&entry);
}

void PhysicsWorld::CheckCollider(ColliderEntry& entry) {
  Collider& c = *entry.raw;
  thread_local std::vector<float> key;
  key.clear();
  c.ShapeKey(key);
  // Taken in a statement of its own so that the request is used up even when the key has changed
  // too; left over, it would cause a second rebuild on the next step.
  const bool refresh = c.TakeRefreshRequest();
  if (refresh || key != entry.key || c.isTrigger != entry.trigger) {
    Unhost(entry);
    Host(entry);
  }
  if (!entry.shape && !entry.errorReported) {
    std::string error;
    c.BuildShape(c.transform().lossyScale(), error);
    Log::Error(std::string(c.TypeName()) + " on '" + c.gameObject().name() + "': " + error);
    entry.errorReported = true;
  }
  // A settled collider leaves the per-step check: it is in the world, on no body, and its object
  // is marked static. From then on its moves arrive through VisitMoved, and Unsettle puts it back
  // under the check.
  entry.settled =
      entry.shape && (entry.object || entry.group) && !entry.host && c.gameObject().isStatic();
}

void ColliderEntry::Unsettle(Collider& c) {
  if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && c.entry_) world->Poll(*c.entry_);
}

// --- bodies ---------------------------------------------------------------------------------

void PhysicsWorld::AddBody(RigidBody& b) {
  if (b.entry()) return;
  BodyEntry& e = Enlist(bodies_, b, &BodyEntry::body);
  e.compound = std::make_unique<btCompoundShape>();
  // Mass 1 and unit inertia only fill the constructor; UpdateMass at the end sets the real values.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, e.compound.get(), btVector3(1, 1, 1));
  e.rb = std::make_unique<btRigidBody>(info);
  e.rb->setUserPointer(&e);
  e.rb->setUserIndex(kBodyObject);
  e.rb->setFlags(e.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  e.rb->setDamping(0, 0);
  e.com = b.automaticCenterOfMass ? Vector3{} : b.centerOfMass;
  e.lastPos = b.transform().position();
  e.lastRot = b.transform().rotation();
  e.rb->setWorldTransform(PoseOf(b.transform()) * Translation(e.com));
  e.rb->setInterpolationWorldTransform(e.rb->getWorldTransform());
  // RemoveBody saves the velocities in these fields, so a body taken out and put back can go on at
  // the same speed.
  e.rb->setLinearVelocity(ToBt(BodyEntry::PendingVelocity(b)));
  e.rb->setAngularVelocity(ToBt(BodyEntry::PendingAngularVelocity(b)));
  // The order matters: AddChild refreshes the body's broadphase box, which exists only once the
  // body is in the world, and the mass depends on the colliders that RehostUnder attaches.
  AddToWorld(e);
  RehostUnder(b);
  UpdateMass(e);
}

void PhysicsWorld::RemoveBody(RigidBody& b) {
  BodyEntry* e = b.entry();
  if (!e) return;
  // A copy, because Unhost takes entries out of children and triggers as it goes.
  std::vector<ColliderEntry*> riders = e->children;
  riders.insert(riders.end(), e->triggers.begin(), e->triggers.end());
  for (ColliderEntry* c : riders) Unhost(*c);
  // Constraints refer to the Bullet body, so they must be gone before it is freed.
  DropJointsOf(e->rb.get());
  BodyEntry::PendingVelocity(b) = FromBt(e->rb->getLinearVelocity());
  BodyEntry::PendingAngularVelocity(b) = FromBt(e->rb->getAngularVelocity());
  world_->removeRigidBody(e->rb.get());
  BodyEntry::Link(b, nullptr);
  std::erase_if(bodies_, [&](const auto& p) { return p.get() == e; });
  // Only now, with the body's link cleared, does the climb in Host pass it by and find the next
  // body up, or none.
  for (ColliderEntry* c : riders) Host(*c);
}

void PhysicsWorld::RehostUnder(RigidBody& b) {
  for (const Ref<Collider>& ref : b.GetComponentsInChildren<Collider>(true)) {
    ColliderEntry* c = ref->entry();
    if (!c || !c->shape || c->host == b.entry()) continue;
    // Only colliders whose nearest body in the world is this one move over.
    BodyEntry* nearest = nullptr;
    for (GameObject* o = &ref->gameObject(); o && !nearest; o = o->parent())
      if (Ref<RigidBody> rb = o->GetComponent<RigidBody>(); rb && rb->entry())
        nearest = rb->entry();
    if (nearest != b.entry()) continue;
    Unhost(*c);
    Host(*c);
  }
}

void PhysicsWorld::AddToWorld(BodyEntry& body) {
  RigidBody& b = *body.raw;
  btRigidBody& rb = *body.rb;
  body.kinematic = b.isKinematic;
  // A kinematic body's zero mass marks it static as well. Left on, that mark has Bullet file a
  // body turned dynamic as static (never integrated, put to sleep), so every body enters as a
  // moving one and gets its mass for the new mode before the next step.
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  body.layer = b.gameObject().layer();
  rb.setUserIndex2(body.layer);
  world_->addRigidBody(&rb, kMovingGroup, btBroadphaseProxy::AllFilter);
  rb.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.gravityApplied = Vector3{0, 1e9f, 0};  // pushed again by the next sync
  body.massDirty = true;
}

void PhysicsWorld::UpdateMass(BodyEntry& body) {
  RigidBody& b = *body.raw;
  btRigidBody& rb = *body.rb;
  Vector3 com = b.centerOfMass;
  if (b.automaticCenterOfMass) {
    float volume = 0;
    Vector3 sum;
    // The automatic centre is the mean of the shape origins weighted by volume: volume 1 at x = 0
    // and volume 3 at x = 2 give 6 / 4 = 1.5. With no volume it falls back to the object's origin.
    for (const ColliderEntry* c : body.children) {
      volume += c->volume;
      sum += FromBt(c->localToHostObject.getOrigin()) * c->volume;
    }
    com = volume > 0 ? sum / volume : Vector3{};
  }
  if (!(com == body.com)) {
    // A new centre must not move the object. Its pose is worked out with the old com, the children
    // are placed again around the new one, and the body is then set to the object's pose shifted
    // by the new com.
    const btTransform object = rb.getWorldTransform() * Translation(-body.com);
    for (std::size_t i = 0; i < body.children.size(); ++i)
      body.compound->updateChildTransform(
          int(i), Translation(-com) * body.children[i]->localToHostObject, false);
    body.compound->recalculateLocalAabb();
    rb.setWorldTransform(object * Translation(com));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    body.com = com;
  }
  // Bullet reads mass 0 as immovable, so a zero or negative mass is raised to a small positive
  // one.
  const float mass = std::max(b.mass, 1e-4f);
  btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit cube when there is no shape
  if (!body.children.empty()) body.compound->calculateLocalInertia(mass, inertia);
  if (body.kinematic)
    rb.setMassProps(0, btVector3(0, 0, 0));
  else
    rb.setMassProps(mass, inertia);
  rb.updateInertiaTensor();
  if (rb.getBroadphaseHandle()) world_->updateSingleAabb(&rb);
  // Stores the mass as asked for, not the raised one, or SyncBody would see a difference on every
  // step for a mass of 0.
  body.mass = b.mass;
  body.massDirty = false;
}

void PhysicsWorld::SyncBody(BodyEntry& body, float dt) {
  RigidBody& b = *body.raw;
  btRigidBody& rb = *body.rb;
  // Bullet files a body by its mode when it is added, so a change takes it out and back in. Its
  // joints are dropped first, and SyncJoint forms them again later in the step if they are still
  // usable.
  if (b.isKinematic != body.kinematic) {
    DropJointsOf(&rb);
    world_->removeRigidBody(&rb);
    AddToWorld(body);
  }
  if (const int layer = b.gameObject().layer(); layer != body.layer) {
    body.layer = layer;
    rb.setUserIndex2(layer);
  }
  const bool comChanged = !b.automaticCenterOfMass && !(b.centerOfMass == body.com);
  if (body.massDirty || b.mass != body.mass || comChanged) UpdateMass(body);
  if (b.constraints != body.constraints) {
    const int k = b.constraints;
    // A factor of 0 cancels motion along that world axis: FreezePositionY alone gives (1, 0, 1).
    rb.setLinearFactor(btVector3(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1,
                                 k & FreezePositionZ ? 0 : 1));
    rb.setAngularFactor(btVector3(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1,
                                  k & FreezeRotationZ ? 0 : 1));
    body.constraints = k;
  }
  const Vector3 g = b.useGravity ? PhysicsSettings::Get().gravity : Vector3{};
  if (!(g == body.gravityApplied)) {
    rb.setGravity(ToBt(g));
    body.gravityApplied = g;
  }

  // Poses set on the transform (or asked for with Move*) since the last step.
  Transform& t = b.transform();
  Vector3 p = t.position();
  Quaternion q = t.rotation();
  // lastPos and lastRot are read back from the transform after each write made by the physics
  // world, so even the smallest difference means that something else moved it.
  bool moved = !(p == body.lastPos) || !(q == body.lastRot);
  if (body.hasMovePos) p = body.movePos, moved = true;
  if (body.hasMoveRot) q = body.moveRot, moved = true;
  // A requested pose is not on the transform yet and has to be written there below.
  const bool fromMove = body.hasMovePos || body.hasMoveRot;
  body.hasMovePos = body.hasMoveRot = false;
  const btTransform target = btTransform(ToBt(q), ToBt(p)) * Translation(body.com);
  if (body.kinematic) {
    btVector3 v(0, 0, 0), w(0, 0, 0);
    if (moved) {
      const btTransform& from = rb.getWorldTransform();
      // The velocity comes from the change of pose, so that bodies in contact are carried or
      // pushed: 0.1 m in a step of 0.02 s is 5 m/s. It must be worked out before the next line,
      // because `from` refers to the transform being overwritten.
      btTransformUtil::calculateVelocity(from, target, dt, v, w);
      rb.setWorldTransform(target);
    }
    rb.setLinearVelocity(v);
    rb.setAngularVelocity(w);
  } else if (moved) {
    // A dynamic body is put in its new place and keeps its velocity. It is woken, since a sleeping
    // one would stay hanging there.
    rb.setWorldTransform(target);
    rb.setInterpolationWorldTransform(target);
    rb.activate(true);
  }
  if (moved) {
    if (fromMove) t.SetPositionAndRotation(p, q);
    body.lastPos = t.position();
    body.lastRot = t.rotation();
    if (rb.getBroadphaseHandle()) world_->updateSingleAabb(&rb);
  }

  if (!body.kinematic && rb.isActive()) {
    // Dividing by 1 + drag * dt slows a body but never turns it round, however large the drag: 10
    // m/s with drag 1 and a step of 0.02 s becomes about 9.8. Negative drag counts as 0.
    rb.setLinearVelocity(rb.getLinearVelocity() / (1 + std::max(b.drag, 0.0f) * dt));
    btVector3 w = rb.getAngularVelocity() / (1 + std::max(b.angularDrag, 0.0f) * dt);
    const btScalar limit = std::max(b.maxAngularVelocity, 0.0f);
    // Shortens the spin and keeps its axis: 14 with a limit of 7 is halved.
    if (w.length2() > limit * limit) w *= limit / w.length();
    rb.setAngularVelocity(w);
  }
}

void PhysicsWorld::CheckChildPose(BodyEntry& body, ColliderEntry& entry,
                                  const btTransform& objectPose) {
  // A child collider moved on its body (or the body's object was moved with its children).
  const btTransform local = objectPose.inverse() * ShapeFrameOf(*entry.raw, *entry.shape);
  // The tolerance keeps rounding in the pose product from marking the mass dirty on every step.
  if (Near(local, entry.localToHostObject)) return;
  entry.localToHostObject = local;
  if (entry.childIndex >= 0) {
    body.compound->updateChildTransform(entry.childIndex, Translation(-body.com) * local, true);
    body.massDirty = true;
  }
}

void PhysicsWorld::SyncStandalone(ColliderEntry& entry) {
  btCollisionObject& o = *entry.object;
  if (const int layer = entry.raw->gameObject().layer(); layer != entry.layer) {
    entry.layer = layer;
    o.setUserIndex2(layer);
  }
  o.setWorldTransform(entry.host->rb->getWorldTransform() * Translation(-entry.host->com) *
                      entry.localToHostObject);
  world_->updateSingleAabb(&o);
}

// Colliders on a body are passed over, as they move with it. A child whose transform is not
// watched is skipped together with everything below it.
void PhysicsWorld::VisitMoved(Transform& moved) {
  GameObject& object = moved.gameObject();
  for (const auto& component : object.components())
    if (auto* c = dynamic_cast<Collider*>(component.get()))
      if (ColliderEntry* entry = c->entry();
          entry && (entry->object || entry->group) && !entry->host)
        SyncStatic(*entry);
  for (const auto& child : object.children())
    if (child->transform().watched()) VisitMoved(child->transform());
}

void PhysicsWorld::SyncStatic(ColliderEntry& entry) {
  if (!(entry.raw->transform().lossyScale() == entry.scale)) {
    Unhost(entry);  // a new scale is a new shape
    Host(entry);
    return;
  }
  const int layer = entry.raw->gameObject().layer();
  if (entry.group) {
    if (layer != entry.group->layer) {
      Unhost(entry);  // into the group of its new layer
      Host(entry);
      return;
    }
    PlaceInGroup(entry, ShapeFrameOf(*entry.raw, *entry.shape));
    return;
  }
  btCollisionObject& o = *entry.object;
  if (layer != entry.layer) {
    entry.layer = layer;
    o.setUserIndex2(layer);
  }
  o.setWorldTransform(ShapeFrameOf(*entry.raw, *entry.shape));
  world_->updateSingleAabb(&o);
}

void PhysicsWorld::WriteBack(BodyEntry& body) {
  btRigidBody& rb = *body.rb;
  // A kinematic body follows its transform and a sleeping one has not moved, so neither has a pose
  // to give back.
  if (body.kinematic || !rb.isActive()) return;
  const btTransform object = rb.getWorldTransform() * Translation(-body.com);
  Transform& t = body.raw->transform();
  t.SetPositionAndRotation(FromBt(object.getOrigin()), FromBt(object.getRotation()));
  body.lastPos = t.position();
  body.lastRot = t.rotation();
  for (ColliderEntry* trigger : body.triggers)
    trigger->object->setWorldTransform(object * trigger->localToHostObject);
}

// --- joints ---------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(FixedJoint& joint) {
  if (joint.entry()) return;
  // Tries to form the joint at once. If a body is not in the world yet, the entry stays without a
  // constraint and each Step tries again.
  SyncJoint(Enlist(joints_, joint, &JointEntry::joint));
}

void PhysicsWorld::RemoveJoint(FixedJoint& joint) {
  JointEntry* entry = joint.entry();
  if (!entry) return;
  DropJoint(*entry);
  JointEntry::Link(joint, nullptr);
  std::erase_if(joints_, [&](const auto& j) { return j.get() == entry; });
}

void PhysicsWorld::DropJoint(JointEntry& joint) {
  if (!joint.constraint) return;
  // The world keeps a plain pointer to the constraint, so it is taken out before it is freed.
  world_->removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  joint.boundA = joint.boundB = nullptr;
}

void PhysicsWorld::DropJointsOf(const btRigidBody* rb) {
  for (auto& j : joints_)
    if (j->boundA == rb || j->boundB == rb) DropJoint(*j);
}

// Drops a joint that cannot be held, leaves it alone when its bodies and settings are unchanged,
// and forms it otherwise. Anchors are read when it forms, so changing them alone does not rebuild
// it.
void PhysicsWorld::SyncJoint(JointEntry& joint) {
  FixedJoint& fj = *joint.raw;
  Ref<RigidBody> own = fj.GetComponent<RigidBody>();
  BodyEntry* a = own ? own->entry() : nullptr;
  BodyEntry* b = fj.connectedBody ? fj.connectedBody->entry() : nullptr;
  const bool wantsBody =
      !(fj.connectedBody.id() == ObjectId{});  // a destroyed body does not mean the world
  const bool usable = a && !fj.broken() && (!wantsBody || b) && a != b;
  btRigidBody* ra = a ? a->rb.get() : nullptr;
  btRigidBody* rb = b ? b->rb.get() : nullptr;
  if (!usable) {
    DropJoint(joint);
    return;
  }
  // NaN is unequal to itself, so without the extra test a NaN breakForce would rebuild the joint
  // on every step.
  const bool same = joint.boundA == ra && joint.boundB == rb &&
                    joint.enableCollision == fj.enableCollision &&
                    (joint.breakForce == fj.breakForce ||
                     (std::isnan(joint.breakForce) && std::isnan(fj.breakForce)));
  if (joint.constraint && same) return;
  DropJoint(joint);
  // Frames in each body's centre-of-mass frame.
  const btTransform frameA = Translation(fj.anchor - a->com);
  const btTransform worldA = ra->getWorldTransform() * frameA;
  // Where this body's joint frame lies as seen from the connected body; using it as the second
  // frame keeps the pose the two have now.
  btTransform frameB = rb ? rb->getWorldTransform().inverse() * worldA : worldA;
  if (!fj.autoConfigureConnectedAnchor)
    frameB.setOrigin(ToBt(rb ? fj.connectedAnchor - b->com : fj.connectedAnchor));
  else
    fj.connectedAnchor = FromBt(frameB.getOrigin()) + (rb ? b->com : Vector3{});
  std::unique_ptr<btGeneric6DofSpring2Constraint> c;
  if (rb) {
    c = std::make_unique<btGeneric6DofSpring2Constraint>(*rb, *ra, frameB, frameA);
  } else {
    c = std::make_unique<btGeneric6DofSpring2Constraint>(*ra, frameA);
  }
  // Equal lower and upper limits lock an axis; 0 to 2 are linear, 3 to 5 angular.
  for (int axis = 0; axis < 6; ++axis) c->setLimit(axis, 0, 0);
  // Bullet compares impulses, so the force is multiplied by the step: 1000 N over 0.02 s gives 20.
  // An infinite or NaN force leaves Bullet's default threshold in place, and a negative one counts
  // as 0.
  if (std::isfinite(fj.breakForce))
    c->setBreakingImpulseThreshold(std::max(fj.breakForce, 0.0f) * Time::fixedDeltaTime());
  world_->addConstraint(c.get(), !fj.enableCollision);
  joint.constraint = std::move(c);
  joint.boundA = ra;
  joint.boundB = rb;
  joint.breakForce = fj.breakForce;
  joint.enableCollision = fj.enableCollision;
}

void PhysicsWorld::BreakJoints(float dt) {
  for (auto& j : joints_) {
    // Bullet disables a constraint whose impulse reached its threshold, and that is how a break is
    // noticed. The flag set below keeps SyncJoint from forming the joint again.
    if (!j->constraint || j->constraint->isEnabled()) continue;
    DropJoint(*j);
    JointEntry::SetBroken(*j->raw, true);
    Log::Debug("joint on '" + j->raw->gameObject().name() + "' broke");
  }
}

// --- the step -------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  DropRemovedColliders();
  // Settled colliders are not walked: only those still polled, and what moved.
  for (std::size_t i = 0; i < polled_.size(); ++i) CheckCollider(*polled_[i]);
  std::erase_if(polled_, [](ColliderEntry* e) {
    if (!e->settled) return false;
    e->polled = false;
    return true;
  });
  for (Transform* moved : Transform::TakeMoved()) VisitMoved(*moved);
  RefreshGroupTrees();
  for (auto& body : bodies_) SyncBody(*body, dt);
  for (auto& body : bodies_) {
    if (body->children.empty()) continue;
    const btTransform object = PoseOf(body->raw->transform());
    for (ColliderEntry* c : body->children) CheckChildPose(*body, *c, object);
    // SyncBody ran before the child poses were checked, so a collider moved on its body changes
    // the mass properties here, still ahead of the solver.
    if (body->massDirty) UpdateMass(*body);
  }
  for (auto& body : bodies_)
    for (ColliderEntry* trigger : body->triggers) SyncStandalone(*trigger);
  // Runs after the bodies have their poses and centres of mass, since joint frames are built from
  // both.
  for (auto& j : joints_) SyncJoint(*j);

  for (const StepHook& h : PhysicsSettings::Get().hooks) h.hook(dt);
  // Taken after the hooks, so the values include velocity the hooks gave, and before the solver
  // changes it.
  for (auto& body : bodies_) {
    body->velocityBeforeStep = body->rb->getLinearVelocity();
    body->spinBeforeStep = body->rb->getAngularVelocity();
  }
  // Zero substeps makes Bullet advance once by exactly dt, without saving up time for later steps.
  world_->stepSimulation(dt, 0, dt);

  BreakJoints(dt);
  for (auto& body : bodies_) WriteBack(*body);
  contacts_.Update(*this, *dispatcher_);
}

ColliderEntry* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  // The user index says what the user pointer points to, so it is checked before each cast. A
  // standalone object is one collider and needs no child number.
  if (object->getUserIndex() == kStandaloneObject)
    return static_cast<ColliderEntry*>(object->getUserPointer());
  if (object->getUserIndex() == kStaticGroupObject) {
    const auto* group = static_cast<const StaticGroup*>(object->getUserPointer());
    return childIndex >= 0 && childIndex < int(group->children.size()) ? group->children[childIndex]
                                                                       : nullptr;
  }
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
  if (childIndex >= 0 && childIndex < int(body->children.size())) return body->children[childIndex];
  // Without a usable child number, a body with a single collider can still be answered; with
  // several the hit is ambiguous and gives null.
  return body->children.size() == 1 ? body->children[0] : nullptr;
}

BodyEntry* PhysicsWorld::BodyOf(const btCollisionObject* object) const {
  if (object && object->getUserIndex() == kBodyObject)
    return static_cast<BodyEntry*>(object->getUserPointer());
  return nullptr;
}

void PhysicsWorld::ApplyGravity() {
  // Overwrites the record of what each body last received, so that SyncBody finds a difference and
  // sets gravity anew.
  for (auto& body : bodies_) body->gravityApplied = Vector3{0, 1e9f, 0};
}

}  // namespace platform::physics_detail
