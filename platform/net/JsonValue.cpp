/*
 * Answers typed questions about one node of a parsed tree. The As methods do the checking and
 * return nothing on a mismatch; the named getters chain Get with them and fill in the default. A
 * missing value has a null node_, which the Is methods test first, so lookups can be chained
 * through absent members without a check at each step.
 */
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/net/JsonAccess.h"

namespace platform {
namespace {

using nlohmann::json;

// A float holding a whole number that fits a 64-bit integer.
std::optional<std::int64_t> WholeFloat(double d) {
  // Refuses NaN, infinity and fractions: 3.0 goes on, 3.5 does not.
  if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
  // -2^63 and 2^63 are exact doubles; the upper bound is exclusive so the cast stays defined.
  constexpr double kLimit = 9223372036854775808.0;
  if (d < -kLimit || d >= kLimit) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

}  // namespace

bool JsonValue::IsNull() const { return node_ && node_->is_null(); }
bool JsonValue::IsObject() const { return node_ && node_->is_object(); }
bool JsonValue::IsArray() const { return node_ && node_->is_array(); }
bool JsonValue::IsString() const { return node_ && node_->is_string(); }
bool JsonValue::IsNumber() const { return node_ && node_->is_number(); }
bool JsonValue::IsBool() const { return node_ && node_->is_boolean(); }

std::string_view JsonValue::TypeName() const {
  if (!node_) return "missing";
  if (node_->is_null()) return "null";
  if (node_->is_object()) return "object";
  if (node_->is_array()) return "array";
  if (node_->is_string()) return "text";
  if (node_->is_number()) return "number";
  if (node_->is_boolean()) return "true/false";
  return "binary";
}

// The child shares root_, so it stays valid after the parent value and the document are gone. On a
// missing value or a non-object the result is missing again.
JsonValue JsonValue::Get(std::string_view name) const {
  if (!IsObject()) return {};
  auto it = node_->find(std::string(name));
  return it == node_->end() ? JsonValue{} : Child(&*it);
}

// A member that is present but null counts as there.
bool JsonValue::Has(std::string_view name) const { return !Get(name).IsMissing(); }

std::string JsonValue::GetString(std::string_view name, std::string def) const {
  return Get(name).AsString().value_or(std::move(def));
}
float JsonValue::GetFloat(std::string_view name, float def) const {
  return Get(name).AsFloat().value_or(def);
}
double JsonValue::GetDouble(std::string_view name, double def) const {
  return Get(name).AsDouble().value_or(def);
}
// A member 3.0 reads as 3, while 3.5, "3" and null give def.
int JsonValue::GetInt(std::string_view name, int def) const {
  return Get(name).AsInt().value_or(def);
}
std::int64_t JsonValue::GetInt64(std::string_view name, std::int64_t def) const {
  return Get(name).AsInt64().value_or(def);
}
bool JsonValue::GetBool(std::string_view name, bool def) const {
  return Get(name).AsBool().value_or(def);
}

// Members come sorted by name, as nlohmann's default object stores them, not in the order of the
// text.
std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  std::vector<std::pair<std::string, JsonValue>> out;
  if (!IsObject()) return out;
  for (auto it = node_->begin(); it != node_->end(); ++it) out.emplace_back(it.key(), Child(&*it));
  return out;
}

std::size_t JsonValue::Size() const { return IsArray() ? node_->size() : 0; }

JsonValue JsonValue::At(std::size_t index) const {
  // nlohmann does not check the index on a const array, so this test has to. Size() is 0 for
  // non-arrays, which covers them too.
  if (index >= Size()) return {};
  return Child(&(*node_)[index]);
}

std::vector<JsonValue> JsonValue::Elements() const {
  std::vector<JsonValue> out;
  if (!IsArray()) return out;
  out.reserve(node_->size());
  for (const json& element : *node_) out.push_back(Child(&element));
  return out;
}

std::optional<std::string> JsonValue::AsString() const {
  if (!IsString()) return std::nullopt;
  return node_->get_ref<const std::string&>();
}

std::optional<double> JsonValue::AsDouble() const {
  if (!IsNumber()) return std::nullopt;
  // Unsigned comes first because is_number_integer() is true for it as well, and reading 2^63 or
  // more as signed would turn it negative. Whole numbers beyond 2^53 may be rounded.
  if (node_->is_number_unsigned()) return static_cast<double>(node_->get<std::uint64_t>());
  if (node_->is_number_integer()) return static_cast<double>(node_->get<std::int64_t>());
  return node_->get<double>();
}

std::optional<float> JsonValue::AsFloat() const {
  std::optional<double> d = AsDouble();
  // Checked before the cast, which is undefined for a double outside float's range: 1e39 gives
  // nothing. Digits beyond float precision are simply rounded.
  if (!d || std::fabs(*d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*d);
}

std::optional<std::int64_t> JsonValue::AsInt64() const {
  if (!IsNumber()) return std::nullopt;
  if (node_->is_number_unsigned()) {
    std::uint64_t u = node_->get<std::uint64_t>();
    // 9223372036854775807 is the last value that passes; one more gives nothing instead of
    // wrapping round.
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (node_->is_number_integer()) return node_->get<std::int64_t>();
  return WholeFloat(node_->get<double>());
}

std::optional<int> JsonValue::AsInt() const {
  std::optional<std::int64_t> v = AsInt64();
  // Narrowed from the 64-bit result, so whole floats are accepted here too: 2147483647.0 passes,
  // 2147483648 gives nothing.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*v);
}

// No conversion from other types: 1 and "true" both give nothing.
std::optional<bool> JsonValue::AsBool() const {
  if (!IsBool()) return std::nullopt;
  return node_->get<bool>();
}

// A missing value gives empty text, but a JSON null gives "null".
std::string JsonValue::Dump(bool pretty) const { return node_ ? DumpJson(*node_, pretty) : ""; }

}  // namespace platform
