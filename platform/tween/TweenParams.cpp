/*
 * Keeps tween parameters as a flat list of keys and variant values, and reads them back by type.
 * Keys are lowered on writing and on reading, so "EaseType" and "easetype" name the same entry.
 * The typed readers go through Find and come back empty both for a missing key and for a value of
 * another type, which lets callers supply their defaults.
 */
#include "platform/tween/TweenParams.h"

#include "platform/text/StringUtil.h"

namespace platform {

TweenParams& TweenParams::Set(std::string_view key, TweenValue value) {
  std::string k = ToLower(key);
  // Setting a key again overwrites it in place, so keys stay unique and Find can stop at its first
  // match.
  for (auto& [name, v] : entries_)
    if (name == k) {
      v = std::move(value);
      return *this;
    }
  entries_.emplace_back(std::move(k), std::move(value));
  return *this;
}

// The pointer leads into entries_, so a later Set that adds a key can invalidate it.
const TweenValue* TweenParams::Find(std::string_view key) const {
  std::string k = ToLower(key);
  for (const auto& [name, v] : entries_)
    if (name == k) return &v;
  return nullptr;
}

std::optional<float> TweenParams::Float(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (!v) return std::nullopt;
  if (auto* f = std::get_if<float>(v)) return *f;
  if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
  return std::nullopt;
}

std::optional<bool> TweenParams::Bool(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (auto* b = v ? std::get_if<bool>(v) : nullptr) return *b;
  return std::nullopt;
}

std::optional<std::string> TweenParams::String(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return std::nullopt;
}

std::optional<Vector3> TweenParams::Vector(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (auto* p = v ? std::get_if<Vector3>(v) : nullptr) return *p;
  return std::nullopt;
}

Ref<GameObject> TweenParams::Object(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (auto* o = v ? std::get_if<Ref<GameObject>>(v) : nullptr) return *o;
  return {};
}

MessageArg TweenParams::Argument(std::string_view key) const {
  const TweenValue* v = Find(key);
  if (!v) return {};
  if (auto* b = std::get_if<bool>(v)) return *b;
  if (auto* i = std::get_if<int>(v)) return *i;
  if (auto* f = std::get_if<float>(v)) return *f;
  if (auto* s = std::get_if<std::string>(v)) return *s;
  // An object travels as its id; vectors and callbacks have no message form here and fall through
  // to an empty argument.
  if (auto* o = std::get_if<Ref<GameObject>>(v)) return o->id();
  return {};
}

}  // namespace platform
