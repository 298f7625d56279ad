#pragma once
// Inside the resources library: the cache of loaded objects and the loads of single files.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/AssetTypes.h"
#include "platform/scene/Asset.h"
#include "platform/scene/GameObject.h"

namespace platform::resource_cache {

struct Entry {
  std::unique_ptr<Asset> asset;     // an asset, owned here
  Ref<GameObject> prototype;        // or a template, owned by World::Templates()
  const AssetType* type = nullptr;  // the registered kind that made the asset, if any
  Object* object() const { return asset ? static_cast<Object*>(asset.get()) : prototype.get(); }
};

// One file behind a resource path, with the cache keys of what it loads as.
struct Source {
  std::filesystem::path file;
  std::string label;    // "Resources/Cars/010.json": the key of its natural load
  std::string textKey;  // "text:" + label: the key of its raw text
  bool json = false;
};
Source SourceOf(const std::filesystem::path& file);

struct Cache {
  std::map<std::string, Entry> entries;  // by Source::label or Source::textKey
  // The files of each resource path as last listed, so a path whose entries are all loaded is
  // answered without going to the disk again.
  std::map<std::string, std::vector<Source>, std::less<>> sources;
  std::set<std::string> building;  // templates being built, to catch one that places itself
  std::filesystem::path assetsOverride;
};

Cache& TheCache();
// Forgets every entry and listing; templates are destroyed (they are not live: no callbacks run).
void DropAll();
void Drop(Entry& entry);
// The cached object under `key`, or null.
Object* CachedObject(const std::string& key);

// The outcome of a load; `reported` when an error line was already logged.
struct Found {
  Object* object = nullptr;
  std::string why;
  bool reported = false;
};

// What the file is by its kind or extension (cached).
Found LoadNatural(std::string_view path, const Source& source);
// The file's raw text (cached).
Found LoadText(std::string_view path, const Source& source);

}  // namespace platform::resource_cache
