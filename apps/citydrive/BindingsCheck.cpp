/*
 * Compares two sets of names: the widgets that the key bindings hold, and the objects found in the
 * content's JSON. CheckBindings reads and parses the bindings first, and a failure there is the
 * sole problem reported. Otherwise it gathers names from the asset folders and reports each held
 * widget whose last path part is not among them.
 */
#include "apps/citydrive/BindingsCheck.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/app/JsonTree.h"
#include "platform/input/InputBindings.h"
#include "platform/resources/ResourceFiles.h"

namespace citydrive {
namespace {

using platform::ContentError;
namespace fs = std::filesystem;

constexpr const char* kFile = "input/bindings.json";

// Recurses through objects and arrays alike, since a name can sit at any depth; the set folds
// duplicates into one entry. A "name" that is not a string is passed over, but its contents are
// still searched.
void CollectNames(const nlohmann::json& node, std::set<std::string>& names) {
  if (node.is_object()) {
    if (const auto name = node.find("name"); name != node.end() && name->is_string())
      names.insert(name->get<std::string>());
    for (const auto& member : node) CollectNames(member, names);
  } else if (node.is_array()) {
    for (const auto& element : node) CollectNames(element, names);
  }
}

// Every object name in the scenes and templates (any "name" member: a loose net, but a binding
// naming no object at all is what it catches).
std::set<std::string> ObjectNames(const fs::path& assets) {
  std::set<std::string> names;
  for (const char* folder : {"scenes", "Resources"}) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(assets / folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
      const std::optional<std::string> text = platform::resource_files::Read(it->path());
      nlohmann::json doc;
      // ParseJsonTree's result counts as true on failure, so a file that cannot be read or parsed
      // adds no names and the walk goes on.
      if (text && !platform::ParseJsonTree(*text, doc)) CollectNames(doc, names);
    }
  }
  return names;
}

}  // namespace

std::vector<ContentError> CheckBindings(const fs::path& assets) {
  std::string why;
  const std::optional<std::string> text =
      platform::resource_files::Read(assets / "input" / "bindings.json", &why);
  if (!text) return {{kFile, "", "", why}};
  if (std::string error = platform::InputBindings::Load(*text); !error.empty())
    return {{kFile, "", "", error}};
  // Copied out before Clear empties the shared bindings, because the loop below still needs them.
  const std::vector<platform::InputBinding> bindings = platform::InputBindings::All();
  platform::InputBindings::Clear();  // only checked here, not played
  const std::set<std::string> names = ObjectNames(assets);
  std::vector<ContentError> problems;
  for (std::size_t i = 0; i < bindings.size(); ++i)
    for (std::size_t j = 0; j < bindings[i].hold.size(); ++j) {
      const std::string& path = bindings[i].hold[j];
      // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
      // "Panel/Gas" gives "Gas".
      const std::string last = path.substr(path.rfind('/') + 1);
      if (!names.count(last))
        problems.push_back({kFile, "",
                            "bindings[" + std::to_string(i) + "].hold[" + std::to_string(j) + "]",
                            "no object in the scenes or templates is named \"" + last + "\""});
    }
  return problems;
}

}  // namespace citydrive
