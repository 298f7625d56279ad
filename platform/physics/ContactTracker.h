#pragma once
// Internal: the touching pairs of colliders across steps. After each step it reads Bullet's
// contact manifolds, and Enter, Stay and Exit go to the behaviours of both objects (and of the
// body each collider belongs to). Every Enter is matched by one Exit, also when a collider leaves
// the world while touching.
#include <map>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

class btDispatcher;

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

namespace platform::physics_detail {

class PhysicsWorld;

class ContactTracker {
 public:
  void Update(const PhysicsWorld& world, btDispatcher& dispatcher);
  // The collider leaves the world: its pairs end now. A destroyed collider's own side hears
  // nothing more; a disabled or deactivated one hears its Exits.
  void EndPairsOf(const Collider& collider, bool destroying);
  void Clear();
  int pairCount() const { return int(pairs_.size()); }

 private:
  enum class Kind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
  };
  struct Key {
    ObjectId a, b;
    bool operator<(const Key& o) const;
  };
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    Collision forA, forB;  // the last contact, as each side sees it
    bool seen = false;
    bool fresh = false;  // entered during this step
  };
  struct Event {
    Kind kind;
    Ref<Collider> self, other;
    Ref<GameObject> bodyObject;  // the body the receiving collider belongs to, if another object
    Collision collision;
  };

  void Queue(Kind kind, const Pair& pair, bool toA, bool toB);
  void Flush();
  static void Deliver(const Event& e);

  std::map<Key, Pair> pairs_;
  std::vector<Event> queue_;
  bool flushing_ = false;
};

}  // namespace platform::physics_detail
