/*
 * Writes the members of a JSON object into C++ fields that a callback lists through FieldVisitor.
 * ReadFields makes a Reader, runs the callback and then calls Finish, which rejects members no
 * field asked for. Visits look their member up through Member, in the level on top of levels_;
 * arrays and records push a level for their contents and pop it afterwards. The Values and Refs
 * passes use the same kind of callback, and the pass decides what a visit writes. After the first
 * error Member returns null, so the remaining visits do nothing.
 */
#include "platform/content/JsonFieldReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/app/ShortQuote.h"
#include "platform/content/JsonValues.h"

namespace platform::content {
namespace {

constexpr std::string_view kReferenceForms =
    "a path inside this file (\"Wheels/FL\", \"Wheels/FL:WheelCollider\"), {\"asset\": \"Path\"} "
    "or null";

// Lives for one ReadFields call: the JSON, the resolver and the ignored names are borrowed, not
// copied.
class Reader final : public FieldVisitor {
 public:
  Reader(const nlohmann::json& object, FieldPass pass, const RefResolver& resolve,
         std::span<const std::string_view> ignored)
      : pass_(pass), resolve_(resolve), ignored_(ignored) {
    levels_.push_back({&object, ""});
  }

  void Visit(std::string_view name, bool& v) override { Value(name, v); }
  void Visit(std::string_view name, int& v) override { Value(name, v); }
  void Visit(std::string_view name, float& v) override { Value(name, v); }
  void Visit(std::string_view name, std::string& v) override { Value(name, v); }
  void Visit(std::string_view name, Vector2& v) override { Value(name, v); }
  void Visit(std::string_view name, Vector3& v) override { Value(name, v); }
  void Visit(std::string_view name, Quaternion& v) override { Value(name, v); }
  void Visit(std::string_view name, Color& v) override { Value(name, v); }

  // By name; the numbers older content was written with are still taken.
  void VisitEnum(std::string_view name, int& value, const EnumTable& table) override {
    const nlohmann::json* node = Member(name);
    if (!node || pass_ != FieldPass::Values) return;
    const std::string names = " (names: " + table.List() + ")";
    if (node->is_string()) {
      const std::string& text = node->get_ref<const std::string&>();
      if (const std::optional<int> known = table.ValueOf(text)) {
        value = *known;
        return;
      }
      return Fail(name,
                  "no " + std::string(table.typeName) + " is called " + ShortQuote(text) + names);
    }
    // A number must be whole and have a name in the table: 2 and 2.0 both read as 2, while 2.5
    // fails here.
    int number = 0;
    std::string why;
    if (!ReadValue(*node, number, why))
      return Fail(name, "expected a " + std::string(table.typeName) + " name" + names);
    if (table.NameOf(number).empty())
      return Fail(name, std::to_string(number) + " is no " + std::string(table.typeName) + names);
    value = number;
  }

  void VisitRef(std::string_view name, RefField ref) override {
    const nlohmann::json* node = Member(name);
    if (!node) return;
    // Here just the form is checked, as the target may not be built yet. A null clears the
    // reference, whereas an absent member keeps the default.
    if (pass_ == FieldPass::Values) {
      if (!IsReferenceForm(*node))
        Fail(name, "expected " + std::string(kReferenceForms) + ", found " +
                       std::string(JsonTypeName(*node)));
      else if (node->is_null())
        *ref.id = {};
      else if (ref.isAsset && node->is_string())
        Fail(name, "an asset field takes {\"asset\": \"Path\"}, not a path inside this file");
      return;
    }
    // A null was dealt with in the Values pass. Without a resolver, references are left as they
    // are.
    if (node->is_null() || !resolve_) return;
    std::string why;
    if (!resolve_(*node, ref, why)) Fail(name, why);
  }

  void VisitArray(std::string_view name, ArrayField& array) override {
    const nlohmann::json* node = Member(name);
    if (!node) return;
    if (!node->is_array())
      return Fail(name, "expected an array, found " + std::string(JsonTypeName(*node)));
    // The Values pass sizes the array to the JSON. The Refs pass must not resize; if the sizes
    // differ, an index may have no element, so the array is skipped.
    if (pass_ == FieldPass::Values)
      array.resize(node->size());
    else if (array.size() != node->size())
      return;
    // Built before the push, because Path reads the top level. Element 2 of "wheels" gets the path
    // "wheels[2]"; a record visited in it under "" keeps that path, so its radius is reported as
    // "wheels[2].radius".
    const std::string at = Path(name);
    for (std::size_t i = 0; i < node->size() && !error_; ++i) {
      levels_.push_back({&(*node)[i], at + "[" + std::to_string(i) + "]"});
      array.VisitElement(*this, i);
      levels_.pop_back();
    }
  }

  void VisitRecord(std::string_view name, RecordField record) override {
    const nlohmann::json* node = Member(name);
    if (!node) return;
    if (!node->is_object())
      return Fail(name, "expected an object, found " + std::string(JsonTypeName(*node)));
    levels_.push_back({node, Path(name)});
    record.fields(record.record, *this);
    // Must follow the field visits, which fill the level's list of known names, and precede the
    // pop.
    CheckUnknown(levels_.back(), {});
    levels_.pop_back();
  }

  void Finish() { CheckUnknown(levels_.front(), ignored_); }
  const std::optional<FieldError>& error() const { return error_; }

 private:
  struct Level {
    const nlohmann::json* node;  // an object, or an array element when visited under ""
    std::string path;
    // Names asked for at this level so far; CheckUnknown compares the JSON keys with them and
    // lists them in its message.
    std::vector<std::string> known = {};
  };

  template <class T>
  void Value(std::string_view name, T& out) {
    const nlohmann::json* node = Member(name);
    if (!node || pass_ != FieldPass::Values) return;
    std::string why;
    if (!ReadValue(*node, out, why)) Fail(name, why);
  }

  // The member for `name` in the current level (the level itself for an element), or null.
  const nlohmann::json* Member(std::string_view name) {
    if (error_) return nullptr;
    Level& level = levels_.back();
    if (name.empty()) return level.node;
    // Noted before the lookup, so a field absent from the JSON still shows in the list of valid
    // names.
    level.known.emplace_back(name);
    if (!level.node->is_object()) return nullptr;
    auto it = level.node->find(std::string(name));
    return it == level.node->end() ? nullptr : &*it;
  }

  std::string Path(std::string_view name) const {
    const std::string& base = levels_.back().path;
    if (name.empty()) return base;
    return base.empty() ? std::string(name) : base + "." + std::string(name);
  }

  void Fail(std::string_view name, std::string message) {
    if (!error_) error_ = FieldError{Path(name), std::move(message)};
  }

  // Runs in the Values pass only, as Refs sees the same keys again. With known fields radius and
  // width, the key "raduis" gives "no such field (fields: radius, width)".
  void CheckUnknown(const Level& level, std::span<const std::string_view> ignored) {
    if (error_ || pass_ != FieldPass::Values || !level.node->is_object()) return;
    for (const auto& [key, value] : level.node->items()) {
      if (std::find(level.known.begin(), level.known.end(), key) != level.known.end()) continue;
      if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
      std::string known;
      for (const std::string& k : level.known) known += (known.empty() ? "" : ", ") + k;
      std::string at = level.path.empty() ? key : level.path + "." + key;
      error_ = FieldError{at, "no such field" + (known.empty() ? std::string(" (there are none)")
                                                               : " (fields: " + known + ")")};
      return;
    }
  }

  FieldPass pass_;
  const RefResolver& resolve_;
  std::span<const std::string_view> ignored_;
  std::vector<Level> levels_;
  std::optional<FieldError> error_;
};

}  // namespace

bool IsReferenceForm(const nlohmann::json& value) {
  return value.is_null() || value.is_string() || AssetPathOf(value);
}

// Takes exactly one member, "asset", holding text: {"asset": 5} and an object with a second member
// both give null. The pointer is into `value`, so it lasts no longer than that.
const std::string* AssetPathOf(const nlohmann::json& value) {
  if (!value.is_object() || value.size() != 1) return nullptr;
  auto it = value.find("asset");
  return it != value.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

std::optional<FieldError> ReadFields(const nlohmann::json& object,
                                     const std::function<void(FieldVisitor&)>& visit,
                                     FieldPass pass, const RefResolver& resolve,
                                     std::span<const std::string_view> ignored) {
  // An empty field tells the caller that the value itself is wrong, not a member of it.
  if (!object.is_object())
    return FieldError{"",
                      "expected an object of fields, found " + std::string(JsonTypeName(object))};
  Reader reader(object, pass, resolve, ignored);
  visit(reader);
  reader.Finish();
  return reader.error();
}

}  // namespace platform::content
