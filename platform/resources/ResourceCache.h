#pragma once
// Inside the resources library: the cache of loaded objects and the loads of single files.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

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

struct Cache {
  std::map<std::string, Entry> entries;  // by file label; "text:" + label for the raw text
  std::set<std::string> building;        // templates being built, to catch one that places itself
  std::filesystem::path assetsOverride;
};

Cache& TheCache();
// Forgets every entry; templates are destroyed (they are not live: no callbacks run).
void DropAll();
void Drop(Entry& entry);

// The outcome of a load; `reported` when an error line was already logged.
struct Found {
  Object* object = nullptr;
  std::string why;
  bool reported = false;
};

// What the file is by its kind or extension (cached).
Found LoadNatural(std::string_view path, const std::filesystem::path& file);
// The file's raw text (cached).
Found LoadText(std::string_view path, const std::filesystem::path& file);

}  // namespace platform::resource_cache
