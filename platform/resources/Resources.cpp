/*
 * Turns resource paths into loaded objects. Single loads, folder loads and the content resolver's
 * callbacks all meet in Find, which checks the path, tries the path's last listing against loaded
 * entries alone, and only then lists the files on disk, stores that listing and loads. Resolve
 * does the walk for both passes and picks the first file, or the first root component, that the
 * caller's Want accepts. The state they share is the one cache from TheCache(): listings by path,
 * loaded entries and the assets folder override. A failure travels back as a null object with a
 * reason, and the public methods decide whether to log it.
 */
#include "platform/resources/Resources.h"

#include <cstring>
#include <optional>

#include "platform/app/Log.h"
#include "platform/app/Paths.h"
#include "platform/content/TypeNames.h"
#include "platform/resources/ResourceCache.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/TextAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instantiate.h"

namespace platform {
namespace fs = std::filesystem;
using resource_cache::Found;

namespace {

std::string Quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

// The object must not be null, since typeid reads its dynamic type; Resolve has already returned
// for a null one.
std::string KindOf(Object* object) {
  if (dynamic_cast<GameObject*>(object)) return "template";
  return ReadableTypeName(typeid(*object).name());
}

// Walks the files of `path` in order to the first that holds what is wanted. With `cachedOnly`
// it answers from loaded entries alone, and gives nothing when it would have to load a file.
std::optional<Found> Resolve(std::string_view path, const Resources::Want& want,
                             const std::vector<resource_cache::Source>& files, bool cachedOnly) {
  std::string held;
  for (const resource_cache::Source& file : files) {
    // A JSON file's raw text is a second view of it; other text files are text by nature.
    const bool raw = want.text && file.json;
    Found found;
    if (cachedOnly) {
      found.object = resource_cache::CachedObject(raw ? file.textKey : file.label);
      // Stops at the first file that is not loaded instead of skipping it. If only the second of
      // two files is loaded, answering from it could give another object than a disk pass, which
      // reaches the first file first.
      if (!found.object) return std::nullopt;
    } else {
      found = raw ? resource_cache::LoadText(path, file) : resource_cache::LoadNatural(path, file);
    }
    // A failed load ends the walk too, so its own reason reaches the caller and later files are
    // not tried.
    if (raw || !found.object || want.accepts(found.object)) return found;
    // A template that is not itself wanted may carry the wanted component on its root. The first
    // match in component order wins, and children are not searched.
    if (auto* prototype = dynamic_cast<GameObject*>(found.object))
      for (const auto& c : prototype->components())
        if (want.accepts(c.get())) return Found{c.get(), {}};
    held += (held.empty() ? "" : ", ") + KindOf(found.object);
  }
  // Reached only when every file gave an object and none fitted. The cached pass can end here as
  // well, so a wrong type is reported without reading the disk again.
  return Found{nullptr,
               Quoted(path) + " holds a " + held + ", not a " + ReadableTypeName(want.typeName)};
}

// The files of a sound path as last listed, or null when it has not been listed.
const std::vector<resource_cache::Source>* Listed(std::string_view path) {
  const auto& sources = resource_cache::TheCache().sources;
  auto it = sources.find(path);
  return it == sources.end() ? nullptr : &it->second;
}

Found Find(std::string_view path, const Resources::Want& want) {
  if (std::string bad = CheckResourcePath(path); !bad.empty())
    return {nullptr, "resource path " + Quoted(path) + " rejected: " + bad};
  // Loaded before: answered from the cache, without the disk.
  if (const auto* listed = Listed(path))
    if (std::optional<Found> hit = Resolve(path, want, *listed, true)) return *hit;
  // The path has no listing yet, or a listed file met on the way is no longer loaded, so the disk
  // is listed afresh and added files are noticed.
  std::vector<resource_cache::Source> files;
  for (const fs::path& file : resource_files::FilesFor(path))
    files.push_back(resource_cache::SourceOf(file));
  // A listing stays when the files go: what was loaded from them still answers.
  if (files.empty()) return {nullptr, "no resource at " + Quoted(path)};
  resource_cache::TheCache().sources[std::string(path)] = files;
  // The dereference holds because Resolve gives nullopt only when cachedOnly is true.
  return *Resolve(path, want, files, false);
}

// True when some file of the sound `path` is loaded.
bool AnyCached(std::string_view path) {
  const auto* listed = Listed(path);
  if (!listed) return false;
  // Both keys are tried, because a file may have been loaded only as raw text.
  for (const resource_cache::Source& file : *listed)
    if (resource_cache::CachedObject(file.label) || resource_cache::CachedObject(file.textKey))
      return true;
  return false;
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
  // "Cars/" and "Cars" must list the same folder, so the slash goes before the folder is looked up
  // and its paths are listed.
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::error_code ec;
  // With the error_code overload a file system error counts as no folder instead of throwing.
  if (!fs::is_directory(resource_files::Root() / fs::path(std::string(folder)), ec)) {
    Log::Warning("Resources: no folder " + Quoted(folder));
    return {};
  }
  std::vector<Object*> out;
  // Goes through Find, not LoadObject, so that a file of another type adds no error line here.
  for (const std::string& path : resource_files::PathsIn(folder))
    if (Object* o = Find(path, want).object) out.push_back(o);
  return out;
}

int Resources::CountTemplates(std::string_view folder) {
  // A count of a folder that is not there is 0, not a fault (level folders past the content).
  std::error_code ec;
  // A rejected folder does not return here: it falls through to LoadAllObjects, which logs the
  // reason and gives an empty list, so the count is still 0.
  if (CheckResourcePath(folder, true).empty() &&
      !fs::is_directory(resource_files::Root() / fs::path(std::string(folder)), ec))
    return 0;
  // Counting loads: each resource in the folder goes through Find, and what it loads is left in
  // the cache.
  return static_cast<int>(LoadAllObjects(folder, WantOf<GameObject>()).size());
}

bool Resources::Exists(std::string_view path) {
  if (!CheckResourcePath(path).empty()) return false;
  return AnyCached(path) || !resource_files::FilesFor(path).empty();
}

Object* Resources::ResolveAsset(std::string_view path, const RefField& field, std::string& why) {
  // A RefField carries its type only as a name, so the text is compared where WantOf can compare
  // types. The names are compared by content, not by pointer.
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
  resolver.model = [](std::string_view path, std::string& why) -> const content::ModelNodes* {
    const Want want{[](Object* o) { return dynamic_cast<content::ModelNodes*>(o) != nullptr; },
                    "model", false};
    Found found = Find(path, want);
    // A failure already reported gives an empty reason, so the same fault is not described twice.
    if (!found.object) why = found.reported ? "" : found.why;
    return dynamic_cast<content::ModelNodes*>(found.object);
  };
  return resolver;
}

void Resources::UnloadAsset(const Ref<Asset>& asset) {
  // Without this return a null ref would compare equal to any entry that holds no asset, and erase
  // it.
  if (!asset) return;
  // Matches by identity, so no path is needed. The listing in sources stays; the next load finds
  // the entry missing and goes to disk.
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
  // The platform:: prefix is needed: inside the class a bare Instantiate would find these member
  // overloads instead of the free function.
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
  // The comparison is with the override, not the folder in effect, so naming the default folder
  // explicitly still empties the cache. An empty path brings the default back.
  if (cache.assetsOverride == dir) return;
  // Cached objects came from the old folder.
  resource_cache::DropAll();
  cache.assetsOverride = std::move(dir);
}

}  // namespace platform
