// Resources::UnloadUnusedAssets: marks what live components reach, then drops the rest.
#include <unordered_map>
#include <unordered_set>

#include "platform/resources/ResourceCache.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

using resource_cache::Entry;

GameObject& RootOf(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return *root;
}

// Collects the ids of cached objects that can be reached. ScanTree hands each component's
// references to VisitRef, which marks the cached target and follows that target's own references
// in turn.
class Marker final : public RefVisitor {
 public:
  // Indexes the cache by object id. The map points into the cache's entries, so none may be erased
  // until the marking is done.
  Marker() {
    for (auto& [key, entry] : resource_cache::TheCache().entries)
      if (Object* o = entry.object()) byObject_[o->id()] = &entry;
  }

  void ScanTree(const GameObject& object) {
    for (const auto& c : object.components()) c->Fields(*this);
    for (const auto& child : object.children()) ScanTree(*child);
  }
  bool Used(const Entry& entry) const {
    // An entry whose object is gone counts as unused, and is dropped with the rest.
    Object* o = entry.object();
    return o && marked_.contains(o->id());
  }

  void VisitRef(std::string_view, RefField ref) override {
    Object* target = Object::Resolve(*ref.id);
    if (!target) return;
    // A reference to an asset that has an owner counts for the owner, which is then looked up in
    // the cache.
    if (auto* part = dynamic_cast<Asset*>(target))
      if (Object* owner = Object::Resolve(part->owner())) target = owner;
    // A reference into a template keeps the whole template.
    if (auto* go = dynamic_cast<GameObject*>(target))
      target = &RootOf(*go);
    else if (auto* c = dynamic_cast<Component*>(target))
      target = &RootOf(c->gameObject());
    auto it = byObject_.find(target->id());
    // Skips targets outside the cache, and those already marked. The second check ends cycles: if
    // A refers to B and B to A, the second visit to A stops here.
    if (it == byObject_.end() || !marked_.insert(target->id()).second) return;
    const Entry& entry = *it->second;
    if (entry.prototype) ScanTree(*entry.prototype);
    if (entry.asset && entry.type && entry.type->refs) entry.type->refs(*entry.asset, *this);
  }

 private:
  std::unordered_map<ObjectId, Entry*, IdHash> byObject_;
  std::unordered_set<ObjectId, IdHash> marked_;
};

}  // namespace

int Resources::UnloadUnusedAssets() {
  Marker marker;
  for (Scene* scene : World::LiveScenes())
    for (const auto& root : scene->roots()) marker.ScanTree(*root);
  int dropped = 0;
  auto& entries = resource_cache::TheCache().entries;
  for (auto it = entries.begin(); it != entries.end();) {
    if (marker.Used(it->second)) {
      ++it;
      continue;
    }
    // Drop needs the entry, so it runs before erase destroys it.
    resource_cache::Drop(it->second);
    it = entries.erase(it);
    ++dropped;
  }
  return dropped;
}

}  // namespace platform
