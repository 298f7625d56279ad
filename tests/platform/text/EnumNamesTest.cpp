#include <gtest/gtest.h>

#include "platform/text/EnumNames.h"

namespace enum_names_test {
enum class Gear { Reverse = -1, Neutral = 0, First = 1 };
}  // namespace enum_names_test

ENUM_NAMES(enum_names_test::Gear, {enum_names_test::Gear::Reverse, "R"},
           {enum_names_test::Gear::Neutral, "N"}, {enum_names_test::Gear::First, "1st"})

namespace {

using enum_names_test::Gear;
using namespace platform;

TEST(EnumNamesTest, OneTableGivesNamesValuesAndTheErasedView) {
  static_assert(EnumName(Gear::Reverse) == "R");
  static_assert(EnumFromName<Gear>("1st") == Gear::First);
  EXPECT_EQ(EnumName(static_cast<Gear>(7)), "");
  EXPECT_FALSE(EnumFromName<Gear>("n"));

  const EnumTable table = TableOf<Gear>();
  EXPECT_EQ(table.typeName, "Gear");
  EXPECT_EQ(table.List(), "R, N, 1st");
  EXPECT_EQ(table.NameOf(-1), "R");
  EXPECT_EQ(table.NameOf(2), "");
  EXPECT_EQ(table.ValueOf("N"), 0);
  EXPECT_FALSE(table.ValueOf("2nd"));
}

}  // namespace
