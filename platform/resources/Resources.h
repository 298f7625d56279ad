#pragma once
// Content by resource path: templates (prototype objects held in World::Templates(), never live),
// text assets, data records and the asset kinds other modules register. See docs/content-format.md.
//
//   Ref<GameObject> car = Resources::Load<GameObject>("CarPrefabs/010_Car");
//   Ref<CarKeeper> keeper = Resources::Load<CarKeeper>("CarPrefabs/010_Car");  // a root component
//   Ref<GameObject> copy = Resources::Instantiate(car, position, rotation);
//
// Loads are cached: the same path gives the same object until it is unloaded.
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/scene/GameObject.h"

namespace platform {

class Transform;

class TextAsset;  // platform/resources/TextAsset.h
class DataAsset;  // platform/resources/DataAsset.h

class Resources {
 public:
  // What a load asks for: an object the caller's type accepts; `text` asks for a file's raw text.
  struct Want {
    bool (*accepts)(Object*);
    const char* typeName;
    bool text;
  };
  template <class T>
  static Want WantOf() {
    return {[](Object* o) { return dynamic_cast<T*>(o) != nullptr; }, typeid(T).name(),
            std::is_same_v<T, TextAsset>};
  }

  // The T at `path`: a template's prototype (GameObject) or a component of its root, a TextAsset
  // (any text file), a DataAsset or a registered asset kind. Null and one log line when the path
  // is rejected or missing or holds no T.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>(dynamic_cast<T*>(LoadObject(path, WantOf<T>())));
  }
  // Every T in `folder` and below, sorted by resource path; "" is all of Resources. Files of
  // other types are passed over.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> out;
    for (Object* o : LoadAllObjects(folder, WantOf<T>()))
      out.push_back(Ref<T>(dynamic_cast<T*>(o)));
    return out;
  }
  // The number of templates in `folder` and below; 0, without a warning, for a missing folder.
  static int CountTemplates(std::string_view folder);
  // True when `path` is sound and some file has it (a check before using a path from stored data).
  static bool Exists(std::string_view path);

  static Object* LoadObject(std::string_view path, const Want& want);
  static std::vector<Object*> LoadAllObjects(std::string_view folder, const Want& want);

  // For content references: the object at `path` that `field` accepts, or null with why (no log
  // line of its own; the caller reports it with the file and field).
  static Object* ResolveAsset(std::string_view path, const RefField& field, std::string& why);
  // Assets and templates for the content loader.
  static content::ContentResolver ContentResolver();

  // Drops one cached asset now (not a template); its refs read as null.
  static void UnloadAsset(const Ref<Asset>& asset);
  // Drops the cached assets and templates that nothing uses, and returns how many. Used means
  // referenced from a field of a component in a live scene, or from something used (a used
  // template's components, a used asset's references). A Ref held elsewhere (a local, a static)
  // does not keep an asset: load it again by path after this runs.
  static int UnloadUnusedAssets();
  // Cached entries (tests, debugging).
  static int CachedCount();

  // Copies of a template (or any object) in the active scene or under `parent`; the copy's
  // references inside the copied tree lead to the copy, others stay. Null and one log line for a
  // null template.
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original);
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform& parent,
                                     bool worldPositionStays = false);
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                     const Quaternion& rotation);
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Vector3& position,
                                     const Quaternion& rotation, Transform& parent);

  // $CITYDRIVE_ASSETS, else the build's source assets folder, else ./assets; tests may point it
  // elsewhere (Runtime::Reset restores the default).
  static std::filesystem::path AssetsDirectory();
  static void SetAssetsDirectory(std::filesystem::path dir);
};

}  // namespace platform
