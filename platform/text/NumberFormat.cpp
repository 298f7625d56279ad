/*
 * Turns numbers into text without regard to locale. Format answers NaN and the infinities first,
 * then tries a standard letter format, then a custom pattern, and falls back to the shortest text.
 * Standard and custom formats both take the digits of the absolute value from FixedDigits and add
 * the sign last, because only the rounded text shows whether a minus still belongs there.
 */
#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr int kMaxDecimals = 99;

// Digits of |value| with exactly `decimals` places, rounded half to even on the exact binary
// value (to_chars rounds like printf in the C locale, whatever the process locale is).
std::string FixedDigits(double value, int decimals) {
  // The largest double has 309 whole digits, so 320 leaves room for those and the point, with
  // kMaxDecimals on top for the decimals.
  char buf[320 + kMaxDecimals];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals);
  return std::string(buf, res.ptr);
}

std::string Group(std::string_view digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when a multiple of three digits is left: "1234567" gives
    // "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

bool HasNonZeroDigit(std::string_view s) {
  return s.find_first_of("123456789") != std::string_view::npos;
}

std::string WithSign(double value, std::string text) {
  // -0.4 with no decimals rounds to "0" and so loses its minus.
  return value < 0 && HasNonZeroDigit(text) ? "-" + text : text;
}

std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

// Splits "1234.50" into its whole and fraction parts.
void SplitPoint(const std::string& fixed, std::string& whole, std::string& fraction) {
  size_t dot = fixed.find('.');
  whole = fixed.substr(0, dot);
  fraction = dot == std::string::npos ? "" : fixed.substr(dot + 1);
}

std::string Standard(double value, char kind, int precision) {
  std::string whole, fraction;
  SplitPoint(FixedDigits(value, precision), whole, fraction);
  if (kind == 'D') {
    if (int(whole.size()) < precision) whole.insert(0, precision - whole.size(), '0');
    return WithSign(value, whole);
  }
  if (kind == 'N') whole = Group(whole);
  return WithSign(value, fraction.empty() ? whole : whole + "." + fraction);
}

// "N2", "f0", "D3": a letter and an optional count of up to two digits.
bool ParseStandard(std::string_view f, char& kind, int& precision) {
  // Three characters at most keep the count to 99 or less, which is what the buffer in FixedDigits
  // can hold.
  if (f.empty() || f.size() > 3) return false;
  char k = char(f[0] & ~0x20);  // upper case
  if (k != 'N' && k != 'F' && k != 'D') return false;
  precision = k == 'D' ? 0 : 2;
  if (f.size() > 1) {
    auto r = std::from_chars(f.data() + 1, f.data() + f.size(), precision);
    // A leftover character rejects the format, so "f0#" is then read as a custom pattern with the
    // prefix "f".
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return false;
  }
  kind = k;
  return true;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

std::optional<std::string> Custom(double value, std::string_view f) {
  size_t first = f.find_first_of("0#");
  if (first == std::string_view::npos) return std::nullopt;
  // Commas directly after the last placeholder join the pattern instead of being printed as part
  // of the suffix.
  size_t last = f.find_last_of("0#");
  while (last + 1 < f.size() && f[last + 1] == ',') ++last;
  std::string_view prefix = f.substr(0, first), suffix = f.substr(last + 1);
  std::string_view pattern = f.substr(first, last + 1 - first);
  size_t dot = pattern.find('.');
  // The pattern begins with a placeholder, so wholePat holds at least one and lastWhole is always
  // found.
  std::string_view wholePat = pattern.substr(0, dot);
  std::string_view fracPat = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);

  // Commas between placeholders group; commas after the last whole placeholder divide by 1000.
  size_t lastWhole = wholePat.find_last_of("0#");
  bool grouping = wholePat.substr(0, lastWhole).find(',') != std::string_view::npos;
  double scaled = value;
  // With "0,.0" the single trailing comma turns 1500 into 1.5.
  for (char c : wholePat.substr(lastWhole + 1))
    if (c == ',') scaled /= 1000.0;

  int minWhole = 0, maxFrac = 0, minFrac = 0;
  bool seenZero = false;
  // From the first '0' on, each placeholder demands a digit, '#' included: "#0#" gives a minimum
  // of 2.
  for (char c : wholePat) {
    seenZero |= c == '0';
    if (IsPlaceholder(c) && seenZero) ++minWhole;
  }
  for (char c : fracPat) {
    if (!IsPlaceholder(c)) continue;
    ++maxFrac;
    // The last '0' sets the minimum, so "0.#0#" demands two decimals and allows three.
    if (c == '0') minFrac = maxFrac;
  }
  maxFrac = std::min(maxFrac, kMaxDecimals);
  minFrac = std::min(minFrac, maxFrac);

  std::string whole, fraction;
  // Digits are produced to the maximum and then trimmed to the minimum: 2.5 under "0.0##" goes
  // from "2.500" to "2.5".
  SplitPoint(FixedDigits(scaled, maxFrac), whole, fraction);
  while (int(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
  // A lone zero comes back only through minWhole: 0.5 is ".5" under "#.0" but "0.5" under "0.0".
  if (whole == "0") whole.clear();
  if (int(whole.size()) < minWhole) whole.insert(0, minWhole - whole.size(), '0');
  // Grouping comes after padding so that padded zeros get commas too: 7 under "0,000" gives
  // "0,007".
  if (grouping) whole = Group(whole);
  std::string number = fraction.empty() ? whole : whole + "." + fraction;
  // The sign goes in front of the prefix, so -5 under "(0)" gives "-(5)".
  std::string sign = value < 0 && HasNonZeroDigit(number) ? "-" : "";
  return sign + std::string(prefix) + number + std::string(suffix);
}

template <typename T>
std::string Shortest(T value) {
  if (auto s = NonFinite(value)) return *s;
  if (value == 0) return "0";  // no "-0"
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string out(buf, res.ptr);
  // to_chars switches to an exponent when that is shorter: 1e22 arrives as "1e+22" and leaves as
  // "1E+22".
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out;
}

}  // namespace

std::string Format(double value, std::string_view format) {
  if (auto s = NonFinite(value)) return *s;
  char kind;
  int precision;
  // kind and precision hold usable values only when ParseStandard returns true.
  if (ParseStandard(format, kind, precision)) return Standard(value, kind, precision);
  if (auto s = Custom(value, format)) return *s;
  return ToShortest(value);
}

std::string ToShortest(double value) { return Shortest(value); }
// The float overload keeps float precision; 0.1f widened to double would print as
// "0.10000000149011612".
std::string ToShortest(float value) { return Shortest(value); }
std::string ToInvariant(int value) { return std::to_string(value); }
std::string ToInvariant(int64_t value) { return std::to_string(value); }

}  // namespace platform
