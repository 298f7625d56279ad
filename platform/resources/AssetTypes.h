#pragma once
// Asset kinds other modules add (Material, Texture, AudioClip, ...). A JSON file under Resources
// says its kind in a "kind" member; other files are matched by extension. Each kind has a loader
// that makes the asset from the file.
//
//   AssetTypes::Register("Material", [](const AssetSource& src) -> AssetLoad { ... });
//   AssetTypes::RegisterWithFields<Cubemap>("Cubemap");   // members read by Cubemap::Fields
//   AssetTypes::RegisterExtension(".wav", "AudioClip");
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/JsonFieldReader.h"
#include "platform/scene/Asset.h"

namespace platform {

// The file being loaded.
struct AssetSource {
  std::string_view path;       // resource path, "Materials/Body"
  std::string_view file;       // "Resources/Materials/Body.json", for messages
  const nlohmann::json* json;  // the document of a .json file, else null
  std::string_view bytes;      // the file's contents

  // Reads the document's members (all but "kind") into the fields `visit` lists, as component
  // fields are read; {"asset": "Path"} references resolve through the resource loader.
  std::optional<content::FieldError> ReadFields(
      const std::function<void(FieldVisitor&)>& visit) const;
};

// A loader's answer: the asset, or the field at fault (may be empty) and why.
struct AssetLoad {
  std::unique_ptr<Asset> asset;
  std::string field;
  std::string error;
};

using AssetLoader = std::function<AssetLoad(const AssetSource&)>;
// Visits the references an asset holds, so assets a used asset needs stay loaded.
using AssetRefVisitor = std::function<void(Asset&, FieldVisitor&)>;

struct AssetType {
  std::string kind;
  AssetLoader load;
  AssetRefVisitor refs;
};

class AssetTypes {
 public:
  // False (one log line) for a reserved kind ("template", "data", "scene"). Registering a kind
  // again replaces its loader.
  static bool Register(std::string kind, AssetLoader loader, AssetRefVisitor refs = {});
  // For asset classes with a default constructor and Fields(FieldVisitor&).
  template <class T>
  static bool RegisterWithFields(std::string kind) {
    return Register(
        std::move(kind),
        [](const AssetSource& src) {
          auto asset = std::make_unique<T>();
          if (!src.json) return AssetLoad{nullptr, "", "expected a JSON file"};
          if (auto e = src.ReadFields([&](FieldVisitor& v) { asset->Fields(v); }))
            return AssetLoad{nullptr, e->field, e->message};
          return AssetLoad{std::move(asset), "", ""};
        },
        [](Asset& asset, FieldVisitor& v) { static_cast<T&>(asset).Fields(v); });
  }
  // Files with this extension (".wav", lower case) are of `kind`.
  static void RegisterExtension(std::string extension, std::string kind);

  static const AssetType* Find(std::string_view kind);
  static const AssetType* ForExtension(std::string_view extension);
  static std::vector<std::string> Kinds();
};

}  // namespace platform
