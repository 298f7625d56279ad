// The car property table: what a player's car sends from its stored record, and how a peer's
// table is read back, bad entries included.
#include <gtest/gtest.h>

#include <functional>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "online/CarPropertyTable.h"
#include "platform/app/Log.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

using platform::rooms::Table;
using platform::rooms::Value;
using platform::rooms::ValueType;
namespace T = CarPropertyTable;

// Base for tests that take a car from the saved record through the table and back, or damage the
// table in between.
class CarPropertyTableTest : public GameTest {};

// Saves part of a tuned car under the given id. The gaps matter: hood id, rim type, turbo level
// and hood colour are left out, and the round trip checks how such values travel. Levels and
// camber lie inside the limits that the reader enforces, so none of them is changed on the way.
void StoreTunedCar(const std::string& id) {
  using namespace keys::car;
  Saved::Set(CurrentRimID.For(id), std::string("030"));
  Saved::Set(CurrentTireSizeID.For(id), std::string("070"));
  Saved::Set(CurrentTireType.For(id), std::string("Standard"));
  Saved::Set(CurrentVinylType.For(id), std::string("Colorful"));
  Saved::Set(CurrentVinylName.For(id), std::string("002"));
  Saved::Set(CurrentEngineLevel.For(id), 5);
  Saved::Set(CurrentNitroLevel.For(id), 8);
  Saved::Set(CarLedEnabled.For(id), 1);
  Saved::Set(CurrentCamberValue.For(id), 8.0f);
  Saved::Set(CurrentSuspensionHeightValue.For(id), 0.12f);
  Saved::Set(CurrentBodySoftness.For(id), 0.8f);
  Saved::Set(CurrentRimMetallic.For(id), 0.4f);
  Saved::Set(CurrentBodyColor.For(id), Color{1, 0.5f, 0, 1});
  Saved::Set(CurrentCarLedColor.For(id), Color{0, 1, 0, 1});
}

// Follows a record through FromStoredRecord, Write and Read and expects equal fields at the end,
// which holds only if writer and reader agree on each key and type.
TEST_F(CarPropertyTableTest, AStoredCarTravelsAndReadsBackTheSame) {
  StoreTunedCar("040");
  const CarPropertyFields sent = T::FromStoredRecord("040", "Player42");
  const Table table = T::Write(sent);

  // The table has its full size even though much of the record was never stored: gaps are written
  // as empty or zero entries, not left out.
  ASSERT_EQ(table.size(), T::kEntries);
  EXPECT_EQ(table.KeyAt(0), "ready");
  EXPECT_EQ(*table.Find("ready")->AsBool(), false);
  EXPECT_EQ(*table.Find("carID")->AsString(), "040");
  EXPECT_EQ(*table.Find("nickname")->AsString(), "Player42");
  EXPECT_EQ(*table.Find("CurrentEngineLevel")->AsInt(), 5);
  EXPECT_EQ(*table.Find("CurrentCamberValue")->AsFloat(), 8.0f);
  // 0.5 x 255 = 127.5 rounds to the even 128; a colour never stored goes as eight zeros.
  EXPECT_EQ(*table.Find("CurrentBodyColor")->AsString(), "FF8000FF");
  EXPECT_EQ(*table.Find("CurrentHoodColor")->AsString(), "00000000");
  // Never stored: empty texts and integer zeros, each of its own type.
  EXPECT_EQ(*table.Find("CurrentHoodID")->AsString(), "");
  EXPECT_EQ(*table.Find("CurrentRimType")->AsString(), "");
  // The type counts as much as the value, because the reader does not convert: an integer sent for
  // a gloss would be replaced by the default.
  EXPECT_TRUE(table.Find("CurrentTurboLevel")->Is(ValueType::Int));
  EXPECT_TRUE(table.Find("CurrentHoodSoftness")->Is(ValueType::Float));

  platform::Log::Clear();
  CarPropertyFields received;
  // Read returns how many entries it had to mend, so 0 means that the table was accepted as it
  // came.
  EXPECT_EQ(T::Read(table, received), 0);
  EXPECT_EQ(received, sent);
  // The table carries eight bare hex digits, while the fields hold them with a leading #, the form
  // that ParseColorField takes.
  EXPECT_EQ(received._currentBodyColor, "#FF8000FF");
  EXPECT_EQ(platform::Log::Count("Car property"), 0);

  Color body;
  ASSERT_TRUE(T::ParseColorField(received._currentBodyColor, body));
  // Green comes back as 128 / 255, about 0.502, instead of the stored 0.5: a colour is exact only
  // to one step of 255.
  EXPECT_EQ(body, (Color{1, 128 / 255.0f, 0, 1}));
}

// A peer's bad entry takes a safe default with one log line, and the rest is still read.
TEST_F(CarPropertyTableTest, BadEntriesFromAPeerAreMendedOneByOne) {
  // One way to damage a table, paired with the check on the value that should replace the damage.
  struct Case {
    const char* name;
    std::function<void(Table&)> spoil;
    std::function<bool(const CarPropertyFields&)> mended;
  };
  // A number of the wrong type or a missing one takes its default: 0 for a level, 0.97 for a
  // gloss. A number of the right type but out of range moves to the nearest limit, so level 99
  // becomes 20, -4 becomes 0, metallic 40 becomes 1 and camber 900 becomes 25. Ids and names
  // containing a path are emptied, since they become part of resource paths. A colour of the wrong
  // type leaves just the #.
  const Case cases[] = {
      {"a float level", [](Table& t) { t.Set("CurrentEngineLevel", Value(3.0f)); },
       [](const CarPropertyFields& f) { return f._currentEngineLevel == 0; }},
      {"a level past the top", [](Table& t) { t.Set("CurrentNitroLevel", Value(99)); },
       [](const CarPropertyFields& f) { return f._currentNitroLevel == 20; }},
      {"a negative level", [](Table& t) { t.Set("CurrentTurboLevel", Value(-4)); },
       [](const CarPropertyFields& f) { return f._currentTurboLevel == 0; }},
      {"a missing gloss", [](Table& t) { t.Erase("CurrentBodySoftness"); },
       [](const CarPropertyFields& f) { return f._currentBodySoftness == 0.97f; }},
      {"an integer gloss", [](Table& t) { t.Set("CurrentRimSoftness", Value(1)); },
       [](const CarPropertyFields& f) { return f._currentRimSoftness == 0.97f; }},
      {"a metallic past 1", [](Table& t) { t.Set("CurrentRimMetallic", Value(40.0f)); },
       [](const CarPropertyFields& f) { return f._currentRimMetallic == 1; }},
      {"a wild camber", [](Table& t) { t.Set("CurrentCamberValue", Value(900.0f)); },
       [](const CarPropertyFields& f) { return f._currentCamberValue == 25; }},
      {"a rim id that climbs out of its folder",
       [](Table& t) { t.Set("CurrentRimID", Value("../../Misc/HeadLight")); },
       [](const CarPropertyFields& f) { return f._currentRimID.empty(); }},
      {"a vinyl name with a path", [](Table& t) { t.Set("CurrentVinylName", Value("a/b")); },
       [](const CarPropertyFields& f) { return f._currentVinylName.empty(); }},
      {"a colour of another type", [](Table& t) { t.Set("CurrentBodyColor", Value(7)); },
       [](const CarPropertyFields& f) { return f._currentBodyColor == "#"; }},
      {"a text of another type", [](Table& t) { t.Set("nickname", Value(true)); },
       [](const CarPropertyFields& f) { return f._userName.empty(); }},
  };
  StoreTunedCar("040");
  const CarPropertyFields sent = T::FromStoredRecord("040", "Rival");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh for each case, so the damage of one does not carry over and the expected
    // count stays at exactly one.
    Table table = T::Write(sent);
    c.spoil(table);
    platform::Log::Clear();
    CarPropertyFields received;
    EXPECT_EQ(T::Read(table, received), 1);
    EXPECT_EQ(platform::Log::Count("Car property"), 1);
    EXPECT_TRUE(c.mended(received));
    // Everything after the bad entry is still read.
    EXPECT_EQ(received._currentSpoilerColor, sent._currentSpoilerColor);
    // This colour was stored as pure green, so it shows that the LED entry was read from the table
    // and not left at a default.
    EXPECT_EQ(received._currentCarLedColor, "#00FF00FF");
  }
}

// A missing number is mended and counted, a missing text or colour is not, so the expected total
// is 21. A text that is present with the wrong type does count, as the nickname case above shows.
TEST_F(CarPropertyTableTest, MissingTextsAreEmptyAndMissingNumbersAreDefaults) {
  platform::Log::Clear();
  CarPropertyFields received;
  // A value from an earlier read must not survive: Read overwrites the field even when the table
  // has no entry for it.
  received._currentRimID = "left over";
  // An empty table: the texts and colours are simply absent, each number is mended.
  EXPECT_EQ(T::Read(Table{}, received), 6 + 2 + 1 + 12);
  EXPECT_EQ(received._currentRimID, "");
  EXPECT_EQ(received._currentWindowColor, "#");
  EXPECT_EQ(received._currentHoodSoftness, 0.97f);
  EXPECT_EQ(received._currentHoodMetallic, 0);
  // A lone # does not parse, and the output colour is then left alone, so a caller can set its own
  // fallback beforehand and keep it on failure.
  Color untouched = Color::red;
  EXPECT_FALSE(T::ParseColorField(received._currentWindowColor, untouched));
  EXPECT_EQ(untouched, Color::red);
}

}  // namespace
}  // namespace game::tests
