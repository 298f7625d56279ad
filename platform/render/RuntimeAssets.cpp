/*
 * Owns assets made by running code in one process-wide list; Store adds to it, Release frees a
 * single entry, and a runtime reset frees the rest.
 */
#include "platform/render/RuntimeAssets.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

std::vector<std::unique_ptr<Asset>>& Pool() {
  // Never freed at exit: assets may outlive other statics they would touch on destruction.
  static auto* pool = new std::vector<std::unique_ptr<Asset>>();
  return *pool;
}

const bool kResetHook =
    (Runtime::AddResetHook("render.runtimeAssets", [] { Pool().clear(); }), true);

}  // namespace

void RuntimeAssets::Store(std::unique_ptr<Asset> asset) {
  // Null is dropped, so Count covers real assets only.
  if (asset) Pool().push_back(std::move(asset));
}

bool RuntimeAssets::Release(const Ref<Asset>& asset) {
  Asset* target = asset.get();
  if (!target) return false;
  auto& pool = Pool();
  auto it =
      std::find_if(pool.begin(), pool.end(), [&](const auto& p) { return p.get() == target; });
  if (it == pool.end()) return false;
  // Erasing the owner destroys the asset, so target must not be used afterwards.
  pool.erase(it);
  return true;
}

int RuntimeAssets::Count() { return static_cast<int>(Pool().size()); }

}  // namespace platform
