/*
 * Turns a preference's type and value into text, testing the value's alternatives one by one.
 */
#include "platform/prefs/PrefValue.h"

#include <charconv>

namespace platform {

std::string_view PrefTypeName(PrefType type) { return EnumNameOr(type, "unknown"); }

std::string FormatPrefValue(const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
    // to_chars writes no terminator, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
  }
  return std::get<std::string>(value);
}

}  // namespace platform
