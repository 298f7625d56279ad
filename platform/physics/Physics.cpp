/*
 * Answers ray and sphere queries against the Bullet world and fronts the shared physics settings.
 * A query goes through CastRay or SphereCast, which check the input, cap the length and hand
 * Bullet a collector. The collector maps each Bullet object back to a ColliderEntry, lets
 * QueryFilter decide, and turns what stays into a RaycastHit. Boxes and static groups are walked
 * by RayCollector itself, other shapes are tested by Bullet. Settings live apart from the world
 * and can be used before one exists, while queries and counts without a world come back empty.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {
using namespace physics_detail;

namespace {

// Bullet's float precision gives out long before "infinity".
constexpr float kLongestQuery = 1e5f;

// The conditions a query puts on a hit. Accept gives null for a collider that fails one, and the
// collectors then carry on as if it were not there, so it cannot hide what lies behind it.
struct QueryFilter {
  int layerMask = Layers::kDefaultRaycast;
  bool triggers = true;
  const BodyEntry* ignore = nullptr;

  // The collider a hit stands for, when the query wants it.
  ColliderEntry* Accept(const PhysicsWorld& world, const btCollisionObject* o, int child) const {
    ColliderEntry* c = world.ColliderOf(o, child);
    if (!c || !c->raw) return nullptr;
    // Catches the triggers riding on the ignored body as well: they are separate Bullet objects,
    // but their host is the same entry.
    if (ignore && c->host == ignore) return nullptr;
    if (c->trigger && !triggers) return nullptr;
    // One bit per layer, with the index kept within 0 to 31 for the shift. The default mask ~(1 <<
    // 2) has bit 2 clear, so a collider on layer 2 gives 0 here and is dropped.
    if (!(layerMask & (1 << (c->raw->gameObject().layer() & 31)))) return nullptr;
    return c;
  }
};

// collider and gameObject name the part that was hit, while rigidbody and transform go to the body
// carrying it. A collider without a body gives its own transform and leaves rigidbody at its
// default.
RaycastHit MakeHit(const ColliderEntry& c, const Vector3& point, const Vector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal.normalized();
  hit.distance = distance;
  hit.collider = c.collider;
  hit.gameObject = c.raw->gameObject().self();
  if (c.host) {
    hit.rigidbody = c.host->body;
    hit.transform = Ref<Transform>(&c.host->raw->transform());
  } else {
    hit.transform = Ref<Transform>(&c.raw->transform());
  }
  return hit;
}

// Which child of a compound a hit is on, and the hit normal in world axes.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}
btVector3 WorldNormal(const btCollisionObject* o, const btVector3& n, bool inWorldSpace) {
  return inWorldSpace ? n : o->getWorldTransform().getBasis() * n;
}

// Gathers the hits of one ray. With `all_` false, m_closestHitFraction drops with each kept hit
// and cuts off later tests; with `all_` true it stays at 1, so found_ keeps every accepted hit in
// the order tested.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const PhysicsWorld& world, QueryFilter filter, bool all, btVector3 from,
               btVector3 to)
      : world_(world), filter_(filter), all_(all), from_(from), to_(to) {
    // The default convex ray test drifts by centimetres on large boxes; wheels feel that.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Boxes (and bodies made of boxes) are answered here exactly and cheaply; the rest goes to
  // Bullet.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // An ignored body's own colliders are left out before any shape is tested.
    if (filter_.ignore && world_.BodyOf(object) == filter_.ignore) return false;
    // False makes Bullet skip an object that has just been answered here; true sends it on to
    // Bullet's own shape test and addSingleResult. The cast is needed because Bullet declares this
    // hook const, while casting on boxes records hits.
    return !const_cast<RayCollector*>(this)->CastOnBoxes(object);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Record(r.m_collisionObject, ChildOf(r.m_localShapeInfo), r.m_hitFraction,
           WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace));
    return m_closestHitFraction;
  }

  // The hits found, nearest only unless all were asked for.
  void TakeHits(std::vector<RaycastHit>& out) const {
    out.clear();
    const float length = float((to_ - from_).length());
    // Fractions run from 0 at from_ to 1 at to_: a hit at 0.25 on a 40 m ray gets distance 10.
    for (const Found& f : found_)
      out.push_back(MakeHit(*f.collider, FromBt(from_.lerp(to_, f.fraction)), FromBt(f.normal),
                            float(f.fraction) * length));
  }

 private:
  // A hit is only noted while the query runs; the RaycastHit is made once it is known to stay.
  struct Found {
    const ColliderEntry* collider;
    btScalar fraction;
    btVector3 normal;
  };

  void Record(const btCollisionObject* o, int child, btScalar fraction, const btVector3& normal) {
    ColliderEntry* c = filter_.Accept(world_, o, child);
    // Equal fractions pass, so in nearest mode the later of two hits at the same distance replaces
    // the earlier.
    if (!c || (!all_ && fraction > m_closestHitFraction)) return;
    m_collisionObject = o;
    if (all_) {
      found_.push_back({c, fraction, normal});
      return;
    }
    found_.assign(1, {c, fraction, normal});
    m_closestHitFraction = fraction;
  }

  bool CastOnBoxes(const btCollisionObject* o) {
    if (o->getUserIndex() == kStaticGroupObject) {
      CastOnGroup(o, *static_cast<const StaticGroup*>(o->getUserPointer()));
      return true;
    }
    const btCollisionShape* shape = o->getCollisionShape();
    const btTransform& frame = o->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      CastOnBox(o, frame, HalfOf(*shape), -1);
      return true;
    }
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    // All children are checked before any is cast on: if a hit were recorded here and the compound
    // then went to Bullet too, an all-hits query would report it twice. A compound with no
    // children counts as answered, with no hits.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      CastOnBox(o, frame * compound.getChildTransform(i), HalfOf(*compound.getChildShape(i)), i);
    return true;
  }

  static btVector3 HalfOf(const btCollisionShape& box) {
    return static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin();
  }

  // A static group: only the children whose boxes the ray crosses (the group's tree, near side
  // first, nothing past the nearest hit so far), boxes by the slab test, other shapes by Bullet.
  // The compact copy of the tree when the group has one, else Bullet's own: the same tree either
  // way. The group's compound sits at the world origin.
  void CastOnGroup(const btCollisionObject* o, const StaticGroup& group) {
    const btCompoundShape& compound = group.compound;
    // A function rather than a value, because Record lowers m_closestHitFraction during the walk.
    auto reach = [this] { return all_ ? btScalar(1) : m_closestHitFraction; };
    const btVector3 d = to_ - from_;  // box crossings come out as fractions of the ray
    if (!group.rays.empty()) {
      WalkRay(group.rays, from_, d, reach, [&](RayTree::Ref ref) {
        const RayTree::Leaf& leaf = group.rays.leaf(ref);
        if (leaf.child >= 0) {
          CastOnBox(o, leaf.frame(), btVector3(leaf.half[0], leaf.half[1], leaf.half[2]),
                    leaf.child);
          return;
        }
        // Shapes other than boxes are stored as -1 - index, which keeps child 0 apart from a box:
        // -1 is child 0, -4 is child 3.
        const int i = -1 - leaf.child;
        CastOnChild(o, compound.getChildTransform(i), compound.getChildShape(i), i);
      });
      return;
    }
    const btDbvt* tree = compound.getDynamicAabbTree();
    WalkRay(DbvtView{tree ? tree->m_root : nullptr}, from_, d, reach, [&](const btDbvtNode* node) {
      const int i = node->dataAsInt;
      CastOnChild(o, compound.getChildTransform(i), compound.getChildShape(i), i);
    });
  }

  void CastOnChild(const btCollisionObject* o, const btTransform& frame,
                   const btCollisionShape* shape, int child) {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      CastOnBox(o, frame, HalfOf(*shape), child);
      return;
    }
    // Bullet tests this child as a lone shape and cannot tell which child of the group it is. One
    // adds the index and passes the hit to Record, where the filter applies.
    struct One final : btCollisionWorld::RayResultCallback {
      RayCollector* ray;
      int child;
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        ray->Record(r.m_collisionObject, child, r.m_hitFraction,
                    WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, inWorld));
        // Bullet gets the outer ray's reach rather than the fraction of this hit, since Record may
        // have refused the hit.
        return m_closestHitFraction = ray->all_ ? btScalar(1) : ray->m_closestHitFraction;
      }
    } one;
    one.ray = this;
    one.child = child;
    one.m_flags = m_flags;
    one.m_closestHitFraction = all_ ? btScalar(1) : m_closestHitFraction;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                    btTransform(btQuaternion::getIdentity(), to_),
                                    const_cast<btCollisionObject*>(o), shape, frame, one);
  }

  // The slab test in the box's frame; a ray that starts inside does not hit.
  void CastOnBox(const btCollisionObject* o, const btTransform& frame, const btVector3& half,
                 int child) {
    // In the box's frame each pair of faces is a slab from -half to half on one axis. enter is the
    // latest entry and leave the earliest exit, as fractions of the ray, and the box is hit when
    // enter does not pass leave. From x = -5 to x = 5 against a half of 1, near is (-1 + 5) / 10 =
    // 0.4 and far is 0.6, so the hit is at x = -1 with its normal along -x.
    const btVector3 a = frame.invXform(from_), d = frame.invXform(to_) - a;
    // In nearest mode leave starts at the best hit so far, which throws out boxes that begin
    // behind it.
    btScalar enter = 0, leave = all_ ? btScalar(1) : m_closestHitFraction;
    int face = -1;
    btScalar faceSign = 1;
    for (int k = 0; k < 3; ++k) {
      // The ray hardly moves along this axis: either it lies outside the slab and misses, or it
      // lies inside and the axis sets no limit. The divisions below need d[k] to be clear of zero.
      if (btFabs(d[k]) < btScalar(1e-9)) {
        if (btFabs(a[k]) > half[k]) return;
        continue;
      }
      const btScalar near = (-btScalar(d[k] > 0 ? 1 : -1) * half[k] - a[k]) / d[k];
      const btScalar far = (btScalar(d[k] > 0 ? 1 : -1) * half[k] - a[k]) / d[k];
      if (near > enter) {
        enter = near;
        face = k;
        faceSign = d[k] > 0 ? -1 : 1;
      }
      leave = std::min(leave, far);
      if (enter > leave) return;
    }
    // No face was entered past the start, so the ray begins inside the box or on its surface.
    if (face < 0) return;
    btVector3 normal(0, 0, 0);
    normal[face] = faceSign;
    Record(o, child, enter, frame.getBasis() * normal);
  }

  const PhysicsWorld& world_;
  QueryFilter filter_;
  bool all_;
  btVector3 from_, to_;
  std::vector<Found> found_;
};

// Keeps the nearest hit of a swept shape: each accepted hit overwrites `hit` and lowers the
// fraction beyond which Bullet stops reporting.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const PhysicsWorld& world, QueryFilter filter, float length)
      : world_(world), filter_(filter), length_(length) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    ColliderEntry* c = filter_.Accept(world_, r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
    // The old fraction goes back for a refused hit, so a trigger the query ignores does not end
    // the sweep before the wall behind it.
    if (!c) return m_closestHitFraction;
    const btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // Bullet gives the point of a world sweep in world coordinates despite the field's name. The
    // distance is how far the sphere's centre travels: 0.3 of a 20 m sweep is 6.
    hit = MakeHit(*c, FromBt(r.m_hitPointLocal), FromBt(n), float(r.m_hitFraction) * length_);
    found = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  RaycastHit hit;
  bool found = false;

 private:
  const PhysicsWorld& world_;
  QueryFilter filter_;
  float length_;
};

bool WantsTriggers(QueryTriggers triggers) {
  return triggers == QueryTriggers::Collide ||
         (triggers == QueryTriggers::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
}

// Runs a ray query; false for a zero direction or a negative distance.
bool CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, QueryFilter filter,
             bool all, std::vector<RaycastHit>& out) {
  // IfExists rather than Get, so that a query never creates a world.
  PhysicsWorld* world = PhysicsWorld::IfExists();
  const Vector3 dir = direction.normalized();
  // Written as a negated >= so that NaN is refused too. The default of infinity passes and is cut
  // to kLongestQuery.
  if (!world || dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  const float length = std::min(maxDistance, kLongestQuery);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCollector collector(*world, filter, all, from, to);
  world->bt().rayTest(from, to, collector);
  collector.TakeHits(out);
  // True promises at least one hit, which is what lets the callers take hits.front().
  return !out.empty();
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsSettings::Get().gravity; }

// Nothing is pushed to Bullet here: each step compares this value with the gravity a body last
// received and updates the body when they differ.
void Physics::set_gravity(const Vector3& g) { PhysicsSettings::Get().gravity = g; }

bool Physics::queriesHitTriggers() { return PhysicsSettings::Get().queriesHitTriggers; }

void Physics::set_queriesHitTriggers(bool hit) { PhysicsSettings::Get().queriesHitTriggers = hit; }

// The matrix is kept symmetric: ignoring layers 8 and 10 sets bit 10 in m[8] and bit 8 in m[10].
// Both must change together, or the answer would depend on which object comes first. Layers
// outside the range are ignored, which also keeps the shifts and indexing in bounds.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= Layers::kCount || layer2 < 0 || layer2 >= Layers::kCount) return;
  unsigned* m = PhysicsSettings::Get().ignore;
  if (ignore) {
    m[layer1] |= 1u << layer2;
    m[layer2] |= 1u << layer1;
  } else {
    m[layer1] &= ~(1u << layer2);
    m[layer2] &= ~(1u << layer1);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 >= Layers::kCount || layer2 < 0 || layer2 >= Layers::kCount)
    return false;
  return !PhysicsSettings::Get().Collides(layer1, layer2);
}

// `hit` is written on success only; after a miss it holds what the caller put there.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  if (!CastRay(origin, direction, maxDistance, {layerMask, WantsTriggers(triggers), nullptr}, false,
               hits))
    return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  CastRay(origin, direction, maxDistance, {layerMask, WantsTriggers(triggers), nullptr}, true,
          hits);
  // Hits arrive in the order objects were visited, not by distance. The stable sort leaves hits at
  // equal distance in that order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool Physics::RaycastIgnoring(const RigidBody* ignore, const Vector3& origin,
                              const Vector3& direction, RaycastHit& hit, float maxDistance,
                              int layerMask) {
  std::vector<RaycastHit> hits;
  // Triggers are left out here whatever queriesHitTriggers says. A null `ignore`, or a body that
  // is not in the world, excludes nothing.
  QueryFilter filter{layerMask, false, ignore ? ignore->entry() : nullptr};
  if (!CastRay(origin, direction, maxDistance, filter, false, hits)) return false;
  hit = hits.front();
  return true;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::IfExists();
  const Vector3 dir = direction.normalized();
  // On top of what CastRay refuses, the radius must be above zero; NaN fails this test as well.
  if (!world || dir.sqrMagnitude() == 0 || !(maxDistance >= 0) || !(radius > 0)) return false;
  const float length = std::min(maxDistance, kLongestQuery);
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  SweepCollector collector(*world, {layerMask, WantsTriggers(triggers), nullptr}, length);
  world->bt().convexSweepTest(&sphere, from, to, collector);
  if (!collector.found) return false;
  hit = collector.hit;
  return true;
}

// The old hook of that name goes first, then the new one is put before the first hook of higher
// order. Equal orders therefore run in the order they were added: with 0, 10, 20 present, a new 10
// lands just before 20. Do not call this from inside a hook, since PhysicsWorld::Step is then
// looping over this same vector.
void Physics::AddStepHook(std::string name, int order, std::function<void(float)> hook) {
  std::vector<StepHook>& hooks = PhysicsSettings::Get().hooks;
  std::erase_if(hooks, [&](const StepHook& h) { return h.name == name; });
  auto at =
      std::find_if(hooks.begin(), hooks.end(), [&](const StepHook& h) { return h.order > order; });
  hooks.insert(at, StepHook{std::move(name), order, std::move(hook)});
}

// Without a world nothing runs, the step hooks included.
void Physics::Simulate(float step) {
  if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Step(step);
}

int Physics::BodyCount() {
  PhysicsWorld* world = PhysicsWorld::IfExists();
  return world ? world->bodyCount() : 0;
}

int Physics::ColliderCount() {
  PhysicsWorld* world = PhysicsWorld::IfExists();
  return world ? world->colliderCount() : 0;
}

}  // namespace platform
