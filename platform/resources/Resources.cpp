#include "platform/resources/Resources.h"

#include <cstring>

#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/content/TypeNames.h"
#include "platform/resources/ResourceCache.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/TextAsset.h"
#include "platform/scene/Instantiate.h"

namespace platform {
namespace fs = std::filesystem;
using resource_cache::Found;

namespace {

std::string Quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

std::string KindOf(Object* object) {
  if (dynamic_cast<GameObject*>(object)) return "template";
  return ReadableTypeName(typeid(*object).name());
}

Found Find(std::string_view path, const Resources::Want& want) {
  if (std::string bad = CheckResourcePath(path); !bad.empty())
    return {nullptr, "resource path " + Quoted(path) + " rejected: " + bad};
  std::vector<fs::path> files = resource_files::FilesFor(path);
  if (files.empty()) return {nullptr, "no resource at " + Quoted(path)};
  std::string held;
  for (const fs::path& file : files) {
    // A JSON file's raw text is a second view of it; other text files are text by nature.
    if (want.text && resource_files::Extension(file) == ".json")
      return resource_cache::LoadText(path, file);
    Found found = resource_cache::LoadNatural(path, file);
    if (!found.object) return found;
    if (want.accepts(found.object)) return found;
    if (auto* prototype = dynamic_cast<GameObject*>(found.object))
      for (const auto& c : prototype->components())
        if (want.accepts(c.get())) return {c.get()};
    held += (held.empty() ? "" : ", ") + KindOf(found.object);
  }
  return {nullptr,
          Quoted(path) + " holds a " + held + ", not a " + ReadableTypeName(want.typeName)};
}

}  // namespace

Object* Resources::LoadObject(std::string_view path, const Want& want) {
  Found found = Find(path, want);
  if (!found.object && !found.reported) Log::Error("Resources: " + found.why);
  return found.object;
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view folder, const Want& want) {
  if (std::string bad = CheckResourcePath(folder, true); !bad.empty()) {
    Log::Error("Resources: folder " + Quoted(folder) + " rejected: " + bad);
    return {};
  }
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::error_code ec;
  if (!fs::is_directory(resource_files::Root() / fs::path(std::string(folder)), ec)) {
    Log::Warning("Resources: no folder " + Quoted(folder));
    return {};
  }
  std::vector<Object*> out;
  for (const std::string& path : resource_files::PathsIn(folder))
    if (Object* o = Find(path, want).object) out.push_back(o);
  return out;
}

int Resources::CountTemplates(std::string_view folder) {
  return static_cast<int>(LoadAllObjects(folder, WantOf<GameObject>()).size());
}

bool Resources::Exists(std::string_view path) {
  return CheckResourcePath(path).empty() && !resource_files::FilesFor(path).empty();
}

Object* Resources::ResolveAsset(std::string_view path, const RefField& field, std::string& why) {
  Want want{field.accepts, field.typeName,
            std::strcmp(field.typeName, typeid(TextAsset).name()) == 0};
  Found found = Find(path, want);
  if (!found.object) why = found.why;
  return found.object;
}

content::ContentResolver Resources::ContentResolver() {
  content::ContentResolver resolver;
  resolver.asset = &Resources::ResolveAsset;
  resolver.prototype = [](std::string_view path, std::string& why) -> const GameObject* {
    Found found = Find(path, WantOf<GameObject>());
    if (!found.object) why = found.why;
    return dynamic_cast<GameObject*>(found.object);
  };
  return resolver;
}

void Resources::UnloadAsset(const Ref<Asset>& asset) {
  if (!asset) return;
  std::erase_if(resource_cache::TheCache().entries,
                [&](const auto& e) { return e.second.asset.get() == asset.get(); });
}

int Resources::CachedCount() { return static_cast<int>(resource_cache::TheCache().entries.size()); }

namespace {

Ref<GameObject> NullTemplate() {
  Log::Error("Instantiate: the template is null (not loaded, or unloaded)");
  return {};
}

}  // namespace

Ref<GameObject> Resources::Instantiate(const Ref<GameObject>& original) {
  return original ? platform::Instantiate(*original) : NullTemplate();
}

Ref<GameObject> Resources::Instantiate(const Ref<GameObject>& original, Transform& parent,
                                       bool worldPositionStays) {
  return original ? platform::Instantiate(*original, parent, worldPositionStays) : NullTemplate();
}

Ref<GameObject> Resources::Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                       const Quaternion& rotation) {
  return original ? platform::Instantiate(*original, position, rotation) : NullTemplate();
}

Ref<GameObject> Resources::Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                       const Quaternion& rotation, Transform& parent) {
  return original ? platform::Instantiate(*original, position, rotation, parent) : NullTemplate();
}

fs::path Resources::AssetsDirectory() {
  const fs::path& chosen = resource_cache::TheCache().assetsOverride;
  return chosen.empty() ? Paths::AssetsDirectory() : chosen;
}

void Resources::SetAssetsDirectory(fs::path dir) {
  resource_cache::Cache& cache = resource_cache::TheCache();
  if (cache.assetsOverride == dir) return;
  // Cached objects came from the old folder.
  resource_cache::DropAll();
  cache.assetsOverride = std::move(dir);
}

}  // namespace platform
