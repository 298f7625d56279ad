#include <gtest/gtest.h>

#include "platform/text/Base64.h"
#include "platform/text/HtmlColor.h"
#include "platform/text/StringUtil.h"

namespace platform {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, KnownTextsAndRoundTrip) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(Bytes(c.plain)), c.encoded);
    EXPECT_EQ(Base64Decode(c.encoded), Bytes(c.plain)) << c.encoded;
  }
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(uint8_t(i));
  for (size_t n = 0; n <= all.size(); n += 17) {
    std::vector<uint8_t> part(all.begin(), all.begin() + n);
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
  }
  // A stored colour: 17 bytes give 24 characters ending in one "=".
  std::string colour = Base64Encode(std::vector<uint8_t>(17, 0));
  EXPECT_EQ(colour.size(), 24u);
  EXPECT_EQ(colour.substr(22), "A=");
}

TEST(Base64, RejectsBadInput) {
  const char* bad[] = {"Zg",    "Zg=",  "Zm9",    "Zm9vY",               // length
                       "Zg=a",  "Z===", "====",   "Zg==Zg==", "=Zg=",    // padding
                       "Zm9v!", "Zm 9", "Zm9v\n", "Zm-_",     "Zm\0v"};  // characters
  for (const char* b : bad) EXPECT_FALSE(Base64Decode(b).has_value()) << b;
  EXPECT_FALSE(Base64Decode(std::string_view("Zm\0v", 4)).has_value());
}

TEST(HtmlColor, ParseTable) {
  struct Case {
    const char* text;
    bool ok;
    Color color;
  } cases[] = {
      {"#FF0000", true, {1, 0, 0, 1}},
      {"#00ff00", true, {0, 1, 0, 1}},
      {"#0000FF80", true, {0, 0, 1, 128 / 255.0f}},
      {"#aBcDeF", true, {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1}},
      {"#F00", true, {1, 0, 0, 1}},
      {"#F008", true, {1, 0, 0, 0x88 / 255.0f}},
      {"#", false, {}},       // a missing colour key reads as "#" alone
      {"FF0000", false, {}},  // no "#"
      {"#FF000", false, {}},  // five digits
      {"#FF00000", false, {}},
      {"#GG0000", false, {}},
      {"#FF0000FF00", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    const Color before{0.25f, 0.25f, 0.25f, 0.25f};
    Color out = before;
    EXPECT_EQ(TryParseHtmlColor(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.color : before) << c.text;  // failure leaves it alone
  }
}

TEST(HtmlColor, ToTextRoundsHalvesToEvenAndClamps) {
  EXPECT_EQ(ColorToHtmlRGB(Color::red), "FF0000");
  EXPECT_EQ(ColorToHtmlRGBA({1, 0.5f, 0, 0}), "FF800000");  // 127.5 -> 128 (even)
  EXPECT_EQ(ColorToHtmlRGBA({2, -1, 0.0f, 1}), "FF0000FF");
  EXPECT_EQ(ColorToHtmlRGBA({10.5f / 255, 11.5f / 255, 0, 1}), "0A0C00FF");
  Color c{0.2f, 0.4f, 0.6f, 0.8f}, back;
  ASSERT_TRUE(TryParseHtmlColor("#" + ColorToHtmlRGBA(c), back));
  EXPECT_EQ(ColorToHtmlRGBA(back), ColorToHtmlRGBA(c));
}

TEST(StringUtil, Basics) {
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(Trim("  x y \t\n"), "x y");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(ToLower("AbC-9"), "abc-9");
  EXPECT_EQ(ToUpper("AbC-9"), "ABC-9");
  EXPECT_EQ(Replace("aaa", "a", "bb"), "bbbbbb");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_TRUE(StartsWith("CarPrefabs/010", "CarPrefabs/"));
  EXPECT_TRUE(EndsWith("010_Car", "_Car"));
}

}  // namespace
}  // namespace platform
