/*
 * Checks that a preference key keeps both its value and the type it was written with. Each test
 * runs twice, once in memory and once through a file, with the same expectations. Reopen is the
 * point where the two differ: it saves, closes and opens the file store, and does nothing in
 * memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

// These defaults differ from every value in the table and from 0, 0.0 and the empty string, so a
// test can tell a passed default from a stored value or the built-in fallback.
constexpr std::int32_t kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
constexpr const char* kStringDefault = "default";

// Every reader sees a key as the type it was written with and nothing else.
struct TypedCase {
  // Also serves as the key the value is stored under, so names must be unique within the table.
  const char* name;
  std::optional<PrefValue> stored;  // nullopt: never written
  // What each reader returns when given the defaults above; for the type that was stored, this is
  // the value itself.
  std::int32_t asInt;
  float asFloat;
  std::string asString;
};

// No reader converts: 3.0f read as an int gives -7, not 3, and the string "12" is not parsed. The
// zero and empty string rows show that such values still count as stored.
const TypedCase kTypedCases[] = {
    {"int", PrefValue(std::int32_t{5}), 5, kFloatDefault, kStringDefault},
    {"zero int", PrefValue(std::int32_t{0}), 0, kFloatDefault, kStringDefault},
    {"float", PrefValue(2.5f), kIntDefault, 2.5f, kStringDefault},
    {"whole float", PrefValue(3.0f), kIntDefault, 3.0f, kStringDefault},
    {"string", PrefValue(std::string("12")), kIntDefault, kFloatDefault, "12"},
    {"empty string", PrefValue(std::string()), kIntDefault, kFloatDefault, ""},
    {"absent", std::nullopt, kIntDefault, kFloatDefault, kStringDefault},
};

// Picks the setter from the type the variant holds. The last branch assumes a string; std::get
// would throw for any further type.
void Store(std::string_view key, const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value))
    Prefs::SetInt(key, *i);
  else if (const auto* f = std::get_if<float>(&value))
    Prefs::SetFloat(key, *f);
  else
    Prefs::SetString(key, std::get<std::string>(value));
}

// Runs on memory, and through the file (save, close, reopen) so the type survives the disk too.
class PrefsTypedTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    if (ThroughFile())
      ASSERT_TRUE(Prefs::Open(dir_.path()).ok());
    else
      Prefs::UseMemory();
  }
  void TearDown() override { Prefs::Close(); }

  bool ThroughFile() const { return GetParam(); }
  void Reopen() {
    // In memory the changes stay where they are, unsaved, and the test simply reads on.
    if (!ThroughFile()) return;
    ASSERT_TRUE(Prefs::Save().ok());
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir_.path()).ok());
  }

  test::TempDir dir_;
};

TEST_P(PrefsTypedTest, ReadersSeeOnlyTheStoredType) {
  for (const TypedCase& c : kTypedCases)
    if (c.stored) Store(c.name, *c.stored);
  Reopen();
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Prefs::HasKey(c.name), c.stored.has_value());
    EXPECT_EQ(Prefs::GetInt(c.name, kIntDefault), c.asInt);
    EXPECT_EQ(Prefs::GetFloat(c.name, kFloatDefault), c.asFloat);
    EXPECT_EQ(Prefs::GetString(c.name, kStringDefault), c.asString);
  }
  // Without a default argument, a missing key reads as the zero or empty value of the type.
  EXPECT_EQ(Prefs::GetInt("absent"), 0);
  EXPECT_EQ(Prefs::GetFloat("absent"), 0.0f);
  EXPECT_EQ(Prefs::GetString("absent"), "");
}

TEST_P(PrefsTypedTest, RewritingAKeyChangesItsType) {
  Prefs::SetInt("Key", 4);
  Prefs::SetString("Key", "four");
  Reopen();
  EXPECT_EQ(Prefs::GetInt("Key", kIntDefault), kIntDefault);
  EXPECT_EQ(Prefs::GetString("Key"), "four");
  // In the file run this replaces an entry already on disk, whereas the first rewrite happened
  // before any save.
  Prefs::SetFloat("Key", 4.0f);
  Reopen();
  EXPECT_EQ(Prefs::GetString("Key", kStringDefault), kStringDefault);
  EXPECT_EQ(Prefs::GetFloat("Key"), 4.0f);
}

TEST_P(PrefsTypedTest, ExtremeValuesKeepEveryBit) {
  // The length is needed: built from the bare literal, the string would stop at the zero byte and
  // hold only "a".
  const std::string withNul("a\0b", 3);
  Prefs::SetInt("IntMin", std::numeric_limits<std::int32_t>::min());
  Prefs::SetInt("IntMax", std::numeric_limits<std::int32_t>::max());
  Prefs::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  // Has no exact binary form and is compared exactly below, so a store that rounded it to a few
  // decimals would fail.
  Prefs::SetFloat("Third", 1.0f / 3.0f);
  Prefs::SetFloat("NegZero", -0.0f);
  Prefs::SetFloat("Inf", std::numeric_limits<float>::infinity());
  Prefs::SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
  Prefs::SetString("Nul", withNul);
  // The quote and the SQL after it must come back as plain text, which fails if values are pasted
  // into a statement.
  Prefs::SetString("Text", "K\xC3\xA4se'; DROP TABLE prefs; --");
  Prefs::SetString("", "empty key");
  Reopen();
  EXPECT_EQ(Prefs::GetInt("IntMin"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Prefs::GetInt("IntMax"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Prefs::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Prefs::GetFloat("Third"), 1.0f / 3.0f);
  // -0.0f equals 0.0f in a comparison, so the sign bit is checked instead. The positive default
  // makes a missing key fail too.
  EXPECT_TRUE(std::signbit(Prefs::GetFloat("NegZero", 1.0f)));
  EXPECT_EQ(Prefs::GetFloat("Inf"), std::numeric_limits<float>::infinity());
  // NaN is not equal even to itself, so EXPECT_EQ could not be used.
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("NaN")));
  EXPECT_EQ(Prefs::GetString("Nul"), withNul);
  EXPECT_EQ(Prefs::GetString("Text"), "K\xC3\xA4se'; DROP TABLE prefs; --");
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  EXPECT_EQ(Prefs::Entries().size(), 10u);
}

TEST_P(PrefsTypedTest, DeleteKeyAndDeleteAll) {
  Prefs::SetInt("A", 1);
  Prefs::SetFloat("B", 2.0f);
  Prefs::SetString("C", "3");
  Reopen();
  Prefs::DeleteKey("B");
  // Deleting a key that does not exist must do no harm to the others.
  Prefs::DeleteKey("never there");
  Reopen();
  EXPECT_TRUE(Prefs::HasKey("A"));
  EXPECT_FALSE(Prefs::HasKey("B"));
  EXPECT_EQ(Prefs::GetFloat("B", kFloatDefault), kFloatDefault);

  Prefs::DeleteAll();
  // Written after DeleteAll but saved together with it, so the save must keep that order: clear
  // first, then write.
  Prefs::SetInt("After", 9);
  Reopen();
  ASSERT_EQ(Prefs::Entries().size(), 1u);
  EXPECT_EQ(Prefs::GetInt("After"), 9);
  EXPECT_FALSE(Prefs::HasKey("A"));
  EXPECT_FALSE(Prefs::HasKey("C"));
}

TEST_P(PrefsTypedTest, EntriesAreSortedWithTypesAndTexts) {
  // Written as b, a, c, so the order checked below cannot come from the order of writing.
  Prefs::SetString("b", "text");
  Prefs::SetInt("a", -3);
  Prefs::SetFloat("c", 0.1f);
  Reopen();
  const std::vector<PrefEntry> entries = Prefs::Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[1].key, "b");
  EXPECT_EQ(entries[2].key, "c");
  EXPECT_EQ(PrefTypeName(entries[0].type()), "int");
  EXPECT_EQ(PrefTypeName(entries[1].type()), "string");
  EXPECT_EQ(PrefTypeName(entries[2].type()), "float");
  EXPECT_EQ(FormatPrefValue(entries[0].value), "-3");
  EXPECT_EQ(FormatPrefValue(entries[1].value), "text");
  // The float nearest to 0.1 is slightly more than 0.1; the text must be the short form, not those
  // extra digits.
  EXPECT_EQ(FormatPrefValue(entries[2].value), "0.1");
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsTypedTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

}  // namespace
}  // namespace platform
