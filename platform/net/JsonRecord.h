#pragma once
// Plain records to and from JSON. A record lists its members once, for both directions:
//
//   struct Offer {
//     std::string name;
//     float camber = 0;
//     std::optional<std::string> tint;  // absent stays empty
//     std::vector<Wheel> wheels;        // Wheel is a record too
//     template <class V> void Fields(V& v) {
//       v.Field("name", name); v.Field("camberValue", camber); v.Field("tint", tint);
//       v.Field("wheels", wheels);
//     }
//   };
//
// Reading leaves absent or null members at their defaults; a wrong-typed member also keeps its
// default and adds a warning (logged too). Members: std::string, bool, int, std::int64_t, float,
// double, JsonValue (raw subtree), records, and std::optional / std::vector of any of these.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/net/Json.h"

namespace platform {

class JsonReader;
class JsonWriter;

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& t, JsonReader& r) {
  t.Fields(r);
};

struct JsonReadResult {
  bool ok = false;                    // the text parsed and had the right shape at the top
  std::string error;                  // why not, when !ok
  std::vector<std::string> warnings;  // wrong-typed members that kept their defaults
};

namespace json_detail {

struct ReadContext {
  std::vector<std::string>* warnings;
};
void Warn(ReadContext& ctx, const std::string& path, std::string_view expected,
          const JsonValue& found);
std::string MemberPath(const std::string& path, std::string_view name);
std::string ElementPath(const std::string& path, std::size_t index);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
constexpr std::string_view Expected() {
  if constexpr (std::is_same_v<T, std::string>)
    return "text";
  else if constexpr (std::is_same_v<T, bool>)
    return "true/false";
  else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>)
    return "whole number";
  else if constexpr (std::is_floating_point_v<T>)
    return "number";
  else if constexpr (IsVector<T>::value)
    return "array";
  else if constexpr (IsOptional<T>::value)
    return Expected<typename T::value_type>();
  else
    return "object";
}

// Reads `v` into `out`; false (with `out` untouched) when `v` has the wrong type.
template <class T>
bool Read(const JsonValue& v, T& out, const std::string& path, ReadContext& ctx);

}  // namespace json_detail

class JsonReader {
 public:
  JsonReader(JsonValue object, std::string path, json_detail::ReadContext& ctx)
      : object_(std::move(object)), path_(std::move(path)), ctx_(ctx) {}

  template <class T>
  void Field(std::string_view name, T& out) {
    const JsonValue member = object_.Get(name);
    if (member.IsMissing() || member.IsNull()) return;
    const std::string path = json_detail::MemberPath(path_, name);
    if (!json_detail::Read(member, out, path, ctx_))
      json_detail::Warn(ctx_, path, json_detail::Expected<T>(), member);
  }

 private:
  JsonValue object_;
  std::string path_;
  json_detail::ReadContext& ctx_;
};

namespace json_detail {

template <class T>
bool ReadScalar(std::optional<T> value, T& out) {
  if (!value) return false;
  out = std::move(*value);
  return true;
}

template <class T>
bool Read(const JsonValue& v, T& out, const std::string& path, ReadContext& ctx) {
  if constexpr (std::is_same_v<T, std::string>)
    return ReadScalar(v.AsString(), out);
  else if constexpr (std::is_same_v<T, bool>)
    return ReadScalar(v.AsBool(), out);
  else if constexpr (std::is_same_v<T, int>)
    return ReadScalar(v.AsInt(), out);
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return ReadScalar(v.AsInt64(), out);
  else if constexpr (std::is_same_v<T, float>)
    return ReadScalar(v.AsFloat(), out);
  else if constexpr (std::is_same_v<T, double>)
    return ReadScalar(v.AsDouble(), out);
  else if constexpr (std::is_same_v<T, JsonValue>) {
    out = v;
    return true;
  } else if constexpr (IsOptional<T>::value) {
    typename T::value_type value{};
    if (!Read(v, value, path, ctx)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!v.IsArray()) return false;
    T items;
    items.reserve(v.Size());
    for (std::size_t i = 0; i < v.Size(); ++i) {
      typename T::value_type item{};
      const JsonValue element = v.At(i);
      const std::string at = ElementPath(path, i);
      if (Read(element, item, at, ctx))
        items.push_back(std::move(item));
      else
        Warn(ctx, at, Expected<typename T::value_type>(), element);  // skipped
    }
    out = std::move(items);
    return true;
  } else {
    static_assert(JsonRecord<T>, "not a JSON member type: add Fields(V&) or use a supported type");
    if (!v.IsObject()) return false;
    JsonReader reader(v, path, ctx);
    out.Fields(reader);
    return true;
  }
}

}  // namespace json_detail

// Builds one JSON node; members and elements are child writers on the same tree.
class JsonWriter {
 public:
  JsonWriter();  // a fresh tree
  ~JsonWriter();
  JsonWriter(JsonWriter&&) noexcept;
  JsonWriter& operator=(JsonWriter&&) noexcept;

  template <class T>
  void Field(std::string_view name, const T& value) {
    if constexpr (json_detail::IsOptional<T>::value) {
      if (!value) return;  // an empty optional writes no member
    }
    JsonWriter child = Member(name);
    child.Write(value);
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                  std::is_same_v<T, float> || std::is_same_v<T, JsonValue>)
      Set(value);
    else if constexpr (std::is_same_v<T, int>)
      Set(static_cast<std::int64_t>(value));
    else if constexpr (json_detail::IsOptional<T>::value) {
      if (value) Write(*value);  // inside an array an empty optional stays null
    } else if constexpr (json_detail::IsVector<T>::value) {
      MakeArray();
      for (const auto& item : value) {
        JsonWriter element = Push();
        element.Write(item);
      }
    } else {
      static_assert(JsonRecord<T>,
                    "not a JSON member type: add Fields(V&) or use a supported type");
      MakeObject();
      // Fields is written once for both directions; the writer only reads the members.
      const_cast<T&>(value).Fields(*this);
    }
  }

  // The JSON text of the whole tree this writer belongs to.
  std::string Text(bool pretty = false) const;

 private:
  explicit JsonWriter(nlohmann::json* node);
  JsonWriter Member(std::string_view name);
  JsonWriter Push();
  void MakeObject();
  void MakeArray();
  void Set(const std::string& v);
  void Set(bool v);
  void Set(std::int64_t v);
  void Set(double v);
  void Set(float v);
  void Set(const JsonValue& v);

  std::unique_ptr<nlohmann::json> owned_;  // only the root writer owns the tree
  nlohmann::json* node_;
  nlohmann::json* root_;
};

// Reads a record from a parsed object.
template <JsonRecord T>
JsonReadResult ReadJsonRecord(const JsonValue& object, T& out) {
  JsonReadResult result;
  if (!object.IsObject()) {
    result.error = "expected a JSON object, found " + std::string(object.TypeName());
    return result;
  }
  json_detail::ReadContext ctx{&result.warnings};
  json_detail::Read(object, out, "", ctx);
  result.ok = true;
  return result;
}

// Reads a record from JSON text whose top is an object; `out` is untouched when it does not parse.
template <JsonRecord T>
JsonReadResult ReadJsonRecord(std::string_view text, T& out) {
  JsonDocument doc = Json::Parse(text);
  if (!doc.ok()) return {false, doc.error, {}};
  return ReadJsonRecord(doc.root, out);
}

// Reads a top-level array of records; elements that are not objects are skipped with a warning.
template <JsonRecord T>
JsonReadResult ReadJsonRecords(std::string_view text, std::vector<T>& out) {
  JsonReadResult result;
  JsonDocument doc = Json::Parse(text);
  if (!doc.ok()) return {false, doc.error, {}};
  if (!doc.root.IsArray()) {
    result.error = "expected a JSON array, found " + std::string(doc.root.TypeName());
    return result;
  }
  json_detail::ReadContext ctx{&result.warnings};
  json_detail::Read(doc.root, out, "", ctx);
  result.ok = true;
  return result;
}

// JSON text of a record, a vector of records or any member type; one line unless pretty.
template <class T>
std::string WriteJson(const T& value, bool pretty = false) {
  JsonWriter writer;
  writer.Write(value);
  return writer.Text(pretty);
}

}  // namespace platform
