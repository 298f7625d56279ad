/*
 * Turns a parsed template or scene document into a detached tree of GameObjects, in two stages run
 * by one Builder per document. Object recurses through the JSON, creating objects, attaching
 * components and applying plain values, and queues a Pending entry for component fields and
 * overrides. Resolve then walks that queue and fills in references, which may point at objects
 * built later. Queue entries point into the document, so it must stay alive and unchanged until
 * Resolve returns. The first failure is kept in Builder::error; the Build functions drop the tree,
 * log the error through Failed and return it.
 */
#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "platform/app/JsonTree.h"
#include "platform/app/ShortQuote.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/content/JsonText.h"
#include "platform/content/JsonValues.h"
#include "platform/content/RefPath.h"
#include "platform/content/TypeNames.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"

namespace platform::content {
namespace {

using nlohmann::json;

// Every member that Object and its helpers look up must be listed here, or CheckMembers fails the
// build.
constexpr std::string_view kObjectMembers[] = {"name",     "tag",       "layer",      "active",
                                               "static",   "transform", "components", "children",
                                               "template", "overrides",  "model"};
constexpr std::string_view kModelMembers[] = {"path", "nodes"};
constexpr std::string_view kComponentMembers[] = {"type", "enabled", "fields"};
constexpr std::string_view kTemplateMembers[] = {"kind", "root"};
constexpr std::string_view kSceneMembers[] = {"kind", "objects"};
// Layers run from 0 to 31: Header accepts 31 and refuses 32 and -1. Its message spells out the
// range, so change both together.
constexpr int kLayerCount = 32;
// Children nest at most this deep: the build, the copies and the teardown recurse per level.
constexpr int kMaxObjectDepth = 64;

std::string Join(std::span<const std::string_view> names) {
  std::string out;
  for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

// A root has no parent path, so it is just "Car"; its child becomes "Car/Body".
std::string ChildPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Null means the member is absent; a member written as null still gives a pointer, to a JSON null.
// The result points into the document.
const json* Find(const json& object, std::string_view name) {
  auto it = object.find(std::string(name));
  return it == object.end() ? nullptr : &*it;
}

// Components whose references wait for the whole tree.
struct Pending {
  Ref<Component> component;
  const json* fields;
  std::string object;
  // Prefix for the field in a message: the component type, or the "overrides[...]" slot for an
  // override.
  std::string type;
};

// State for building one document. Call Object for the roots first, then Resolve once; after
// Object has returned null, Resolve must not run, because the components queued so far may have
// been destroyed with the unfinished tree.
class Builder {
 public:
  Builder(std::string_view file, const ContentResolver& resolver)
      : file_(file), resolver_(resolver) {}

  // Set by the first failure and never cleared. Whenever Object returns null or a bool method
  // returns false this holds a value, which is why the Build functions can dereference it.
  std::optional<ContentError> error;

  // Returns false so that a bool method can report and leave in one statement. A later call does
  // not replace the error already held.
  bool Fail(std::string object, std::string field, std::string message) {
    if (!error)
      error = ContentError{file_, std::move(object), std::move(field), std::move(message)};
    return false;
  }

  // Only the listed members; anything else is a typo or a misplaced value.
  bool CheckMembers(const json& j, std::span<const std::string_view> allowed,
                    const std::string& object, const std::string& prefix) {
    for (const auto& [key, value] : j.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        return Fail(object, prefix + ShortPrefix(key),
                    "no such member (members: " + Join(allowed) + ")");
    return true;
  }

  // Builds one object and, by recursion, its subtree. Until the name is known, errors are placed
  // by the parent's path and the slot ("children[2]"); after that by the object's own path. On
  // failure the unique_ptr frees what was built.
  std::unique_ptr<GameObject> Object(const json& j, const std::string& parentPath,
                                     const std::string& slot, int depth = 0) {
    // The root has depth 0, so depth 63 is the last accepted and 64 levels fit. The path is
    // shortened since it may hold 64 names.
    if (depth >= kMaxObjectDepth) {
      Fail(ShortPrefix(parentPath), slot,
           "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      return nullptr;
    }
    if (!j.is_object()) {
      Fail(parentPath, slot, "expected an object, found " + std::string(JsonTypeName(j)));
      return nullptr;
    }
    std::string name = "GameObject";
    if (const json* n = Find(j, "name"); n && !ReadValue(*n, name, why_)) {
      Fail(parentPath, slot + ".name", why_);
      return nullptr;
    }
    std::unique_ptr<GameObject> go = Start(j, parentPath, slot, name);
    if (!go) return nullptr;
    // Taken from the object, not from `name`: a template copy without a "name" member keeps the
    // prototype's name, while `name` would still hold the default.
    const std::string path = ChildPath(parentPath, go->name());
    if (!CheckMembers(j, kObjectMembers, path, "") || !Header(j, *go, path)) return nullptr;
    // Applied before the model, components and children are added, so an override path is looked
    // up among the parts that came with the template's copy.
    if (const json* overrides = Find(j, "overrides");
        overrides && !Override(*overrides, *go, j, path))
      return nullptr;
    if (const json* t = Find(j, "transform")) {
      auto fe = ReadFields(
          *t, [&](FieldVisitor& v) { go->transform().Fields(v); }, FieldPass::Values);
      if (fe) {
        Fail(path, fe->field.empty() ? "transform" : "transform." + fe->field, fe->message);
        return nullptr;
      }
    }
    if (const json* model = Find(j, "model"); model && !Model(*model, *go, path)) return nullptr;
    if (const json* cs = Find(j, "components")) {
      if (!cs->is_array()) {
        Fail(path, "components", "expected an array, found " + std::string(JsonTypeName(*cs)));
        return nullptr;
      }
      for (std::size_t i = 0; i < cs->size(); ++i)
        if (!AddComponent(*go, (*cs)[i], path, "components[" + std::to_string(i) + "]"))
          return nullptr;
    }
    if (const json* kids = Find(j, "children")) {
      if (!kids->is_array()) {
        Fail(path, "children", "expected an array, found " + std::string(JsonTypeName(*kids)));
        return nullptr;
      }
      for (std::size_t i = 0; i < kids->size(); ++i) {
        std::unique_ptr<GameObject> child =
            Object((*kids)[i], path, "children[" + std::to_string(i) + "]", depth + 1);
        if (!child) return nullptr;
        go->AddChildDetached(std::move(child));
      }
    }
    return go;
  }

  // "overrides": {"Wheels/FL:WheelCollider": {fields}, ".:Gauge": {fields}} sets fields of the
  // components of a placed template's copy; paths are the template's own. References in them
  // resolve like any in this file, once it is built.
  bool Override(const json& overrides, GameObject& copy, const json& j, const std::string& path) {
    if (!Find(j, "template"))
      return Fail(path, "overrides", "only an object placed from a \"template\" has overrides");
    if (!overrides.is_object())
      return Fail(path, "overrides",
                  "expected an object, found " + std::string(JsonTypeName(overrides)));
    for (const auto& [spec, fields] : overrides.items()) {
      const std::string slot = "overrides[" + ShortPrefix(spec) + "]";
      if (spec.find(':') == std::string::npos)
        return Fail(path, slot, "an override names a component: \"Path:Type\" or \".:Type\"");
      // ResolveRefPath takes a RefField, so this one serves purely as a filter: the predicate lets
      // components through, and the static_cast below relies on that. The result is taken from the
      // return value, not from the id.
      ObjectId unused;
      const RefField anyComponent{
          &unused, [](platform::Object* o) { return dynamic_cast<Component*>(o) != nullptr; },
          "Component", false};
      auto* c =
          static_cast<Component*>(ResolveRefPath(RefScope{&copy, {}}, spec, anyComponent, why_));
      if (!c) return Fail(path, slot, why_);
      auto fe = ReadFields(
          fields, [&](FieldVisitor& v) { c->Fields(v); }, FieldPass::Values);
      if (fe) return Fail(path, fe->field.empty() ? slot : slot + "." + fe->field, fe->message);
      // `fields` is bound to the element in the document rather than to a loop copy, so its
      // address is still good when Resolve runs. The slot stands in for the type, giving messages
      // such as "overrides[.:Gauge].max".
      pending_.push_back({Ref<Component>(c), &fields, path, slot});
    }
    return true;
  }

  // "model": "Models/Car" or {"path": "Models/Car", "nodes": ["Body", "Body/Hood"]}: the model's
  // nodes become the object's first children. A model that is missing or does not load, and a
  // node the object expects that the model lacks, are reported (one line each) and the object
  // is built without them: what is drawn never stops a scene from loading.
  bool Model(const json& j, GameObject& go, const std::string& path) {
    std::string modelPath;
    std::vector<std::string> nodes;
    if (j.is_object()) {
      if (!CheckMembers(j, kModelMembers, path, "model.")) return false;
      const json* p = Find(j, "path");
      if (!p) return Fail(path, "model", "a model needs a \"path\"");
      if (!ReadValue(*p, modelPath, why_)) return Fail(path, "model.path", why_);
      if (const json* n = Find(j, "nodes")) {
        if (!n->is_array())
          return Fail(path, "model.nodes", "expected an array, found " + std::string(JsonTypeName(*n)));
        for (std::size_t i = 0; i < n->size(); ++i) {
          std::string name;
          if (!ReadValue((*n)[i], name, why_))
            return Fail(path, "model.nodes[" + std::to_string(i) + "]", why_);
          nodes.push_back(std::move(name));
        }
      }
    } else if (!ReadValue(j, modelPath, why_)) {
      return Fail(path, "model", why_);
    }
    // Starts empty and is separate from why_, whose leftover text from an earlier call would be
    // logged as a reason here.
    std::string why;
    const ModelNodes* model = resolver_.model ? resolver_.model(modelPath, why) : nullptr;
    if (!resolver_.model) why = "models cannot be loaded here (no resource loader)";
    // A malformed "model" value fails the build through Fail; a model that cannot be had is logged
    // and leaves `error` unset, so the build goes on.
    if (!model) {
      if (!why.empty()) LogContentError({file_, path, "model", why});
      return true;
    }
    model->AddNodesTo(go);
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (!model->HasNode(nodes[i]))
        LogContentError({file_, path, "model.nodes[" + std::to_string(i) + "]",
                         "the model " + ShortQuote(modelPath) + " has no node " +
                             ShortQuote(nodes[i])});
    return true;
  }

  // Resolves every pending reference against the finished tree.
  bool Resolve(const RefScope& scope) {
    // Called by the Refs pass for each non-null reference. On success it stores the target's id in
    // the field; on failure it stores nothing and `why` becomes the error message.
    RefResolver resolve = [&](const json& value, const RefField& field, std::string& why) {
      platform::Object* target = nullptr;
      if (const std::string* path = AssetPathOf(value)) {
        if (resolver_.asset)
          target = resolver_.asset(*path, field, why);
        else
          why = "assets cannot be resolved here (no resource loader)";
        if (target && !field.accepts(target)) {
          why = "{\"asset\": \"" + *path + "\"} is no " + ReadableTypeName(field.typeName);
          target = nullptr;
        }
      } else {
        // Reading the value as a string is valid here: the Values pass let through null, strings
        // and asset objects only, and VisitRef skips null.
        target = ResolveRefPath(scope, value.get_ref<const std::string&>(), field, why);
      }
      if (target) *field.id = target->id();
      return target != nullptr;
    };
    for (const Pending& p : pending_) {
      Component* c = p.component.get();
      auto fe = ReadFields(
          *p.fields, [&](FieldVisitor& v) { c->Fields(v); }, FieldPass::Refs, resolve);
      if (fe) return Fail(p.object, p.type + "." + fe->field, fe->message);
    }
    return true;
  }

 private:
  // A fresh object, or a copy of the template it is placed from.
  std::unique_ptr<GameObject> Start(const json& j, const std::string& parentPath,
                                    const std::string& slot, const std::string& name) {
    const json* from = Find(j, "template");
    if (!from) return GameObject::NewDetached(name);
    const std::string path = ChildPath(parentPath, name);
    std::string templatePath;
    if (!ReadValue(*from, templatePath, why_)) {
      Fail(path, "template", why_);
      return nullptr;
    }
    const GameObject* prototype =
        resolver_.prototype ? resolver_.prototype(templatePath, why_) : nullptr;
    if (!prototype) {
      Fail(path, "template",
           resolver_.prototype ? why_ : "templates cannot be placed here (no resource loader)");
      return nullptr;
    }
    IdMap remap;
    std::unique_ptr<GameObject> copy = CloneTree(*prototype, remap);
    // Looked up again because `name` falls back to "GameObject", which must not replace the
    // prototype's name.
    if (Find(j, "name")) copy->set_name(name);
    return copy;
  }

  // An absent member leaves the object as it is, so a template copy keeps the template's tag,
  // layer, active and static values.
  bool Header(const json& j, GameObject& go, const std::string& path) {
    if (const json* tag = Find(j, "tag")) {
      std::string value;
      if (!ReadValue(*tag, value, why_)) return Fail(path, "tag", why_);
      go.set_tag(value);
    }
    if (const json* layer = Find(j, "layer")) {
      int value = 0;
      if (!ReadValue(*layer, value, why_)) return Fail(path, "layer", why_);
      if (value < 0 || value >= kLayerCount) return Fail(path, "layer", "layer must be 0 to 31");
      go.set_layer(value);
    }
    if (const json* active = Find(j, "active")) {
      bool value = true;
      if (!ReadValue(*active, value, why_)) return Fail(path, "active", why_);
      go.SetActiveSilently(value);
    }
    if (const json* isStatic = Find(j, "static")) {
      bool value = false;
      if (!ReadValue(*isStatic, value, why_)) return Fail(path, "static", why_);
      go.set_isStatic(value);
    }
    return true;
  }

  bool AddComponent(GameObject& go, const json& j, const std::string& path,
                    const std::string& slot) {
    if (!j.is_object())
      return Fail(path, slot, "expected an object, found " + std::string(JsonTypeName(j)));
    if (!CheckMembers(j, kComponentMembers, path, slot + ".")) return false;
    std::string type;
    const json* t = Find(j, "type");
    if (!t) return Fail(path, slot, "a component needs a \"type\"");
    if (!ReadValue(*t, type, why_)) return Fail(path, slot + ".type", why_);
    if (type == Transform::kTypeName)
      return Fail(path, slot + ".type",
                  "the transform is set by the object's \"transform\" member");
    std::unique_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component)
      return Fail(path, slot + ".type",
                  "unknown component type " + ShortQuote(type) +
                      " (is its module's registration function called?)");
    // Attached first: the enabled flag asks the owner. The object is not live, so nothing runs.
    Component& c = go.AttachComponent(std::move(component));
    if (const json* enabled = Find(j, "enabled")) {
      bool value = true;
      if (!ReadValue(*enabled, value, why_)) return Fail(path, type + ".enabled", why_);
      // The flag lives on Behaviour, so even "enabled": true is an error for any other component.
      auto* behaviour = dynamic_cast<Behaviour*>(&c);
      if (!behaviour)
        return Fail(path, type + ".enabled", type + " has no enabled flag (it is not a behaviour)");
      behaviour->set_enabled(value);
    }
    // Without "fields" the component keeps its defaults and is not queued. With it, the entry is
    // queued even when no reference is present; Resolve then finds nothing to fill.
    if (const json* fields = Find(j, "fields")) {
      auto fe = ReadFields(
          *fields, [&](FieldVisitor& v) { c.Fields(v); }, FieldPass::Values);
      if (fe) return Fail(path, fe->field.empty() ? type : type + "." + fe->field, fe->message);
      pending_.push_back({Ref<Component>(&c), fields, path, type});
    }
    return true;
  }

  std::string file_;
  // Held by reference: the caller's resolver must outlive the Builder.
  const ContentResolver& resolver_;
  std::vector<Pending> pending_;
  // Scratch text for ReadValue and the resolver calls; meaningful right after a call that failed.
  std::string why_;
};

// Checks that the document is an object, which CheckMembers and Find rely on afterwards, then its
// kind. A scene may leave "kind" out, a template may not; a kind that is present must match in
// both.
std::optional<ContentError> CheckKind(const json& doc, std::string_view file, std::string_view kind,
                                      bool optional) {
  if (!doc.is_object())
    return ContentError{std::string(file), "", "",
                        "expected a JSON object, found " + std::string(JsonTypeName(doc))};
  const json* k = Find(doc, "kind");
  if (!k) {
    if (optional) return std::nullopt;
    return ContentError{
        std::string(file), "", "kind",
        "missing; a " + std::string(kind) + " file says \"kind\": \"" + std::string(kind) + "\""};
  }
  if (!k->is_string() || k->get_ref<const std::string&>() != kind)
    return ContentError{std::string(file), "", "kind",
                        "expected \"" + std::string(kind) + "\", found " + ShortJson(*k)};
  return std::nullopt;
}

// The one place where a failed build is logged. The result carries just the error, with no tree;
// logging comes first because the error is then moved away.
template <class Result>
Result Failed(ContentError error) {
  LogContentError(error);
  Result result;
  result.error = std::move(error);
  return result;
}

}  // namespace

TemplateBuild BuildTemplate(const json& doc, std::string_view file,
                            const ContentResolver& resolver) {
  if (auto e = CheckKind(doc, file, "template", false)) return Failed<TemplateBuild>(*e);
  Builder builder(file, resolver);
  if (!builder.CheckMembers(doc, kTemplateMembers, "", ""))
    return Failed<TemplateBuild>(*builder.error);
  const json* root = Find(doc, "root");
  if (!root)
    return Failed<TemplateBuild>(
        {std::string(file), "", "root", "a template needs a \"root\" object"});
  TemplateBuild out;
  out.root = builder.Object(*root, "", "root");
  if (out.root) builder.Resolve(RefScope{out.root.get(), {}});
  if (builder.error) return Failed<TemplateBuild>(*builder.error);
  return out;
}

SceneBuild BuildScene(const json& doc, std::string_view file, const ContentResolver& resolver) {
  if (auto e = CheckKind(doc, file, "scene", true)) return Failed<SceneBuild>(*e);
  Builder builder(file, resolver);
  if (!builder.CheckMembers(doc, kSceneMembers, "", "")) return Failed<SceneBuild>(*builder.error);
  SceneBuild out;
  const json* objects = Find(doc, "objects");
  // A scene without "objects" is valid and gives no roots and no error.
  if (!objects) return out;
  if (!objects->is_array())
    return Failed<SceneBuild>({std::string(file), "", "objects",
                               "expected an array, found " + std::string(JsonTypeName(*objects))});
  // Collects every root so that a reference in one can reach an object under another, whichever
  // comes first in the file.
  RefScope scope;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    std::unique_ptr<GameObject> root =
        builder.Object((*objects)[i], "", "objects[" + std::to_string(i) + "]");
    if (!root) return Failed<SceneBuild>(*builder.error);
    scope.roots.push_back(root.get());
    out.roots.push_back(std::move(root));
  }
  if (!builder.Resolve(scope)) return Failed<SceneBuild>(*builder.error);
  return out;
}

// The parsed document lives just for this call. That is enough, because the entries pointing into
// it belong to the Builder, which is gone when BuildTemplate returns.
TemplateBuild BuildTemplateText(std::string_view text, std::string_view file,
                                const ContentResolver& resolver) {
  json doc;
  if (auto e = ParseJsonText(text, file, doc)) return Failed<TemplateBuild>(*e);
  return BuildTemplate(doc, file, resolver);
}

SceneBuild BuildSceneText(std::string_view text, std::string_view file,
                          const ContentResolver& resolver) {
  json doc;
  if (auto e = ParseJsonText(text, file, doc)) return Failed<SceneBuild>(*e);
  return BuildScene(doc, file, resolver);
}

}  // namespace platform::content
