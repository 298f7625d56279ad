/*
 * Turns a reference text into the object or component it names. Parse splits the text at the first
 * colon into a path, a type and an index; FindObject walks the path one step at a time;
 * ResolveRefPath then picks the object or component that the field accepts. A failed step returns
 * null and leaves its reason in `why`.
 */
#include "platform/content/RefPath.h"

#include "platform/content/TypeNames.h"
#include "platform/scene/Component.h"

namespace platform::content {
namespace {

// Both views point into the text given to Parse, so a Spec must not outlive it.
struct Spec {
  std::string_view path;
  std::string_view type;  // empty: the object itself
  int index = 0;
};

// "Wheels/FL:AudioSource[1]" gives path "Wheels/FL", type "AudioSource" and index 1; without
// brackets the index stays 0.
bool Parse(std::string_view text, Spec& out, std::string& why) {
  std::size_t colon = text.find(':');
  out.path = text.substr(0, colon);
  if (colon == std::string_view::npos) return true;
  std::string_view type = text.substr(colon + 1);
  if (std::size_t open = type.find('['); open != std::string_view::npos) {
    std::string_view digits = type.substr(open + 1);
    if (digits.size() < 2 || digits.back() != ']')
      return (why = "bad component index in \"" + std::string(text) + "\"", false);
    digits.remove_suffix(1);
    int index = 0;
    for (char c : digits) {
      // The bound is tested before the multiplication, so a long run of digits is refused before
      // it can overflow an int.
      if (c < '0' || c > '9' || index > 1000)
        return (why = "bad component index in \"" + std::string(text) + "\"", false);
      index = index * 10 + (c - '0');
    }
    out.index = index;
    type = type.substr(0, open);
  }
  if (type.empty())
    return (why = "no component type after ':' in \"" + std::string(text) + "\"", false);
  out.type = type;
  return true;
}

const GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name() == name) return child.get();
  return nullptr;
}

const GameObject* FindObject(const RefScope& scope, std::string_view path, std::string& why) {
  if (path == ".") {
    if (scope.root) return scope.root;
    why = "\".\" names a template's root; a scene path starts with a root object's name";
    return nullptr;
  }
  const GameObject* at = nullptr;
  std::size_t start = 0;
  bool first = true;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string_view step = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // An empty step covers an empty path, a leading or trailing slash and "A//B".
    if (step.empty()) {
      why = "bad path \"" + std::string(path) + "\"";
      return nullptr;
    }
    // Only a scene's first step searches the root list; a template's first step already looks
    // among the root's children.
    if (first && !scope.root) {
      for (const GameObject* r : scope.roots)
        if (r->name() == step) {
          at = r;
          break;
        }
    } else {
      at = ChildNamed(first ? *scope.root : *at, step);
    }
    if (!at) {
      why = "\"" + std::string(path) + "\" names no object";
      return nullptr;
    }
    first = false;
    if (slash == std::string_view::npos) return at;
    start = slash + 1;
  }
}

}  // namespace

Object* ResolveRefPath(const RefScope& scope, std::string_view text, const RefField& field,
                       std::string& why) {
  Spec spec;
  if (!Parse(text, spec, why)) return nullptr;
  const GameObject* object = FindObject(scope, spec.path, why);
  if (!object) return nullptr;
  auto* go = const_cast<GameObject*>(object);
  // With no type given, the object itself is offered first, then its components in order, and the
  // first one accepted wins.
  if (spec.type.empty()) {
    if (field.accepts(go)) return go;
    for (const auto& c : go->components())
      if (field.accepts(c.get())) return c.get();
    why = "object \"" + std::string(spec.path) + "\" has no " + ReadableTypeName(field.typeName);
    return nullptr;
  }
  int seen = 0;
  for (const auto& c : go->components()) {
    // The count advances only on a type match, because || stops at a mismatch, so the index counts
    // components of that type alone.
    if (c->TypeName() != spec.type || seen++ != spec.index) continue;
    if (field.accepts(c.get())) return c.get();
    why = "\"" + std::string(text) + "\" is a " + std::string(spec.type) + ", the field takes a " +
          ReadableTypeName(field.typeName);
    return nullptr;
  }
  why = "object \"" + std::string(spec.path) + "\" has no " + std::string(spec.type) +
        (spec.index ? "[" + std::to_string(spec.index) + "]" : "") + " component";
  return nullptr;
}

}  // namespace platform::content
