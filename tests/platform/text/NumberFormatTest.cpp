#include <gtest/gtest.h>

#include <limits>

#include "platform/text/NumberFormat.h"

namespace platform {
namespace {

struct FormatCase {
  double value;
  const char* format;
  const char* text;
};

TEST(NumberFormat, Table) {
  const FormatCase cases[] = {
      // Whole numbers: halves to even.
      {0.5, "n0", "0"},
      {1.5, "n0", "2"},
      {2.5, "n0", "2"},
      {-2.5, "n0", "-2"},
      {1234.5, "n0", "1,234"},
      {1235.5, "n0", "1,236"},
      {-1234, "n0", "-1,234"},
      {1234567.89, "N0", "1,234,568"},
      {999, "n0", "999"},
      {100000, "n0", "100,000"},
      {-0.4, "n0", "0"},  // no "-0"
      {1234.567, "n2", "1,234.57"},
      {0.125, "n2", "0.12"},
      {5, "N2", "5.00"},
      {1234.5, "N", "1,234.50"},
      {37.5, "F1", "37.5"},
      {0.375 * 100, "F1", "37.5"},
      {2.5, "F0", "2"},
      {3.5, "f0", "4"},
      {12345.678, "F2", "12345.68"},
      {-1.25, "f1", "-1.2"},
      {7, "f2", "7.00"},
      {-0.01, "F1", "0.0"},
      {5, "00", "05"},
      {0, "00", "00"},
      {123, "00", "123"},
      {0.5, "00", "00"},
      {1.5, "00", "02"},
      {2.5, "00", "02"},
      {-2.5, "00", "-02"},
      {59.99, "00", "60"},
      {-5, "00", "-05"},
      {0, "#", ""},
      {0.4, "#", ""},
      {42, "#", "42"},
      {41.5, "#", "42"},
      {-7, "#", "-7"},
      {0, "0", "0"},
      {7.5, "0", "8"},
      {1234, "0", "1234"},
      {3.14159, "0.0", "3.1"},
      {3, "0.0", "3.0"},
      {2.675, "0.00", "2.67"},
      {-0.001, "0.00", "0.00"},
      {1234567, "#,##0", "1,234,567"},
      {0.5, "#.##", ".5"},
      {12, "0 m", "12 m"},
      {42, "D4", "0042"},
      {-42, "d1", "-42"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, ShortestAndFallbacks) {
  const FormatCase cases[] = {
      {45, "", "45"},    {42.5, "", "42.5"}, {0.1, "", "0.1"},
      {-3, "", "-3"},    {-0.0, "", "0"},    {1e21, "", "1E+21"},
      {2.5, "G", "2.5"}, {2.5, "X9", "2.5"}, {2.5, "abc", "2.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.format), c.text) << c.value << " '" << c.format << "'";
  EXPECT_EQ(ToShortest(45.0), "45");
  EXPECT_EQ(ToShortest(0.1f), "0.1");  // float text, not the widened double
  EXPECT_EQ(ToShortest(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "n0"), "NaN");
  EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "F2"), "-Infinity");
  EXPECT_EQ(Format(1.7e308, "n0").size(), 309u + 102u);  // 309 digits and 102 separators
  EXPECT_EQ(ToInvariant(-1234), "-1234");
  EXPECT_EQ(ToInvariant(int64_t{1} << 40), "1099511627776");
}

}  // namespace
}  // namespace platform
