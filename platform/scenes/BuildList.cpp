/*
 * Turns scenes/build.json under the current assets folder into a list of scene names. A failed
 * read, a failed parse or a root without a "scenes" array logs an error and yields an empty list.
 * Entries are then checked one at a time, so a bad one costs only itself and the rest keep their
 * order.
 */
#include "platform/scenes/BuildList.h"

#include <nlohmann/json.hpp>

#include "platform/app/JsonTree.h"
#include "platform/app/Log.h"
#include "platform/content/JsonText.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/Resources.h"

namespace platform::scene_files {

std::filesystem::path Folder() { return Resources::AssetsDirectory() / "scenes"; }

std::vector<std::string> ReadBuildList() {
  const std::string label = "scenes/build.json";
  std::string why;
  std::optional<std::string> text = resource_files::Read(Folder() / "build.json", &why);
  if (!text) {
    Log::Error("SceneManager: " + resource_files::Unread(label, why) + " (no scenes can be loaded)");
    return {};
  }
  nlohmann::json doc;
  if (auto e = content::ParseJsonText(*text, label, doc)) {
    LogContentError(*e);
    return {};
  }
  // On a non-const document, doc["scenes"] would insert a null for a missing key, so contains is
  // asked first.
  const nlohmann::json* scenes =
      doc.is_object() && doc.contains("scenes") ? &doc["scenes"] : nullptr;
  if (!scenes || !scenes->is_array()) {
    LogContentError({label, "", "scenes", "expected an array of scene names"});
    return {};
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const nlohmann::json& name = (*scenes)[i];
    // A scene name is one file name in the scenes folder.
    const std::string* text = name.is_string() ? name.get_ptr<const std::string*>() : nullptr;
    // The null test must stay first, because the tests after it dereference text.
    if (!text || !CheckResourcePath(*text).empty() || text->find('/') != std::string::npos) {
      LogContentError({label, "", "scenes[" + std::to_string(i) + "]",
                       "expected a scene name, found " + ShortJson(name)});
      continue;
    }
    names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace platform::scene_files
