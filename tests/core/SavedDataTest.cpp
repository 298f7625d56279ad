// The saved-data layout: typed keys, absent-key defaults and the stored-colour encoding.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <vector>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StoredColor.h"
#include "platform/app/Log.h"
#include "platform/text/Base64.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

using SavedDataTest = CoreTest;

// The literal names are pinned because they address values that are already stored. If a spelling
// changes, the old value stays under the old name and the new key reads its default. The patterns
// differ: a record key puts its suffix after the id ("010" + "CurrentRimID"), while the drift
// totals put the id in the middle of the name.
TEST_F(SavedDataTest, CarKeysAreTheCarIdFollowedByTheKeyName) {
  EXPECT_EQ(keys::car::CurrentRimID.For("010").name, "010CurrentRimID");
  // Ownership is stored under the bare id, so a per-car key with an empty suffix would share its
  // entry.
  EXPECT_EQ(keys::CarOwned("010").name, "010");
  EXPECT_EQ(keys::CarOfferBought("210").name, "210_v1");
  EXPECT_EQ(keys::CarTotalDriftSaved("010").name, "Car010TotalDrift");
  EXPECT_EQ(keys::OnlineLevelInherit(EventTypeOnline::DragRace).name, "DragRaceLevelInherit");
  EXPECT_EQ(keys::ChallengeLevel("TimeTrial", "3").name, "TimeTrialLevel3");
  EXPECT_EQ(keys::DayReward(4).name, "day4Reward");
  EXPECT_EQ(keys::MapTotalDrift("02").name, "Map02TotalDrift");
}

// insert().second is false when a name is already in the set, so a repeated name fails and is
// printed. The set is emptied between the two lists because the second holds suffixes that are
// used only after a car id, so a suffix may equal a global name without a clash.
TEST_F(SavedDataTest, NoKeyIsListedTwice) {
  std::set<std::string_view> names;
  for (const KeyInfo& k : keys::kGlobal) EXPECT_TRUE(names.insert(k.name).second) << k.name;
  names.clear();
  for (const KeyInfo& k : keys::car::kRecord) EXPECT_TRUE(names.insert(k.name).second) << k.name;
}

// A car that was never bought: empty part ids, zero numbers and transparent black colours.
TEST_F(SavedDataTest, UnownedCarReadsItsDefaults) {
  const std::string car = "999";
  EXPECT_EQ(Saved::Get(keys::CarOwned(car)), 0);
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For(car)), "");
  EXPECT_EQ(Saved::Get(keys::car::CurrentNitroLevel.For(car)), 0);
  EXPECT_EQ(Saved::Get(keys::car::CurrentCamberValue.For(car)), 0.0f);
  EXPECT_EQ(Saved::Get(keys::car::CurrentBodyColor.For(car)), Color::clear);
  // The typed reads above cover a few keys. This loop covers the whole record by building each raw
  // name and reading it through the accessor that matches its declared type, so a key added to
  // kRecord is checked without a change here.
  for (const KeyInfo& k : keys::car::kRecord) {
    const std::string key = car + std::string(k.name);
    switch (k.type) {
      case SaveType::Int:
        EXPECT_EQ(Prefs::GetInt(key), 0) << key;
        break;
      case SaveType::Float:
        EXPECT_EQ(Prefs::GetFloat(key), 0.0f) << key;
        break;
      case SaveType::String:
        EXPECT_EQ(Prefs::GetString(key), "") << key;
        break;
      case SaveType::Color:
        EXPECT_EQ(StoredColor::Read(key), Color::clear) << key;
        break;
    }
  }
  EXPECT_TRUE(Prefs::Entries().empty());  // reading wrote nothing
  EXPECT_EQ(Log::Lines().size(), 0u);     // and an absent colour is not corrupt
}

TEST_F(SavedDataTest, TypedRoundTripAndAdd) {
  Saved::Set(keys::Cash, 1500);
  // Add reads, sums and writes back: 1500 + 250 is stored as 1750.
  Saved::Add(keys::Cash, 250);
  EXPECT_EQ(Saved::Get(keys::Cash), 1750);
  Saved::Set(keys::AudioVolume, 0.7f);
  EXPECT_FLOAT_EQ(Saved::Get(keys::AudioVolume), 0.7f);
  Saved::Set(keys::CurrentCarID, "010");
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_TRUE(Saved::Has(keys::CurrentCarID));
  // After Delete the key counts as absent again, so the read below gives the default "" and not
  // the last value.
  Saved::Delete(keys::CurrentCarID);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "");
}

// Add has to saturate. INT32_MAX - 5 plus 100 passes the top by 95, and signed overflow is
// undefined in C++, so a plain 32-bit sum would not do. The negative half checks the same rule at
// the lower end.
TEST_F(SavedDataTest, WholeNumberAddStopsAtTheEndOfTheRange) {
  Saved::Set(keys::Cash, INT32_MAX - 5);
  Saved::Add(keys::Cash, 100);
  EXPECT_EQ(Saved::Get(keys::Cash), INT32_MAX);
  Saved::Set(keys::Cash, INT32_MIN + 5);
  Saved::Add(keys::Cash, -100);
  EXPECT_EQ(Saved::Get(keys::Cash), INT32_MIN);
}

// The test goes both ways, against the text and against the decoded bytes, so a failure shows
// whether the Base64 step or the byte layout moved. The layout is one kind byte followed by four
// 4-byte floats, 17 bytes in all.
TEST_F(SavedDataTest, ColourEncodingIsTheDocumentedBytes) {
  EXPECT_EQ(StoredColor::Encode({1, 0, 0, 1}), "AAAAgD8AAAAAAAAAAAAAgD8=");
  const auto bytes = Base64Decode(StoredColor::Encode({1, 0, 0, 1}));
  // Decoding gives an optional result, so it must be known to hold a value before it is
  // dereferenced below.
  ASSERT_TRUE(bytes);
  const std::vector<std::uint8_t> expected = {0, 0, 0, 0x80, 0x3F, 0, 0,    0,   0,
                                              0, 0, 0, 0,    0,    0, 0x80, 0x3F};
  EXPECT_EQ(*bytes, expected);
}

TEST_F(SavedDataTest, ColourRoundTripIsExact) {
  // The colours include values outside 0 to 1, a very small one and fractions with no exact binary
  // form, so clamping or rounding on the way to storage would show.
  const Color colours[] = {{1, 0, 0, 1},
                           {0.25f, 0.5f, 0.75f, 0.3f},
                           {0.1f, 0.2f, 0.3f, 0.4f},
                           {-1, 2.5f, 1e-7f, 0},
                           Color::clear};
  for (const Color& c : colours) {
    const auto key = keys::car::CurrentBodyColor.For("010");
    Saved::Set(key, c);
    const Color back = Saved::Get(key);
    // Comparing the bit patterns of red demands the very same float, which is stricter than ==,
    // for which 0 and -0 are equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.r), std::bit_cast<std::uint32_t>(c.r));
    EXPECT_EQ(back, c);
    // 17 bytes make six Base64 groups, the last one padded, and 6 x 4 = 24 characters whatever the
    // colour.
    EXPECT_EQ(StoredColor::Encode(c).size(), 24u);
  }
  EXPECT_EQ(Log::Lines().size(), 0u);
}

// Taking a vector lets the table below write its bytes as a plain braced list.
std::string Base64Of(std::vector<std::uint8_t> bytes) { return Base64Encode(bytes); }

// Every row reads as Color::clear, but the log differs. Four bytes cannot be 1 + 4n, so that row
// counts as corrupt. The row with kind 3 has a valid length of 5 and fails on its kind alone. Nine
// bytes are a well-formed array of two floats, too short for a colour but not an error, so nothing
// is logged.
TEST_F(SavedDataTest, MalformedColoursReadTransparentBlack) {
  struct Case {
    const char* what;
    std::string value;
    const char* line;  // expected error line, or nullptr for none
  } cases[] = {
      {"empty value", "", "Corrupt preference file for K"},
      {"not Base64", "not base64!", "Corrupt preference file for K"},
      {"byte count not 1 + 4n", Base64Of({0, 1, 2, 3}), "Corrupt preference file for K"},
      {"kind byte not 0", Base64Of({3, 0, 0, 0x80, 0x3F}), "K is not a float array"},
      {"fewer than four floats", Base64Of({0, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F}), nullptr},
  };
  for (const Case& c : cases) {
    // The log is emptied for each row so that the count below belongs to that row alone.
    Log::Clear();
    Prefs::SetString("K", c.value);
    EXPECT_EQ(StoredColor::Read("K"), Color::clear) << c.what;
    if (c.line) {
      // This has to be an ASSERT, since the next lines index the first log line.
      ASSERT_EQ(Log::Lines().size(), 1u) << c.what;
      EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error) << c.what;
      EXPECT_EQ(Log::Lines()[0].text, c.line) << c.what;
    } else {
      EXPECT_EQ(Log::Lines().size(), 0u) << c.what;
    }
  }
}

TEST_F(SavedDataTest, LongerFloatArrayGivesItsFirstFourValues) {
  // Four more zero bytes make 21, which is 1 + 4 x 5, so the array stays well formed and holds a
  // fifth float. The reader has to ignore that float rather than reject the value.
  std::string encoded = StoredColor::Encode({0.5f, 0.25f, 1, 1});
  auto bytes = *Base64Decode(encoded);
  for (int i = 0; i < 4; ++i) bytes.push_back(0);
  Prefs::SetString("K", Base64Encode(bytes));
  EXPECT_EQ(StoredColor::Read("K"), (Color{0.5f, 0.25f, 1, 1}));
}

}  // namespace
}  // namespace game::tests
