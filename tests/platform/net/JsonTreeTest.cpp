/*
 * Parses JSON text and reads the resulting tree, with the stress on what happens when text or
 * types do not fit. A failed parse gives an error text and a missing root, and a missing value can
 * be queried like any other: lookups give the caller's default or another missing value. Chains
 * such as At(0).Get("rim").GetInt("size") therefore need no check at each step. Typed reads do not
 * convert between text, numbers and booleans, and they refuse numbers outside the target's range.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/Json.h"

namespace platform {
namespace {

TEST(JsonParse, MalformedTextGivesAnErrorAndAMissingRoot) {
  // One text is balanced but 200 levels deep; the other opens 100000 arrays and never closes them.
  // The second must be stopped by the depth limit as well, before the parser can report the
  // missing end or use up the stack.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  const std::string unclosed = std::string(100000, '[');
  const struct {
    const char* name;
    std::string text;
    const char* errorHas;
  } cases[] = {
      {"empty", "", "empty"},
      {"blank", " \n\t", "empty"},
      {"truncated object", R"({"a":)", "unexpected end of input"},
      {"truncated string", R"({"a":"abc)", "parse error"},
      {"trailing comma in object", R"({"a":1,})", "parse error"},
      {"trailing comma in array", "[1,2,]", "parse error"},
      {"missing colon", R"({"a" 1})", "parse error"},
      {"single quotes", "{'a':1}", "parse error"},
      {"bare word", "nul", "parse error"},
      {"trailing garbage", R"({"a":1} x)", "parse error"},
      {"number overflow", "[1e999]", "overflow"},
      {"bad utf-8", "[\"\xff\"]", "parse error"},
      {"deep nesting", deep, "nested deeper than 128"},
      {"deep unclosed", unclosed, "nested deeper than 128"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JsonDocument doc = Json::Parse(c.text);
    EXPECT_FALSE(doc.ok());
    EXPECT_NE(doc.error.find(c.errorHas), std::string::npos) << doc.error;
    // The parser library's own message prefix must not show through in the error.
    EXPECT_EQ(doc.error.find("[json.exception"), std::string::npos) << doc.error;
    EXPECT_TRUE(doc.root.IsMissing());
    EXPECT_EQ(doc.root.GetString("a", "def"), "def");
  }
}

TEST(JsonParse, NestingUpToTheLimitParsesAndDumps) {
  // Exactly 128 levels are still accepted. Dumping them again also checks that writing copes with
  // the full depth and adds no spaces.
  const std::string text = std::string(128, '[') + std::string(128, ']');
  JsonDocument doc = Json::Parse(text);
  ASSERT_TRUE(doc.ok()) << doc.error;
  EXPECT_EQ(doc.root.Dump(), text);
}

TEST(JsonTree, NonObjectTopsReadAsDefaults) {
  // All of these are valid documents, null included, so ok() is true and the lookups by name must
  // fall back on their own.
  for (const char* text : {"[1,2]", "42", "\"text\"", "null", "true"}) {
    SCOPED_TRACE(text);
    JsonDocument doc = Json::Parse(text);
    ASSERT_TRUE(doc.ok());
    EXPECT_FALSE(doc.root.Has("a"));
    EXPECT_EQ(doc.root.GetString("a", "d"), "d");
    EXPECT_EQ(doc.root.GetInt("a", 7), 7);
    EXPECT_TRUE(doc.root.Members().empty());
  }
}

TEST(JsonTree, TypedMembersTakeOnlyFittingValues) {
  // Values are picked around the limits: 3.0 fits an int and 3.5 does not; 1e10 is over the int
  // range but fits 64 bits; u64 is one past what even an unsigned 64-bit number could be doubled
  // from zero to, and does not fit a signed one.
  JsonDocument doc = Json::Parse(R"({
    "text": "12", "int": 12, "whole": 3.0, "half": 3.5, "big": 1e10, "huge": 1e300,
    "neg": -2147483648, "u64": 18446744073709551615, "i64": -9223372036854775808,
    "yes": true, "one": 1, "nil": null
  })");
  ASSERT_TRUE(doc.ok()) << doc.error;
  const JsonValue& v = doc.root;
  EXPECT_EQ(v.GetString("text"), "12");
  EXPECT_EQ(v.GetString("int", "d"), "d");
  EXPECT_EQ(v.GetInt("text", -1), -1);
  EXPECT_EQ(v.GetInt("int"), 12);
  EXPECT_EQ(v.GetInt("whole"), 3);
  EXPECT_EQ(v.GetInt("half", -1), -1);
  EXPECT_EQ(v.GetInt("big", -1), -1);
  EXPECT_EQ(v.GetInt64("big"), 10000000000);
  // Written as a subtraction because 2147483648 alone does not fit an int.
  EXPECT_EQ(v.GetInt("neg"), -2147483647 - 1);
  EXPECT_EQ(v.GetInt64("u64", -1), -1);
  EXPECT_EQ(v.GetInt64("i64"), INT64_MIN);
  EXPECT_EQ(v.GetInt64("huge", -1), -1);
  EXPECT_FLOAT_EQ(v.GetFloat("half"), 3.5f);
  EXPECT_FLOAT_EQ(v.GetFloat("int"), 12.0f);
  // The largest float is about 3.4e38, so 1e300 gives the default here instead of infinity, while
  // the double on the next line takes it.
  EXPECT_FLOAT_EQ(v.GetFloat("huge", -1.0f), -1.0f);
  EXPECT_DOUBLE_EQ(v.GetDouble("huge"), 1e300);
  EXPECT_FLOAT_EQ(v.GetFloat("text", -1.0f), -1.0f);
  EXPECT_TRUE(v.GetBool("yes"));
  // Asked twice with opposite defaults: each call returns its own default, which proves that the
  // number 1 is not read as true.
  EXPECT_TRUE(v.GetBool("one", true));
  EXPECT_FALSE(v.GetBool("one", false));
  // A null member counts as present, but a typed read of it still gives the default. An absent
  // member differs from it in Has() and in its type name.
  EXPECT_TRUE(v.Has("nil"));
  EXPECT_TRUE(v.Get("nil").IsNull());
  EXPECT_EQ(v.GetString("nil", "d"), "d");
  EXPECT_FALSE(v.Has("absent"));
  EXPECT_EQ(v.Get("absent").TypeName(), "missing");
}

TEST(JsonTree, NestedObjectsAndArraysOfObjects) {
  JsonDocument doc = Json::Parse(R"([
    {"name": "010", "rim": {"id": "r1", "size": 17}},
    {"name": "020"},
    "not an object"
  ])");
  ASSERT_TRUE(doc.ok());
  ASSERT_EQ(doc.root.Size(), 3u);
  std::vector<std::string> names;
  // The last element is a text, not an object, so asking it for "name" gives "?" instead of
  // stopping the loop.
  for (const JsonValue& entry : doc.root.Elements()) names.push_back(entry.GetString("name", "?"));
  EXPECT_EQ(names, (std::vector<std::string>{"010", "020", "?"}));
  EXPECT_EQ(doc.root.At(0).Get("rim").GetString("id"), "r1");
  EXPECT_EQ(doc.root.At(0).Get("rim").GetInt("size"), 17);
  EXPECT_TRUE(doc.root.At(1).Get("rim").Get("id").IsMissing());
  // Index 3 is one past the end of three elements and gives a missing value, just as a name asked
  // of an array does on the next line.
  EXPECT_TRUE(doc.root.At(3).IsMissing());
  EXPECT_TRUE(doc.root.Get("name").IsMissing());
  EXPECT_TRUE(doc.root.At(0).Elements().empty());
}

TEST(JsonTree, ValuesOutliveTheirDocument) {
  JsonValue names;
  {
    JsonDocument doc = Json::Parse(R"({"name": ["Ann", "Bo"]})");
    // The value has to keep its data alive by itself, since the document is gone at the end of
    // this block.
    names = doc.root.Get("name");
  }
  ASSERT_EQ(names.Size(), 2u);
  EXPECT_EQ(names.At(1).AsString(), "Bo");
}

TEST(JsonTree, MembersListsEveryMember) {
  JsonDocument doc = Json::Parse(R"({"b": 2, "a": 1})");
  auto members = doc.root.Members();
  ASSERT_EQ(members.size(), 2u);
  std::string names;
  int sum = 0;
  for (auto& [name, value] : members) {
    names += name;
    sum += value.AsInt().value_or(0);
  }
  // Name lengths and the sum are compared instead of the sequence, so the order in which members
  // are listed stays open.
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace platform
