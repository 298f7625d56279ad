// Name cleaning and the stream and call checks both ends apply.
#include <gtest/gtest.h>

#include "online/RoomCatalogue.h"
#include "platform/rooms/Rules.h"

namespace {

using namespace platform::rooms;
using platform::Quaternion;
using platform::Vector3;

// Cleaning drops single characters and leaves the text around them. For "<color=red>Boss</color>"
// the angle brackets go and "color=redBoss/color" remains, so no tag survives but its letters do.
TEST(Rules, NamesAreCleaned) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Two rows pin down order and units. Blanks must be trimmed after the format controls are
  // removed: in the row that ends in "Ann" the blank sits between two controls, so trimming first
  // would miss it. The length limit counts characters, not bytes: 26 letters keep 24, and 24
  // two-byte characters keep all 48 bytes. Literals are split after some escapes because a hex
  // escape swallows each hex digit that follows it, as the "fed" after \xAE would be.
  const Case cases[] = {
      {"Racer", "Racer"},
      {"  Racer  ", "Racer"},
      {"<color=red>Boss</color>", "color=redBoss/color"},
      {"[FF0000]Red", "FF0000Red"},
      {"tab\there\nnew", "tabherenew"},
      {"bell\x07", "bell"},
      {"\xC2\x85next", "next"},  // C1 control
      {"J\xC3\xBCrgen", "J\xC3\xBCrgen"},
      // Bidirectional overrides, isolates and marks, zero-width and other format controls.
      {"abc\xE2\x80\xAE" "fed", "abcfed"},          // U+202E
      {"\xE2\x80\xAA" "a\xE2\x80\xAC", "a"},       // U+202A, U+202C
      {"\xE2\x81\xA6" "x\xE2\x81\xA9", "x"},       // U+2066, U+2069
      {"z\xE2\x80\x8Bw\xE2\x80\x8F", "zw"},        // U+200B, U+200F
      {"\xEF\xBB\xBF" "bom\xE2\x80\xA8", "bom"},   // U+FEFF, U+2028
      {"\xE2\x80\xAE \xE2\x80\xAE" "Ann", "Ann"},  // blanks left at the start are trimmed
      {"\xE2\x80\x90" "dash", "\xE2\x80\x90" "dash"},  // U+2010, a visible hyphen, stays
      {"bad\xFF\xFE"
       "bytes",
       "badbytes"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3"
       "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
       "\xA9"
       "\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3"
       "\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
       "\xA9"
       "\xC3\xA9"},  // 25 characters of two bytes keep 24
  };
  for (const Case& c : cases) EXPECT_EQ(CleanName(c.in), c.out) << c.in;
}

// Builds a record that passes, so that a test can spoil one value at a time. The order is the one
// the schema expects, and tests index into it: entry 1 is the first bool.
Array Record(Vector3 position, Quaternion rotation, Vector3 velocity, float steer = 0.25f) {
  return Array{Value(0.5f),  Value(true),     Value(false),    Value(false),   Value(false),
               Value(steer), Value(position), Value(rotation), Value(velocity)};
}

TEST(Rules, StreamsAreCheckedAgainstTheCarLayout) {
  const StreamSchema& s = game::RoomCatalogue().stream;
  Vector3 p{10, 0, -40};
  Quaternion q = Quaternion::identity;
  Vector3 v{0, 0, 30};
  EXPECT_EQ(CheckStream(s, Record(p, q, v)), ErrorCode::None);
  struct Case {
    const char* name;
    Array values;
  };
  Array shortRecord = Record(p, q, v);
  shortRecord.pop_back();
  Array wrongType = Record(p, q, v);
  // The int 1 would be true as a bool, but the check compares types and converts nothing.
  wrongType[1] = Value(std::int32_t{1});
  // The limits come from the schema, so these rows stay just as wrong if the car's bounds change.
  const Case bad[] = {
      {"short", shortRecord},
      {"an int for a bool", wrongType},
      {"outside the world", Record({s.worldBound * 2, 0, 0}, q, v)},
      {"zero rotation", Record(p, {0, 0, 0, 0}, v)},
      {"too fast", Record(p, q, {0, 0, s.maxSpeed * 1.01f})},
      {"steering past full lock", Record(p, q, v, 1.5f)},
  };
  for (const Case& c : bad) EXPECT_EQ(CheckStream(s, c.values), ErrorCode::BadStream) << c.name;
}

TEST(Rules, ObjectPathsStayInsideTheResources) {
  EXPECT_TRUE(IsPlausiblePath("CarPrefabs/010_Car"));
  // Each entry breaks one rule: empty, absolute, climbing with "..", a blank, a backslash, a
  // control character.
  for (const char* bad : {"", "/etc/passwd", "CarPrefabs/../../secret", "Car Prefabs/x",
                          "CarPrefabs\\010_Car", "Car\nPrefabs"})
    EXPECT_FALSE(IsPlausiblePath(bad)) << bad;
}

TEST(Rules, CallsMatchTheirSignatureExactly) {
  const RpcSpec* properties = game::RoomCatalogue().Find("RPCProperties");
  ASSERT_NE(properties, nullptr);
  // One table is the whole signature, so both a missing argument and a string in its place fail.
  EXPECT_EQ(CheckRpcArguments(*properties, {Value(Table{})}), ErrorCode::None);
  EXPECT_EQ(CheckRpcArguments(*properties, {}), ErrorCode::BadArguments);
  EXPECT_EQ(CheckRpcArguments(*properties, {Value("table")}), ErrorCode::BadArguments);
  EXPECT_EQ(game::RoomCatalogue().Find("RPCDeleteEverything"), nullptr);

  Table t;
  t.Set("nickname", Value("<b>Ace</b>\n"));
  Array args{Value(t)};
  // The names are cleaned in place, so the result is read back from the same array.
  CleanNameEntries(*properties, args);
  EXPECT_EQ(*args[0].AsTable()->Find("nickname")->AsString(), "bAce/b");
}

}  // namespace
