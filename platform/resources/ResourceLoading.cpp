/*
 * Turns one file into a cached object. LoadNatural chooses by the JSON "kind", or for other files
 * by registered extension and then by plain text; LoadText wraps the raw contents. Both ask the
 * cache first and store a success under the source's own key, so one file can be held in both
 * forms. A failure comes back marked as reported and is not cached, so the next call tries again.
 */
#include <nlohmann/json.hpp>

#include "platform/app/JsonTree.h"
#include "platform/app/ShortQuote.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/JsonText.h"
#include "platform/resources/AssetTypes.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/ResourceCache.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"

namespace platform::resource_cache {
namespace fs = std::filesystem;
namespace {

std::string Unloadable(std::string_view path) {
  return "\"" + std::string(path) + "\" could not be loaded (reported above)";
}

Found Report(const std::string& file, std::string field, std::string message,
             std::string_view path) {
  LogContentError(ContentError{file, "", std::move(field), std::move(message)});
  return {nullptr, Unloadable(path), true};
}

Found Store(std::string key, Entry entry) {
  // Taken before entry is moved from; the object itself does not move, so the pointer stays good.
  Object* object = entry.object();
  TheCache().entries[std::move(key)] = std::move(entry);
  return {object, {}};
}

const Entry* Cached(const std::string& key) {
  auto& entries = TheCache().entries;
  auto it = entries.find(key);
  if (it == entries.end()) return nullptr;
  if (it->second.object()) return &it->second;
  entries.erase(it);  // a template someone destroyed
  return nullptr;
}

Found Template(std::string_view path, const std::string& label, nlohmann::json& doc,
               const fs::path& file) {
  std::set<std::string>& building = TheCache().building;
  // Building can lead back here through the content resolver. If A places B and B places A, A's
  // label is still in the set and the loop ends with an error instead of endless recursion.
  if (building.contains(label))
    return Report(label, "", "the template places itself (through \"template\")", path);
  // The root is named after the file unless it says otherwise.
  if (auto root = doc.find("root");
      root != doc.end() && root->is_object() && !root->contains("name"))
    (*root)["name"] = file.stem().string();
  building.insert(label);
  content::TemplateBuild built = content::BuildTemplate(doc, label, Resources::ContentResolver());
  // Removed before the result is checked: a label left after a failed build would make the next
  // try look like a template placing itself.
  building.erase(label);
  if (!built.ok()) return {nullptr, Unloadable(path), true};
  Ref<GameObject> prototype = World::Adopt(World::Templates(), std::move(built.root)).self();
  return Store(label, Entry{nullptr, prototype});
}

// Runs a registered loader into `out`; a failure comes back reported.
Found Run(const AssetType& type, const AssetSource& src, std::unique_ptr<Asset>& out) {
  AssetLoad load = type.load(src);
  // Only a null asset counts as failure; an error text beside an asset is not looked at.
  if (!load.asset)
    return Report(std::string(src.file), load.field,
                  load.error.empty() ? "the loader made nothing" : load.error, src.path);
  out = std::move(load.asset);
  // On success the object is null too, so callers must test reported and take the asset from out.
  return {};
}

}  // namespace

Cache& TheCache() {
  static Cache cache;
  static bool hooked = [] {
    // Assigning a fresh Cache also empties building and assetsOverride, which DropAll leaves
    // alone.
    Runtime::AddResetHook("resources", [] { TheCache() = Cache{}; });
    return true;
  }();
  (void)hooked;
  return cache;
}

// The entry owns its asset but only refers to its prototype, so the template has to be destroyed
// in the world that holds it.
void Drop(Entry& entry) {
  if (entry.prototype) World::DestroyNow(entry.prototype.get());
  entry.asset.reset();
}

void DropAll() {
  // Each entry is dropped before the map is cleared, because clearing alone would release the
  // references and leave the templates alive.
  for (auto& [key, entry] : TheCache().entries) Drop(entry);
  TheCache().entries.clear();
  TheCache().sources.clear();
}

Object* CachedObject(const std::string& key) {
  const Entry* hit = Cached(key);
  return hit ? hit->object() : nullptr;
}

Source SourceOf(const fs::path& file) {
  std::string label = resource_files::Label(file);
  // Built before label is moved from in the return below.
  std::string textKey = "text:" + label;
  return {file, std::move(label), std::move(textKey), resource_files::Extension(file) == ".json"};
}

Found LoadNatural(std::string_view path, const Source& source) {
  const fs::path& file = source.file;
  const std::string& label = source.label;
  // A hit skips the disk, so a changed file is not noticed until its entry is dropped.
  if (const Entry* hit = Cached(label)) return {hit->object(), {}};
  std::string why;
  std::optional<std::string> bytes = resource_files::Read(file, &why);
  if (!bytes) return Report(label, "", why, path);
  const std::string ext = resource_files::Extension(file);
  std::unique_ptr<Asset> asset;
  const AssetType* made = nullptr;
  if (ext == ".json") {
    nlohmann::json doc;
    if (auto e = content::ParseJsonText(*bytes, label, doc))
      return Report(e->file, e->field, e->message, path);
    // A document that is not an object, such as [1, 2], has no kind and is kept whole as data.
    const nlohmann::json* kind = doc.is_object() && doc.contains("kind") ? &doc["kind"] : nullptr;
    if (kind && !kind->is_string())
      return Report(label, "kind", "expected text, found " + ShortJson(*kind), path);
    const std::string name = kind ? kind->get<std::string>() : "data";
    if (name == "template") return Template(path, label, doc, file);
    if (name == "scene") return Report(label, "kind", "a scene belongs in the scenes folder", path);
    if (name == "data") {
      if (kind && !doc.contains("data"))
        return Report(label, "data", "a data file with a \"kind\" keeps its record in \"data\"",
                      path);
      // {"speed": 3} is stored as it is, while {"kind": "data", "data": {"speed": 3}} stores only
      // the inner {"speed": 3}.
      asset = std::make_unique<DataAsset>(kind ? doc["data"] : doc);
    } else if (const AssetType* type = AssetTypes::Find(name)) {
      // The AssetSource only points at doc and bytes, which end with this call, so a loader must
      // copy what it wants to keep.
      if (Found f = Run(*type, AssetSource{path, label, &doc, *bytes}, asset); f.reported) return f;
      made = type;
    } else {
      std::string kinds = "template, data";
      for (const std::string& k : AssetTypes::Kinds()) kinds += ", " + k;
      return Report(label, "kind", "unknown kind " + ShortQuote(name) + " (kinds: " + kinds + ")",
                    path);
    }
  } else if (const AssetType* type = AssetTypes::ForExtension(ext)) {
    if (Found f = Run(*type, AssetSource{path, label, nullptr, *bytes}, asset); f.reported)
      return f;
    made = type;
  } else if (resource_files::IsText(ext)) {
    // Although .json is among the text extensions, such files never get here: the first branch
    // takes them.
    asset = std::make_unique<TextAsset>(std::move(*bytes));
  } else {
    return Report(label, "", "no asset kind reads \"" + ext + "\" files", path);
  }
  // Every branch that made no asset has returned by now, so asset is not null here.
  asset->set_name(file.stem().string());
  asset->set_resourcePath(std::string(path));
  // For data and text assets made is still null, as no registered kind produced them.
  return Store(label, Entry{std::move(asset), {}, made});
}

// Nothing is parsed, so a .json file with broken syntax still loads as text. Errors name the
// label, not the prefixed cache key.
Found LoadText(std::string_view path, const Source& source) {
  if (const Entry* hit = Cached(source.textKey)) return {hit->object(), {}};
  std::string why;
  std::optional<std::string> bytes = resource_files::Read(source.file, &why);
  if (!bytes) return Report(source.label, "", why, path);
  auto asset = std::make_unique<TextAsset>(std::move(*bytes));
  asset->set_name(source.file.stem().string());
  asset->set_resourcePath(std::string(path));
  return Store(source.textKey, Entry{std::move(asset), {}});
}

}  // namespace platform::resource_cache
