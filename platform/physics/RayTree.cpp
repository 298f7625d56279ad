/*
 * Flattens a Bullet compound's bounding-box tree into an array of inner nodes and an array of
 * leaves. Build drops the old copy, stores the root's box separately and has Copy fill both
 * arrays. A node holds the boxes of its two children, and a box-shaped leaf holds its own frame
 * and half extents.
 */
#include "platform/physics/RayTree.h"

namespace platform::physics_detail {
namespace {

void CopyBox(const btDbvtNode* from, btScalar* min, btScalar* max) {
  for (int k = 0; k < 3; ++k) {
    min[k] = from->volume.Mins()[k];
    max[k] = from->volume.Maxs()[k];
  }
}

}  // namespace

void RayTree::Clear() {
  built_ = false;
  nodes_.clear();
  leaves_.clear();
}

void RayTree::Build(const btCompoundShape& compound) {
  Clear();
  const btDbvt* tree = compound.getDynamicAabbTree();
  // With no tree or no children the copy stays empty and built_ stays false.
  if (!tree || !tree->m_root) return;
  nodes_.reserve(std::size_t(compound.getNumChildShapes()));
  leaves_.reserve(std::size_t(compound.getNumChildShapes()));
  CopyBox(tree->m_root, rootMin_, rootMax_);
  root_ = Copy(compound, tree->m_root);
  built_ = true;
}

// Depth first, a node's first child next to it; an explicit stack, since a tree grown one child
// at a time can be deep.
RayTree::Ref RayTree::Copy(const btCompoundShape& compound, const btDbvtNode* top) {
  struct Pending {
    const btDbvtNode* node;
    int parent, slot;  // where its reference goes; parent -1 for the top
  };
  Ref topRef = 0;
  std::vector<Pending> stack{{top, -1, 0}};
  while (!stack.empty()) {
    const Pending p = stack.back();
    stack.pop_back();
    Ref ref;
    if (p.node->isleaf()) {
      const int child = p.node->dataAsInt;
      // The sign tells the arrays apart: node 2 is 2, leaf 0 is -1, leaf 2 is -3.
      ref = -1 - int(leaves_.size());
      Leaf& leaf = leaves_.emplace_back();
      const btCollisionShape* shape = compound.getChildShape(child);
      if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btTransform& frame = compound.getChildTransform(child);
        for (int r = 0; r < 3; ++r) {
          for (int c = 0; c < 3; ++c) leaf.basis[r * 3 + c] = frame.getBasis()[r][c];
          leaf.origin[r] = frame.getOrigin()[r];
        }
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        for (int k = 0; k < 3; ++k) leaf.half[k] = half[k];
        leaf.child = child;
      } else {
        leaf = Leaf{};
        // A negative index marks a shape that is not a box: child 0 is stored as -1, child 4 as
        // -5.
        leaf.child = -1 - child;
      }
    } else {
      ref = int(nodes_.size());
      Node& node = nodes_.emplace_back();
      for (int k = 0; k < 2; ++k) CopyBox(p.node->childs[k], node.min[k], node.max[k]);
      // Pushed first so that child 0 is popped next and its subtree is laid out before this one.
      stack.push_back({p.node->childs[1], ref, 1});
      stack.push_back({p.node->childs[0], ref, 0});
    }
    // The parent was appended before its children were pushed, so its index is already valid here.
    if (p.parent < 0)
      topRef = ref;
    else
      nodes_[p.parent].child[p.slot] = ref;
  }
  return topRef;
}

}  // namespace platform::physics_detail
