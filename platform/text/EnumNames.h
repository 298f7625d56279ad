#pragma once
// One name table per enum. Content reads enums by these names (and still takes the old numbers),
// and logs and journals print them. Declare the table next to the enum, outside any namespace:
//   ENUM_NAMES(platform::LightType, {platform::LightType::Directional, "Directional"}, ...)
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <class E>
struct EnumNameEntry {
  E value;
  std::string_view name;
};

// Specialised by ENUM_NAMES; an enum without a table is read and written by number.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kEntries;
};

// The name of a value, or "" for a value outside the table.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumNames<E>::kEntries)
    if (entry.value == value) return entry.name;
  return {};
}

// The name, or `fallback` for a value outside the table.
template <NamedEnum E>
constexpr std::string_view EnumNameOr(E value, std::string_view fallback) {
  const std::string_view name = EnumName(value);
  return name.empty() ? fallback : name;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames<E>::kEntries)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

// The table without its type, for field visitors.
struct EnumTable {
  struct Entry {
    int value;
    std::string_view name;
  };
  std::string_view typeName;  // "LightType"
  std::span<const Entry> entries;

  std::string_view NameOf(int value) const {
    for (const Entry& e : entries)
      if (e.value == value) return e.name;
    return {};
  }
  std::optional<int> ValueOf(std::string_view name) const {
    for (const Entry& e : entries)
      if (e.name == name) return e.value;
    return std::nullopt;
  }
  // "Directional, Point, Spot", for messages.
  std::string List() const {
    std::string out;
    for (const Entry& e : entries) out += (out.empty() ? "" : ", ") + std::string(e.name);
    return out;
  }
};

namespace detail {
template <NamedEnum E>
inline constexpr auto kErasedEntries = [] {
  constexpr auto& entries = EnumNames<E>::kEntries;
  std::array<EnumTable::Entry, std::size(entries)> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {static_cast<int>(entries[i].value), entries[i].name};
  return out;
}();

constexpr std::string_view LastStep(std::string_view qualified) {
  const std::size_t colons = qualified.rfind("::");
  return colons == std::string_view::npos ? qualified : qualified.substr(colons + 2);
}
}  // namespace detail

template <NamedEnum E>
constexpr EnumTable TableOf() {
  return {detail::LastStep(EnumNames<E>::kTypeName), detail::kErasedEntries<E>};
}

}  // namespace platform

// The table of enum E: ENUM_NAMES(ns::E, {ns::E::A, "A"}, {ns::E::B, "B"}). At global scope.
#define ENUM_NAMES(E, ...)                                                    \
  template <>                                                                 \
  struct platform::EnumNames<E> {                                             \
    static constexpr std::string_view kTypeName = #E;                         \
    static constexpr ::platform::EnumNameEntry<E> kEntries[] = {__VA_ARGS__}; \
  };
