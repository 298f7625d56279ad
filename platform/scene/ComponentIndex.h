#pragma once
// The kept answers of FindObjectsOfType: for each type asked for, the live components of that type
// in the live scenes, in hierarchy order (scene, root, depth first, an object's components in
// order), with and without the inactive ones. The renderer asks for a dozen types every camera
// every frame; walking every object each time cost more than drawing. An answer is kept until
// something it could hold changes: a component of its type added or destroyed, an object holding
// one (de)activated, or a tree holding one moved, adopted, reordered or removed. Each component
// keeps which of the asked types it is, so a change costs one bit test per answer.
//
// In debug builds every kept answer is checked against a fresh walk.
#include <cstdint>
#include <vector>

#include "platform/scene/ComponentLookup.h"

namespace platform {

class Component;
class GameObject;

class ComponentIndex {
 public:
  // Every live component `cast` accepts, as the cast returns it; valid until the next change.
  static const std::vector<void*>& Find(ComponentCast cast, bool includeInactive);

  // What the scene code reports. A component added to or destroyed from an object:
  static void ComponentChanged(Component& component);
  // An object's activeInHierarchy flipped (its own components; its children report their own):
  static void ActivityChanged(const GameObject& object);
  // A tree entered or left a scene, moved under another parent or changed its place among its
  // siblings. Trees outside the live scenes are not looked at.
  static void TreeChanged(const GameObject& root);
  // Scenes went live or away: every answer is made again.
  static void Clear();

  // Walks made because an answer was missing or stale (tests, benchmarks).
  static int walks();

 private:
  // The kept types a component is, worked out once per set of kept types.
  static std::uint64_t KeptTypes(Component& component);
  static void TouchTree(const GameObject& object);
};

}  // namespace platform
