#pragma once
// A read-only JSON tree over nlohmann-json. Every accessor is total: a missing member, a wrong
// type or a number out of range gives the caller's default, never an exception.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app/JsonTree.h"

namespace platform {

class JsonValue {
 public:
  JsonValue() = default;  // a missing value

  bool IsMissing() const { return node_ == nullptr; }
  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;
  // "missing", "null", "object", "array", "text", "number" or "true/false", for messages.
  std::string_view TypeName() const;

  // Members of an object; on anything else every member is missing.
  bool Has(std::string_view name) const;
  JsonValue Get(std::string_view name) const;
  std::string GetString(std::string_view name, std::string def = {}) const;
  float GetFloat(std::string_view name, float def = 0.0f) const;
  double GetDouble(std::string_view name, double def = 0.0) const;
  int GetInt(std::string_view name, int def = 0) const;
  std::int64_t GetInt64(std::string_view name, std::int64_t def = 0) const;
  bool GetBool(std::string_view name, bool def = false) const;
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  // Elements of an array; on anything else there are none.
  std::size_t Size() const;
  JsonValue At(std::size_t index) const;
  std::vector<JsonValue> Elements() const;

  // This value as a type, or nothing when it is not one. Whole numbers accept integral floats
  // (3.0) in range; floats accept any number that fits.
  std::optional<std::string> AsString() const;
  std::optional<float> AsFloat() const;
  std::optional<double> AsDouble() const;
  std::optional<int> AsInt() const;
  std::optional<std::int64_t> AsInt64() const;
  std::optional<bool> AsBool() const;

  // Compact JSON text of this value ("" when missing); bad UTF-8 is replaced, not thrown.
  std::string Dump(bool pretty = false) const;

 private:
  friend struct JsonAccess;
  JsonValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
      : root_(std::move(root)), node_(node) {}
  JsonValue Child(const nlohmann::json* node) const { return JsonValue(root_, node); }

  std::shared_ptr<const nlohmann::json> root_;  // keeps the parsed tree alive
  const nlohmann::json* node_ = nullptr;
};

struct JsonDocument {
  JsonValue root;     // missing when the text did not parse
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

namespace Json {
// Nesting beyond this is refused, so no later walk over the tree can run out of stack.
constexpr int kMaxDepth = kJsonMaxDepth;
JsonDocument Parse(std::string_view text, int maxDepth = kMaxDepth);
}  // namespace Json

}  // namespace platform
