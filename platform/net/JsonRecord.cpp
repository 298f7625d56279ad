/*
 * Holds the parts of record reading and writing that need no templates: warning texts with their
 * member paths, and the writer's work on the nlohmann tree. The root writer owns the tree, while
 * child writers made by Member and Push only point into it and must not outlive it.
 */
#include "platform/net/JsonRecord.h"

#include <charconv>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/net/JsonAccess.h"

namespace platform {

namespace json_detail {

void Warn(ReadContext& ctx, const std::string& path, std::string_view expected,
          const JsonValue& found) {
  std::string text = "JSON member \"" + path + "\": expected " + std::string(expected) +
                     ", found " + std::string(found.TypeName()) + "; keeping the default";
  Log::Warning(text);
  ctx.warnings->push_back(std::move(text));
}

// "wheels[2]" and "size" give "wheels[2].size"; at the top the path is empty and the name stands
// alone.
std::string MemberPath(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string ElementPath(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace json_detail

JsonWriter::JsonWriter()
    : owned_(std::make_unique<nlohmann::json>()), node_(owned_.get()), root_(owned_.get()) {}
JsonWriter::JsonWriter(nlohmann::json* node) : node_(node), root_(node) {}
JsonWriter::~JsonWriter() = default;
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;

JsonWriter JsonWriter::Member(std::string_view name) {
  MakeObject();
  JsonWriter child(&(*node_)[std::string(name)]);
  child.root_ = root_;
  return child;
}

JsonWriter JsonWriter::Push() {
  MakeArray();
  node_->push_back(nullptr);
  // Points into the array's own storage, which the next Push may move, so an element has to be
  // written in full before another is added.
  JsonWriter child(&node_->back());
  child.root_ = root_;
  return child;
}

void JsonWriter::MakeObject() {
  // Member comes through here for each field, so an existing object is kept; replacing it would
  // drop the members already written.
  if (!node_->is_object()) *node_ = nlohmann::json::object();
}
void JsonWriter::MakeArray() {
  if (!node_->is_array()) *node_ = nlohmann::json::array();
}

void JsonWriter::Set(const std::string& v) { *node_ = v; }
void JsonWriter::Set(bool v) { *node_ = v; }
void JsonWriter::Set(std::int64_t v) { *node_ = v; }
void JsonWriter::Set(double v) {
  // JSON has no NaN or infinity; null is the honest stand-in.
  if (std::isfinite(v))
    *node_ = v;
  else
    *node_ = nullptr;
}
void JsonWriter::Set(float v) {
  // Through the shortest decimal form, so 0.1f is written as 0.1 and not 0.10000000149011612.
  char buf[32];
  auto written = std::to_chars(buf, buf + sizeof buf, v);
  // The plain widening is the fallback: NaN and infinity keep it and become null in Set(double).
  double d = v;
  if (written.ec == std::errc() && std::isfinite(v)) std::from_chars(buf, written.ptr, d);
  Set(d);
}
void JsonWriter::Set(const JsonValue& v) {
  const nlohmann::json* node = JsonAccess::Node(v);
  *node_ = node ? *node : nlohmann::json();
}

// Starts at root_, so a child writer also gives the whole tree.
std::string JsonWriter::Text(bool pretty) const { return DumpJson(*root_, pretty); }

}  // namespace platform
