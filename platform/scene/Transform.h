#pragma once
// Position, rotation and scale, local to the parent. World values are composed on demand from
// the chain of parents; the hierarchy itself is owned by the game objects. A transform can be
// watched (physics watches those with static colliders at or below them): a change to a watched
// transform queues it once, so the reader visits what moved and never what did not.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

enum class Space { World, Self };

class Transform final : public Component {
  COMPONENT(Transform)

 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void set_position(const Vector3& p);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  void set_forward(const Vector3& f) { set_rotation(Quaternion::LookRotation(f)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
  }
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& v, Space space = Space::Self);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& target, const Vector3& up = Vector3::up);
  void LookAt(const Transform& target, const Vector3& up = Vector3::up) {
    LookAt(target.position(), up);
  }

  // Hierarchy.
  Ref<Transform> parent() const;
  // Moves this object under `parent` (null: the scene root). World values stay by default.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) {
    SetParent(parent.get(), worldPositionStays);
  }
  int childCount() const;
  Ref<Transform> GetChild(int index) const;  // null when out of range
  std::vector<Ref<Transform>> children() const;
  // A direct child by name, or a path "a/b/c" below this transform.
  Ref<Transform> Find(std::string_view nameOrPath) const;
  void DetachChildren();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Ref<Transform> root() const;
  bool IsChildOf(const Transform& other) const;

  void Fields(FieldVisitor& v) override;

  // Marks this transform and its parents as watched (for good: a false mark only costs a visit).
  void Watch();
  bool watched() const { return watched_; }
  // The watched transforms changed since the last call, each once, still alive. A change to one
  // moves everything below it, so readers walk down from these through watched children.
  static std::vector<Transform*> TakeMoved();

 private:
  friend class GameObject;
  void Touch() {
    if (watched_) QueueMoved();
  }
  void QueueMoved();

  bool watched_ = false;
  std::uint32_t queuedIn_ = 0;  // the TakeMoved round it was queued in
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one;
};

}  // namespace platform
