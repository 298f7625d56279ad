/*
 * Checks the settings store: registered keys with defaults, a JSON file that overrides them, and a
 * store catalogue kept under a key of its own. Each load begins again from the defaults and
 * applies the entries that are well formed, so one bad entry costs only its own value. A
 * recognisable secret is put in the files, and the log is searched for it afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

// Looks like a real key so a leak into the log would be caught.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

// Keys a game would register, and its catalogue.
constexpr std::string_view kUnitKey = "ads.interstitialUnit";
constexpr std::string_view kOtherUnitKey = "ads.rewardedUnit";
constexpr std::string_view kLinkKey = "links.website";
constexpr SettingDefault kTestKeys[] = {
    {kUnitKey, "placeholder-interstitial-unit"},
    {kOtherUnitKey, "placeholder-rewarded-unit"},
    {kLinkKey, "https://website.placeholder.invalid/"},
};
const std::vector<StoreProduct> kTestCatalogue = {
    {"pack_1", ProductKind::Consumable, "placeholder-price"},
    {"remove_ads", ProductKind::NonConsumable, "placeholder-price"},
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // Registration repeats for each test and keeps values already set, so Reset has to follow it
    // to bring back the defaults.
    Settings::Register(kTestKeys);
    Settings::RegisterStoreCatalogue(kTestCatalogue);
    Settings::Reset();
  }
  void TearDown() override { Settings::Reset(); }

  // Each call replaces the same file. The temporary stream is closed before the path is returned,
  // so Load sees the whole text.
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file = dir_ / "settings.json";
    std::ofstream(file) << text;
    return file;
  }

  static void ExpectAllDefaults() {
    for (std::string_view key : Settings::Keys()) {
      // The catalogue is compared as parsed products below, not as text.
      if (key == SettingKey::StoreCatalogue) continue;
      EXPECT_EQ(Settings::Get(key), Settings::DefaultValue(key)) << key;
    }
    EXPECT_EQ(Settings::StoreCatalogue(), kTestCatalogue);
  }

  // True if the secret stands in any stored line, whatever its level.
  static bool SecretLogged() {
    for (const LogLine& line : Log::Lines())
      if (line.text.find(kSecret) != std::string::npos) return true;
    return false;
  }

  test::TempDir dir_;
};

TEST_F(SettingsTest, RegisteredKeysKeepTheirOrderAndASetValue) {
  const std::vector<std::string_view> keys = Settings::Keys();
  // At least five: the first platform key, the three registered here and the catalogue. ASSERT is
  // needed because the iterator arithmetic below steps back four places from the end.
  ASSERT_GE(keys.size(), 5u);
  EXPECT_EQ(keys.front(), SettingKey::StoreOutcomesFile);
  EXPECT_EQ(keys.back(), SettingKey::StoreCatalogue);
  // The three keys just before the last, in the order they were registered; the catalogue stays at
  // the end.
  EXPECT_EQ(std::vector<std::string_view>(keys.end() - 4, keys.end() - 1),
            (std::vector<std::string_view>{kUnitKey, kOtherUnitKey, kLinkKey}));
  EXPECT_EQ(Settings::DefaultStoreCatalogue(), kTestCatalogue);

  // Registering again (a second start of the game's registration) keeps what was set.
  ASSERT_TRUE(Settings::Set(kUnitKey, "set-before"));
  Settings::Register(kTestKeys);
  Settings::RegisterStoreCatalogue(kTestCatalogue);
  EXPECT_EQ(Settings::Get(kUnitKey), "set-before");
  EXPECT_EQ(Settings::Keys().size(), keys.size());

  // The catalogue key belongs to the platform.
  const SettingDefault catalogue[] = {{SettingKey::StoreCatalogue, "[]"}};
  // The general Register leaves the catalogue alone and logs the name of the call meant for it.
  Settings::Register(catalogue);
  EXPECT_EQ(Settings::StoreCatalogue(), kTestCatalogue);
  EXPECT_TRUE(Log::Contains("RegisterStoreCatalogue"));
}

TEST_F(SettingsTest, MissingFileGivesTheDefaultsAndAWarning) {
  // False here means only that nothing was read; the defaults remain in use.
  EXPECT_FALSE(Settings::Load(dir_ / "absent.json"));
  EXPECT_TRUE(Log::Contains("no settings file"));
  EXPECT_EQ(Log::Count("error"), 0);
  ExpectAllDefaults();
}

TEST_F(SettingsTest, FileOverridesWhatItNamesAndKeepsTheRest) {
  nlohmann::json file = {
      {"ads.interstitialUnit", kSecret},
      {"links.website", "https://example.invalid/"},
      {"store.outcomesFile", "outcomes.json"},
      {"store.catalogue",
       {{{"id", "pack"}, {"kind", "consumable"}, {"price", "1,99 €"}},
        {{"id", "vip"}, {"kind", "non-consumable"}}}},
  };
  EXPECT_TRUE(Settings::Load(Write(file.dump())));
  EXPECT_EQ(Settings::Get(kUnitKey), kSecret);
  EXPECT_EQ(Settings::Get(kLinkKey), "https://example.invalid/");
  EXPECT_EQ(Settings::Get(SettingKey::StoreOutcomesFile), "outcomes.json");
  EXPECT_EQ(Settings::Get(kOtherUnitKey), Settings::DefaultValue(kOtherUnitKey));
  // The second product has no price in the file. That is allowed and reads back as an empty
  // string.
  EXPECT_EQ(Settings::StoreCatalogue(),
            (std::vector<StoreProduct>{{"pack", ProductKind::Consumable, "1,99 €"},
                                       {"vip", ProductKind::NonConsumable, ""}}));
  // Read by its key, the catalogue comes back as JSON text; entry 1 is the second product.
  EXPECT_EQ(nlohmann::json::parse(Settings::Get(SettingKey::StoreCatalogue))[1]["kind"],
            "non-consumable");
  // The secret was applied as a value, yet it must not show up in a log line.
  EXPECT_FALSE(SecretLogged());

  // A second load starts again from the defaults.
  EXPECT_TRUE(Settings::Load(Write("{}")));
  ExpectAllDefaults();
}

struct MalformedCase {
  const char* name;
  std::string text;
  // Text that must stand in a line of level Error; a warning with the same words doesn't count.
  const char* errorFragment;
  bool interstitialStillApplied;  // the well-formed key next to the bad one
};

TEST_F(SettingsTest, MalformedFilesGiveAnErrorLineAndTheDefaults) {
  // A valid pair carrying the secret. Placed beside a bad entry, it shows both that good entries
  // survive and that the error message doesn't quote values.
  const std::string good = std::string("\"ads.interstitialUnit\": \"") + kSecret + "\"";
  // The first case lacks its closing brace, so nothing is applied, not even the good pair ahead of
  // the break. Where the JSON parses, only the bad key falls back. Products are numbered from 1 in
  // messages, and one bad product rejects the whole catalogue from the file. The flag is also
  // false for files that don't contain the good pair.
  const MalformedCase cases[] = {
      {"not json", "{" + good + ", \"links.website\": \"" + kSecret + "\"", "not valid JSON",
       false},
      {"array", "[1, 2]", "must hold a JSON object", false},
      {"empty", "", "not valid JSON", false},
      {"number value", "{" + good + ", \"ads.rewardedUnit\": 12}", "\"ads.rewardedUnit\"", true},
      {"catalogue not array", "{" + good + ", \"store.catalogue\": {}}", "\"store.catalogue\"",
       true},
      {"product without id", "{" + good + ", \"store.catalogue\": [{\"kind\": \"consumable\"}]}",
       "product 1", true},
      {"bad kind", "{\"store.catalogue\": [{\"id\": \"a\", \"kind\": \"sometimes\"}]}", "kind",
       false},
      {"repeated id",
       "{\"store.catalogue\": [{\"id\": \"a\", \"kind\": \"consumable\"}, {\"id\": \"a\", "
       "\"kind\": \"consumable\"}]}",
       "product 2 repeats", false},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise an error line from an earlier case could satisfy this one.
    Log::Clear();
    EXPECT_FALSE(Settings::Load(Write(c.text)));
    bool errorLine = false;
    for (const LogLine& line : Log::Lines())
      errorLine |=
          line.level == LogLevel::Error && line.text.find(c.errorFragment) != std::string::npos;
    EXPECT_TRUE(errorLine);
    EXPECT_FALSE(SecretLogged());
    EXPECT_EQ(Settings::StoreCatalogue(), kTestCatalogue);
    EXPECT_EQ(Settings::Get(kOtherUnitKey), Settings::DefaultValue(kOtherUnitKey));
    // Compares in both directions. "bad kind" follows cases that applied the secret and expects it
    // gone, so it also shows that a failed load starts from the defaults.
    EXPECT_EQ(Settings::Get(kUnitKey) == kSecret, c.interstitialStillApplied);
  }
}

TEST_F(SettingsTest, UnknownKeysAreIgnoredWithAWarning) {
  // An unknown key doesn't make the load fail; it is dropped with a warning.
  EXPECT_TRUE(Settings::Load(Write(R"({"ads.unknownUnit": "x"})")));
  EXPECT_TRUE(Log::Contains("unknown key \"ads.unknownUnit\""));
  // Reading an unknown key gives an empty string, and Set refuses it by returning false.
  EXPECT_EQ(Settings::Get("ads.unknownUnit"), "");
  EXPECT_FALSE(Settings::Set("ads.unknownUnit", "x"));
  EXPECT_TRUE(Settings::Set(kLinkKey, "http://127.0.0.1:8080/config"));
  EXPECT_EQ(Settings::Get(kLinkKey), "http://127.0.0.1:8080/config");
}

}  // namespace
}  // namespace platform
