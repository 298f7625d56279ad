/*
 * Loads the content of an assets folder and gathers what goes wrong as one list of errors.
 * CheckContent points the global assets directory at the folder, runs the resource pass and then
 * the scene pass, and puts the old directory back. Both passes append to the same list: errors
 * reported while loading are taken from a collector, and the object trees that result are walked
 * for handler bindings. For that walk a BindingFinder visits the fields of each component, and
 * every binding it finds is resolved to an object and searched for the named method.
 */
#include "platform/scenes/ContentCheck.h"

#include <algorithm>

#include "platform/content/ContentLoader.h"
#include "platform/resources/AssetTypes.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "platform/scenes/BuildList.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Finds the method bindings among a component's fields: a record holding a "target" object
// reference and a "method" name, wherever it is nested.
class BindingFinder final : public FieldVisitor {
 public:
  struct Binding {
    std::string field;  // "Button.onClick.handlers[0]"
    ObjectId target;
    std::string method;
  };

  // The component's type name is the first step, so every joined path starts with it.
  explicit BindingFinder(std::string component) { path_.push_back(std::move(component)); }

  std::vector<Binding> bindings;

  void Visit(std::string_view, bool&) override {}
  void Visit(std::string_view, int&) override {}
  void Visit(std::string_view, float&) override {}
  // Only the innermost open record takes the value. With no record open, a "method" string
  // directly on the component is not taken for a binding.
  void Visit(std::string_view name, std::string& value) override {
    if (!records_.empty() && name == "method") records_.back().method = value;
  }
  void Visit(std::string_view, Vector2&) override {}
  void Visit(std::string_view, Vector3&) override {}
  void Visit(std::string_view, Quaternion&) override {}
  void Visit(std::string_view, Color&) override {}
  void VisitRef(std::string_view name, RefField ref) override {
    if (!records_.empty() && name == "target") {
      records_.back().target = *ref.id;
      records_.back().hasTarget = true;
    }
  }
  // The index is a suffix on the array's own step, added before an element is visited and cut off
  // after it: ".handlers[0]", then ".handlers[1]", then ".handlers" again. Steps pushed by an
  // element are popped before rfind looks, so it finds the suffix just added.
  void VisitArray(std::string_view name, ArrayField& array) override {
    Enter(name);
    for (std::size_t i = 0; i < array.size(); ++i) {
      path_.back() += "[" + std::to_string(i) + "]";
      array.VisitElement(*this, i);
      path_.back().erase(path_.back().rfind('['));
    }
    path_.pop_back();
  }
  // Each nested record gets its own stack entry, so an inner "target" cannot pair with an outer
  // "method". The pair is judged once all fields are visited, so their order does not matter, and
  // a record with an empty method name gives no binding.
  void VisitRecord(std::string_view name, RecordField record) override {
    Enter(name);
    records_.push_back({});
    record.fields(record.record, *this);
    const Record found = std::move(records_.back());
    records_.pop_back();
    if (found.hasTarget && !found.method.empty())
      bindings.push_back({Joined(), found.target, found.method});
    path_.pop_back();
  }

 private:
  struct Record {
    ObjectId target;
    bool hasTarget = false;
    std::string method;
  };

  // Array elements are visited under "": they stay on the array's step.
  void Enter(std::string_view name) {
    if (name.empty())
      path_.push_back("");
    else
      path_.push_back("." + std::string(name));
  }
  // The dots are already part of the steps: "Button", ".onClick", ".handlers[0]" and "" join to
  // "Button.onClick.handlers[0]".
  std::string Joined() const {
    std::string out;
    for (const std::string& step : path_) out += step;
    return out;
  }

  std::vector<std::string> path_;
  std::vector<Record> records_;
};

// Only Behaviour components can match, and one without a method table is passed over. The target's
// children are not searched.
bool HasMethod(const GameObject& target, std::string_view method) {
  for (const auto& c : target.components()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(c.get());
    const MethodTable* table = behaviour ? behaviour->Methods() : nullptr;
    if (table && table->Find(method)) return true;
  }
  return false;
}

// Puts each parent's name in front, ending below `top` or, when `top` is null, at the root. For
// Root > Panel > Button this gives "Panel/Button" with Root as `top` and "Root/Panel/Button" with
// null.
std::string ObjectPath(const GameObject& object, const GameObject* top) {
  std::string path = object.name();
  for (Ref<Transform> t = object.transform().parent(); t && &t->gameObject() != top;
       t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// The bindings of `object` and everything below it; `top` is where object paths start (a
// template's root is not part of its paths).
void CheckBindings(const GameObject& object, const GameObject* top, const std::string& file,
                   std::vector<ContentError>& problems) {
  for (const auto& c : object.components()) {
    BindingFinder finder{std::string(c->TypeName())};
    c->Fields(finder);
    for (const BindingFinder::Binding& b : finder.bindings) {
      const auto* target = dynamic_cast<const GameObject*>(Object::Resolve(b.target));
      // ObjectPath looks for `top` only among the parents, so `top` itself needs its own case and
      // is written ".".
      const std::string where = &object == top ? "." : ObjectPath(object, top);
      if (!target)
        problems.push_back({file, where, b.field + ".target",
                            "the handler \"" + b.method + "\" has no target object"});
      else if (!HasMethod(*target, b.method))
        problems.push_back(
            {file, where, b.field + ".method",
             "no component of \"" + target->name() + "\" has a method \"" + b.method + "\""});
    }
  }
  for (const auto& child : object.children()) CheckBindings(*child, top, file, problems);
}

// A missing folder sets ec and gives an empty list instead of an exception. Directory order is
// unspecified, so the sort keeps the report in the same order from run to run.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == extension) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

void CheckResources(const fs::path& assets, std::vector<ContentError>& problems) {
  const fs::path folder = assets / "Resources";
  const Resources::Want anything{[](Object*) { return true; }, "resource", false};
  for (const fs::path& file : FilesBelow(folder, ".json")) {
    // Resource paths carry no extension: Resources/ui/Button.json is loaded as "ui/Button".
    const std::string path = fs::relative(file, folder).replace_extension().generic_string();
    ContentErrorCollector collect;
    Object* loaded = Resources::LoadObject(path, anything);
    problems.insert(problems.end(), collect.errors.begin(), collect.errors.end());
    if (const auto* prototype = dynamic_cast<const GameObject*>(loaded))
      CheckBindings(*prototype, prototype, "Resources/" + path + ".json", problems);
    else if (!loaded && collect.errors.empty())
      problems.push_back({"Resources/" + path + ".json", "", "", "could not be loaded"});
  }
  // Models and pictures: each file by itself (a .json of the same path is tried first when a
  // path is loaded, so these are read by their own kind).
  for (std::string_view extension : {".glb", ".png"})
    for (const fs::path& file : FilesBelow(folder, extension)) {
      const std::string label = "Resources/" + fs::relative(file, folder).generic_string();
      const AssetType* type = AssetTypes::ForExtension(extension);
      const std::optional<std::string> bytes = resource_files::Read(file);
      if (!type || !bytes) {
        problems.push_back({label, "", "", "cannot be read"});
        continue;
      }
      const std::string path = fs::relative(file, folder).replace_extension().generic_string();
      ContentErrorCollector collect;
      AssetLoad load = type->load(AssetSource{path, label, nullptr, *bytes});
      problems.insert(problems.end(), collect.errors.begin(), collect.errors.end());
      if (!load.asset) problems.push_back({label, "", load.field, load.error});
    }
}

void CheckScenes(const fs::path& assets, std::vector<ContentError>& problems) {
  const fs::path folder = assets / "scenes";
  {
    ContentErrorCollector collect;
    const std::vector<std::string> names = scene_files::ReadBuildList();
    problems.insert(problems.end(), collect.errors.begin(), collect.errors.end());
    for (std::size_t i = 0; i < names.size(); ++i)
      if (!fs::is_regular_file(folder / (names[i] + ".json")))
        problems.push_back({"scenes/build.json", "", "scenes[" + std::to_string(i) + "]",
                            "no scene file scenes/" + names[i] + ".json"});
  }
  for (const fs::path& file : FilesBelow(folder, ".json")) {
    // The build list lies in the same folder as the scenes but is not one.
    if (file.filename() == "build.json") continue;
    const std::string label = "scenes/" + fs::relative(file, folder).generic_string();
    std::string why;
    const std::optional<std::string> text = resource_files::Read(file, &why);
    if (!text) {
      problems.push_back({label, "", "", why});
      continue;
    }
    ContentErrorCollector collect;
    content::SceneBuild built = content::BuildSceneText(*text, label, Resources::ContentResolver());
    problems.insert(problems.end(), collect.errors.begin(), collect.errors.end());
    // Whatever roots were built are checked, even if errors were collected. They are never handed
    // to the World here.
    for (const auto& root : built.roots) CheckBindings(*root, nullptr, label, problems);
  }
}

}  // namespace

std::vector<ContentError> CheckContent(const fs::path& assetsDirectory) {
  const fs::path before = Resources::AssetsDirectory();
  // Resource loads and the build list find their files through this global directory, so it must
  // be switched before either pass runs.
  Resources::SetAssetsDirectory(assetsDirectory);
  std::vector<ContentError> problems;
  CheckResources(assetsDirectory, problems);
  CheckScenes(assetsDirectory, problems);
  if (before != assetsDirectory) Resources::SetAssetsDirectory(before);
  return problems;
}

}  // namespace platform
