#pragma once
// Assets that code makes while the game runs (a material copy, a render texture of screen size,
// a texture read back from the screen). Nothing loaded them, so this pool owns them until they
// are released or the runtime resets.
//
//   Ref<RenderTexture> rt = RuntimeAssets::Make<RenderTexture>(Screen::Width(), Screen::Height(),
//   24);
#include <memory>
#include <utility>

#include "platform/scene/Asset.h"
#include "platform/scene/Ref.h"

namespace platform {

class RuntimeAssets {
 public:
  template <class T>
  static Ref<T> Keep(std::unique_ptr<T> asset) {
    Ref<T> ref(asset.get());
    Store(std::move(asset));
    return ref;
  }
  template <class T, class... Args>
  static Ref<T> Make(Args&&... args) {
    return Keep(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Frees one kept asset now (its refs read as null); false when the pool does not hold it.
  static bool Release(const Ref<Asset>& asset);
  static int Count();

 private:
  static void Store(std::unique_ptr<Asset> asset);
};

}  // namespace platform
