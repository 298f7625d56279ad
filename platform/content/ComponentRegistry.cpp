/*
 * Maps type names to factories in one shared map that Add fills and the other methods read.
 * Describe learns a type's fields by creating an instance and passing a Describer through its
 * Fields method, so the listing follows the same code that exposes the fields elsewhere. The
 * Describer records a path and a kind for each value, extending a prefix as it enters arrays and
 * records.
 */
#include "platform/content/ComponentRegistry.h"

#include <map>
#include <typeindex>

#include "platform/app/Log.h"
#include "platform/content/TypeNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {
namespace {

struct Entry {
  ComponentRegistry::Factory factory;
  // Tells a repeated registration of one type from two types claiming the same name.
  std::type_index type;
};

// The transparent comparison lets a string_view be looked up without building a string, and the
// map's order is what sorts Names().
std::map<std::string, Entry, std::less<>>& Types() {
  static std::map<std::string, Entry, std::less<>> types;
  return types;
}

// Lists names and kinds; arrays are described through one scratch element of a fresh instance.
class Describer final : public FieldVisitor {
 public:
  std::vector<FieldInfo> fields;

  void Visit(std::string_view name, bool&) override { Add(name, "bool"); }
  void Visit(std::string_view name, int&) override { Add(name, "int"); }
  void Visit(std::string_view name, float&) override { Add(name, "float"); }
  void Visit(std::string_view name, std::string&) override { Add(name, "text"); }
  void Visit(std::string_view name, Vector2&) override { Add(name, "Vector2"); }
  void Visit(std::string_view name, Vector3&) override { Add(name, "Vector3"); }
  void Visit(std::string_view name, Quaternion&) override { Add(name, "Quaternion"); }
  void Visit(std::string_view name, Color&) override { Add(name, "Color"); }
  void VisitEnum(std::string_view name, int&, const EnumTable& table) override {
    Add(name, "enum " + std::string(table.typeName) + " (" + table.List() + ")");
  }
  void VisitRef(std::string_view name, RefField ref) override {
    Add(name, std::string(ref.isAsset ? "asset " : "ref ") + ReadableTypeName(ref.typeName));
  }
  void VisitArray(std::string_view name, ArrayField& array) override {
    Nest(std::string(name) + "[]", [&] {
      // A fresh array may be empty, so one element is made to have something to visit, then
      // removed again.
      array.resize(1);
      array.VisitElement(*this, 0);
      array.resize(0);
    });
  }
  void VisitRecord(std::string_view name, RecordField record) override {
    // The record is listed before its members: "limits" first, then "limits.max" through the
    // longer prefix.
    Add(name, "record");
    Nest(std::string(name) + ".", [&] { record.fields(record.record, *this); });
  }

 private:
  template <class Fn>
  void Nest(const std::string& step, Fn fn) {
    // Restored after the visit, so siblings that follow do not inherit this step; nested calls
    // each keep their own copy.
    std::string saved = prefix_;
    prefix_ += step;
    fn();
    prefix_ = saved;
  }
  void Add(std::string_view name, std::string kind) {
    std::string path = prefix_ + std::string(name);
    // An empty name directly inside a record would leave a path like "limits."; the trailing dot
    // is dropped.
    if (!path.empty() && path.back() == '.') path.pop_back();
    fields.push_back({path, std::move(kind)});
  }
  std::string prefix_;
};

}  // namespace

bool ComponentRegistry::Add(std::string_view name, Factory factory, const std::type_info& type) {
  auto& types = Types();
  // Looked up first because emplace would silently keep the old entry on a clash. A repeat of the
  // same type succeeds and keeps the first factory.
  if (auto it = types.find(name); it != types.end()) {
    if (it->second.type == std::type_index(type)) return true;
    Log::Error("component type name \"" + std::string(name) +
               "\" is already taken by another type");
    return false;
  }
  types.emplace(std::string(name), Entry{factory, std::type_index(type)});
  return true;
}

bool ComponentRegistry::Has(std::string_view name) { return Types().contains(name); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Types().find(name);
  // Each call runs the factory anew, and the caller owns the result.
  return it == Types().end() ? nullptr : it->second.factory();
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Types()) names.push_back(name);
  return names;
}

std::vector<FieldInfo> ComponentRegistry::Describe(std::string_view name) {
  // The sample lives only for this call; the returned list holds its own strings.
  std::unique_ptr<Component> sample = Create(name);
  if (!sample) return {};
  Describer describer;
  sample->Fields(describer);
  return describer.fields;
}

}  // namespace platform
