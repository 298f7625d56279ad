/*
 * In online mode, fills the object's LOD group at start with levels made from its own renderer and
 * from copies of two templates; offline it does nothing.
 */
#include "online/SetLODs.h"

#include "core/TheManager.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"

namespace game {

void SetLODs::Start() {
  if (!TheManager::onlineMode) return;
  Transform& own = transform();
  auto copy = [&](const Ref<GameObject>& model) {
    return model ? Instantiate(*model, own.position(), own.rotation(), own) : Ref<GameObject>();
  };
  const Ref<GameObject> lod1 = copy(Lod1), lod2 = copy(Lod2);
  group = GetComponent<LODGroup>();
  if (!group) group = gameObject().AddComponent<LODGroup>();
  group->lods = {Level(gameObject(), kLevels[0]), Level(gameObject(), kLevels[1])};
  // An unset template leaves its level out: with Lod2 alone, the group has levels at 1.0, 0.5 and
  // 0.05.
  if (lod1) group->lods.push_back(Level(*lod1, kLevels[2]));
  if (lod2) group->lods.push_back(Level(*lod2, kLevels[3]));
}

LOD SetLODs::Level(const GameObject& object, float height) {
  renderers = {object.GetComponent<Renderer>()};
  LOD level;
  level.screenRelativeTransitionHeight = height;
  if (renderers[0]) level.renderers = renderers;
  return level;
}

}  // namespace game
