#pragma once
// Typed names of stored values. A fixed key is a constant; a composed key (car id + key name,
// "Map" + map id, ...) owns its text. Every absent key reads its type's default: 0, 0.0, the empty
// string, and for a stored colour (0, 0, 0, 0).
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace game {

enum class SaveType { Int, Float, String, Color };

template <class T>
constexpr SaveType SaveTypeOf();
template <>
constexpr SaveType SaveTypeOf<int>() {
  return SaveType::Int;
}
template <>
constexpr SaveType SaveTypeOf<float>() {
  return SaveType::Float;
}
template <>
constexpr SaveType SaveTypeOf<std::string>() {
  return SaveType::String;
}
template <>
constexpr SaveType SaveTypeOf<Color>() {
  return SaveType::Color;
}

// What a reader gets for a key that was never written.
template <class T>
T AbsentValue() {
  if constexpr (std::is_same_v<T, Color>)
    return Color::clear;
  else
    return T{};
}

// A key whose whole name is fixed.
template <class T>
struct Key {
  using Value = T;
  std::string_view name;
};

// A key whose name is put together at run time.
template <class T>
struct NamedKey {
  using Value = T;
  std::string name;
};

// A key of the per-car record: the car id followed directly by the key name.
template <class T>
struct CarKey {
  using Value = T;
  std::string_view suffix;
  NamedKey<T> For(std::string_view carId) const {
    std::string name(carId);
    name += suffix;
    return {std::move(name)};
  }
};

// A row of the key tables: how a key is spelled and what it holds.
struct KeyInfo {
  std::string_view name;  // the whole key, or the part after the car id
  SaveType type;
};

template <class K>
constexpr KeyInfo InfoOf(const K& key) {
  if constexpr (requires { key.suffix; })
    return {key.suffix, SaveTypeOf<typename K::Value>()};
  else
    return {key.name, SaveTypeOf<typename K::Value>()};
}

}  // namespace game
