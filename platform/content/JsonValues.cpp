/*
 * Converts single JSON values into bools, numbers, text, vectors, rotations and colours. The
 * overloads of ReadValue share one contract: on success they write `out` and return true; on
 * failure they return false, put the reason in `why` and leave `out` as it was. Vectors, rotations
 * and array colours go through ReadNumbers, which checks the length and reads the elements with
 * the float overload.
 */
#include "platform/content/JsonValues.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/app/ShortQuote.h"
#include "platform/text/HtmlColor.h"

namespace platform::content {
namespace {

bool Mismatch(const nlohmann::json& j, std::string_view expected, std::string& why) {
  why = "expected " + std::string(expected) + ", found " + std::string(JsonTypeName(j));
  return false;
}

// Fills `out` with `a` or `b` numbers; the count read goes to `got`.
bool ReadNumbers(const nlohmann::json& j, std::size_t a, std::size_t b, float* out,
                 std::size_t& got, std::string_view expected, std::string& why) {
  if (!j.is_array() || (j.size() != a && j.size() != b)) return Mismatch(j, expected, why);
  // Elements are gathered here first, so a bad one leaves `out` untouched. There is room for four:
  // a and b must not exceed that.
  float tmp[4];
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!ReadValue(j[i], tmp[i], why)) {
      why = "element " + std::to_string(i) + ": " + why;
      return false;
    }
  got = j.size();
  std::copy(tmp, tmp + got, out);
  return true;
}

}  // namespace

std::string_view JsonTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return "text";
    case nlohmann::json::value_t::boolean:
      return "true/false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::null:
      return "null";
    default:
      return "an unusable value";
  }
}

bool ReadValue(const nlohmann::json& j, bool& out, std::string& why) {
  if (!j.is_boolean()) return Mismatch(j, "true/false", why);
  out = j.get<bool>();
  return true;
}

bool ReadValue(const nlohmann::json& j, int& out, std::string& why) {
  if (j.is_number_integer()) {
    // Unsigned and signed both come out of get<std::int64_t> unless beyond its range.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > std::uint64_t(INT_MAX))
      return (why = "whole number out of range", false);
    // An unsigned value is at most INT_MAX by now. Without that test 18446744073709551615 would
    // convert to -1 and pass the range check.
    std::int64_t v = j.get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) return (why = "whole number out of range", false);
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // 3.0 passes and 3.5 does not. Infinity equals its own floor, so it needs the isfinite test;
    // NaN fails the first one.
    if (d != std::floor(d) || !std::isfinite(d)) return Mismatch(j, "a whole number", why);
    // Tested before the cast, because converting a double outside int's range is undefined.
    if (d < INT_MIN || d > INT_MAX) return (why = "whole number out of range", false);
    out = static_cast<int>(d);
    return true;
  }
  return Mismatch(j, "a whole number", why);
}

bool ReadValue(const nlohmann::json& j, float& out, std::string& why) {
  if (!j.is_number()) return Mismatch(j, "a number", why);
  double d = j.get<double>();
  // Compared as a double, before narrowing: 1e39 fits a double but not a float.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return (why = "number out of range", false);
  out = static_cast<float>(d);
  return true;
}

bool ReadValue(const nlohmann::json& j, std::string& out, std::string& why) {
  if (!j.is_string()) return Mismatch(j, "text", why);
  out = j.get<std::string>();
  return true;
}

bool ReadValue(const nlohmann::json& j, Vector2& out, std::string& why) {
  float v[2];
  std::size_t n = 0;
  if (!ReadNumbers(j, 2, 2, v, n, "[x, y]", why)) return false;
  out = {v[0], v[1]};
  return true;
}

bool ReadValue(const nlohmann::json& j, Vector3& out, std::string& why) {
  float v[3];
  std::size_t n = 0;
  if (!ReadNumbers(j, 3, 3, v, n, "[x, y, z]", why)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ReadValue(const nlohmann::json& j, Quaternion& out, std::string& why) {
  float v[4];
  std::size_t n = 0;
  if (!ReadNumbers(j, 3, 4, v, n, "[x, y, z] Euler degrees or a quaternion [x, y, z, w]", why))
    return false;
  if (n == 3) {
    out = Quaternion::Euler(v[0], v[1], v[2]);
    return true;
  }
  Quaternion q{v[0], v[1], v[2], v[3]};
  // Dot gives the squared length, so lengths below about 1e-6 are refused; normalizing would
  // divide by almost zero. [0, 0, 0, 2] gives 4 and is accepted, then scaled to length 1.
  if (Quaternion::Dot(q, q) < 1e-12f) return (why = "a zero quaternion is no rotation", false);
  out = q.normalized();
  return true;
}

bool ReadValue(const nlohmann::json& j, Color& out, std::string& why) {
  if (j.is_string()) {
    Color c;
    if (!TryParseHtmlColor(j.get<std::string>(), c))
      return (
          why = ShortQuote(j.get_ref<const std::string&>()) + " is not a colour like \"#RRGGBB\"",
          false);
    out = c;
    return true;
  }
  float v[4] = {0, 0, 0, 1};
  std::size_t n = 0;
  if (!ReadNumbers(j, 3, 4, v, n, "a colour [r, g, b, a] or \"#RRGGBB\"", why)) return false;
  // With three numbers alpha is 1, so [1, 0, 0] is opaque red.
  out = {v[0], v[1], v[2], n == 4 ? v[3] : 1.0f};
  return true;
}

}  // namespace platform::content
