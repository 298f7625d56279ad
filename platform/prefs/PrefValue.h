#pragma once
// One stored preference: an integer, a float or a string. A value keeps the type it was written
// with.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/EnumNames.h"

namespace platform {

enum class PrefType { Int = 0, Float = 1, String = 2 };

// The alternative index is the PrefType.
using PrefValue = std::variant<std::int32_t, float, std::string>;

inline PrefType TypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

// "int", "float", "string".
std::string_view PrefTypeName(PrefType type);
// Integers in decimal, floats in the shortest text that reads back exactly, strings as they are.
std::string FormatPrefValue(const PrefValue& value);

struct PrefEntry {
  std::string key;
  PrefValue value;
  PrefType type() const { return TypeOf(value); }
};

// Result of an operation that can fail; errors are values, never exceptions.
struct PrefsStatus {
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
  static PrefsStatus Failure(std::string text) {
    return {text.empty() ? "unknown error" : std::move(text)};
  }
};

}  // namespace platform

ENUM_NAMES(platform::PrefType, {platform::PrefType::Int, "int"},
           {platform::PrefType::Float, "float"}, {platform::PrefType::String, "string"})
