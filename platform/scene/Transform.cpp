/*
 * Stores local values only and composes world values by recursing through the parents' game
 * objects up to the root, so a read costs one step per level and there is no cached world state to
 * refresh. World setters convert into the parent's space and store the result locally. Hierarchy
 * edits move the owning pointer between sibling lists, then bring the component index, watch marks
 * and active state in line. Changes to watched transforms collect in one shared queue that
 * TakeMoved empties.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/ComponentIndex.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

Transform* ParentOf(const Transform& t) {
  GameObject* parent = t.gameObject().parent();
  return parent ? &parent->transform() : nullptr;
}

// A zero scale on an axis gives 0 instead of infinity or NaN: {4, 6, 8} by {2, 0, 4} is {2, 0, 2}.
// The inverse transforms therefore lose any coordinate along a flattened axis.
Vector3 Divide(const Vector3& v, const Vector3& s) {
  auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

}  // namespace

Vector3 Transform::position() const {
  const Transform* p = ParentOf(*this);
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

// Only the parent chain matters here, not this transform's own rotation or scale. Under an
// unrotated parent at x = 10 with scale 2, world x = 16 is stored as (16 - 10) / 2 = 3.
void Transform::set_position(const Vector3& world) {
  const Transform* p = ParentOf(*this);
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  Touch();
}

Quaternion Transform::rotation() const {
  const Transform* p = ParentOf(*this);
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

// World rotation is parent * local, so the parent's inverse goes on the left. Normalizing keeps
// rounding error from building up over repeated sets.
void Transform::set_rotation(const Quaternion& world) {
  const Transform* p = ParentOf(*this);
  localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * world : world).normalized();
  Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  set_position(p);
  set_rotation(q);
}

// Multiplies axis by axis and ignores rotation, so with a rotated child under an unevenly scaled
// parent it is only an approximation; the matrix holds the exact result.
Vector3 Transform::lossyScale() const {
  const Transform* p = ParentOf(*this);
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  const Transform* p = ParentOf(*this);
  return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Scale, then rotate, then move, then the same for each parent. With local x = 3 and scale 2,
// point x = 1 becomes 5; a parent at x = 10 with scale 2 turns that into 20.
Vector3 Transform::TransformPoint(const Vector3& point) const {
  Vector3 v = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
  const Transform* p = ParentOf(*this);
  return p ? p->TransformPoint(v) : v;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, vector);
  const Transform* p = ParentOf(*this);
  return p ? p->TransformVector(v) : v;
}

// Undoes TransformPoint from the root down, so the parent goes first: 20 becomes (20 - 10) / 2 = 5
// in the parent, then (5 - 3) / 2 = 1 here.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  const Transform* p = ParentOf(*this);
  Vector3 inParent = p ? p->InverseTransformPoint(point) : point;
  return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  const Transform* p = ParentOf(*this);
  Vector3 inParent = p ? p->InverseTransformVector(vector) : vector;
  return Divide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

// A Self move is turned by the rotation but not scaled, so v is a distance in world units in both
// spaces.
void Transform::Translate(const Vector3& v, Space space) {
  set_position(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes; on the left, as below, about the
  // world axes.
  if (space == Space::Self)
    set_localRotation(localRotation_ * q);
  else
    set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self)
    set_localRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 dir = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  set_rotation(Quaternion::LookRotation(dir, up));
}

Ref<Transform> Transform::parent() const { return Ref<Transform>(ParentOf(*this)); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (newParent == ParentOf(*this)) return;
  // A transform cannot go below itself.
  for (Transform* t = newParent; t; t = ParentOf(*t))
    if (t == this) return;
  // World values are read before the move because they are composed through the old parents, and
  // the scene because TakeRoot clears it. Without a new parent the object becomes a root of that
  // same scene.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Scene* scene = self.scene();
  std::unique_ptr<GameObject> owned = World::TakeRoot(self);
  if (newParent) {
    GameObject& parentObject = newParent->gameObject();
    owned->parent_ = &parentObject;
    parentObject.children_.push_back(std::move(owned));
    ComponentIndex::TreeChanged(self);
  } else {
    World::AddRoot(scene ? *scene : World::ActiveScene(), std::move(owned));
  }
  // The new parent is already linked, so these setters convert into its space. Scale is divided
  // axis by axis: world scale 6 under a parent scale of 2 gives local 3, and 0 where the parent's
  // scale is 0.
  if (worldPositionStays) {
    set_position(worldPos);
    set_rotation(worldRot);
    Transform* p = ParentOf(*this);
    localScale_ = p ? Divide(worldScale, p->lossyScale()) : worldScale;
  }
  if (watched_) {
    if (Transform* p = ParentOf(*this)) p->Watch();  // its new parents carry the mark
  }
  Touch();  // a new parent moves the object in the world unless its world values stayed
  // An object moved under a live tree becomes live; activity follows the new parent.
  GameObject* parentObject = self.parent();
  bool parentActive = parentObject ? parentObject->activeInHierarchy() : true;
  bool parentLive = parentObject ? parentObject->live() : (self.scene() && self.scene()->live());
  // Activity is worked out before GoLive, which runs callbacks on the active objects of the tree.
  // A tree that is already live, or stays not live, only has its activity refreshed.
  if (parentLive && !self.live()) {
    self.ComputeActiveSilently(parentActive);
    Lifecycle::GoLive(self);
  } else {
    self.RefreshActive(parentActive);
  }
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Ref<Transform> Transform::GetChild(int index) const {
  const auto& kids = gameObject().children();
  if (index < 0 || index >= static_cast<int>(kids.size())) return {};
  return Ref<Transform>(&kids[index]->transform());
}

std::vector<Ref<Transform>> Transform::children() const {
  std::vector<Ref<Transform>> out;
  for (const auto& child : gameObject().children())
    out.push_back(Ref<Transform>(&child->transform()));
  return out;
}

// Takes the first child matching each part and does not backtrack: with two children named "a",
// "a/b" searches only the first. An empty path gives null, and a trailing slash is ignored, so
// "a/" finds "a".
Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : at->gameObject().children())
      if (child->name() == part) {
        next = &child->transform();
        break;
      }
    if (!next) return {};
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? Ref<Transform>() : Ref<Transform>(const_cast<Transform*>(at));
}

// children() returns a separate list, which is needed because each SetParent removes an entry from
// the real one. The null test covers children destroyed by callbacks along the way.
void Transform::DetachChildren() {
  for (const Ref<Transform>& child : children())
    if (child) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  GameObject& self = gameObject();
  auto find = [&](const auto& siblings) {
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
  };
  return self.parent() ? find(self.parent()->children()) : find(self.scene()->roots());
}

// The index is the final position, since the object is taken out before it is put back: moving A
// to 2 in A, B, C, D gives B, C, A, D. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
  GameObject& self = gameObject();
  const int from = GetSiblingIndex();
  auto move = [&](auto& siblings) {
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(owned));
  };
  self.parent() ? move(self.parent()->children_) : move(self.scene()->roots_);
  ComponentIndex::TreeChanged(self);
}

void Transform::SetAsLastSibling() {
  GameObject& self = gameObject();
  const std::size_t count =
      self.parent() ? self.parent()->children().size() : self.scene()->roots().size();
  SetSiblingIndex(static_cast<int>(count) - 1);
}

Ref<Transform> Transform::root() const {
  const Transform* t = this;
  while (Transform* p = ParentOf(*t)) t = p;
  return Ref<Transform>(const_cast<Transform*>(t));
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = ParentOf(*t))
    if (t == &other) return true;
  return false;
}

void Transform::Fields(FieldVisitor& v) {
  Field(v, "position", localPosition_);
  Field(v, "rotation", localRotation_);
  Field(v, "scale", localScale_);
  Touch();  // visitors may write the values in place
}

namespace {
// Rounds start at 1 so that a transform's initial queuedIn_ of 0 means not queued yet.
struct MovedQueue {
  std::vector<ObjectId> ids;
  std::uint32_t round = 1;
};
MovedQueue& Moved() {
  static MovedQueue queue;
  return queue;
}
}  // namespace

// Stops at the first marked transform, relying on the parents above it being marked already. That
// is why SetParent marks the new parents of a watched transform.
void Transform::Watch() {
  for (Transform* t = this; t && !t->watched_; t = ParentOf(*t)) t->watched_ = true;
}

// Several changes in one round add a single entry. Ids are stored rather than pointers because the
// transform may be destroyed before the queue is read.
void Transform::QueueMoved() {
  MovedQueue& q = Moved();
  if (queuedIn_ == q.round) return;
  queuedIn_ = q.round;
  q.ids.push_back(id());
}

// The cast needs no check, as only transforms queue their ids here. Raising the round lets every
// transform queue again without resetting each one.
std::vector<Transform*> Transform::TakeMoved() {
  MovedQueue& q = Moved();
  std::vector<Transform*> moved;
  moved.reserve(q.ids.size());
  for (ObjectId id : q.ids)
    if (auto* t = static_cast<Transform*>(Object::Resolve(id))) moved.push_back(t);
  q.ids.clear();
  ++q.round;
  return moved;
}

}  // namespace platform
