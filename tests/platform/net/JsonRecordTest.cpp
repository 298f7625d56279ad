/*
 * Reads JSON text into plain structs and writes them back, checking defaults, warnings, errors and
 * round trips. A struct takes part through a Fields template that hands each member to a visitor
 * under its JSON name, so one listing serves both directions. Reading separates two kinds of
 * trouble: a member of the wrong type keeps its default and adds a warning, while bad text or a
 * wrong top-level type fails the read and leaves the target alone. Warnings also reach the log,
 * which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/net/JsonRecord.h"

namespace platform {
namespace {

// The defaults differ from empty and zero, so a test can tell a member that was left alone from
// one that was overwritten with nothing.
struct Rim {
  std::string id = "stock";
  int size = 16;
  template <class V>
  void Fields(V& v) {
    v.Field("id", id);
    v.Field("size", size);
  }
  bool operator==(const Rim&) const = default;
};

// Has one member for each kind of value the reader handles, including an optional, a nested record
// and lists of records and texts.
struct Offer {
  std::string name = "none";
  float camber = -1.5f;
  double height = 0.25;
  int led = 0;
  std::int64_t stamp = 0;
  bool premium = false;
  std::optional<std::string> tint;
  Rim rim;
  std::vector<Rim> spares;
  std::vector<std::string> tags;
  template <class V>
  void Fields(V& v) {
    v.Field("name", name);
    // The JSON name need not match the C++ one: warnings and written text use "camberValue" and
    // "ledEnabled", not camber and led.
    v.Field("camberValue", camber);
    v.Field("height", height);
    v.Field("ledEnabled", led);
    v.Field("stamp", stamp);
    v.Field("premium", premium);
    v.Field("tint", tint);
    v.Field("rim", rim);
    v.Field("spares", spares);
    v.Field("tags", tags);
  }
  bool operator==(const Offer&) const = default;
};

struct Wrapper {
  std::string kind;
  // Takes the subtree as it stands, for data whose shape depends on another member and has no
  // struct of its own.
  JsonValue payload;
  template <class V>
  void Fields(V& v) {
    v.Field("kind", kind);
    v.Field("payload", payload);
  }
};

class JsonRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // Tests look for warnings with Log::Contains, so a line left by an earlier test could satisfy
    // the check.
    Log::Clear();
  }
};

TEST_F(JsonRecordTest, AbsentMembersKeepDefaults) {
  Offer offer;
  JsonReadResult r = ReadJsonRecord(R"({"name": "010", "rim": {"size": 18}})", offer);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.warnings.empty());
  // Starts from the defaults and changes just the two members given in the text. Comparing whole
  // records then shows that nothing else moved, including rim.id beside the size that was read.
  Offer expected;
  expected.name = "010";
  expected.rim.size = 18;
  EXPECT_EQ(offer, expected);
  EXPECT_FALSE(offer.tint.has_value());
}

TEST_F(JsonRecordTest, EveryMemberTypeReads) {
  Offer offer;
  // The whole number 2 is accepted for a float, the stamp is too large for 32 bits, and the
  // unknown member is skipped without a warning.
  JsonReadResult r = ReadJsonRecord(R"({
    "name": "020", "camberValue": 2, "height": 0.5, "ledEnabled": 1, "stamp": 1700000000000,
    "premium": true, "tint": "334455", "rim": {"id": "r7", "size": 19},
    "spares": [{"id": "a"}, {"size": 20}], "tags": ["x", "y"], "unknown": {"ignored": 1}
  })",
                                    offer);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(offer.name, "020");
  EXPECT_FLOAT_EQ(offer.camber, 2.0f);
  EXPECT_DOUBLE_EQ(offer.height, 0.5);
  EXPECT_EQ(offer.led, 1);
  EXPECT_EQ(offer.stamp, 1700000000000);
  EXPECT_TRUE(offer.premium);
  EXPECT_EQ(offer.tint, "334455");
  EXPECT_EQ(offer.rim, (Rim{"r7", 19}));
  // Each element starts from Rim's own defaults: {"id": "a"} keeps size 16 and {"size": 20} keeps
  // the id "stock".
  EXPECT_EQ(offer.spares, (std::vector<Rim>{{"a", 16}, {"stock", 20}}));
  EXPECT_EQ(offer.tags, (std::vector<std::string>{"x", "y"}));
}

TEST_F(JsonRecordTest, WrongTypesKeepDefaultsWithAWarning) {
  Offer offer;
  JsonReadResult r = ReadJsonRecord(R"({
    "name": 10, "camberValue": "2", "ledEnabled": 1.5, "premium": 1, "tint": 5,
    "rim": "r7", "spares": {"id": "a"}, "tags": ["x", 3, "z"], "height": null
  })",
                                    offer);
  ASSERT_TRUE(r.ok) << r.error;
  Offer expected;
  expected.tags = {"x", "z"};  // the wrong element alone is dropped
  EXPECT_EQ(offer, expected);
  // The eight are name, camberValue, ledEnabled, premium, tint, rim, spares and tags[1]. A list
  // with one bad element gives one warning for that element, not for the list.
  EXPECT_EQ(r.warnings.size(), 8u);  // null is treated as absent, without a warning
  EXPECT_TRUE(Log::Contains(R"(JSON member "camberValue": expected number, found text)"));
  EXPECT_TRUE(Log::Contains(R"(JSON member "tags[1]": expected text, found number)"));
  EXPECT_TRUE(Log::Contains(R"(JSON member "rim": expected object, found text)"));
}

TEST_F(JsonRecordTest, BadTextOrTopLeavesTheRecordUntouched) {
  // In order: no text, a truncated object, an array at the top and a plain text at the top. The
  // last two are valid JSON but not records.
  for (const char* text : {"", "{\"name\": \"010\",", "[{\"name\": \"010\"}]", "\"010\""}) {
    SCOPED_TRACE(text);
    Offer offer;
    JsonReadResult r = ReadJsonRecord(text, offer);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(offer, Offer{});
  }
}

TEST_F(JsonRecordTest, TopLevelArrayOfRecords) {
  std::vector<Rim> rims;
  JsonReadResult r = ReadJsonRecords(R"([{"id": "a"}, 5, {"id": "b", "size": "big"}])", rims);
  ASSERT_TRUE(r.ok) << r.error;
  // The element 5 is dropped, so the result has two entries. The last one is kept although its
  // size is a text: only that member falls back to 16.
  EXPECT_EQ(rims, (std::vector<Rim>{{"a", 16}, {"b", 16}}));
  EXPECT_EQ(r.warnings.size(), 2u);
  EXPECT_TRUE(Log::Contains(R"(JSON member "[1]": expected object, found number)"));
  EXPECT_TRUE(Log::Contains(R"(JSON member "[2].size")"));

  // A vector that already holds something shows that a failed read does not clear it first.
  std::vector<Rim> untouched{{"keep", 1}};
  EXPECT_FALSE(ReadJsonRecords(R"({"id": "a"})", untouched).ok);
  EXPECT_EQ(untouched, (std::vector<Rim>{{"keep", 1}}));
}

TEST_F(JsonRecordTest, WrittenRecordsReadBackEqual) {
  Offer offer;
  // Quotes, a line break and a non-ASCII letter all need care in JSON text. The line break must
  // come out escaped, or the one-line check below fails.
  offer.name = "say \"hi\"\n\u00e9";
  offer.camber = 0.1f;
  offer.stamp = -5;
  offer.tint = "abc";
  offer.spares = {{"a", 1}, {"b", 2}};
  offer.tags = {};
  const std::string text = WriteJson(offer);
  EXPECT_EQ(text.find('\n'), std::string::npos) << "one line, for journals";
  // The float is written in its own short form; widened to double first, 0.1f would come out as
  // 0.10000000149011612.
  EXPECT_NE(text.find("\"camberValue\":0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"tags\":[]"), std::string::npos) << text;
  Offer back;
  back.tint.reset();
  ASSERT_TRUE(ReadJsonRecord(text, back).ok);
  EXPECT_EQ(back, offer);

  std::vector<Rim> rims{{"a", 1}, {"b", 2}};
  std::vector<Rim> rimsBack;
  ASSERT_TRUE(ReadJsonRecords(WriteJson(rims), rimsBack).ok);
  EXPECT_EQ(rimsBack, rims);
}

TEST_F(JsonRecordTest, WritingOmitsEmptyOptionalsAndNeverThrows) {
  Offer offer;
  // The byte 0xff cannot occur in UTF-8, so the writer has to replace or drop it for the text to
  // parse again.
  offer.name = "bad \xff utf-8";
  offer.camber = std::numeric_limits<float>::quiet_NaN();
  const std::string text = WriteJson(offer);
  EXPECT_EQ(text.find("\"tint\""), std::string::npos);
  // JSON has no NaN. It is written as null, which the reader treats as an absent member.
  EXPECT_NE(text.find("\"camberValue\":null"), std::string::npos) << text;
  JsonDocument doc = Json::Parse(text);
  ASSERT_TRUE(doc.ok()) << doc.error << " in " << text;
  // Just the four characters before the bad byte are compared, leaving open what the writer puts
  // in its place.
  EXPECT_EQ(doc.root.GetString("name").substr(0, 4), "bad ");
}

TEST_F(JsonRecordTest, RawSubtreeMember) {
  Wrapper w;
  ASSERT_TRUE(ReadJsonRecord(R"({"kind": "rpc", "payload": {"args": [1, 2]}})", w).ok);
  EXPECT_EQ(w.payload.Get("args").At(1).AsInt(), 2);
  EXPECT_EQ(WriteJson(w), R"({"kind":"rpc","payload":{"args":[1,2]}})");
}

}  // namespace
}  // namespace platform
