#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Culture-invariant number text for labels. Supported formats:
//   "N"/"n" + decimals (default 2): "," group separator, e.g. "n0" 1234.5 -> "1,234"
//   "F"/"f" + decimals (default 2): fixed, no separator, e.g. "F1" 37.5 -> "37.5"
//   "D"/"d" + width: whole number, zero-padded
//   custom patterns of '0', '#', '.', ',' with optional text around them:
//     "00" -> at least two digits, "#" -> digits or "" for 0, "0.00", "#,##0"
// Whole numbers and decimals round halves to even on the exact value (2.5 -> "2").
// A result with no non-zero digit never carries a minus sign. Any other format gives ToShortest.
std::string Format(double value, std::string_view format);

// Shortest text that reads back as the same value: 45 -> "45", 42.5 -> "42.5", 0.1f -> "0.1".
std::string ToShortest(double value);
std::string ToShortest(float value);

std::string ToInvariant(int value);
std::string ToInvariant(int64_t value);

}  // namespace platform
