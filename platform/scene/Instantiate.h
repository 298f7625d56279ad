#pragma once
// Instantiate: a deep copy of an object tree (a live object or a template) with its components'
// fields; references that lead inside the copied tree are re-pointed to the copy.
#include <memory>
#include <unordered_map>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace platform {

class Component;
class Transform;

struct IdHash {
  std::size_t operator()(ObjectId id) const {
    return (std::size_t(id.generation) << 32) ^ id.index;
  }
};
using IdMap = std::unordered_map<ObjectId, ObjectId, IdHash>;

// The detached copy; `remap` receives original id → copy id for objects and components.
std::unique_ptr<GameObject> CloneTree(const GameObject& original, IdMap& remap);
// Copies the listed fields of `from` into `to` (same type).
void CopyFields(Component& from, Component& to);

Ref<GameObject> Instantiate(const GameObject& original);
Ref<GameObject> Instantiate(const GameObject& original, Transform& parent,
                            bool worldPositionStays = false);
Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation);
Ref<GameObject> Instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation, Transform& parent);

inline Ref<GameObject> Instantiate(const Ref<GameObject>& original) {
  return original ? Instantiate(*original) : Ref<GameObject>();
}
inline Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                   const Quaternion& rotation) {
  return original ? Instantiate(*original, position, rotation) : Ref<GameObject>();
}

// Copies the component's object and returns the matching component of the copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& component) {
  if (!component) return {};
  Ref<GameObject> copy = Instantiate(component->gameObject());
  // The copy's components sit in the same order as the original's.
  const auto& from = component->gameObject().components();
  const auto& to = copy->components();
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
    if (from[i].get() == component.get()) return Ref<T>(static_cast<T*>(to[i].get()));
  return {};
}

}  // namespace platform
