/*
 * Gathers the spline paths under one scene object into a static list and hands out the one nearest
 * to a given transform. Only the component that Awake left in Instance fills the list, in Start;
 * the list outlives that component until the next Start or Reset.
 */
#include "online/AIManager.h"

#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace game {

void AIManager::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(this);
    return;
  }
  Instance = Ref<AIManager>(this);
}

void AIManager::OnDestroy() {
  // A duplicate that Awake destroyed must not clear the survivor's Instance.
  if (Instance.get() == this) Instance = nullptr;
}

void AIManager::Start() {
  if (Instance.get() != this) return;
  _paths.clear();
  if (!_pathParents) return;
  const Transform& parents = _pathParents->transform();
  for (int i = 0; i < parents.childCount(); ++i) {
    const Ref<Transform> child = parents.GetChild(i);
    if (const Ref<SplinePath> path = child->gameObject().GetComponent<SplinePath>())
      _paths.push_back(path);
    // The templates stay hidden; each bot drives an active copy.
    child->gameObject().SetActive(false);
  }
}

Ref<SplinePath> AIManager::SelectPath(const Transform& from) {
  float best = kSearchDistance;
  std::size_t index = 0;
  for (std::size_t i = 0; i < _paths.size(); ++i) {
    if (!_paths[i]) continue;
    const float distance = Vector3::Distance(_paths[i]->transform().position(), from.position());
    // The strict comparison keeps the earlier of two equally near paths.
    if (distance < best) {
      best = distance;
      index = i;
    }
  }
  return index < _paths.size() ? _paths[index] : Ref<SplinePath>();
}

void AIManager::Reset() { _paths.clear(); }

}  // namespace game
