/*
 * Checks the move of car data from old keys without a player name to keys that start with one,
 * along with the string array format that the move reads its lists from. Each test fills the
 * preferences by hand, runs UpdateGame::UpdateCareerCurrentCarBug and inspects the entries left
 * behind. The migration takes the player names first, then each player's two car lists, pairs
 * these by position, and copies every key of the legacy tables for each pair. The array tests
 * cover encoding and decoding on their own, including what is logged for bad input.
 */
#include <gtest/gtest.h>

#include "core/LegacySaveKeys.h"
#include "core/StoredColor.h"
#include "core/StoredStringArray.h"
#include "core/UpdateGame.h"
#include "platform/app/Log.h"
#include "tests/core/CoreTest.h"

namespace game::tests {
namespace {

using LegacyMigrationTest = CoreTest;

// Encode yields no value when a string is too long, as the round-trip test shows with 256
// characters, and the result is dereferenced unchecked here. Pass short strings only.
void StoreArray(std::string_view key, const std::vector<std::string>& strings) {
  Prefs::SetString(key, *StoredStringArray::Encode(strings));
}

// The number of keys copied for one car, summed over all five tables, so the expected count
// follows when a table grows.
std::size_t TableSize() {
  return std::size(legacy::kStringKeys) + std::size(legacy::kIntKeys) +
         std::size(legacy::kFloatKeys) + std::size(legacy::kColorKeys) +
         std::size(legacy::kStickerIdKeys);
}

TEST_F(LegacyMigrationTest, TablesHoldTheListedKeys) {
  EXPECT_EQ(std::size(legacy::kStringKeys), 20u);
  EXPECT_EQ(std::size(legacy::kIntKeys), 25u);
  EXPECT_EQ(std::size(legacy::kFloatKeys), 40u);
  EXPECT_EQ(std::size(legacy::kColorKeys), 21u);
}

TEST_F(LegacyMigrationTest, WithoutPlayerNamesNothingIsWritten) {
  // The two literals join into "0101CurrentRimID": car id 010, car number 1, then the name of the
  // value.
  Prefs::SetString(
      "010"
      "1CurrentRimID",
      "rim");
  UpdateGame::UpdateCareerCurrentCarBug();
  // The one entry is the source itself, so the run neither added a key nor removed one.
  EXPECT_EQ(Prefs::Entries().size(), 1u);
}

TEST_F(LegacyMigrationTest, CopiesEveryKeyUnderThePlayerPrefix) {
  // Bo is listed as a player but gets no car lists, which is the case checked at the end of the
  // test.
  StoreArray(legacy::PlayerNames, {"Ann", "Bo"});
  StoreArray("AnnMyCarsID", {"010", "040"});
  // Ids and numbers pair up by position, giving the prefixes 0101 and 0402. Nothing is stored
  // under 0402, so that car shows what absent sources become.
  StoreArray("AnnMyCarsNo", {"1", "2"});
  Prefs::SetString("0101CurrentRimID", "rim7");
  Prefs::SetInt("0101CurrentEngineLevel", 4);
  Prefs::SetFloat("0101StockTorque", 310.5f);
  StoredColor::Write("0101CurrentHoodColor", {0.5f, 0.25f, 1, 1});
  Prefs::SetString("0101CurrentFrontWindowStickerID", "123");

  UpdateGame::UpdateCareerCurrentCarBug();

  EXPECT_EQ(Prefs::GetString("Ann0101CurrentRimID"), "rim7");
  EXPECT_EQ(Prefs::GetInt("Ann0101CurrentEngineLevel"), 4);
  EXPECT_EQ(Prefs::GetFloat("Ann0101StockTorque"), 310.5f);
  EXPECT_EQ(StoredColor::Read("Ann0101CurrentHoodColor"), (Color{0.5f, 0.25f, 1, 1}));
  // Sticker ids are not carried over: the stored "123" arrives as "000".
  EXPECT_EQ(Prefs::GetString("Ann0101CurrentFrontWindowStickerID"), "000");
  // An absent source copies its type's default.
  EXPECT_TRUE(Prefs::HasKey("Ann0402CurrentRimID"));
  EXPECT_EQ(Prefs::GetString("Ann0402CurrentRimID"), "");
  EXPECT_EQ(StoredColor::Read("Ann0402CurrentRimColor"), Color::clear);
  // Every key of the table, for both cars; the sources stay.
  int written = 0;
  for (const PrefEntry& e : Prefs::Entries())
    if (e.key.rfind("Ann", 0) == 0 && e.key != "AnnMyCarsID" && e.key != "AnnMyCarsNo") ++written;
  // Ann's own two lists start with her name too and are left out of the count. What remains must
  // be one full table for each of the two cars, absent sources included.
  EXPECT_EQ(std::size_t(written), 2 * TableSize());
  EXPECT_EQ(Prefs::GetString("0101CurrentRimID"), "rim7");
  // A player without car lists gets nothing.
  for (const PrefEntry& e : Prefs::Entries()) EXPECT_NE(e.key.rfind("Bo", 0), 0u) << e.key;
}

TEST_F(LegacyMigrationTest, UnevenCarListsMigrateOnlyThePairedCars) {
  StoreArray(legacy::PlayerNames, {"Ann"});
  StoreArray("AnnMyCarsID", {"010", "040"});
  // One number for two ids leaves 040 without a partner. It must be skipped and the mismatch
  // logged, while 010 is still migrated.
  StoreArray("AnnMyCarsNo", {"1"});
  UpdateGame::UpdateCareerCurrentCarBug();
  EXPECT_TRUE(Prefs::HasKey("Ann0101CurrentRimID"));
  for (const PrefEntry& e : Prefs::Entries())
    EXPECT_EQ(e.key.find("040"), std::string::npos) << e.key;
  EXPECT_TRUE(Log::Contains("differ in length"));
}

TEST_F(LegacyMigrationTest, StringArrayRoundTrip) {
  // The names include an empty string, the separator character and a character of more than one
  // byte, so the lengths must be counted in bytes and the text never split at the separator.
  const std::vector<std::string> names = {"Ann", "", "Bob|Smith", "Zoë"};
  Prefs::SetString("K", *StoredStringArray::Encode(names));
  EXPECT_EQ(StoredStringArray::Read("K"), names);
  Prefs::SetString("E", *StoredStringArray::Encode({}));
  EXPECT_TRUE(StoredStringArray::Read("E").empty());
  EXPECT_TRUE(StoredStringArray::Read("Absent").empty());
  EXPECT_FALSE(StoredStringArray::Encode({std::string(256, 'x')}));
  // Neither an absent key nor a refused string counts as corruption, so nothing may be logged.
  EXPECT_EQ(Log::Lines().size(), 0u);
}

TEST_F(LegacyMigrationTest, MalformedStringArraysReadEmpty) {
  struct Case {
    const char* what;
    std::string value;
    const char* line;
  } cases[] = {
      {"no separator", "AwM=", "Corrupt preference file for K"},
      {"separator before position 4", "Aw=|x", "Corrupt preference file for K"},
      {"block not Base64", "A*A=|x", "Corrupt preference file for K"},
      {"kind byte not 3", "AAM=|abc", "K is not a string array"},
      {"lengths run past the end", "AwU=|abc", "Corrupt preference file for K"},
  };
  for (const Case& c : cases) {
    // The log is cleared for each case, so the line count below covers this decode alone.
    Log::Clear();
    EXPECT_TRUE(StoredStringArray::Decode("K", c.value).empty()) << c.what;
    ASSERT_EQ(Log::Lines().size(), 1u) << c.what;
    EXPECT_EQ(Log::Lines()[0].text, c.line) << c.what;
  }
}

}  // namespace
}  // namespace game::tests
