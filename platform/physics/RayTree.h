#pragma once
// Internal: ray walks over a static group's bounding-volume tree. Bullet's tree is a web of
// separately allocated nodes, and each leaf reaches its box through the compound's child and the
// shape, so with thousands of props every avoidance ray is a chain of cache misses. RayTree is a
// read-only copy of the same tree in which a node holds both children's boxes in one cache line
// (a ray tests them there and fetches only what it enters) and a leaf holds its box's frame and
// size. It keeps the tree's shape, and one walk serves both trees, so a ray meets the same
// children in the same order either way.
#include <btBulletDynamicsCommon.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::physics_detail {

class RayTree {
 public:
  // Children below 0 are leaves: -1 - index into leaves.
  struct alignas(64) Node {
    btScalar min[2][3], max[2][3];
    int child[2];
  };
  struct alignas(64) Leaf {
    btScalar basis[9], origin[3];  // the child's frame in the compound (a box's only)
    btScalar half[3];              // a box's half extents with its margin
    int child;                     // in the compound; below 0 (-1 - child) for other shapes
    btTransform frame() const {
      return btTransform(btMatrix3x3(basis[0], basis[1], basis[2], basis[3], basis[4], basis[5],
                                     basis[6], basis[7], basis[8]),
                         btVector3(origin[0], origin[1], origin[2]));
    }
  };

  // Copies the compound's tree as it stands; empty when it has none.
  void Build(const btCompoundShape& compound);
  void Clear();
  bool empty() const { return !built_; }

  // The walk's view (see WalkRay): a reference is a node index or -1 - a leaf index.
  using Ref = int;
  Ref root() const { return root_; }
  bool isLeaf(Ref r) const { return r < 0; }
  const Leaf& leaf(Ref r) const { return leaves_[-1 - r]; }
  void Prefetch(Ref r) const {
    if (r < 0)
      __builtin_prefetch(&leaves_[-1 - r]);
    else
      __builtin_prefetch(&nodes_[r]);
  }
  Ref child(Ref r, int k) const { return nodes_[r].child[k]; }
  const btScalar* childMin(Ref r, int k) const { return nodes_[r].min[k]; }
  const btScalar* childMax(Ref r, int k) const { return nodes_[r].max[k]; }
  const btScalar* rootMin() const { return rootMin_; }
  const btScalar* rootMax() const { return rootMax_; }

 private:
  Ref Copy(const btCompoundShape& compound, const btDbvtNode* node);

  bool built_ = false;
  Ref root_ = 0;
  btScalar rootMin_[3] = {}, rootMax_[3] = {};
  std::vector<Node> nodes_;
  std::vector<Leaf> leaves_;
};

// Bullet's tree seen the same way.
struct DbvtView {
  using Ref = const btDbvtNode*;
  const btDbvtNode* top;
  bool empty() const { return !top; }
  Ref root() const { return top; }
  bool isLeaf(Ref r) const { return r->isleaf(); }
  Ref child(Ref r, int k) const { return r->childs[k]; }
  void Prefetch(Ref r) const { __builtin_prefetch(r); }
  const btScalar* childMin(Ref r, int k) const { return r->childs[k]->volume.Mins().m_floats; }
  const btScalar* childMax(Ref r, int k) const { return r->childs[k]->volume.Maxs().m_floats; }
  const btScalar* rootMin() const { return top->volume.Mins().m_floats; }
  const btScalar* rootMax() const { return top->volume.Maxs().m_floats; }
};

// The slab test of a ray against boxes, step for step Bullet's btRayAabb2 (so it decides alike),
// split in two: whether the ray's line crosses the box ahead of its start, and where it enters,
// to be held against how far the ray still reaches when the box's turn comes.
class RaySlabs {
 public:
  RaySlabs(const btVector3& from, const btVector3& d) : from_(from) {
    for (int k = 0; k < 3; ++k) {
      inverse_[k] = d[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[k];
      signs_[k] = inverse_[k] < 0;
    }
  }
  bool Crosses(const btScalar* min, const btScalar* max, btScalar& enter) const {
    const btScalar* bounds[2] = {min, max};
    btScalar tmin = (bounds[signs_[0]][0] - from_[0]) * inverse_[0];
    btScalar tmax = (bounds[1 - signs_[0]][0] - from_[0]) * inverse_[0];
    const btScalar tymin = (bounds[signs_[1]][1] - from_[1]) * inverse_[1];
    const btScalar tymax = (bounds[1 - signs_[1]][1] - from_[1]) * inverse_[1];
    if ((tmin > tymax) || (tymin > tmax)) return false;
    if (tymin > tmin) tmin = tymin;
    if (tymax < tmax) tmax = tymax;
    const btScalar tzmin = (bounds[signs_[2]][2] - from_[2]) * inverse_[2];
    const btScalar tzmax = (bounds[1 - signs_[2]][2] - from_[2]) * inverse_[2];
    if ((tmin > tzmax) || (tzmin > tmax)) return false;
    if (tzmin > tmin) tmin = tzmin;
    if (tzmax < tmax) tmax = tzmax;
    enter = tmin;
    return tmax > 0;
  }

 private:
  btVector3 from_, inverse_;
  unsigned signs_[3];
};

// A walk's boxes still to see, nearest on top: on the call stack while the tree is shallow, on the
// heap past that. A reference and where the ray enters its box are kept apart, each read back
// as it was written.
template <class Ref>
class WalkStack {
 public:
  WalkStack() = default;
  WalkStack(const WalkStack&) = delete;
  WalkStack& operator=(const WalkStack&) = delete;
  bool empty() const { return size_ == 0; }
  void Push(Ref ref, btScalar enter) {
    if (size_ == capacity_) Grow();
    refs_[size_] = ref;
    enters_[size_] = enter;
    ++size_;
  }
  void Pop(Ref& ref, btScalar& enter) {
    --size_;
    ref = refs_[size_];
    enter = enters_[size_];
  }

 private:
  void Grow() {
    std::vector<Ref> refs(refs_, refs_ + size_);
    std::vector<btScalar> enters(enters_, enters_ + size_);
    capacity_ *= 2;
    refs.resize(std::size_t(capacity_));
    enters.resize(std::size_t(capacity_));
    heapRefs_ = std::move(refs);
    heapEnters_ = std::move(enters);
    refs_ = heapRefs_.data();
    enters_ = heapEnters_.data();
  }

  static constexpr int kOnStack = 64;
  Ref stackRefs_[kOnStack];
  btScalar stackEnters_[kOnStack];
  Ref* refs_ = stackRefs_;
  btScalar* enters_ = stackEnters_;
  int size_ = 0, capacity_ = kOnStack;
  std::vector<Ref> heapRefs_;
  std::vector<btScalar> heapEnters_;
};

// Hands `visit` every leaf whose box the ray from `from` along `d` (a whole ray is 1) enters
// before `reach()`, near side first; `reach` is asked as each box's turn comes, so a hit found
// prunes what lies past it.
template <class View, class Reach, class Visit>
void WalkRay(const View& view, const btVector3& from, const btVector3& d, Reach reach,
             Visit visit) {
  if (view.empty()) return;
  const RaySlabs ray(from, d);
  WalkStack<typename View::Ref> stack;
  btScalar enter = 0;
  if (ray.Crosses(view.rootMin(), view.rootMax(), enter)) stack.Push(view.root(), enter);
  while (!stack.empty()) {
    typename View::Ref ref;
    stack.Pop(ref, enter);
    if (!(enter < reach())) continue;
    if (view.isLeaf(ref)) {
      visit(ref);
      continue;
    }
    auto centre = [&](int k) {
      const btScalar *min = view.childMin(ref, k), *max = view.childMax(ref, k);
      return (btVector3(min[0], min[1], min[2]) + btVector3(max[0], max[1], max[2])) / 2;
    };
    const int nearer = (centre(0) - centre(1)).dot(d) < 0 ? 0 : 1;
    for (const int k : {1 - nearer, nearer})  // the nearer on top
      if (ray.Crosses(view.childMin(ref, k), view.childMax(ref, k), enter)) {
        view.Prefetch(view.child(ref, k));  // fetched while the walk goes on elsewhere
        stack.Push(view.child(ref, k), enter);
      }
  }
}

}  // namespace platform::physics_detail
