#pragma once
// Position, rotation and scale, local to the parent. World values are composed on demand from
// the chain of parents; the hierarchy itself is owned by the game objects.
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
  void set_localPosition(const Vector3& p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(const Vector3& s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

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

 private:
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one;
};

}  // namespace platform
