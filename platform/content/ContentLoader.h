#pragma once
// Builds object trees from content documents (see docs/content-format.md):
//   template  {"kind": "template", "root": {object}}
//   scene     {"kind": "scene", "objects": [{object}, ...]}
// The tree is built detached, outside every scene; references are resolved once it is complete,
// and only a fully resolved tree is returned for the caller to hand to World::Adopt. Any error
// gives no tree, one log line (file, object path, field) and the error value.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ModelNodes.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace platform::content {

// What lies outside the file; the resource loader supplies both.
struct ContentResolver {
  // {"asset": "Path"} for `field`: the asset (or template) at that resource path that the field
  // accepts; null with why when there is none.
  std::function<Object*(std::string_view path, const RefField& field, std::string& why)> asset;
  // The prototype of a template that an object is placed from ({"template": "Path"}).
  std::function<const GameObject*(std::string_view path, std::string& why)> prototype;
  // The model an object draws ({"model": "Path"}); null with why when there is none (an empty
  // why: the model's own load already reported it).
  std::function<const ModelNodes*(std::string_view path, std::string& why)> model;
};

struct TemplateBuild {
  std::unique_ptr<GameObject> root;
  std::optional<ContentError> error;
  bool ok() const { return !error; }
};

struct SceneBuild {
  std::vector<std::unique_ptr<GameObject>> roots;
  std::optional<ContentError> error;
  bool ok() const { return !error; }
};

// `file` names the document in messages.
TemplateBuild BuildTemplate(const nlohmann::json& doc, std::string_view file,
                            const ContentResolver& resolver);
SceneBuild BuildScene(const nlohmann::json& doc, std::string_view file,
                      const ContentResolver& resolver);

// The same from text (a syntax error is reported like any other).
TemplateBuild BuildTemplateText(std::string_view text, std::string_view file,
                                const ContentResolver& resolver);
SceneBuild BuildSceneText(std::string_view text, std::string_view file,
                          const ContentResolver& resolver);

}  // namespace platform::content
