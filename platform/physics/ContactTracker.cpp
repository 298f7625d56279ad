/*
 * Compares the contacts of each step with the pairs already known and sends the resulting enter,
 * stay and exit callbacks. Update marks the pairs touched in this step, queues an event for both
 * sides of each pair and drops the untouched ones; EndPairsOf ends the pairs of a single collider
 * outside that pass. Events carry their own copy of the collision, and Flush runs only after the
 * loops over the pairs are done. Callbacks can therefore change the pairs without disturbing a
 * loop.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform::physics_detail {
namespace {

// Resting contacts hover within a few millimetres of touching.
constexpr float kTouchDistance = 0.01f;
// Points beyond this number are left out altogether, so they add nothing to the impulse either.
constexpr std::size_t kMaxContactsPerPair = 8;

bool IdLess(ObjectId a, ObjectId b) {
  return std::tie(a.index, a.generation) < std::tie(b.index, b.generation);
}

// A trigger needs a body on at least one side, and a kinematic one will do. A solid contact needs
// a body that is not kinematic: a kinematic platform against static ground reports nothing, but
// against a static trigger it does.
bool Eligible(const ColliderEntry& a, const ColliderEntry& b, bool trigger) {
  if (a.host && a.host == b.host) return false;  // parts of one body never meet
  if (trigger) return a.host || b.host;
  auto dynamic = [](const ColliderEntry& e) { return e.host && !e.host->kinematic; };
  return dynamic(a) || dynamic(b);
}

// The velocity a contact point had before the solver acted on it (the speed of the impact).
Vector3 PointVelocity(const ColliderEntry& e, const btVector3& point) {
  // A static collider counts as standing still.
  if (!e.host || !e.host->rb) return {};
  // Linear velocity plus spin crossed with the offset from the centre of mass. A spin of 2 about z
  // at offset (1, 0, 0) adds (0, 2, 0).
  const BodyEntry& b = *e.host;
  return FromBt(b.velocityBeforeStep +
                b.spinBeforeStep.cross(point - b.rb->getCenterOfMassPosition()));
}

// The other side of a contact, as the receiver sees it.
void DescribeOther(Collision& c, const ColliderEntry& other) {
  c.collider = other.collider;
  c.rigidbody = other.host ? other.host->body : Ref<RigidBody>();
  // This is the collider's own object, which can be a child of the body whose transform is given
  // next.
  c.gameObject = other.raw->gameObject().self();
  c.transform = other.host ? Ref<Transform>(&other.host->raw->transform())
                           : Ref<Transform>(&other.raw->transform());
}

}  // namespace

bool ContactTracker::Key::operator<(const Key& o) const {
  if (!(a == o.a)) return IdLess(a, o.a);
  return IdLess(b, o.b);
}

void ContactTracker::Update(const PhysicsWorld& world, btDispatcher& dispatcher) {
  // Pairs still unmarked after the manifolds are read have stopped touching.
  for (auto& entry : pairs_) entry.second.seen = false;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderEntry* c0 = world.ColliderOf(m->getBody0(), pt.m_index0);
      ColliderEntry* c1 = world.ColliderOf(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->trigger || c1->trigger;
      // Triggers need a real touch or overlap, while solids get some slack so that a resting
      // contact does not flicker between Exit and Enter. A gap of 0.005 counts for two solids but
      // not for a trigger.
      if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      if (!Eligible(*c0, *c1, trigger)) continue;
      // Side A of the pair is the collider with the lower id.
      const bool swap = IdLess(c1->collider.id(), c0->collider.id());
      ColliderEntry& ea = swap ? *c1 : *c0;
      ColliderEntry& eb = swap ? *c0 : *c1;
      // Ordering by id gives one key per pair, whichever way round Bullet lists the bodies.
      Key key{ea.collider.id(), eb.collider.id()};
      auto [it, inserted] = pairs_.try_emplace(key);
      Pair& pair = it->second;
      if (inserted) {
        pair.a = ea.collider;
        pair.b = eb.collider;
        pair.fresh = true;
      }
      // The first point of a step clears the old description and later points add to it. A pair
      // with no point keeps its last description, which is what its Exit then carries.
      if (!pair.seen) {
        pair.seen = true;
        pair.trigger = trigger;
        pair.forA = Collision{};
        pair.forB = Collision{};
        DescribeOther(pair.forA, eb);
        DescribeOther(pair.forB, ea);
      }
      if (trigger || pair.forA.contacts.size() >= kMaxContactsPerPair) continue;
      // Bullet's normal points from body 1 towards body 0.
      const btVector3 p0 = pt.getPositionWorldOnA(), p1 = pt.getPositionWorldOnB();
      const Vector3 n0 = FromBt(pt.m_normalWorldOnB);
      const Vector3 v0 = PointVelocity(*c0, p0), v1 = PointVelocity(*c1, p1);
      ContactPoint cp0{FromBt(p0), n0, float(pt.getDistance()), c0->collider, c1->collider};
      ContactPoint cp1{FromBt(p1), -n0, float(pt.getDistance()), c1->collider, c0->collider};
      // Bullet's side 0 is side B when the ids were swapped, so the results are sent back to the
      // matching side.
      Collision& for0 = swap ? pair.forB : pair.forA;
      Collision& for1 = swap ? pair.forA : pair.forB;
      for0.contacts.push_back(cp0);
      for1.contacts.push_back(cp1);
      for0.impulse += n0 * float(pt.getAppliedImpulse());
      for1.impulse -= n0 * float(pt.getAppliedImpulse());
      // Impulses add up over the points, but the velocity is overwritten, so the last point
      // recorded decides it.
      for0.relativeVelocity = v0 - v1;
      for1.relativeVelocity = v1 - v0;
    }
  }

  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& pair = it->second;
    if (!pair.seen) {
      Queue(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair, true, true);
      it = pairs_.erase(it);
      continue;
    }
    if (pair.fresh) {
      // Cleared once Enter is queued, so the next touching step gives Stay.
      pair.fresh = false;
      Queue(pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair, true, true);
    } else {
      Queue(pair.trigger ? Kind::TriggerStay : Kind::CollisionStay, pair, true, true);
    }
    ++it;
  }
  Flush();
}

void ContactTracker::EndPairsOf(const Collider& collider, bool destroying) {
  const ObjectId id = collider.id();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (!(it->first.a == id) && !(it->first.b == id)) {
      ++it;
      continue;
    }
    const bool leavingIsA = it->first.a == id;
    // When destroying, only the other side is told: if the leaving collider is A, toA is false and
    // toB is true. Otherwise both are true.
    const bool toA = !destroying || !leavingIsA;
    const bool toB = !destroying || leavingIsA;
    Queue(it->second.trigger ? Kind::TriggerExit : Kind::CollisionExit, it->second, toA, toB);
    it = pairs_.erase(it);
  }
  Flush();
}

// Forgets the pairs without sending any Exit.
void ContactTracker::Clear() {
  pairs_.clear();
  queue_.clear();
}

void ContactTracker::Queue(Kind kind, const Pair& pair, bool toA, bool toB) {
  // Finds the body's object while queueing, searching the parents if the collider has no attached
  // body. It returns null when the body sits on the collider's own object, which would otherwise
  // get the callback twice.
  auto bodyObjectOf = [](const Ref<Collider>& c) -> Ref<GameObject> {
    Collider* raw = c.get();
    if (!raw) return {};
    Ref<RigidBody> body = raw->attachedRigidbody();
    if (!body) body = raw->GetComponentInParent<RigidBody>();
    if (!body || &body->gameObject() == &raw->gameObject()) return {};
    return body->gameObject().self();
  };
  if (toA) queue_.push_back({kind, pair.a, pair.b, bodyObjectOf(pair.a), pair.forA});
  if (toB) queue_.push_back({kind, pair.b, pair.a, bodyObjectOf(pair.b), pair.forB});
}

void ContactTracker::Flush() {
  // A callback may end more pairs (deactivating an object); those events join this pass.
  if (flushing_) return;
  flushing_ = true;
  // The size is read again on each turn because callbacks can append events.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // Copied because an append may move the queue's storage while the event is being delivered.
    Event e = queue_[i];
    Deliver(e);
  }
  queue_.clear();
  flushing_ = false;
}

void ContactTracker::Deliver(const Event& e) {
  Collider* self = e.self.get();
  Collider* other = e.other.get();
  // An event is dropped if either collider is gone by the time its turn comes.
  if (!self || !other) return;
  std::vector<Ref<GameObject>> targets{self->gameObject().self()};
  if (e.bodyObject) targets.push_back(e.bodyObject);
  for (const Ref<GameObject>& target : targets) {
    GameObject* object = target.get();
    if (!object) continue;
    // Collected before any call, since a callback may add or remove components.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : object->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.push_back(Ref<Behaviour>(b));
    for (const Ref<Behaviour>& ref : receivers) {
      Behaviour* b = ref.get();
      // Looked up again for each receiver, because the callback before it may have destroyed the
      // other collider.
      other = e.other.get();
      if (!b || !other) continue;
      switch (e.kind) {
        case Kind::TriggerEnter:
          Guarded(b, "OnTriggerEnter", [&] { b->OnTriggerEnter(*other); });
          break;
        case Kind::TriggerStay:
          Guarded(b, "OnTriggerStay", [&] { b->OnTriggerStay(*other); });
          break;
        case Kind::TriggerExit:
          Guarded(b, "OnTriggerExit", [&] { b->OnTriggerExit(*other); });
          break;
        case Kind::CollisionEnter:
          Guarded(b, "OnCollisionEnter", [&] { b->OnCollisionEnter(e.collision); });
          break;
        case Kind::CollisionStay:
          Guarded(b, "OnCollisionStay", [&] { b->OnCollisionStay(e.collision); });
          break;
        case Kind::CollisionExit:
          Guarded(b, "OnCollisionExit", [&] { b->OnCollisionExit(e.collision); });
          break;
      }
    }
  }
}

}  // namespace platform::physics_detail
